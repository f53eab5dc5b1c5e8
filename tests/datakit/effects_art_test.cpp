// The shot-effect art of the starter folder, read back through the graphics
// library as the game draws it: the projectile frames of anim0000.shp and the
// explosion runs of icon0015.shp and icon0064.shp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "datakit/effects_art.h"
#include "platform/gfx.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSentinel = 0;  // no effect art uses colour 0

// A file that cannot be opened gives an empty vector, so a missing file shows up as a difference
// in the comparison.
std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The palette ranges the art may use. Colour 0 lies outside both, which is what lets Draw use it
// as the blank background.
bool ArtColour(int c) { return (c >= 16 && c <= 127) || (c >= 244 && c <= 249); }

// What one frame puts on a blank pane when drawn at its centre.
struct Drawn {
  int pixels = 0;
  int badColours = 0;
};

// Builds the art afresh for each test and gives it a blank pane of 160 by 160 to draw on. The pane
// lies on the surface, so it is made after it and destroyed before it.
struct EffectsArt : ::testing::Test {
  std::vector<DataFile> files = EffectsArtFiles();
  Surface* surface = nullptr;
  PaneRec* pane = nullptr;

  void SetUp() override {
    surface = CreateSurface(160, 160);
    pane = CreatePane(surface, 0, 0, 160, 160);
  }
  void TearDown() override {
    DestroyPane(pane);
    FreeSurface(surface);
  }
  // The pointer leads into the fixture's own list and stays good for the length of the test; an
  // unknown path gives null.
  const DataFile* File(const std::string& path) const {
    for (const DataFile& f : files)
      if (f.path == path) return &f;
    return nullptr;
  }
  Drawn Draw(const void* shapes, int frame) {
    // The pane is wiped first, so the counts belong to this frame alone and not to one drawn
    // earlier.
    FillPane(pane, kSentinel);
    // The frame's origin lands on 80, 80, the middle of the pane, leaving room on each side.
    DrawShape(pane, shapes, frame, 80, 80);
    Drawn d;
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 160; ++x) {
        const int c = ReadPixel(pane, x, y);
        if (c == kSentinel) continue;
        ++d.pixels;
        d.badColours += !ArtColour(c);
      }
    return d;
  }
};

TEST_F(EffectsArt, FilesValidateWithTheirFrameCounts) {
  struct Case {
    const char* path;
    int frames;
  } cases[] = {
      {"game data/graphics/anim0000.shp", 3},
      {"game data/graphics/icon0015.shp", 100},
      {"game data/graphics/icon0064.shp", 100},
  };
  // With the count equal and each path found below, the list holds these three files and no
  // others.
  ASSERT_EQ(files.size(), std::size(cases));
  for (const Case& c : cases) {
    const DataFile* f = File(c.path);
    ASSERT_NE(f, nullptr) << c.path;
    // The table is checked before its frame count is read, and a failure stops the test there.
    ASSERT_TRUE(ShapeTableValid(f->bytes.data(), f->bytes.size())) << c.path;
    EXPECT_EQ(ShapeFrameCount(f->bytes.data()), c.frames) << c.path;
  }
  EXPECT_TRUE(BuildEffectIconFile(14).empty()) << "only the effect files are made here";
}

TEST_F(EffectsArt, ProjectilesAreSmallCentredAndPointEast) {
  const DataFile* f = File("game data/graphics/anim0000.shp");
  ASSERT_NE(f, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    // Both values pack two numbers, across in the high 16 bits and down in the low 16. A size of
    // 0x00100008 would be 16 wide and 8 high. The origin has to be half of each, rounded down, so
    // a width of 5 needs 2.
    const uint32_t size = ShapeFrameSize(f->bytes.data(), frame), origin = ShapeFrameOrigin(f->bytes.data(), frame);
    const int w = static_cast<int>(size >> 16), h = static_cast<int>(size & 0xFFFF);
    EXPECT_GT(w, h) << frame << ": long along the flight";
    EXPECT_LE(w, 16) << frame;
    EXPECT_LE(h, 8) << frame;
    EXPECT_EQ(static_cast<int>(origin >> 16), w / 2) << frame;
    EXPECT_EQ(static_cast<int>(origin & 0xFFFF), h / 2) << frame;
    const Drawn d = Draw(f->bytes.data(), frame);
    EXPECT_GT(d.pixels, 0) << frame;
    EXPECT_EQ(d.badColours, 0) << frame;
  }
}

// Every run: drawn frames carry art of the allowed colours around their
// centre; the fireballs and the smoke burst grow from a small start and fade
// at the end; every frame outside a run is one clear pixel.
TEST_F(EffectsArt, ExplosionRunsGrowAndFade) {
  struct Case {
    int code, frames;
    bool growsAndFades;
  } cases[] = {
      {1500, 13, true}, {1513, 13, true}, {1526, 13, true}, {1548, 13, true},
      {1561, 13, false}, {1574, 13, false}, {6400, 13, true}, {6415, 30, false},
  };
  // The loop below uses one index for both tables, so their lengths must agree before it starts.
  ASSERT_EQ(std::size(cases), std::size(kEffectRuns));
  std::vector<bool> used[2] = {std::vector<bool>(100), std::vector<bool>(100)};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(kEffectRuns[i].code, c.code);
    EXPECT_EQ(kEffectRuns[i].frames, c.frames);
    const DataFile* f = File(c.code / 100 == 15 ? "game data/graphics/icon0015.shp" : "game data/graphics/icon0064.shp");
    ASSERT_NE(f, nullptr);
    std::vector<int> pixels;
    for (int k = 0; k < c.frames; ++k) {
      // A code is the icon file's number times 100 plus the first frame. Code 1513 with 13 frames
      // is icon0015.shp, frames 13 to 25, and 6415 with 30 frames is icon0064.shp, frames 15 to
      // 44.
      const int frame = c.code % 100 + k;
      used[c.code / 100 == 15 ? 0 : 1][frame] = true;
      const uint32_t size = ShapeFrameSize(f->bytes.data(), frame), origin = ShapeFrameOrigin(f->bytes.data(), frame);
      EXPECT_EQ(static_cast<int>(origin >> 16), static_cast<int>(size >> 16) / 2) << c.code << " frame " << k;
      EXPECT_EQ(static_cast<int>(origin & 0xFFFF), static_cast<int>(size & 0xFFFF) / 2) << c.code << " frame " << k;
      const Drawn d = Draw(f->bytes.data(), frame);
      EXPECT_GT(d.pixels, 0) << c.code << " frame " << k << " is empty";
      EXPECT_EQ(d.badColours, 0) << c.code << " frame " << k;
      pixels.push_back(d.pixels);
    }
    if (c.growsAndFades) {
      const int most = *std::max_element(pixels.begin(), pixels.end());
      // The first and last frames must each cover less than half the pixels of the fullest one.
      // With a peak of 400 pixels, 199 passes and 200 fails.
      EXPECT_LT(pixels.front() * 2, most) << c.code << " starts small";
      EXPECT_LT(pixels.back() * 2, most) << c.code << " fades away";
    }
  }
  for (int file = 0; file < 2; ++file) {
    const DataFile* f = File(file == 0 ? "game data/graphics/icon0015.shp" : "game data/graphics/icon0064.shp");
    ASSERT_NE(f, nullptr);
    for (int frame = 0; frame < 100; ++frame) {
      // The runs above leave frames 39 to 47 and 87 to 99 of icon0015.shp unused, and 13, 14 and
      // 45 to 99 of icon0064.shp.
      if (used[file][frame]) continue;
      // One pixel wide and one high in the packed form, so an unused frame is still a valid entry
      // in the table.
      EXPECT_EQ(ShapeFrameSize(f->bytes.data(), frame), (1u << 16) | 1u) << f->path << " frame " << frame;
      EXPECT_EQ(Draw(f->bytes.data(), frame).pixels, 0) << f->path << " frame " << frame;
    }
  }
}

TEST_F(EffectsArt, TheStarterFolderHoldsThem) {
  // The files in the starter folder must match the built art byte for byte, so a change to the art
  // code has to go together with new files there.
  for (const DataFile& f : files)
    EXPECT_EQ(ReadAll(fs::path(VARN_STARTER_TEMPLATE) / f.path), f.bytes) << f.path;
  EXPECT_EQ(EffectsArtFiles()[1].bytes, files[1].bytes) << "the same art every time";
}

}  // namespace
