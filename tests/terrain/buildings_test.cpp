/*
 * Checks how buildings, trees, streets and towns are laid on the hex map. Each test makes a
 * BuildMap, which resets the shared tables to an empty 40 x 40 map, then sets a few hexes or
 * generator settings, calls one placing function and reads the tables back. BuildingMode decides
 * how strict placing is: 0 is the map generator, 1 the map editor and 2 forced placing. Where a
 * result depends on chance, the random values are queued just before the call, in the order in
 * which the code draws them, so a new draw inside a placing function shifts the values behind it.
 */
#include "game/game_tables.h"
#include "terrain/buildings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenario_record.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "terrain/fixups.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

// A cleared map of clear ground, built as in the map editor.
struct BuildMap {
  // Anything a test wants to differ, such as BuildingMode or a victory hex, has to be set after
  // this constructor has run, because it overwrites those globals.
  BuildMap(int w = 40, int h = 40) {
    ResetGameTables();
    gMaxX = w;
    gMaxY = h;
    BuildingMode = 1;
    gScenario.Season = 1;
    gScenario.Month = 6;
    for (int i = 0; i < 21; ++i) {
      // 222 lies beyond the 160 columns and 200 rows of the tables and stands for a victory hex
      // that is not placed yet.
      gScenario.VictoryHexColumn[i] = 222;
      gScenario.VictoryHexRow[i] = 222;
    }
    ClearMap();
    SeedRandom(11);
  }
};

// Makes the next draws all come out as 0, so that frames, heights and planting no longer depend on
// the seed. The count only has to be large enough for the call that follows; leftovers are not
// checked.
void QueueZeros(int count) {
  std::vector<int32_t> zeros(static_cast<size_t>(count), 0);
  QueueRandomValues(zeros.data(), count);
}

// Draws a footprint as text, three rows of four cells with # for a covered cell, so a failed
// comparison shows the shape itself.
std::string Rows(const BuildingPatternRec& p) {
  std::string s;
  for (int r = 0; r < 3; ++r) {
    if (r) s += " / ";
    for (int c = 0; c < 4; ++c) s += p.cells[r][c] ? '#' : '.';
  }
  return s;
}

// Placing and the later building sync both rely on the numbering of this table: a picture's frame
// leads back to its footprint, so moving a row would change what existing map pictures cover.
TEST(BuildingPatternTable, FootprintsAsListed) {
  struct Case {
    int n, cls;
    const char* rows;
  } cases[] = {
      {0, 2, ".... / .##. / ...."}, {3, 2, ".... / .##. / .##."}, {8, 2, "##.. / .#.. / ...."},
      {9, 3, ".#.. / .##. / .#.."}, {11, 3, "##.. / .... / ...."}, {20, 3, ".#.. / ###. / ###."},
      {21, 1, "###. / .### / .#.."}, {28, 0, ".##. / .### / .##."}, {34, 4, "#... / #### / ####"},
      {37, 4, "#### / ###. / ###."}, {39, 5, "###. / #### / ...."}, {45, 5, "###. / ###. / ###."},
      {49, 6, ".... / ###. / ##.."}, {53, 6, ".##. / #### / ###."}, {55, 6, "##.. / ###. / ##.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(BuildingPatternTable[c.n].buildingClass, c.cls);
    EXPECT_EQ(Rows(BuildingPatternTable[c.n]), c.rows);
  }
  // Wooden houses are exactly the first nine footprints; every class is present.
  int perClass[7] = {};
  for (int n = 0; n < kBuildingPatterns; ++n) {
    const int cls = BuildingPatternTable[n].buildingClass;
    // Stops the test before a class of 7 or more could index past the end of perClass.
    ASSERT_LT(cls, 7);
    ++perClass[cls];
    EXPECT_EQ(cls == kBuildingWooden, n < kWoodenBlockPatterns) << n;
  }
  // The counts add up to 56 footprints. The 9 of class 2 are the wooden ones, numbers 0 to 8.
  const int expected[7] = {5, 6, 9, 12, 7, 8, 9};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(perClass[c], expected[c]) << c;
}

// A block's picture is stored once, at the anchor, and its frame follows from the footprint.
// Wooden footprints use their own number in set 26, so 3 gives frame 3; stone ones count from 0
// again in set 27, so 29 gives frame 29 - 9 = 20 and code 27 * 250 + 20 = 6770.
TEST(PlaceBuilding, BlocksByKindAndFootprint) {
  struct Case {
    int locked, kind, tileSet, frame;
    uint32_t flag;
    int obstacle, bump;
  } cases[] = {
      {29, 0, 27, 20, kHexStoneBuilding, 20, 12},
      {21, 1, 27, 12, kHexStoneBuilding, 20, 13},
      {3, 3, 26, 3, kHexWoodenBuilding, 15, 10},  // a locked wooden footprint builds wooden
      {12, 3, 27, 3, kHexStoneBuilding, 20, 11},
      {34, 4, 27, 25, kHexStoneBuilding, 20, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locked);
    BuildMap map;
    // The locked number replaces the choice of footprint. It also decides the material: kind 3
    // builds wood with footprint 3 and stone with footprint 12.
    LockedBuildingPattern = static_cast<int16_t>(c.locked);
    QueueZeros(30);
    PlaceBuilding(12, 12, static_cast<int16_t>(c.kind));
    EXPECT_EQ(gPaved[12][12], c.tileSet * 250 + c.frame);
    // The anchor gets 110 even where the footprint leaves its cell empty, as footprint 3 does with
    // its blank first row.
    EXPECT_EQ(+gBlock[12][12].density, 110);
    const BuildingPatternRec& p = BuildingPatternTable[c.locked];
    for (int r = 0; r < 3; ++r) {
      for (int col = 0; col < 4; ++col) {
        const HexRec& h = gBlock[12 + col][12 + r];
        if (p.cells[r][col]) {
          EXPECT_EQ(+h.flags & c.flag, c.flag);
          // The density stores the cell's place in the footprint: row 2, column 3 gives 110 + 20 +
          // 3 = 133. Values above 109 therefore mark a hex as part of a block, which the city grid
          // test uses to count them.
          EXPECT_EQ(+h.density, 110 + 10 * r + col);
          EXPECT_EQ(+h.obstacleHeight, c.obstacle);
          EXPECT_EQ(+h.height, c.bump);
          // The anchor is left out because it holds the picture, whether or not the footprint
          // covers it; the other covered cells hold only the marker.
          if (r || col) { EXPECT_EQ(gPaved[12 + col][12 + r], kCoveredByBlock); }
        } else {
          EXPECT_EQ(+h.flags & (kHexStoneBuilding | kHexWoodenBuilding), 0u);
          if (r || col) { EXPECT_EQ(gPaved[12 + col][12 + r], kNoTile); }
        }
      }
    }
  }
}

// Each block below breaks one site rule and expects the anchor to stay without a tile. Forced mode
// lifts the street rule but not the railway rule.
TEST(PlaceBuilding, SiteRules) {
  {  // Anchor column 8: the site square reaches street column 9.
    BuildMap map;
    LockedBuildingPattern = 29;
    PlaceBuilding(8, 12, 0);
    EXPECT_EQ(gPaved[8][12], kNoTile);
    BuildingMode = 2;
    PlaceBuilding(8, 12, 0);
    EXPECT_EQ(gPaved[8][12], 27 * 250 + 20);
  }
  {  // A railway in the 7 x 7 square stops a block even in forced mode.
    BuildMap map;
    BuildingMode = 2;
    LockedBuildingPattern = 29;
    // The railway lies 4 columns and 4 rows from the anchor, outside the 4 x 3 footprint, so the
    // check has to look further than the cells that get built on.
    gBlock[16][16].flags |= kHexRailway;
    PlaceBuilding(12, 12, 0);
    EXPECT_EQ(gPaved[12][12], kNoTile);
  }
  {  // Rough and bog ground, and a road tile, fail the site rule.
    // 5 and 449 are rough types, 230 and 279 bog types; each is an end value of its range.
    for (int16_t type : {5, 449, 230, 279}) {
      BuildMap map;
      gTerId[12][12] = type;
      PlaceBuilding(12, 12, 8);
      EXPECT_EQ(gPaved[12][12], kNoTile) << type;
    }
    BuildMap map;
    gRoad[12][12] = 100;
    PlaceBuilding(12, 12, 8);
    EXPECT_EQ(gPaved[12][12], kNoTile);
  }
  {  // Anchors outside the tables are ignored.
    BuildMap map;
    // Forced mode takes the site rules out of play, so only the bounds check can turn an anchor
    // away.
    BuildingMode = 2;
    PlaceBuilding(-1, 5, 0);
    // The last hex of the 160 x 200 tables, far outside the 40 x 40 map. It is built on, so forced
    // placing is bounded by the tables and not by gMaxX and gMaxY.
    PlaceBuilding(159, 199, 0);
    PlaceBuilding(160, 5, 7);
    EXPECT_NE(gPaved[159][199], kNoTile);  // built; cells beyond the tables left out
  }
}

// Kind 8 uses the drawn frame as it is and kind 9 adds 30: a draw of 69 gives frame 99. The
// alternative style takes set 25, which starts at code 6250, in place of set 29.
TEST(PlaceBuilding, SingleBuildings) {
  struct Case {
    int kind, draw, alt;
    TileCode picture;
    int16_t type, kindOfTile;
  } cases[] = {
      {8, 5, 0, 29 * 250 + 5, 46, 0},
      {9, 0, 0, 29 * 250 + 30, 45, 0},
      {8, 29, 1, 6250 + 29, 46, 1},
      {9, 69, 1, 6250 + 99, 45, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 1000 + c.draw);
    BuildMap map;
    AltBuildingStyle = static_cast<int16_t>(c.alt);
    const int32_t draws[3] = {c.draw, 3, 0};  // frame, then obstacle +3 -0
    QueueRandomValues(draws, 3);
    PlaceBuilding(10, 10, static_cast<int16_t>(c.kind));
    EXPECT_EQ(gPaved[10][10], c.picture);
    EXPECT_EQ(gTerId[10][10], c.type);
    EXPECT_EQ(+gBlock[10][10].density, 100);
    // A base of 10 plus the second draw, 3, less the third, 0.
    EXPECT_EQ(+gBlock[10][10].obstacleHeight, 13);
    EXPECT_EQ(BuildingTileKind(10, 10), c.kindOfTile);
    // The remainder by 250 is the frame within the tile set, for example 6279 gives 29.
    EXPECT_EQ(LastBuildingPattern, c.picture % 250);
  }
  {  // The generator keeps single buildings off roads.
    BuildMap map;
    BuildingMode = 0;
    gPaved[10][10] = 5;
    PlaceBuilding(10, 10, 7);
    EXPECT_EQ(gPaved[10][10], 5);
  }
  // The generator keeps single buildings out of water and off the ground
  // that the shore pass makes shallow water of; the map editor builds there.
  struct WetCase {
    const char* what;
    int16_t height;
    uint32_t flags;
    int neighbourType, neighbourHeight;  // of hex (11, 10)
    bool built;
  } wet[] = {
      {"dry ground", 0, 0, 1, 0, true},
      {"shore", -1, kHexWater, 1, 0, false},
      {"below the ground", -1, 0, 1, 0, false},
      {"a stream", 0, kHexStream, 1, 0, false},
      {"beside a lake", 0, 0, kLakeWaterType, -3, false},
      {"beside deep water", 0, 0, 1, -3, false},
      {"beside a shore", 0, 0, 56, -1, true},
  };
  for (const WetCase& c : wet) {
    // Every wet case runs in both modes, because the editor has to build where the generator
    // refuses.
    for (int mode : {0, 1}) {
      BuildMap map;
      BuildingMode = static_cast<int16_t>(mode);
      gBlock[10][10].height = c.height;
      gBlock[10][10].flags = c.flags;
      // Only one neighbour is changed. The lake type and the height of -3 are tried together and
      // the height also alone, while a neighbour at -1 does not stop the building.
      gTerId[11][10] = static_cast<int16_t>(c.neighbourType);
      gBlock[11][10].height = static_cast<int16_t>(c.neighbourHeight);
      PlaceBuilding(10, 10, 8);
      EXPECT_EQ(gPaved[10][10] != kNoTile, c.built || mode == 1) << c.what << ", mode " << mode;
    }
  }
}

// The building flags decide whether anything is cleared. A hex with trees only keeps its density
// and tile; a hex with both loses the building, its picture and its obstacle height but keeps the
// trees and the ground height.
TEST(ClearBuildings, RemovesOnlyBuildings) {
  BuildMap map;
  gBlock[5][5].flags = kHexTrees;
  gBlock[5][5].density = 30;
  gPaved[5][5] = 7;
  ClearBuildings(5, 5);
  EXPECT_EQ(+gBlock[5][5].density, 30);
  EXPECT_EQ(gPaved[5][5], 7);
  gBlock[6][6].flags = kHexStoneBuilding | kHexTrees;
  gBlock[6][6].height = 12;
  gBlock[6][6].obstacleHeight = 20;
  gPaved[6][6] = 6800;
  ClearBuildings(6, 6);
  EXPECT_EQ(+gBlock[6][6].flags, static_cast<uint32_t>(kHexTrees));
  EXPECT_EQ(+gBlock[6][6].obstacleHeight, 0);
  EXPECT_EQ(+gBlock[6][6].height, 12);
  EXPECT_EQ(gPaved[6][6], kNoTile);
  // Both coordinates are outside the tables; the call has to return without touching them.
  ClearBuildings(-3, 500);
}

// The types are picked from both sides of each range end: 5 and 8 are rough while 4 and 9 are not,
// and 230 and 261 are bog while 229 and 262 are not.
TEST(TerrainTests, RoughBogAndTileKind) {
  BuildMap map;
  struct Case {
    int16_t type;
    bool rough, bog;
  } cases[] = {{4, false, false},   {5, true, false},    {8, true, false},    {9, false, false},
               {366, true, false},  {381, true, false},  {382, false, false}, {229, false, false},
               {230, false, true},  {261, false, true},  {262, false, false}, {264, false, true},
               {279, false, true},  {280, false, false}, {449, true, false},  {450, false, false}};
  for (const Case& c : cases) {
    gTerId[3][3] = c.type;
    EXPECT_EQ(IsRoughType(3, 3), c.rough) << c.type;
    EXPECT_EQ(IsBogType(3, 3), c.bog) << c.type;
  }
  EXPECT_FALSE(IsRoughType(-1, 0));
  struct TileCase {
    TileCode p;
    int16_t kind;
  } tiles[] = {{6249, 0}, {6250, 1}, {6279, 1}, {6280, 2}, {6499, 2}, {6500, 0}, {-1, 0}};
  // Set 25 runs from 6250 to 6499. Its first 30 frames are kind 1 and the rest kind 2; a code
  // outside the set, or -1, is kind 0.
  for (const TileCase& t : tiles) {
    gPaved[3][3] = t.p;
    EXPECT_EQ(BuildingTileKind(3, 3), t.kind) << t.p;
  }
}

TEST(Trees, TypeByDateAndPlanting) {
  BuildMap map;
  struct Case {
    int season, month, jungle, arid;
    int16_t type;
  } cases[] = {{2, 3, 0, 0, 382}, {2, 2, 0, 0, 52},  {2, 12, 0, 0, 52}, {1, 3, 0, 0, 382},
               {1, 10, 0, 0, 516}, {1, 11, 0, 0, 382}, {1, 6, 0, 0, 17}, {1, 6, 1, 0, 53},
               {1, 2, 1, 0, 53},  {0, 6, 0, 1, 17},  {2, 6, 0, 1, 17}};
  // The jungle flag outweighs the month: June and February both give 53. Without it, season 1
  // moves from 382 in March to 17 in June, 516 in October and 382 again in November.
  for (const Case& c : cases) {
    gScenario.Season = static_cast<uint8_t>(c.season);
    gScenario.Month = static_cast<uint8_t>(c.month);
    GenJungle = static_cast<uint8_t>(c.jungle);
    GenArid = static_cast<uint8_t>(c.arid);
    EXPECT_EQ(TreeTypeByDate(), c.type) << c.season << "/" << c.month;
  }
  // The last case leaves GenArid at 1, so both flags are cleared before the planting checks.
  GenJungle = GenArid = 0;
  gScenario.Season = 1;
  gScenario.Month = 6;
  GenTreeLevel = 11;
  gRoad[21][20] = 3;  // the east neighbour has a road tile: no tree
  PlantTreesAroundHex(20, 20);
  int trees = 0;
  for (int x = 18; x <= 22; ++x) {
    for (int y = 18; y <= 22; ++y) trees += (gBlock[x][y].flags & kHexTrees) ? 1 : 0;
  }
  // Six neighbours less the one with the road leave 5. Counting over the 5 x 5 square also catches
  // a tree planted further out than the ring.
  EXPECT_EQ(trees, 5);
  EXPECT_EQ(+gBlock[21][20].flags & kHexTrees, 0u);
  // A line going east stops at the first hex with a tile.
  gField[15][10] = 1;
  QueueZeros(40);
  PlantTreeLine(10, 10, 0);
  for (int x = 11; x <= 14; ++x) EXPECT_NE(+gBlock[x][10].flags & kHexTrees, 0u) << x;
  // Hex 16 lies behind the field tile and is empty, so a tree there would mean that the line
  // skipped the obstacle instead of ending at it.
  EXPECT_EQ(+gBlock[16][10].flags & kHexTrees, 0u);
}

TEST(CityGrid, StreetsBridgesAndBuildings) {
  BuildMap map;
  BuildingMode = 0;
  gBlock[20][15].flags |= kHexStream;  // inside the square: bridged
  gBlock[10][15].flags |= kHexStream;  // on the square's edge: no bridge
  gRiver[20][15] = gRiver[10][15] = StreamTileCode(133);
  // Centre (20, 20) and radius 10 cover columns and rows 10 to 30, with streets on every tenth
  // one: 10, 20 and 30.
  PlaceCityGrid(20, 20, 10);
  EXPECT_NE(+gBlock[20][15].flags & kHexStoneBridge, 0u);
  EXPECT_EQ(+gBlock[10][15].flags & kHexStoneBridge, 0u);
  int blocks = 0;
  for (int j = 10; j <= 30; ++j) {
    for (int k = 10; k <= 30; ++k) {
      EXPECT_EQ(gCityHex[j][k], 1);
      const bool street = j % 10 == 0 || k % 10 == 0;
      // Stream hexes are left out because they get a bridge inside the square, or nothing on its
      // edge, and so need not carry the road flag.
      if (street && !(gBlock[j][k].flags & kHexStream)) {
        EXPECT_NE(+gBlock[j][k].flags & kHexPavedRoad, 0u) << j << "," << k;
        EXPECT_NE(gPaved[j][k], kNoTile);
      }
      // A density above 109 would mean that a block's footprint reaches onto the street.
      if (street) { EXPECT_LE(+gBlock[j][k].density, 109) << j << "," << k; }
      if (gBlock[j][k].density > 109) ++blocks;
    }
  }
  EXPECT_GT(blocks, 0);
  EXPECT_EQ(gCityHex[9][20], 0);
}

TEST(Towns, TownOnSmallMapAtTheAnchor) {
  BuildMap map;
  GenUrbanLevel = 5;
  gScenario.VictoryHexColumn[0] = 23;  // the anchor; every other victory hex is not yet placed
  gScenario.VictoryHexRow[0] = 20;
  gScenario.Mission[0] = 1;
  gScenario.Mission[1] = 2;
  gBlock[23][25].flags |= kHexSecondaryRoad;
  // n = 4 + 0; victory hex 5 (not placed: the anchor's column); no central
  // column (50 >= 20); rows 20 + 0 - 0.
  const int32_t draws[] = {0, 5, 50, 0, 0};
  // The count has to match the array. With a further draw the fixed values would run out and the
  // centre would depend on the seed.
  QueueRandomValues(draws, 5);
  PlaceTown();
  int marked = 0;
  for (auto& col : ZoneGrid) {
    for (auto cell : col) marked += cell == 3 ? 1 : 0;
  }
  EXPECT_EQ(marked, 1);
  // A cell of the plan spans ten hexes each way: the town at (20, 20) falls into cell (2, 2), and
  // column 33 in the next test into cell 3.
  EXPECT_EQ(ZoneGrid[2][2], 3);
  // The grid is centred on (20, 20) with radius 12.
  EXPECT_EQ(gCityHex[8][8], 1);
  EXPECT_EQ(gCityHex[32][32], 1);
  EXPECT_EQ(gCityHex[7][20], 0);
  EXPECT_NE(+gBlock[20][21].flags & kHexPavedRoad, 0u);
  EXPECT_NE(+gBlock[31][30].flags & kHexPavedRoad, 0u);
}

// An unplaced victory hex still holds 222, which taken as a position would give a centre off the
// map and a cell number of 22. The town falls back on a drawn column instead, and the cities leave
// such hexes out.
TEST(Towns, UnplacedVictoryHexesGiveNoCentreOffTheMap) {
  {  // Town: no victory hex on the map at all.
    BuildMap map;
    GenUrbanLevel = 5;
    gScenario.Mission[0] = 1;
    gScenario.Mission[1] = 2;
    const int32_t draws[] = {0, 5, 33, 50, 0, 0};  // column drawn: 33
    QueueRandomValues(draws, 6);
    PlaceTown();
    EXPECT_EQ(ZoneGrid[3][2], 3);
    EXPECT_EQ(gCityHex[30][20], 1);
  }
  {  // Cities: victory hexes 7 and 14 not placed; only cells of the plan are marked.
    BuildMap map;
    gScenario.VictoryHexColumn[0] = 20;
    gScenario.VictoryHexRow[0] = 20;
    PlaceCities(5);
    EXPECT_EQ(ZoneGrid[2][2], 3);
    EXPECT_EQ(gCityHex[20][20], 1);
  }
  {  // Below urbanisation 5 nothing is laid.
    BuildMap map;
    gScenario.VictoryHexColumn[0] = 20;
    gScenario.VictoryHexRow[0] = 20;
    // 4 is the last level at which nothing is laid; the block above uses 5, the first that builds.
    PlaceCities(4);
    EXPECT_EQ(ZoneGrid[2][2], 0);
    EXPECT_EQ(gCityHex[20][20], 0);
  }
}

TEST(IsDryArea, WaterInsideTheRing) {
  BuildMap map;
  EXPECT_TRUE(IsDryArea(20, 20, 3));
  // Radius 3 looks at the ring 4 hexes out and so finds this water, while radius 2 ends at column
  // 23 and does not.
  gBlock[24][20].height = -5;  // radius + 1 away
  EXPECT_FALSE(IsDryArea(20, 20, 3));
  EXPECT_TRUE(IsDryArea(20, 20, 2));
  gBlock[0][0].height = -5;  // border: outside the playable area
  EXPECT_TRUE(IsDryArea(1, 1, 2));
}

}  // namespace
