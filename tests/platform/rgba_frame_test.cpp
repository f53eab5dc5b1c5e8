#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/gfx.h"
#include "platform/window.h"

namespace {

// The conversion as it was first written: one palette lookup a pixel.
std::vector<uint32_t> ConvertOneByOne(const std::vector<uint8_t>& pixels, const uint8_t* palette) {
  std::vector<uint32_t> out;
  for (uint8_t p : pixels)
    out.push_back(0xFF000000u | (uint32_t(palette[p * 3]) << 16) | (uint32_t(palette[p * 3 + 1]) << 8) |
                  uint32_t(palette[p * 3 + 2]));
  return out;
}

// Random frames through a random palette, of sizes that leave every kind of
// remainder after the blocks a fast conversion takes at once, into packed
// rows and into rows with room after them (as a locked texture may have),
// which must stay as they were.
TEST(RgbaFrame, ConvertsEveryPixelAsOneLookupAtATimeDid) {
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{1, 1}, {7, 3}, {63, 2}, {64, 1}, {65, 5}, {127, 9}, {640, 480}, {1280, 1024}, {1001, 7}};
  std::mt19937 rng(42);
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    uint8_t palette[768];
    for (uint8_t& b : palette) b = static_cast<uint8_t>(rng());
    Surface frame;
    frame.width = size.w;
    frame.height = size.h;
    std::vector<uint8_t> pixels(static_cast<size_t>(size.w) * size.h);
    for (uint8_t& p : pixels) p = static_cast<uint8_t>(rng());
    frame.pixels = pixels.data();
    const std::vector<uint32_t> expected = ConvertOneByOne(pixels, palette);

    std::vector<uint32_t> packed(pixels.size());
    ConvertToRgba(&frame, palette, packed.data());
    EXPECT_EQ(packed, expected);

    const int spare = 3;  // pixels of room after each row
    const int pitch = (size.w + spare) * 4;
    std::vector<uint32_t> pitched(static_cast<size_t>(size.w + spare) * size.h, 0x5A5A5A5Au);
    ConvertToRgba(&frame, palette, pitched.data(), pitch);
    for (int y = 0; y < size.h; ++y)
      for (int x = 0; x < size.w + spare; ++x) {
        const uint32_t got = pitched[static_cast<size_t>(y) * (size.w + spare) + x];
        const uint32_t want = x < size.w ? expected[static_cast<size_t>(y) * size.w + x] : 0x5A5A5A5Au;
        ASSERT_EQ(got, want) << x << "," << y;
      }
  }
}

// A palette that changes in a single entry between two frames (the colour
// cycling does so every second) is seen in full, wherever the palette lies.
TEST(RgbaFrame, AChangedPaletteEntryIsSeenAtTheNextFrame) {
  Surface frame;
  frame.width = 640;
  frame.height = 480;
  std::vector<uint8_t> pixels(static_cast<size_t>(frame.width) * frame.height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 7 == 0 ? 200 : i);
  frame.pixels = pixels.data();
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i * 5);
  std::vector<uint32_t> out(pixels.size());
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    if (step > 0) palette[200 * 3 + step] ^= 0x55;  // green, then blue, of entry 200
    ConvertToRgba(&frame, palette, out.data());
    EXPECT_EQ(out, ConvertOneByOne(pixels, palette));
  }
}

}  // namespace
