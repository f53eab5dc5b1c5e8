#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "platform/jpeg_image.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A picture of smooth colour: red rises left to right, green and blue run in
// slanted waves. No hard edges, so what JPEG loses is small everywhere and a
// mix-up of channels, rows or columns shows as a large difference.
std::vector<uint32_t> TestPicture(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto r = static_cast<uint32_t>(x * 255 / std::max(1, w - 1));
      auto g = static_cast<uint32_t>(128 + 90 * std::sin((x * 0.7 + y * 1.3) / 9));
      auto b = static_cast<uint32_t>(128 + 90 * std::cos((x * 1.1 - y * 0.6) / 11));
      px[static_cast<size_t>(y) * w + x] = (r << 16) | (g << 8) | b;  // top byte left 0: ignored
    }
  return px;
}

Bytes Encoded(int w, int h, int quality = 95) {
  std::vector<uint32_t> px = TestPicture(w, h);
  Bytes out;
  EXPECT_TRUE(EncodeJpeg(px.data(), w, h, quality, &out));
  return out;
}

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// The largest and the mean difference of any colour channel.
void CompareClose(const std::vector<uint32_t>& want, const RgbImage& got, int maxDiff, double meanDiff) {
  ASSERT_EQ(got.pixels.size(), want.size());
  int worst = 0;
  double sum = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got.pixels[i] >> 24, 0xFFu) << "pixel " << i << " is not opaque";
    for (int shift : {16, 8, 0}) {
      int d = std::abs(Channel(want[i], shift) - Channel(got.pixels[i], shift));
      worst = std::max(worst, d);
      sum += d;
    }
  }
  EXPECT_LE(worst, maxDiff);
  EXPECT_LE(sum / (want.size() * 3.0), meanDiff);
}

TEST(Jpeg, EncodedPicturesDecodeToTheirSizeAndColours) {
  struct Case {
    int w, h, quality, maxDiff;
    double meanDiff;
  } cases[] = {
      {64, 48, 95, 24, 2.0},   // whole blocks
      {37, 21, 95, 24, 2.0},   // partial blocks at the right and bottom edges
      {1, 1, 95, 4, 1.0},      // a single pixel
      {300, 2, 90, 20, 4.0},   // wide and thin
      {64, 48, 100, 16, 1.2},  // the best quality is closest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " q" + std::to_string(c.quality));
    Bytes file = Encoded(c.w, c.h, c.quality);
    ASSERT_GT(file.size(), 4u);
    EXPECT_EQ(file[0], 0xFF);
    EXPECT_EQ(file[1], 0xD8);
    EXPECT_EQ(file[file.size() - 2], 0xFF);
    EXPECT_EQ(file[file.size() - 1], 0xD9);
    RgbImage image;
    ASSERT_TRUE(DecodeJpeg(file.data(), file.size(), &image));
    EXPECT_EQ(image.width, c.w);
    EXPECT_EQ(image.height, c.h);
    CompareClose(TestPicture(c.w, c.h), image, c.maxDiff, c.meanDiff);
  }
  // Qualities outside 1..100 count as the nearest end.
  EXPECT_EQ(Encoded(64, 48, 250), Encoded(64, 48, 100));
  EXPECT_EQ(Encoded(64, 48, -5), Encoded(64, 48, 1));
  EXPECT_LT(Encoded(64, 48, 1).size(), Encoded(64, 48, 100).size());
}

TEST(Jpeg, EncoderRefusesSizesItCannotTake) {
  std::vector<uint32_t> px(16, 0x123456);
  struct Case {
    const uint32_t* pixels;
    int w, h;
  } cases[] = {{nullptr, 4, 4}, {px.data(), 0, 4}, {px.data(), 4, 0}, {px.data(), -4, 4},
               {px.data(), kMaxJpegSide + 1, 1}, {px.data(), 1, kMaxJpegSide + 1}};
  for (const Case& c : cases) {
    Bytes out{1, 2, 3};
    EXPECT_FALSE(EncodeJpeg(c.pixels, c.w, c.h, 90, &out)) << c.w << "x" << c.h;
    EXPECT_TRUE(out.empty());
  }
}

// The offset of the first frame header (SOF0 from our encoder) in a file.
size_t FrameHeader(const Bytes& file) {
  for (size_t i = 2; i + 9 < file.size(); ++i)
    if (file[i] == 0xFF && file[i + 1] == 0xC0) return i;
  ADD_FAILURE() << "no frame header";
  return 0;
}

Bytes WithSize(Bytes file, int w, int h) {
  size_t at = FrameHeader(file);
  file[at + 5] = static_cast<uint8_t>(h >> 8);
  file[at + 6] = static_cast<uint8_t>(h);
  file[at + 7] = static_cast<uint8_t>(w >> 8);
  file[at + 8] = static_cast<uint8_t>(w);
  return file;
}

TEST(Jpeg, DamagedOrAbsurdFilesAreRefusedWhole) {
  const Bytes good = Encoded(64, 48);
  auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
  Bytes garbage(4000);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919 + 13);
  Bytes garbageAfterStart = garbage;
  garbageAfterStart[0] = 0xFF;
  garbageAfterStart[1] = 0xD8;
  Bytes noImage = {0xFF, 0xD8, 0xFF, 0xD9};
  Bytes tooManyBytes(kMaxJpegFileBytes + 1, 0);
  std::copy(good.begin(), good.end(), tooManyBytes.begin());
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'}},
      {"garbage", garbage},
      {"garbage after the start marker", garbageAfterStart},
      {"start and end marker only", noImage},
      {"cut inside the headers", cut(30)},
      {"cut after the headers", cut(FrameHeader(good) + 40)},
      {"cut in half", cut(good.size() / 2)},
      {"only the end marker missing", cut(good.size() - 2)},
      {"a side of zero", WithSize(good, 0, 48)},
      {"a side over the largest", WithSize(good, kMaxJpegSide + 8, 48)},
      {"too many pixels in all", WithSize(good, 5000, 5000)},
      {"a file over the largest", tooManyBytes},
  };
  for (const Case& c : cases) {
    RgbImage image;
    image.width = 3;  // left from an earlier picture: must not survive
    image.pixels.assign(3, 0);
    EXPECT_FALSE(DecodeJpeg(c.file.data(), c.file.size(), &image)) << c.name;
    EXPECT_EQ(image.width, 0) << c.name;
    EXPECT_EQ(image.height, 0) << c.name;
    EXPECT_TRUE(image.pixels.empty()) << c.name;
  }
  RgbImage image;
  EXPECT_FALSE(DecodeJpeg(nullptr, 10, &image));
  EXPECT_TRUE(DecodeJpeg(good.data(), good.size(), &image));  // the untouched file still reads
}

// A hand-made progressive greyscale picture of one block whose coefficients
// are all sent bit by bit: a DC scan and its refinements, then every AC
// coefficient in a band of its own with its refinements, from bit `top` down
// to bit 0. That makes 64 * (top + 1) valid scans.
Bytes ProgressiveManyScans(int top) {
  Bytes f = {0xFF, 0xD8};
  auto add = [&f](std::initializer_list<int> bytes) {
    for (int b : bytes) f.push_back(static_cast<uint8_t>(b));
  };
  add({0xFF, 0xDB, 0, 67, 0});  // quantisation table 0: all ones
  for (int i = 0; i < 64; ++i) f.push_back(1);
  add({0xFF, 0xC2, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0});  // 8x8, one component
  // DC table 0 and AC table 0, each with one one-bit code: DC difference of
  // category 0, and end of band.
  add({0xFF, 0xC4, 0, 38, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  add({0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Each scan's data is a single 0 bit (the code, or the refinement bit),
  // padded with ones.
  auto scan = [&](int ss, int se, int ah, int al) {
    add({0xFF, 0xDA, 0, 8, 1, 1, 0, ss, se, (ah << 4) | al, 0x7F});
  };
  scan(0, 0, 0, top);
  for (int al = top - 1; al >= 0; --al) scan(0, 0, al + 1, al);
  for (int k = 1; k < 64; ++k) {
    scan(k, k, 0, top);
    for (int al = top - 1; al >= 0; --al) scan(k, k, al + 1, al);
  }
  add({0xFF, 0xD9});
  return f;
}

TEST(Jpeg, ProgressivePicturesOfEndlessScansAreRefused) {
  RgbImage image;
  Bytes fewer = ProgressiveManyScans(2);  // 192 scans: still a picture
  ASSERT_TRUE(DecodeJpeg(fewer.data(), fewer.size(), &image));
  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 8);
  for (uint32_t p : image.pixels) EXPECT_EQ(p, 0xFF808080u);  // all coefficients 0: mid grey
  Bytes more = ProgressiveManyScans(13);  // 896 scans
  EXPECT_FALSE(DecodeJpeg(more.data(), more.size(), &image));
  EXPECT_TRUE(image.pixels.empty());
}

TEST(Jpeg, FilesAreReadByGamePathAndWritten) {
  TempGameFolder folder;
  std::filesystem::create_directories(folder.path() / "Game Data" / "Pictures");
  const std::vector<uint32_t> px = TestPicture(40, 30);
  const std::string real = (folder.path() / "Game Data" / "Pictures" / "Splash.JPG").string();
  ASSERT_TRUE(SaveJpegFile(real, px.data(), 40, 30, 95));

  RgbImage image;
  ASSERT_TRUE(LoadJpegFile("\\game data\\pictures\\splash.jpg", &image));  // any case, either separator
  EXPECT_EQ(image.width, 40);
  EXPECT_EQ(image.height, 30);
  CompareClose(px, image, 24, 2.0);

  EXPECT_FALSE(LoadJpegFile("game data\\pictures\\missing.jpg", &image));
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_FALSE(LoadJpegFile("game data\\pictures", &image));  // a folder
  EXPECT_FALSE(LoadJpegFile("..\\outside.jpg", &image));       // outside the game folder
  folder.Write("game data/pictures/short.jpg", "\xFF\xD8\xFF\xE0");
  EXPECT_FALSE(LoadJpegFile("game data/pictures/short.jpg", &image));

  EXPECT_FALSE(SaveJpegFile((folder.path() / "no such folder" / "x.jpg").string(), px.data(), 40, 30, 90));
  EXPECT_FALSE(SaveJpegFile((folder.path() / "empty.jpg").string(), px.data(), 0, 30, 90));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "empty.jpg"));
}

}  // namespace
