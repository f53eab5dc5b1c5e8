#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "game/game_tables.h"
#include "shell/palette.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"

namespace {

// Terrain types of the fixture (rows of TerrainTypeTable).
constexpr int kClear0 = 1;   // summer clear, level 0, rank 22, tile set 0
constexpr int kClear1 = 2;   // summer clear, level 1
constexpr int kClear2 = 3;   // summer clear, level 2, tile set 1
constexpr int kRough0 = 5;   // rough, level 0, rank 62, tile set 2
constexpr int kRough1 = 6;   // rough, level 1, tile set 3, head 5
constexpr int kField0 = 9;   // field, level 0, rank 95, tile set 4
constexpr int kStream = 11;  // rank -1: takes no part
constexpr int kCentreCol = 4, kCentreRow = 4;

TileCode Tile(int tileSet, int frame) { return static_cast<TileCode>(tileSet * 250 + frame); }

// A 9 by 9 map of level-0 summer clear, flat, no overlays.
struct Overlays : ::testing::Test {
  uint8_t savedInk = TextColours[0][9];
  void SetUp() override {
    ResetGameTables();
    gMaxX = 9;
    gMaxY = 9;
    for (int x = 0; x < kMapColumns; ++x)
      for (int y = 0; y < kMapRows; ++y) gTerId[x][y] = kClear0;
  }
  void TearDown() override { TextColours[0][9] = savedInk; }
  static void SetNeighbour(int d, int type, int col = kCentreCol, int row = kCentreRow) {
    int16_t c, r;
    HexStep(static_cast<int16_t>(d), 1, static_cast<int16_t>(col), static_cast<int16_t>(row), &c, &r);
    gTerId[c][r] = static_cast<int16_t>(type);
  }
  static std::vector<TileCode> OverlaysOf(int col, int row) {
    const EdgeRec& e = gEdge[col][row];
    std::vector<TileCode> out;
    for (int i = 0; i < e.count; ++i) {
      TileCode t;
      std::memcpy(&t, reinterpret_cast<const uint8_t*>(&e) + 1 + 2 * i, 2);
      out.push_back(t);
    }
    return out;
  }
};

TEST_F(Overlays, PatternTableCoversEveryMaskOnce) {
  // Frames 0..30 stand for 31 different side masks; the six single sides are
  // among the first six, so any set of sides can be emptied.
  std::vector<int> seen(64, 0);
  for (int k = 0; k < kOverlayPatterns; ++k) {
    ASSERT_GT(OverlayPatternTable[k], 0);
    ASSERT_LT(OverlayPatternTable[k], 64);
    EXPECT_EQ(++seen[OverlayPatternTable[k]], 1) << "frame " << k;
  }
  int singles = 0;
  for (int k = 0; k < 6; ++k) singles |= OverlayPatternTable[k];
  EXPECT_EQ(singles, 0x3F);
  EXPECT_EQ(OverlayPatternTable[30], 0x3F);
}

TEST_F(Overlays, ChoiceOfOverlays) {
  struct Neighbour {
    int direction, type;
  };
  struct Case {
    const char* name;
    int centre;
    std::vector<Neighbour> around;
    std::vector<TileCode> expected;
  } cases[] = {
      {"nothing higher around", kClear0, {}, {}},
      {"all six sides rough", kClear0, {{0, kRough0}, {1, kRough0}, {2, kRough0}, {3, kRough0}, {4, kRough0},
                                        {5, kRough0}},
       {Tile(2, 30)}},
      {"east and south-east make one pair", kClear0, {{0, kRough0}, {1, kRough0}}, {Tile(2, 11)}},
      {"east and west make two singles", kClear0, {{0, kRough0}, {3, kRough0}}, {Tile(2, 4), Tile(2, 1)}},
      {"three in a row", kClear0, {{1, kRough0}, {2, kRough0}, {3, kRough0}}, {Tile(2, 12)}},
      {"the same type never overlays", kRough0, {{0, kRough0}, {1, kRough0}}, {}},
      {"a lower type never overlays", kRough0, {{0, kClear0}}, {}},
      {"lower key first, higher over it", kClear0, {{0, kField0}, {3, kRough0}}, {Tile(2, 1), Tile(4, 4)}},
      {"a type outside the transitions overlays nothing", kClear0, {{0, kStream}}, {}},
      {"a hex outside the transitions gets nothing", kStream, {{0, kRough0}, {1, kRough0}}, {}},
      // Same level: the overlay comes from the kind's level-0 art.
      {"same level takes the head's tile set", kClear1, {{0, kRough1}}, {Tile(2, 4)}},
      // Coming down from a higher level: the neighbour's own art.
      {"higher level takes its own tile set", kClear0, {{5, kRough1}}, {Tile(3, 3)}},
      {"higher level of the same kind overlays", kClear0, {{2, kClear2}}, {Tile(1, 0)}},
  };
  for (const Case& c : cases) {
    SetUp();
    gTerId[kCentreCol][kCentreRow] = static_cast<int16_t>(c.centre);
    for (const Neighbour& n : c.around) SetNeighbour(n.direction, n.type);
    BuildHexTransitions(kCentreCol, kCentreRow);
    EXPECT_EQ(OverlaysOf(kCentreCol, kCentreRow), c.expected) << c.name;
  }
}

TEST_F(Overlays, SlopesUnderHigherNeighbours) {
  struct Case {
    const char* name;
    int neighbour;
    int16_t height;
    bool slope;
    int16_t heightAfter;
  } cases[] = {
      {"two levels higher", kClear2, 3, true, 15},
      {"one level higher", kRough1, 2, true, 5},
      {"negative height is kept", kClear2, -2, true, -2},
      {"same level is no slope", kRough0, 4, false, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    gBlock[kCentreCol][kCentreRow].height = c.height;
    SetNeighbour(0, c.neighbour);
    BuildHexTransitions(kCentreCol, kCentreRow);
    EXPECT_EQ((gBlock[kCentreCol][kCentreRow].flags & kHexSlope) != 0, c.slope) << c.name;
    EXPECT_EQ(gBlock[kCentreCol][kCentreRow].height, c.heightAfter) << c.name;
  }
}

TEST_F(Overlays, WholeMapPassKeepsToThePlayableNeighbours) {
  // Stale counts anywhere on the map are rebuilt; the border ring never
  // overlays its inner neighbours.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) gEdge[x][y].count = 5;
  gEdge[20][20].count = 5;  // outside the map
  gTerId[0][4] = kRough0;  // border hex west of (1, 4)
  gTerId[6][6] = kRough0;  // playable
  BuildTerrainTransitions();
  EXPECT_TRUE(OverlaysOf(1, 4).empty());
  EXPECT_EQ(OverlaysOf(7, 6), std::vector<TileCode>{Tile(2, 1)});  // rough lies to its west
  int overlaid = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) overlaid += gEdge[x][y].count > 0;
  EXPECT_EQ(overlaid, 6);  // the six neighbours of (6, 6), all playable
  EXPECT_EQ(gEdge[20][20].count, 5);  // outside the map: untouched
}

// The whole-map pass rebuilds only what changed since the last one: after
// every kind of change between passes (types, heights, slope flags, overlays,
// the map size) it must leave what a rebuild of every hex leaves.
TEST_F(Overlays, WholeMapPassEqualsRebuildingEveryHex) {
  std::mt19937 rng(17);
  auto below = [&rng](int n) { return static_cast<int>(rng() % unsigned(n)); };
  const int16_t kinds[] = {kClear0, kClear1, kClear2, kRough0, kRough1, kField0, kStream, 40, 120, 300, -3, 700};
  auto anyType = [&] { return below(3) ? kinds[below(12)] : static_cast<int16_t>(below(kTerrainTypes)); };
  auto randomHex = [&](int x, int y) {
    gTerId[x][y] = anyType();
    gBlock[x][y].height = static_cast<int16_t>(below(44) - 4);
    gBlock[x][y].flags = below(3) ? 0u : static_cast<uint32_t>(kHexSlope);
  };
  for (int x = 0; x < kMapColumns; ++x)
    for (int y = 0; y < kMapRows; ++y) randomHex(x, y);
  gMaxX = 40;
  gMaxY = 30;
  BuildTerrainTransitions();
  std::vector<HexRec> blocks(kMapCells);
  std::vector<EdgeRec> edges(kMapCells);
  for (int round = 0; round < 60; ++round) {
    const int w = std::min<int>(gMaxX, kMapColumns), h = std::min<int>(gMaxY, kMapRows);
    switch (round % 6) {
      case 0:  // a few hexes retyped
        for (int i = below(6); i >= 0; --i) gTerId[below(w)][below(h)] = anyType();
        break;
      case 1:  // heights and slope flags changed, on hexes that are slopes too
        for (int i = 0; i < 40; ++i) {
          HexRec& r = gBlock[below(w)][below(h)];
          if (below(2)) r.flags &= ~static_cast<uint32_t>(kHexSlope);
          else r.height = static_cast<int16_t>(below(44) - 4);
        }
        break;
      case 2:  // overlays spoilt, the border's cleared
        for (int i = 0; i < 20; ++i) {
          EdgeRec& e = gEdge[below(w)][below(h)];
          e.count = static_cast<uint8_t>(below(7));
          e.tiles[below(6)] = static_cast<TileCode>(below(3000));
        }
        for (int y = 0; y < h; ++y) gEdge[0][y].count = 0;
        break;
      case 3:  // a whole row or column retyped
        if (below(2))
          for (int x = 0; x < w; ++x) gTerId[x][below(h)] = anyType();
        else
          for (int y = 0; y < h; ++y) gTerId[below(w)][y] = anyType();
        break;
      case 4:  // the whole map made anew
        for (int x = 0; x < w; ++x)
          for (int y = 0; y < h; ++y) randomHex(x, y);
        break;
      case 5:  // another size
        gMaxX = round == 17 ? kMapColumns : 20 + below(60);
        gMaxY = round == 17 ? kMapRows : 20 + below(60);
        break;
    }
    std::memcpy(blocks.data(), gBlock, sizeof gBlock);
    std::memcpy(edges.data(), gEdge, sizeof gEdge);
    BuildTerrainTransitions();
    std::vector<HexRec> passBlocks(kMapCells);
    std::vector<EdgeRec> passEdges(kMapCells);
    std::memcpy(passBlocks.data(), gBlock, sizeof gBlock);
    std::memcpy(passEdges.data(), gEdge, sizeof gEdge);
    // The long way, from the same state.
    std::memcpy(gBlock, blocks.data(), sizeof gBlock);
    std::memcpy(gEdge, edges.data(), sizeof gEdge);
    for (int x = 0; x < std::min<int>(gMaxX, kMapColumns); ++x)
      for (int y = 0; y < std::min<int>(gMaxY, kMapRows); ++y) BuildHexTransitions(x, y);
    ASSERT_EQ(std::memcmp(passBlocks.data(), gBlock, sizeof gBlock), 0) << "round " << round;
    ASSERT_EQ(std::memcmp(passEdges.data(), gEdge, sizeof gEdge), 0) << "round " << round;
  }
}

TEST_F(Overlays, LinePieceCodesBySeason) {
  struct Case {
    const char* name;
    TileCode (*code)(int);
    int piece;
    uint8_t season, month, climate, beach, wideRiver;
    TileCode expected;
  } cases[] = {
      {"stream 140 in summer", StreamTileCode, 140, 1, 6, 0, 0, 0, Tile(6, 7)},
      {"stream 160 in summer", StreamTileCode, 160, 1, 6, 0, 0, 0, Tile(6, 14)},
      {"stream 133 is the first frame", StreamTileCode, 133, 1, 6, 0, 0, 0, Tile(6, 0)},
      {"stream 146 is frame 13", StreamTileCode, 146, 1, 6, 0, 0, 0, Tile(6, 13)},
      {"stream 168 is frame 22", StreamTileCode, 168, 1, 6, 0, 0, 0, Tile(6, 22)},
      {"frozen in January", StreamTileCode, 140, 2, 1, 0, 0, 0, Tile(77, 7)},
      {"frozen in February", StreamTileCode, 140, 2, 2, 0, 0, 0, Tile(77, 7)},
      {"open in March of winter", StreamTileCode, 140, 2, 3, 0, 0, 0, Tile(6, 7)},
      {"open in the jungle", StreamTileCode, 140, 2, 1, 3, 0, 0, Tile(6, 7)},
      {"open on a beach-landing map", StreamTileCode, 140, 2, 1, 0, 1, 0, Tile(6, 7)},
      {"open on a river-crossing map", StreamTileCode, 140, 2, 1, 0, 0, 1, Tile(6, 7)},
      {"hedge in summer", HedgeTileCode, 157, 1, 6, 0, 0, 0, Tile(50, 11)},
      {"hedge in winter", HedgeTileCode, 157, 2, 6, 0, 0, 0, Tile(51, 11)},
      {"trench in the desert", TrenchTileCode, 134, 0, 6, 0, 0, 0, Tile(54, 1)},
      {"trench in summer", TrenchTileCode, 134, 1, 6, 0, 0, 0, Tile(52, 1)},
      {"trench in winter", TrenchTileCode, 134, 2, 6, 0, 0, 0, Tile(53, 1)},
      {"first road piece", RoadTileCode, 936, 1, 6, 0, 0, 0, Tile(24, 0)},
      {"paved road piece", RoadTileCode, 990, 2, 1, 0, 0, 0, Tile(24, 54)},
  };
  for (const Case& c : cases) {
    gScenario.Season = c.season;
    gScenario.Month = c.month;
    gScenario.Climate = c.climate;
    gBeach = c.beach;
    gWideRiver = c.wideRiver;
    EXPECT_EQ(c.code(c.piece), c.expected) << c.name;
  }
}

TEST_F(Overlays, TrenchCodesSetTheInkForTheGround) {
  struct Case {
    uint8_t season, ink;
  } cases[] = {{0, 10}, {1, 10}, {2, 14}};
  for (const Case& c : cases) {
    gScenario.Season = c.season;
    TextColours[0][9] = 99;
    TrenchTileCode(140);
    EXPECT_EQ(TextColours[0][9], c.ink) << "season " << int(c.season);
  }
}

}  // namespace
