// The terrain tile sets of the starter folder, read back through the
// graphics library the way the map view draws them: frame counts and sizes,
// colours, the hex shape, the transition overlays, and the hex sides every
// line tile joins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "datakit/terrain_art.h"
#include "platform/gfx.h"

namespace {

namespace fs = std::filesystem;

// --- What each set must hold ------------------------------------------------------

enum class Holds {
  kGround,    // overlays 0..30, plain variants from 31
  kStream,    // line tiles 0..22, plain water at 31
  kShore,     // shore banks 0..22, overlays 23..30, plain 31..35
  kLines,     // line tiles 0..22 on a clear ground
  kRoads,     // road tiles 0..49 and 52..101
  kTrees,     // pictures on a clear ground
  kBuildings,
  kBlocks,    // building blocks of footprints first..first + frames - 1
  kSmoke,
  kNoTerrain,  // overlays, the cursor at 1, plain at 31
};

// One row of expectations for a tile set. The holds value picks which frames a test visits and
// what it asks of them. For block sets, firstFootprint + frame indexes kFootprints directly, so
// first plus frames must stay within its 56 rows: set 27 starts at 9 and has 47 frames, ending at
// row 55.
struct SetCase {
  int set;
  int frames;
  Holds holds;
  int firstFootprint = 0;
};

// The tile sets and their frame counts as the terrain type table and the
// line tracers use them.
const std::vector<SetCase>& SetCases() {
  static const std::vector<SetCase> kCases = {
      {0, 66, Holds::kGround},      {1, 66, Holds::kGround},      {2, 46, Holds::kGround},
      {3, 46, Holds::kGround},      {4, 36, Holds::kGround},      {5, 36, Holds::kGround},
      {6, 32, Holds::kStream},      {7, 51, Holds::kGround},      {8, 51, Holds::kGround},
      {9, 18, Holds::kTrees},       {10, 51, Holds::kGround},     {11, 51, Holds::kGround},
      {12, 46, Holds::kGround},     {13, 46, Holds::kGround},     {14, 46, Holds::kGround},
      {15, 46, Holds::kGround},     {16, 36, Holds::kGround},     {17, 36, Holds::kGround},
      {18, 46, Holds::kGround},     {19, 46, Holds::kGround},     {20, 66, Holds::kGround},
      {21, 66, Holds::kGround},     {22, 36, Holds::kGround},     {23, 32, Holds::kNoTerrain},
      {24, 102, Holds::kRoads},     {25, 100, Holds::kBuildings}, {26, 9, Holds::kBlocks, 0},
      {27, 47, Holds::kBlocks, 9},  {28, 36, Holds::kGround},     {29, 100, Holds::kBuildings},
      {30, 18, Holds::kTrees},      {31, 18, Holds::kTrees},      {32, 56, Holds::kSmoke},
      {33, 36, Holds::kGround},     {34, 36, Holds::kShore},      {35, 46, Holds::kGround},
      {36, 46, Holds::kGround},     {37, 46, Holds::kGround},     {38, 46, Holds::kGround},
      {39, 36, Holds::kGround},     {40, 36, Holds::kGround},     {41, 36, Holds::kGround},
      {42, 36, Holds::kGround},     {43, 36, Holds::kGround},     {44, 46, Holds::kGround},
      {45, 46, Holds::kGround},     {46, 18, Holds::kTrees},      {47, 18, Holds::kTrees},
      {48, 36, Holds::kGround},     {49, 36, Holds::kGround},     {50, 23, Holds::kLines},
      {51, 23, Holds::kLines},      {52, 23, Holds::kLines},      {53, 23, Holds::kLines},
      {54, 23, Holds::kLines},      {55, 36, Holds::kGround},     {56, 36, Holds::kGround},
      {57, 102, Holds::kRoads},     {58, 36, Holds::kGround},     {59, 36, Holds::kGround},
      {60, 36, Holds::kGround},     {61, 36, Holds::kGround},     {62, 36, Holds::kGround},
      {63, 66, Holds::kGround},     {64, 66, Holds::kGround},     {65, 66, Holds::kGround},
      {66, 66, Holds::kGround},     {67, 56, Holds::kGround},     {68, 56, Holds::kGround},
      {69, 18, Holds::kTrees},      {70, 66, Holds::kGround},     {71, 66, Holds::kGround},
      {72, 51, Holds::kGround},     {73, 51, Holds::kGround},     {74, 71, Holds::kGround},
      {75, 61, Holds::kGround},     {76, 41, Holds::kGround},     {77, 32, Holds::kStream},
      {78, 36, Holds::kShore},      {79, 56, Holds::kGround},     {80, 56, Holds::kGround},
      {81, 66, Holds::kGround},     {82, 66, Holds::kGround},     {83, 46, Holds::kGround},
      {84, 46, Holds::kGround},     {85, 36, Holds::kGround},     {86, 36, Holds::kGround},
      {87, 66, Holds::kGround},     {88, 66, Holds::kGround},     {89, 66, Holds::kGround},
      {90, 66, Holds::kGround},     {91, 36, Holds::kTrees},      {92, 18, Holds::kTrees},
      {93, 46, Holds::kGround},     {94, 46, Holds::kGround},     {95, 66, Holds::kGround},
      {96, 66, Holds::kGround},
  };
  return kCases;
}

// Indexed by overlay frame; bit d stands for hex side d, counted as in kSidePoint. The masks are
// the runs of neighbouring sides, ordered by length: six of one side, six of two, and so on up to
// 0x3F for the full ring. Runs wrap round from side 5 to side 0, so 0x21 is the pair 5 and 0.
constexpr int kOverlayMasks[31] = {0x04, 0x08, 0x10, 0x20, 0x01, 0x02, 0x06, 0x0C, 0x18, 0x30, 0x21,
                                   0x03, 0x0E, 0x1C, 0x38, 0x31, 0x23, 0x07, 0x1E, 0x3C, 0x39, 0x33,
                                   0x27, 0x0F, 0x1F, 0x3E, 0x3D, 0x3B, 0x37, 0x2F, 0x3F};

// Sets bit d for side d, so Mask({0, 3}) is 1 | 8 = 0x09. The order of the sides makes no
// difference and a repeated side changes nothing, which lets the tables below list sides in
// whatever order reads best.
int Mask(std::initializer_list<int> sides) {
  int m = 0;
  for (int d : sides) m |= 1 << d;
  return m;
}

// Stream, hedgerow, trench and shore banks, frames 0..22.
const std::vector<int>& LineSides() {
  // The position in the list is the frame number, so entries must not be reordered. The first 15
  // cover the possible pairs of six sides; the last eight are three-way junctions.
  static const std::vector<int> kSides = {
      Mask({0, 3}),    Mask({1, 4}),    Mask({1, 5}),    Mask({2, 4}),    Mask({0, 2}),    Mask({1, 3}),
      Mask({0, 4}),    Mask({3, 5}),    Mask({4, 5}),    Mask({1, 2}),    Mask({0, 5}),    Mask({3, 4}),
      Mask({0, 1}),    Mask({2, 3}),    Mask({2, 5}),    Mask({0, 1, 3}), Mask({0, 3, 5}), Mask({0, 3, 4}),
      Mask({0, 2, 3}), Mask({1, 2, 4}), Mask({1, 2, 5}), Mask({2, 4, 5}), Mask({1, 4, 5}),
  };
  return kSides;
}

// Secondary road and railway frames f; paved roads and tramlines are f + 52.
struct RoadCase {
  // Numbered in the lower half of a road set, 0..49; the tests add 52 themselves to reach the
  // matching tile in the upper half.
  int frame;
  int sides;
  // Also a lower-half number, and -1 when there is nothing to compare. A twin may have a twin
  // itself: 42 is matched with 18, and 18 with 8.
  int twin = -1;  // a bridge or column tile and the straight tile it matches
};
const std::vector<RoadCase>& RoadCases() {
  // These 41 frames and the 11 in kUnusedRoadFrames together make up the 52 positions of a half. A
  // frame added here has to leave that set, and the other way round. Frames 47 and 48 repeat the
  // sides of 24 and 25 on purpose of the table, so sides do not identify a frame.
  static const std::vector<RoadCase> kCases = {
      {0, Mask({3, 0})},         {1, Mask({5, 2})},        {2, Mask({3, 5, 0, 2})},  {3, Mask({4, 5, 1, 2})},
      {4, Mask({3, 5})},         {5, Mask({3, 1})},        {6, Mask({0, 2})},        {7, Mask({4, 0})},
      {8, Mask({5, 1})},         {9, Mask({4, 2})},        {10, Mask({3, 4, 0})},    {11, Mask({4, 5, 2})},
      {12, Mask({5, 0, 2})},     {13, Mask({3, 0, 1})},    {14, Mask({4, 0, 2})},    {15, Mask({3, 5, 1})},
      {16, Mask({4, 1})},        {17, Mask({3, 4, 0, 1})}, {18, Mask({5, 1}), 8},    {19, Mask({4, 2}), 9},
      {24, Mask({3, 5, 0, 1})},  {25, Mask({3, 4, 0, 2})}, {27, Mask({4, 0, 1})},    {28, Mask({3, 5, 2})},
      {29, Mask({3, 4, 1})},     {30, Mask({3, 0, 2})},    {31, Mask({4, 5, 1})},    {32, Mask({3, 5, 0})},
      {33, Mask({5, 1, 2})},     {34, Mask({4, 0, 1, 2})}, {35, Mask({4, 5, 0, 2})}, {36, Mask({3, 4, 5, 1})},
      {37, Mask({3, 5, 1, 2})},  {38, Mask({3, 0}), 0},    {39, Mask({5, 2}), 1},    {40, Mask({4, 1}), 16},
      {42, Mask({5, 1}), 18},    {43, Mask({4, 2}), 19},   {47, Mask({3, 5, 0, 1})}, {48, Mask({3, 4, 0, 2})},
      {49, Mask({4, 1, 2})},
  };
  return kCases;
}
// Positions within a 52-frame half, looked up with frame % 52: position 20 stands for frames 20
// and 72. Positions 50 and 51 fall between the halves, since a set ends at frame 101.
const std::set<int> kUnusedRoadFrames = {20, 21, 22, 23, 26, 41, 44, 45, 46, 50, 51};
// Lower-half numbers too. Tiles 18 and 19 also have a twin but are not bridges, so having a twin
// is not enough to tell a bridge.
const std::set<int> kBridgeFrames = {38, 39, 40, 42, 43};

// The footprints of the building blocks: rows top to bottom, '#' a hex.
const char* const kFootprints[56][3] = {
    {"....", ".##.", "...."}, {"....", ".##.", "...."}, {"##..", ".##.", "...."}, {"....", ".##.", ".##."},
    {"....", ".##.", "...."}, {".#..", ".##.", ".#.."}, {"##..", ".##.", "...."}, {"##..", ".##.", "...."},
    {"##..", ".#..", "...."}, {".#..", ".##.", ".#.."}, {"###.", ".##.", "...."}, {"##..", "....", "...."},
    {"###.", ".##.", "...."}, {".#..", ".##.", ".#.."}, {"....", ".##.", "...."}, {".#..", ".##.", ".#.."},
    {"##..", ".##.", "...."}, {"#...", ".#..", "...."}, {".#..", ".#..", "...."}, {"##..", "###.", "##.."},
    {".#..", "###.", "###."}, {"###.", ".###", ".#.."}, {".#..", "####", "###."}, {"##..", ".##.", "###."},
    {"....", ".##.", "...."}, {"....", ".##.", "##.."}, {"#...", ".##.", "...."}, {".#..", ".##.", ".#.."},
    {".##.", ".###", ".##."}, {"###.", "####", "###."}, {".#..", ".##.", "###."}, {"###.", "####", "###."},
    {"###.", ".##.", "###."}, {"###.", "####", "###."}, {"#...", "####", "####"}, {"##..", "####", "#..."},
    {".#..", ".##.", ".#.."}, {"####", "###.", "###."}, {"###.", "####", "###."}, {"###.", "####", "...."},
    {"##..", ".##.", "...."}, {"##..", ".##.", "##.."}, {"###.", ".##.", "###."}, {"###.", "####", "###."},
    {"###.", "####", "###."}, {"###.", "###.", "###."}, {"###.", "####", "###."}, {"##..", ".##.", "...."},
    {"###.", ".##.", "###."}, {"....", "###.", "##.."}, {"##..", "##..", "##.."}, {"###.", "###.", "###."},
    {"##..", ".##.", "##.."}, {".##.", "####", "###."}, {"###.", "####", "###."}, {"##..", "###.", "##.."},
};

// --- The hex of a full-size cell ------------------------------------------------------

// The hex's corners, clockwise from the top; the bottom corner lies on the
// next row's top edge, one row below the 57-row frame.
constexpr double kCorners[6][2] = {{26, 0}, {52, 13}, {52, 44}, {26, 57}, {0, 44}, {0, 13}};

// True for a frame pixel on or inside the hex outline. Points outside the 53 by 57 cell, negative
// ones included, give false, so callers may probe past the edges without checking first.
bool InHex(int x, int y) {
  if (y > 56) return false;
  for (int i = 0; i < 6; ++i) {
    const double ax = kCorners[i][0], ay = kCorners[i][1];
    const double bx = kCorners[(i + 1) % 6][0], by = kCorners[(i + 1) % 6][1];
    // The cross product of the edge with the line from its start to the pixel. With y growing
    // downward and the corners listed clockwise, inside gives zero or more; listing them the other
    // way would reject the interior. Pixel (25, 0) against the edge from (0, 13) to (26, 0) gives
    // 26 * -13 + 13 * 25 = -13 and is out, while (26, 0) gives 0 and is in.
    if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0) return false;
  }
  return true;
}

// The hex pixel at the middle of each side (0 east, then clockwise), where a
// line tile leaving through that side must be drawn.
constexpr int kSidePoint[6][2] = {{52, 28}, {39, 50}, {13, 50}, {0, 28}, {13, 7}, {39, 7}};

// --- Frames read back through the library -------------------------------------------------

struct Picture {
  int w = 0, h = 0, originX = 0, originY = 0;
  std::vector<int> px;  // -1 where the frame leaves the surface alone
  // Answers -1 off the frame as well as on clear pixels, so the probes round a side's middle need
  // no bounds checks. Colour 0 counts as drawn, because the test for drawn is zero or more.
  int At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? -1 : px[static_cast<size_t>(y) * w + x]; }
  bool Drawn(int x, int y) const { return At(x, y) >= 0; }
  // Looks for a drawn pixel that satisfies pred within distance r of (x, y), the rim included:
  // with r = 3 the offset (2, 2) counts (8 <= 9) and (3, 1) does not (10). The search is clipped
  // to the hex at the frame's corner, since a side's middle lies on the outline and half the disc
  // would fall outside. The predicate sees drawn colours alone, not -1.
  bool AnyNear(int x, int y, int r, bool (*pred)(int)) const {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= r * r && InHex(x + dx, y + dy) && At(x + dx, y + dy) >= 0 && pred(At(x + dx, y + dy)))
          return true;
    return false;
  }
};

bool AnyColour(int) { return true; }
// The water range contains the fire range 117..119, so these tests cannot tell flames from water
// in one picture. They are applied to different sets: Fire to the smoke set 32, Water to the
// water, stream and shore sets.
bool Water(int c) { return c >= 112 && c <= 127; }
bool Ice(int c) { return c >= 104 && c <= 111; }
bool Fire(int c) { return c >= 117 && c <= 119; }

// Draws the frame with its origin where frame pixel (0, 0) lands on (0, 0),
// over two different fills: a pixel the frame draws is the same in both.
Picture Read(const std::vector<uint8_t>& table, int frame) {
  Picture p;
  const uint32_t size = ShapeFrameSize(table.data(), frame), origin = ShapeFrameOrigin(table.data(), frame);
  // The library packs two 16-bit values in one word: width in the high half and height in the low
  // half, and the origin likewise as x and y.
  p.w = static_cast<int>(size >> 16);
  p.h = static_cast<int>(size & 0xFFFF);
  // The cast to int16_t restores the sign, so an origin left of or above the frame comes out as a
  // small negative number and not as one near 65535.
  p.originX = static_cast<int16_t>(origin >> 16);
  p.originY = static_cast<int16_t>(origin & 0xFFFF);
  Surface* a = CreateSurface(p.w, p.h);
  Surface* b = CreateSurface(p.w, p.h);
  PaneRec* pa = CreatePane(a, 0, 0, p.w, p.h);
  PaneRec* pb = CreatePane(b, 0, 0, p.w, p.h);
  FillPane(pa, 0);
  FillPane(pb, 255);
  // Drawing at the origin's own coordinates cancels the offset. The cursor, with origin (26, 26),
  // would otherwise be placed up and to the left and lose part of its ring at the surface edge.
  DrawShape(pa, table.data(), frame, p.originX, p.originY);
  DrawShape(pb, table.data(), frame, p.originX, p.originY);
  p.px.resize(static_cast<size_t>(p.w) * p.h);
  // An untouched pixel still holds 0 on one surface and 255 on the other, so the two differ and it
  // is recorded as -1. One fill alone could not separate a clear pixel from one drawn in the
  // fill's colour. The index treats the surface rows as exactly p.w bytes apart.
  for (int i = 0; i < p.w * p.h; ++i) p.px[static_cast<size_t>(i)] = a->pixels[i] == b->pixels[i] ? a->pixels[i] : -1;
  DestroyPane(pa);
  DestroyPane(pb);
  FreeSurface(a);
  FreeSurface(b);
  return p;
}

// All sets, as the starter folder writes them, read once for the suite.
class TerrainArt : public ::testing::Test {
 protected:
  // Decoding draws each frame twice, so it is done once and the tests share the result. The outer
  // list gets its full length beforehand, which keeps the index equal to the set number even when
  // a table is skipped.
  static void SetUpTestSuite() {
    files_ = new std::vector<DataFile>(TerrainArtFiles());
    pictures_ = new std::vector<std::vector<Picture>>(kTerrainSetCount);
    for (int s = 0; s < kTerrainSetCount && static_cast<size_t>(s) < files_->size(); ++s) {
      const std::vector<uint8_t>& t = (*files_)[static_cast<size_t>(s)].bytes;
      // An invalid table is not decoded; its picture list stays empty and the first test reports
      // the set by name. Frames then gives 0 for it, and Frame throws through at() rather than
      // reading past the list.
      if (!ShapeTableValid(t.data(), t.size())) continue;
      for (int f = 0; f < ShapeFrameCount(t.data()); ++f) (*pictures_)[static_cast<size_t>(s)].push_back(Read(t, f));
    }
  }
  static void TearDownTestSuite() {
    delete files_;
    delete pictures_;
  }
  // A fatal failure here keeps the test body from running, which the unchecked indexing in Table,
  // Frame and the tests relies on.
  void SetUp() override { ASSERT_EQ(files_->size(), static_cast<size_t>(kTerrainSetCount)); }
  static const std::vector<uint8_t>& Table(int set) { return (*files_)[static_cast<size_t>(set)].bytes; }
  static const Picture& Frame(int set, int frame) {
    return (*pictures_)[static_cast<size_t>(set)].at(static_cast<size_t>(frame));
  }
  static int Frames(int set) { return static_cast<int>((*pictures_)[static_cast<size_t>(set)].size()); }

  // Owned by the suite: created in SetUpTestSuite, deleted in TearDownTestSuite and read by the
  // tests in between. The tests must leave them unchanged, as their order is not fixed.
  static std::vector<DataFile>* files_;
  static std::vector<std::vector<Picture>>* pictures_;
};
std::vector<DataFile>* TerrainArt::files_ = nullptr;
std::vector<std::vector<Picture>>* TerrainArt::pictures_ = nullptr;

// Which frames of a set hold nothing (one clear pixel).
bool Unused(const SetCase& c, int frame) {
  // Stream sets have a hole between their line tiles, which end at 22, and the plain water at 31.
  // In road sets, frame 78 is unused because 78 % 52 = 26.
  switch (c.holds) {
    case Holds::kStream:
      return frame >= 23 && frame <= 30;
    case Holds::kRoads:
      return kUnusedRoadFrames.count(frame % 52) > 0;
    default:
      return false;
  }
}

// --- Files, counts, sizes, colours ---------------------------------------------------------

TEST_F(TerrainArt, EverySetIsAValidTableWithTheFramesTheGameUses) {
  ASSERT_EQ(SetCases().size(), static_cast<size_t>(kTerrainSetCount));
  for (const SetCase& c : SetCases()) {
    char name[64];
    // Two digits with a leading zero, so set 5 is expected at ter05z4.shp.
    std::snprintf(name, sizeof name, "game data/graphics/ter%02dz4.shp", c.set);
    const DataFile& file = (*files_)[static_cast<size_t>(c.set)];
    EXPECT_EQ(file.path, name);
    // Fatal, because the frame count below is read from the table's own bytes and means nothing if
    // they do not form a table.
    ASSERT_TRUE(ShapeTableValid(file.bytes.data(), file.bytes.size())) << name;
    EXPECT_EQ(ShapeFrameCount(file.bytes.data()), c.frames) << name;
    EXPECT_EQ(TerrainSetFrameCount(c.set), c.frames) << name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.bytes.data()), 4), "1.10") << name;
  }
  // The numbers just outside the range 0..96 must give no frames.
  EXPECT_EQ(TerrainSetFrameCount(-1), 0);
  EXPECT_EQ(TerrainSetFrameCount(97), 0);
}

TEST_F(TerrainArt, FramesHaveTheFullSizeCellAndTheirOrigins) {
  for (const SetCase& c : SetCases())
    for (int f = 0; f < Frames(c.set); ++f) {
      const Picture& p = Frame(c.set, f);
      SCOPED_TRACE("set " + std::to_string(c.set) + " frame " + std::to_string(f));
      // Empty slots still take a place in the table so that later frame numbers stay put. They are
      // one pixel in size, so they leave the loop before the full-size checks.
      if (Unused(c, f)) {
        EXPECT_EQ(p.w, 1);
        EXPECT_EQ(p.h, 1);
        EXPECT_FALSE(p.Drawn(0, 0));
        continue;
      }
      if (c.holds == Holds::kBlocks) {
        // A block spans its footprint's hexes from the anchor cell's corner.
        EXPECT_EQ(p.w, 196);
        // Three footprint rows: two steps of 44 plus the 57 rows of the last hex make 145.
        EXPECT_EQ(p.h, 145);
      } else {
        // Columns 0..52 inclusive, one more than the step of 52 between cells, so neighbours in a
        // row overlap by one column.
        EXPECT_EQ(p.w, 53);
        EXPECT_EQ(p.h, 57);
      }
      const bool cursor = c.set == 23 && f == 1;
      // Tiles are drawn by their cell corner; the cursor by the cell's centre
      // point, (e0 + 1) / 2 and (e2 + 1) / 2 of the full-size geometry.
      EXPECT_EQ(p.originX, cursor ? 26 : 0);
      EXPECT_EQ(p.originY, cursor ? 26 : 0);
    }
}

TEST_F(TerrainArt, ArtUsesOnlyTheArtColoursAndNeverTheKeyColour) {
  for (const SetCase& c : SetCases())
    for (int f = 0; f < Frames(c.set); ++f) {
      const Picture& p = Frame(c.set, f);
      int bad = -1;
      // Keeps the last offending colour, which gives one failure per frame naming a colour instead
      // of one per pixel.
      for (int v : p.px)
        if (v >= 0 && (v < 16 || v > 127)) bad = v;
      EXPECT_EQ(bad, -1) << "set " << c.set << " frame " << f;
    }
}

TEST_F(TerrainArt, PicturesStayInsideTheirHexes) {
  for (const SetCase& c : SetCases())
    for (int f = 0; f < Frames(c.set); ++f) {
      const Picture& p = Frame(c.set, f);
      int outside = 0;
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
          if (!p.Drawn(x, y)) continue;
          bool in = false;
          if (c.holds == Holds::kBlocks) {
            // A block pixel passes if it lies in at least one hex of the footprint, so shared
            // edges do not count as outside. The middle row sits half a cell to the left: its
            // column 1 starts at x = 52 - 26 = 26, y = 44, and picture pixel (52, 72) is tested as
            // hex pixel (26, 28).
            const char* const* rows = kFootprints[c.firstFootprint + f];
            for (int r = 0; r < 3; ++r)
              for (int col = 0; col < 4; ++col)
                if (rows[r][col] == '#') in = in || InHex(x - (col * 52 - (r == 1 ? 26 : 0)), y - r * 44);
          } else {
            in = InHex(x, y);
          }
          outside += !in;
        }
      EXPECT_EQ(outside, 0) << "set " << c.set << " frame " << f;
    }
}

// --- Ground --------------------------------------------------------------------------------

TEST_F(TerrainArt, PlainTilesFillTheirWholeHex) {
  for (const SetCase& c : SetCases()) {
    // Collects the frames of this set that must cover the hex completely. Tree, building, block,
    // smoke, line and road sets add nothing, because their clear pixels let the ground through.
    std::vector<int> full;
    if (c.holds == Holds::kGround || c.holds == Holds::kNoTerrain)
      for (int f = 31; f < c.frames; ++f) full.push_back(f);
    if (c.holds == Holds::kStream) full.push_back(31);
    if (c.holds == Holds::kShore)
      for (int f = 0; f < 36; ++f)
        if (f < 23 || f > 30) full.push_back(f);  // the banks replace the ground too
    for (int f : full) {
      const Picture& p = Frame(c.set, f);
      int holes = 0;
      for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 53; ++x) holes += InHex(x, y) && !p.Drawn(x, y);
      EXPECT_EQ(holes, 0) << "set " << c.set << " frame " << f;
    }
  }
}

TEST_F(TerrainArt, PlainTilesLaidAsTheMapLaysThemLeaveNoGap) {
  // Cells step 52 across and 44 down, odd rows half a cell to the right.
  for (int set : {0, 5, 28, 87}) {
    Surface* s = CreateSurface(320, 260);
    PaneRec* pane = CreatePane(s, 0, 0, 320, 260);
    // Colour 255 lies outside the art's range 16..127, so a pixel that still has it afterwards was
    // not covered by a tile.
    FillPane(pane, 255);
    const std::vector<uint8_t>& t = Table(set);
    // Starting at -1 covers the strips at the top and left that the first full cells leave open.
    // Adding 14 keeps the remainder from going negative: cell (-1, -1) gives 6 % 5 = 1 and frame
    // 32, and the result stays within the plain frames 31..35. Row -1 counts as odd, since -1 & 1
    // is 1.
    for (int r = -1; r < 7; ++r)
      for (int c = -1; c < 7; ++c) DrawShape(pane, t.data(), 31 + (r * 7 + c + 14) % 5, c * 52 + (r & 1) * 26, r * 44);
    int gaps = 0;
    for (int y = 0; y < 260; ++y)
      for (int x = 0; x < 320; ++x) gaps += s->pixels[y * 320 + x] == 255;
    EXPECT_EQ(gaps, 0) << "set " << set;
    DestroyPane(pane);
    FreeSurface(s);
  }
}

TEST_F(TerrainArt, OverlaysComeInFromExactlyTheSidesOfTheirMask) {
  for (const SetCase& c : SetCases()) {
    if (c.holds != Holds::kGround && c.holds != Holds::kShore && c.holds != Holds::kNoTerrain) continue;
    // Shore sets keep banks in 0..22, so their overlays start at 23, yet the frame number still
    // indexes the same mask table.
    for (int k = c.holds == Holds::kShore ? 23 : 0; k <= 30; ++k) {
      if (c.holds == Holds::kNoTerrain && k == 1) continue;  // the cursor
      const Picture& p = Frame(c.set, k);
      SCOPED_TRACE("set " + std::to_string(c.set) + " overlay " + std::to_string(k));
      for (int d = 0; d < 6; ++d) {
        // Two pixels in from the side's middle, toward the centre.
        const int x = kSidePoint[d][0] + (kSidePoint[d][0] < 26 ? 2 : kSidePoint[d][0] > 26 ? -2 : 0);
        // Side 1 at (39, 50) is probed at (37, 49), and side 0 at (52, 28) at (50, 28), its height
        // unchanged. The opposite check stays on the side's middle and wants a clear disc of
        // radius 3 there.
        const int y = kSidePoint[d][1] + (d == 0 || d == 3 ? 0 : kSidePoint[d][1] < 28 ? 1 : -1);
        if (kOverlayMasks[k] & (1 << d))
          EXPECT_TRUE(p.Drawn(x, y)) << "side " << d;
        else
          EXPECT_FALSE(p.AnyNear(kSidePoint[d][0], kSidePoint[d][1], 3, AnyColour)) << "side " << d;
      }
      EXPECT_FALSE(p.AnyNear(26, 28, 4, AnyColour)) << "the hex's own ground stays in the middle";
    }
  }
}

TEST_F(TerrainArt, WaterIsDrawnInTheCycledColours) {
  for (int set : {5, 22}) {
    for (int f = 31; f < 36; ++f)
      for (int v : Frame(set, f).px) ASSERT_TRUE(v < 0 || Water(v)) << "set " << set << " frame " << f << " colour " << v;
  }
  for (int v : Frame(6, 31).px) ASSERT_TRUE(v < 0 || Water(v)) << v;
  for (int f = 0; f < 23; ++f)
    for (int d = 0; d < 6; ++d)
      if (LineSides()[static_cast<size_t>(f)] & (1 << d)) {
        // At gives -1 where nothing is drawn and Water rejects it, so this also proves that the
        // stream reaches the side.
        EXPECT_TRUE(Water(Frame(6, f).At(kSidePoint[d][0], kSidePoint[d][1]))) << "stream tile " << f << " side " << d;
      }
}

// --- Line tiles ------------------------------------------------------------------------------

TEST_F(TerrainArt, LineTilesJoinExactlyTheirSides) {
  for (int set : {6, 77, 50, 51, 52, 53, 54}) {
    for (int f = 0; f < 23; ++f) {
      const Picture& p = Frame(set, f);
      const int sides = LineSides()[static_cast<size_t>(f)];
      // Compares the art code's own answer with the table here; the loop below then checks the
      // pixels against the same sides, so both the number and the picture have to agree.
      EXPECT_EQ(LineTileSides(f), sides) << f;
      for (int d = 0; d < 6; ++d) {
        const int x = kSidePoint[d][0], y = kSidePoint[d][1];
        if (sides & (1 << d))
          EXPECT_TRUE(p.Drawn(x, y)) << "set " << set << " tile " << f << " side " << d;
        else
          EXPECT_FALSE(p.AnyNear(x, y, 4, AnyColour)) << "set " << set << " tile " << f << " side " << d;
      }
      // The tile is drawn over the ground, which shows round it.
      EXPECT_FALSE(p.Drawn(26, 5)) << "set " << set << " tile " << f;
    }
  }
  EXPECT_EQ(LineTileSides(23), 0);
}

TEST_F(TerrainArt, ShoreBanksCarryTheStreamToItsSides) {
  // Pairs a shore set with the colours of its channel. A bank tile fills the whole hex with
  // ground, so a drawn pixel proves nothing and the stream has to be recognised by colour.
  struct Shore {
    int set;
    bool (*channel)(int);
  };
  for (const Shore& s : {Shore{34, Water}, Shore{78, Ice}}) {
    // A radius of 40 from (26, 28) takes in the whole hex, whose farthest corner is about 31
    // pixels away; the clipping in AnyNear does the rest.
    for (int f = 31; f < 36; ++f)
      EXPECT_FALSE(Frame(s.set, f).AnyNear(26, 28, 40, s.channel)) << "plain shore " << s.set << " frame " << f;
    for (int f = 0; f < 23; ++f) {
      const Picture& p = Frame(s.set, f);
      const int sides = LineSides()[static_cast<size_t>(f)];
      for (int d = 0; d < 6; ++d) {
        const int x = kSidePoint[d][0], y = kSidePoint[d][1];
        if (sides & (1 << d))
          EXPECT_TRUE(s.channel(p.At(x, y))) << "set " << s.set << " bank " << f << " side " << d;
        else
          EXPECT_FALSE(p.AnyNear(x, y, 4, s.channel)) << "set " << s.set << " bank " << f << " side " << d;
      }
    }
  }
}

TEST_F(TerrainArt, RoadAndRailTilesJoinExactlyTheirSides) {
  for (int set : {24, 57}) {
    std::set<int> seen;
    for (const RoadCase& r : RoadCases())
      for (int f : {r.frame, r.frame + 52}) {
        seen.insert(f);
        const Picture& p = Frame(set, f);
        EXPECT_EQ(RoadTileSides(f), r.sides) << f;
        // Looks up r.frame and not f, because the bridge list holds lower-half numbers: frame 90
        // is a bridge because 38 is.
        EXPECT_EQ(RoadTileIsBridge(f), kBridgeFrames.count(r.frame) > 0) << f;
        for (int d = 0; d < 6; ++d) {
          const int x = kSidePoint[d][0], y = kSidePoint[d][1];
          if (r.sides & (1 << d))
            EXPECT_TRUE(p.Drawn(x, y)) << "set " << set << " frame " << f << " side " << d;
          else
            EXPECT_FALSE(p.AnyNear(x, y, 4, AnyColour)) << "set " << set << " frame " << f << " side " << d;
        }
      }
    // Closes the gap the loop above leaves: a frame that no case mentions must be a known empty
    // position, so a tile left out of RoadCases shows up here.
    for (int f = 0; f < 102; ++f)
      if (!seen.count(f)) {
        EXPECT_TRUE(kUnusedRoadFrames.count(f % 52)) << "frame " << f << " should hold a tile";
      }
  }
}

TEST_F(TerrainArt, BridgeAndColumnTilesMatchTheirStraightTwinsAtTheSides) {
  for (int set : {24, 57})
    for (const RoadCase& r : RoadCases()) {
      if (r.twin < 0) continue;
      for (int high : {0, 52}) {
        const Picture& tile = Frame(set, r.frame + high);
        const Picture& twin = Frame(set, r.twin + high);
        for (int d = 0; d < 6; ++d) {
          if (!(r.sides & (1 << d))) continue;
          int differ = 0;
          for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
              const int x = kSidePoint[d][0] + dx, y = kSidePoint[d][1] + dy;
              // Clear pixels compare equal as -1, so the patch of 7 by 7 pixels must match in
              // shape as well as colour. Equal edges let a bridge or column tile meet the same
              // neighbours as its straight twin.
              if (InHex(x, y)) differ += tile.At(x, y) != twin.At(x, y);
            }
          EXPECT_EQ(differ, 0) << "set " << set << " frame " << r.frame + high << " side " << d;
        }
        if (kBridgeFrames.count(r.frame)) {
          int deck = 0, road = 0;
          for (int v : tile.px) deck += v >= 0;
          for (int v : twin.px) road += v >= 0;
          // The deck must have at least 61 more drawn pixels than the twin. Column tiles 18 and 19
          // skip this, as they are not in kBridgeFrames.
          EXPECT_GT(deck, road + 60) << "a bridge is wider than its road, set " << set << " frame " << r.frame + high;
        }
      }
    }
}

// --- Things on the ground --------------------------------------------------------------------

TEST_F(TerrainArt, TreesBuildingsSmokeAndLinesAreDrawnOverTheGround) {
  for (const SetCase& c : SetCases()) {
    if (c.holds != Holds::kTrees && c.holds != Holds::kBuildings && c.holds != Holds::kSmoke && c.holds != Holds::kLines)
      continue;
    for (int f = 0; f < c.frames; ++f) {
      const Picture& p = Frame(c.set, f);
      int drawn = 0, hex = 0;
      for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 53; ++x)
          if (InHex(x, y)) {
            ++hex;
            drawn += p.Drawn(x, y);
          }
      // The hex holds 2345 pixels, so the integer division gives 58 and a picture needs at least
      // 59 drawn ones.
      EXPECT_GT(drawn, hex / 40) << "set " << c.set << " frame " << f << " draws next to nothing";
      // Only dense smoke may hide the ground entirely.
      if (c.holds != Holds::kSmoke) {
        EXPECT_LT(drawn, hex) << "set " << c.set << " frame " << f << " hides the ground";
      }
    }
  }
  // Flames and burning ground are in the cycled fire colours; smoke is not.
  for (int f = 20; f < 56; ++f) EXPECT_TRUE(Frame(32, f).AnyNear(26, 28, 40, Fire)) << f;
  // Splits the smoke set at frame 20: the 20 frames before it must be free of the fire colours
  // anywhere in the hex, the 36 from it on must show one.
  for (int f = 0; f < 20; ++f) EXPECT_FALSE(Frame(32, f).AnyNear(26, 28, 40, Fire)) << f;
}

TEST_F(TerrainArt, BlocksStandOnEveryHexOfTheirFootprint) {
  for (const SetCase& c : SetCases()) {
    if (c.holds != Holds::kBlocks) continue;
    for (int f = 0; f < c.frames; ++f) {
      const Picture& p = Frame(c.set, f);
      const char* const* rows = kFootprints[c.firstFootprint + f];
      for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 4; ++col) {
          if (rows[r][col] != '#') continue;
          // Something is built within reach of the hex's centre (the middle
          // of a large block may be a courtyard).
          const int cx = col * 52 - (r == 1 ? 26 : 0) + 26, cy = r * 44 + 28;
          // Searches a disc of radius 30 (900 is its square) and stops at the first drawn pixel.
          // The centre for row 1, column 1 is (52, 72). For row 1, column 0 it is x = 0, half off
          // the picture, hence the lower bound on x; rows above the picture simply read as not
          // drawn.
          bool near = false;
          for (int y = cy - 30; y <= cy + 30 && !near; ++y)
            for (int x = std::max(cx - 30, 0); x <= cx + 30 && !near; ++x)
              near = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 900 && p.Drawn(x, y);
          EXPECT_TRUE(near) << "set " << c.set << " footprint " << c.firstFootprint + f << " row " << r << " column " << col;
        }
    }
  }
}

TEST_F(TerrainArt, TheCursorRingsTheHexOutline) {
  const Picture& p = Frame(23, 1);
  for (const auto& corner : kCorners) {
    const int x = static_cast<int>(corner[0]) + (corner[0] < 26 ? 1 : corner[0] > 26 ? -1 : 0);
    // Steps one pixel from the corner toward the centre: (52, 13) becomes (51, 14). The bottom
    // corner needs this most, since (26, 57) is below the frame and (26, 56) is its last row.
    const int y = static_cast<int>(corner[1]) + (corner[1] < 28 ? 1 : -1);
    EXPECT_TRUE(p.Drawn(x, y)) << x << "," << y;
  }
  for (const auto& side : kSidePoint) EXPECT_TRUE(p.Drawn(side[0], side[1]));
  EXPECT_FALSE(p.AnyNear(26, 28, 18, AnyColour));
}

// --- Determinism and size ------------------------------------------------------------------------

TEST_F(TerrainArt, TheArtIsTheSameEveryTime) {
  // Builds and encodes a few sets afresh and compares them byte for byte with the tables made at
  // suite start, so art that depended on unseeded chance or leftover state would differ.
  for (int set : {0, 24, 27, 32, 34}) EXPECT_EQ(EncodeShapeTable(BuildTerrainSet(set)), Table(set)) << set;
  EXPECT_TRUE(BuildTerrainSet(97).empty());
}

TEST_F(TerrainArt, TheTileSetsKeepTheFolderSmall) {
  size_t total = 0;
  for (const DataFile& f : *files_) total += f.bytes.size();
  // The limit is 7340032 bytes for the encoded tables together, not for a single set.
  EXPECT_LT(total, 7u * 1024 * 1024);
}

// The starter folder the build wrote with the data kit.
TEST_F(TerrainArt, TheStarterFolderHoldsEverySet) {
  for (const DataFile& f : *files_) {
    // Binary mode keeps line-ending translation from altering the bytes. A file that cannot be
    // opened reads as empty and so fails the comparison under its path.
    std::ifstream in(fs::path(VARN_STARTER_TEMPLATE) / f.path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, f.bytes) << f.path;
  }
}

}  // namespace
