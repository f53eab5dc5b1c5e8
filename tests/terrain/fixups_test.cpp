/*
 * Checks the passes that bring a map's tables into agreement. FixWaterAndShores settles lakes,
 * ice, shores, streams and bridges; SyncBuildingHexes makes flags and heights follow the building
 * pictures; PaveHex and FindFreeMapText do smaller jobs. Each test builds a SmallMap, writes a few
 * hexes into the shared tables, runs the pass and reads the tables back. The SmallMap has to come
 * first, because it resets the tables and makes sure that the pool exists from which
 * SyncBuildingHexes takes its work grid. Season, month and region are globals that steer which
 * ground types come out.
 */
#include "game/game_tables.h"
#include "terrain/fixups.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/scenario_record.h"
#include "core/pool.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

// A small cleared map with a chosen season and month.
struct SmallMap {
  SmallMap(int season, int month, int w = 12, int h = 12) {
    ResetGameTables();
    gMaxX = w;
    gMaxY = h;
    gScenario.Season = static_cast<uint8_t>(season);
    gScenario.Month = static_cast<uint8_t>(month);
    gScenario.MapRegionCode = 1;
    // The pool outlives a single test, so it is only created when it is not there.
    if (!PoolPresent()) PoolInit(1u << 20);
    ClearMap();
    SeedRandom(7);
  }
};

// The pictures of a type start at frame 31 of its tile set, one per variant. A set number of 4
// with 3 variants would accept 1031 to 1033. A type that lists no variants still has one picture,
// hence the minimum of 1.
bool IsVariantOf(TileCode code, int type) {
  const int first = TerrainValue(type, kTtTileSet) * 250 + 31;
  const int count = TerrainValue(type, kTtVariants) > 0 ? TerrainValue(type, kTtVariants) : 1;
  return code >= first && code < first + count;
}

// Sets only type and height. The water flag is left off on purpose of the checks, which expect the
// pass to add it.
void MakeLake(int x, int y, int16_t height) {
  gTerId[x][y] = kLakeWaterType;
  gBlock[x][y].height = height;
}

// The six neighbours of (6,6) (even row).
constexpr int kRing[6][2] = {{7, 6}, {6, 7}, {5, 7}, {5, 6}, {5, 5}, {6, 5}};

}  // namespace

// --- Water and ice by season -------------------------------------------------

TEST(FixWaterAndShores, LakeFreezesOrStaysOpenBySeason) {
  struct Case {
    int season, month;
    uint8_t wideRiver, frozenSetting;
    int16_t height;
    int16_t lakeType, lakeHeight;
    bool lakeWater;
    int16_t ringType;
    bool ringWater;
  };
  const Case cases[] = {
      // winter January: ice, ice shore ring, nothing wet
      {2, 1, 0, 0, -2, kThickIceType, -2, false, kThickIceType, false},
      // winter March: open water ringed by sand that carries the water flag
      {2, 3, 0, 0, -2, kLakeWaterType, -2, true, kSandType, true},
      // summer: open water
      {1, 1, 0, 0, -3, kLakeWaterType, -3, true, kSandType, true},
      // winter January at -3 on a plain map: keeps its picture and type
      {2, 1, 0, 0, -3, kLakeWaterType, -3, false, kThickIceType, false},
      // river crossing in February: frozen only with the frozen-river setting
      {2, 2, 1, 1, -3, kThickIceType, -2, false, kThickIceType, false},
      {2, 2, 1, 0, -3, kLakeWaterType, -3, true, kThickIceType, true},
      // deep water below -3 is raised to -3
      {1, 6, 0, 0, -7, kLakeWaterType, -3, true, kSandType, true},
  };
  // Height matters as well as date: in January a lake at -2 turns to ice, while one at -3 on a
  // plain map keeps its type. On a river map with the frozen setting the -3 lake does freeze and
  // rises to -2.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " month " << c.month << " river "
                                    << int(c.wideRiver) << " height " << c.height);
    SmallMap map(c.season, c.month);
    gWideRiver = c.wideRiver;
    LastGenOverrides.LocFrozenRiver = c.frozenSetting;
    MakeLake(6, 6, c.height);
    FixWaterAndShores();
    EXPECT_EQ(gTerId[6][6], c.lakeType);
    // Adding 0 makes a plain temporary value, so the check macro gets no reference into the hex
    // record itself.
    EXPECT_EQ((0 + gBlock[6][6].height), c.lakeHeight);
    EXPECT_EQ(((0 + gBlock[6][6].flags) & kHexWater) != 0, c.lakeWater);
    if (c.lakeWater) {
      // The whole flag word is compared, so any other flag left on open water fails here.
      EXPECT_EQ((0 + gBlock[6][6].flags), uint32_t{kHexWater});
    }
    // Leaves out the one case where the lake stays as it was; its picture was not set by the pass,
    // so there is no variant to look for.
    if (c.lakeType != kLakeWaterType || c.lakeWater) {
      EXPECT_TRUE(IsVariantOf(gTerrain[6][6], c.lakeType));
    }
    for (const auto& n : kRing) {
      // The ring can differ from the lake: a frozen map can have an ice shore around water that is
      // still of the lake type.
      EXPECT_EQ(gTerId[n[0]][n[1]], c.ringType) << n[0] << "," << n[1];
      EXPECT_EQ(0 + gBlock[n[0]][n[1]].height, -1);
      EXPECT_TRUE(IsVariantOf(gTerrain[n[0]][n[1]], c.ringType));
      EXPECT_EQ((gBlock[n[0]][n[1]].flags & kHexWater) != 0, c.ringWater);
    }
    // Beyond the ring nothing changes.
    EXPECT_EQ((0 + gBlock[8][6].height), 0);
    EXPECT_EQ(gTerId[8][6], GroundCover);
  }
}

TEST(FixWaterAndShores, ShoreTypeFollowsRegionInTheDesert) {
  const struct { int season, region; uint8_t jungle; int16_t type; } cases[] = {
      {0, 20, 0, kDryRoughType},  {0, 143, 0, kGreyRoughType}, {0, 155, 0, kGreySandType},
      {0, 1, 0, kSandType},       {1, 84, 0, kGreyRoughType},  {1, 100, 1, kVolcanicSandType},
      {1, 100, 0, kSandType},     {0, 84, 0, kGreyRoughType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " region " << c.region);
    SmallMap map(c.season, 6);
    // Has to follow the SmallMap, whose constructor sets the region to 1.
    gScenario.MapRegionCode = static_cast<uint16_t>(c.region);
    // Region 100 is listed twice to show the effect of this flag: volcanic sand with it, plain
    // sand without.
    GenJungle = c.jungle;
    MakeLake(6, 6, -3);
    FixWaterAndShores();
    EXPECT_EQ(gTerId[7][6], c.type);
  }
}

// Each hex stands for one rule. A stream is sunk to -1 and loses slope, obstacle and density; a
// slope below the ground loses its flag, while one at height 10 keeps it; buildings get a drawn
// obstacle height and a density of at least 100.
TEST(FixWaterAndShores, StreamsSlopesAndBuildings) {
  SmallMap map(1, 6);
  gBlock[2][2].flags = kHexStream | kHexSlope;
  gBlock[2][2].height = 10;
  gBlock[2][2].obstacleHeight = 5;
  gBlock[2][2].density = 9;
  gBlock[3][3].flags = kHexSlope;
  gBlock[3][3].height = -1;
  gBlock[4][4].flags = kHexSlope;
  gBlock[4][4].height = 10;
  gBlock[8][8].flags = kHexWoodenBuilding;
  gBlock[8][8].density = 50;
  gBlock[9][9].flags = kHexStoneBuilding;
  gBlock[9][9].density = 120;
  const int32_t fixed[] = {3, 4};
  // One draw for each building, used in column order: 3 goes to the wooden one at (8, 8), giving 3
  // + 14 = 17, and 4 to the stone one at (9, 9), giving 4 + 19 = 23.
  QueueRandomValues(fixed, 2);
  FixWaterAndShores();
  EXPECT_EQ((0 + gBlock[2][2].height), -1);
  EXPECT_EQ((0 + gBlock[2][2].obstacleHeight), 0);
  EXPECT_EQ((0 + gBlock[2][2].density), 0);
  EXPECT_EQ((0 + gBlock[2][2].flags), uint32_t{kHexStream});
  EXPECT_EQ((0 + gBlock[3][3].flags), 0u);
  EXPECT_EQ((0 + gBlock[4][4].flags), uint32_t{kHexSlope});
  EXPECT_EQ((0 + gBlock[8][8].obstacleHeight), 3 + 14);
  EXPECT_EQ((0 + gBlock[8][8].density), 100);
  EXPECT_EQ((0 + gBlock[9][9].obstacleHeight), 4 + 19);
  EXPECT_EQ((0 + gBlock[9][9].density), 120);
}

// A bridge over water stays only if something runs across it. A wooden bridge needs a tile in
// gRoad and a stone one a tile in gPaved, so a stone bridge with only a road tile is removed; a
// tramline or railway flag also keeps the bridge.
TEST(FixWaterAndShores, BridgesOverWaterSurvive) {
  const struct {
    uint32_t flags;
    bool road, paved;
    uint32_t expected;
  } cases[] = {
      {kHexWoodenBridge, true, false, kHexWater | kHexWoodenBridge},
      {kHexWoodenBridge, false, false, kHexWater},
      {kHexStoneBridge, false, true, kHexWater | kHexStoneBridge},
      {kHexStoneBridge, true, false, kHexWater},
      {kHexStoneBridge | kHexTramline, false, false, kHexWater | kHexStoneBridge | kHexTramline},
      {kHexWoodenBridge | kHexRailway, false, false, kHexWater | kHexWoodenBridge | kHexRailway},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags);
    SmallMap map(1, 6);
    MakeLake(6, 6, -3);
    gBlock[6][6].flags = c.flags;
    if (c.road) gRoad[6][6] = 500;
    if (c.paved) gPaved[6][6] = 500;
    FixWaterAndShores();
    EXPECT_EQ((0 + gBlock[6][6].flags), c.expected);
  }
}

TEST(FixWaterAndShores, StreamMouthTakesTheShorePieceOfItsShape) {
  const struct { int season, month; int16_t pieceType; } cases[] = {
      {1, 6, kSandShoreType},
      {2, 12, kIceShoreType},  // December: open lake, but an icy stream mouth
      {2, 1, kIceShoreType},
      {2, 3, kSandShoreType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " month " << c.month);
    SmallMap map(c.season, c.month);
    MakeLake(6, 6, -3);
    // Frame 7 is the shape of the stream piece. It has to come through unchanged while the tile
    // set changes, or the shore picture would no longer fit the stream's course.
    gRiver[7][6] = static_cast<TileCode>(TerrainValue(3, kTtTileSet) * 250 + 7);
    FixWaterAndShores();
    EXPECT_EQ(gTerrain[7][6], TerrainValue(c.pieceType, kTtTileSet) * 250 + 7);
    EXPECT_EQ(gTerId[7][6], c.pieceType);
    // The piece has moved from the river layer to the terrain layer, so the river layer must be
    // empty.
    EXPECT_EQ(gRiver[7][6], kNoTile);
    EXPECT_EQ((0 + gBlock[7][6].height), -1);
    // The mouth's far neighbour became shore too.
    EXPECT_EQ((0 + gBlock[8][6].height), -1);
    if (c.month == 12) {
      EXPECT_EQ(gTerId[6][6], kLakeWaterType);
      EXPECT_EQ(gTerId[8][6], kSandType);
      EXPECT_NE((0 + gBlock[7][6].flags) & kHexWater, 0u);
    }
  }
}

// The code splits into set and frame by 250: 5 * 250 + 12 is frame 12 of set 5, and only the set
// is replaced. January in winter gives the ice set, but a beach or a wide river gives sand even
// then.
TEST(ShoreTileCode, KeepsTheFrameAndPicksTheSet) {
  SmallMap map(2, 1);
  const int ice = TerrainValue(kIceShoreType, kTtTileSet) * 250;
  const int sand = TerrainValue(kSandShoreType, kTtTileSet) * 250;
  EXPECT_EQ(ShoreTileCode(static_cast<TileCode>(5 * 250 + 12)), ice + 12);
  gBeach = 1;
  EXPECT_EQ(ShoreTileCode(static_cast<TileCode>(5 * 250 + 12)), sand + 12);
  // Switched off again so that the wide river alone has to bring about the sand set.
  gBeach = 0;
  gWideRiver = 1;
  EXPECT_EQ(ShoreTileCode(static_cast<TileCode>(9 * 250 + 3)), sand + 3);
}

// --- Building sync ------------------------------------------------------------

namespace {
TileCode Picture(int type, int frame) {
  return static_cast<TileCode>(TerrainValue(type, kTtTileSet) * 250 + frame);
}
}  // namespace

TEST(SyncBuildingHexes, FootprintsStampFlagsAndHeights) {
  SmallMap map(1, 6);
  // Level ground at 10 makes any average of neighbours come out as 10, so a changed height is easy
  // to spot.
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 12; ++y) gBlock[x][y].height = 10;
  // Wooden footprint 0 (".... / .##. / ....") anchored on an even row: its
  // middle row shifts one column west.
  gPaved[4][4] = Picture(45, 0);
  // A single stone building (frame below 30).
  gPaved[8][8] = Picture(51, 5);
  // A building hex whose picture is gone.
  gBlock[2][9].flags = kHexStoneBuilding;
  gBlock[2][9].obstacleHeight = 20;
  gBlock[2][9].density = 110;
  gBlock[2][9].height = 50;
  SyncBuildingHexes();
  struct Want { int x, y; uint32_t flags; int16_t density; };
  // Footprint 0 covers cells 1 and 2 of its middle row, which would be columns 5 and 6; the shift
  // west makes them 4 and 5. That is why (6, 5) is listed as empty, and (4, 4) too, which holds
  // the picture but is not covered.
  const Want wants[] = {
      {4, 5, kHexWoodenBuilding, 110}, {5, 5, kHexWoodenBuilding, 110},
      {8, 8, kHexStoneBuilding, 110},  {2, 9, 0, 0},
      {4, 4, 0, 0},                     {6, 5, 0, 0},
  };
  for (const Want& w : wants) {
    EXPECT_EQ((0 + gBlock[w.x][w.y].flags), w.flags) << w.x << "," << w.y;
    EXPECT_EQ((0 + gBlock[w.x][w.y].density), w.density) << w.x << "," << w.y;
  }
  // The obstacle height of a wooden block is drawn, so only its range of 14 to 18 can be checked.
  EXPECT_GE((0 + gBlock[4][5].obstacleHeight), 14);
  EXPECT_LE((0 + gBlock[4][5].obstacleHeight), 18);
  EXPECT_EQ((0 + gBlock[8][8].obstacleHeight), 20);
  EXPECT_EQ((0 + gBlock[2][9].obstacleHeight), 0);
  EXPECT_EQ((0 + gBlock[2][9].height), 10);  // average of its uncovered neighbours
  EXPECT_EQ((0 + gBlock[8][8].height), 10);
}

TEST(SyncBuildingHexes, FirstStampWinsAndRoughGetsNone) {
  SmallMap map(1, 6);
  // Stone single building on (5,5) and a wooden footprint 0 from (5,4) whose
  // middle row covers (4,5) and (5,5): column order stamps (5,4) first.
  gPaved[5][4] = Picture(45, 0);
  gPaved[5][5] = Picture(51, 1);
  gBlock[4][5].flags = kHexRough;
  SyncBuildingHexes();
  // The picture on this hex would make it stone, so the wooden flag shows that the later stamp
  // left the hex alone.
  EXPECT_EQ((0 + gBlock[5][5].flags), uint32_t{kHexWoodenBuilding});
  EXPECT_EQ((0 + gBlock[4][5].flags), uint32_t{kHexRough});
}

TEST(SyncBuildingHexes, HeightAveragesOnlyUncoveredNeighbours) {
  SmallMap map(1, 6);
  // A single building on (6,6); neighbours (7,6) at 40, the rest at 10.
  for (const auto& n : kRing) gBlock[n[0]][n[1]].height = 10;
  gBlock[7][6].height = 40;
  gPaved[6][6] = Picture(51, 40);  // wooden single building
  SyncBuildingHexes();
  EXPECT_EQ((0 + gBlock[6][6].flags), uint32_t{kHexWoodenBuilding});
  // 90 / 6 = 15. The hex's own height is left out of the average; counted in as 0, it would give
  // 90 / 7 = 12.
  EXPECT_EQ((0 + gBlock[6][6].height), (40 + 5 * 10) / 6);
}

TEST(SyncBuildingHexes, BothFlagsKeepStone) {
  SmallMap map(1, 6);
  // The rough flag outweighs the rest: both building flags go and only kHexRough stays, although a
  // picture lies on the hex.
  gBlock[3][3].flags = kHexStoneBuilding | kHexWoodenBuilding | kHexRough;
  gPaved[3][3] = Picture(51, 1);
  SyncBuildingHexes();
  // A rough hex under a footprint is cleared of its flags.
  EXPECT_EQ((0 + gBlock[3][3].flags), uint32_t{kHexRough});
  // The flags are set anew because the first pass removed them. Without the rough flag the hex
  // stays a building, and of the two materials stone is kept.
  gBlock[3][3].flags = kHexStoneBuilding | kHexWoodenBuilding;
  SyncBuildingHexes();
  EXPECT_EQ((0 + gBlock[3][3].flags), uint32_t{kHexStoneBuilding});
}

TEST(SyncBuildingHexes, DoesNothingWithoutItsWorkGrid) {
  SmallMap map(1, 6);
  gPaved[4][4] = Picture(51, 1);
  gBlock[2][2].flags = kHexStoneBuilding;
  // Has to come after the SmallMap, which would otherwise create the pool again. Without a work
  // grid the pass must leave before its first change: the picture at (4, 4) is not stamped, and
  // the flag at (2, 2), which has no picture, is not removed.
  PoolRelease();
  SyncBuildingHexes();
  EXPECT_EQ(0 + gBlock[4][4].flags, 0u);
  EXPECT_EQ(0 + gBlock[2][2].flags, uint32_t{kHexStoneBuilding});
  // Restores the pool at the size SmallMap uses, so that later tests find it in place.
  PoolInit(1u << 20);
}

// Only the sanitiser build can fail this test: it has nothing to compare,
// and what it guards against, a write past the tables, shows only there.
TEST(SyncBuildingHexes, OversizedMapStaysInsideTheTablesUnderTheSanitisers) {
  SmallMap map(1, 6);
  // Larger than the tables, so a loop that trusts gMaxX and gMaxY alone would run past their end.
  gMaxX = 5000;
  gMaxY = 5000;
  // The pictures lie on the last table row and run up to the last column, so cells stamped below
  // or to the right of them would fall outside.
  for (int x = 150; x < kMapColumns; ++x) gPaved[x][kMapRows - 1] = Picture(46, 46);
  SyncBuildingHexes();
  FixWaterAndShores();
}

// --- Paving and map texts -------------------------------------------------------

TEST(PaveHex, PavesUnlessALineLiesThere) {
  const struct {
    uint32_t flags;
    bool river;
    uint8_t cityMap, jungle, arid;
    int16_t type;  // -1: unchanged
  } cases[] = {
      {kHexTrees | kHexWoodenBuilding, false, 0, 0, 0, 47},
      {0, false, 0, 1, 0, kBareEarthType},
      {0, false, 0, 0, 1, kBareEarthType},
      {0, false, 1, 1, 0, 47},
      {0, true, 0, 0, 0, -1},
      {kHexPavedRoad, false, 0, 0, 0, -1},
      {kHexSecondaryRoad, false, 0, 0, 0, -1},
      {kHexRailway, false, 0, 0, 0, -1},
      {kHexWater, false, 0, 0, 0, -1},  // shallow water is not paved
  };
  for (const auto& c : cases) {
    SmallMap map(1, 6);
    PavingType = 47;
    GenCityMap = c.cityMap;
    GenJungle = c.jungle;
    GenArid = c.arid;
    gBlock[3][3].flags = c.flags;
    gBlock[3][3].height = 20;
    if (c.river) gRiver[3][3] = 800;
    PaveHex(3, 3);
    if (c.type < 0) {
      EXPECT_EQ(gTerId[3][3], GroundCover);
      EXPECT_EQ((0 + gBlock[3][3].height), 20);
    } else {
      EXPECT_EQ(gTerId[3][3], c.type);
      EXPECT_TRUE(IsVariantOf(gTerrain[3][3], c.type));
      EXPECT_EQ((0 + gBlock[3][3].flags), uint32_t{kHexPavedClear});
      EXPECT_EQ((0 + gBlock[3][3].height), 0);
    }
  }
  for (int16_t water : {kLakeWaterType, kThickIceType}) {
    SmallMap map(1, 6);
    MakeLake(3, 3, -3);
    // MakeLake has set the lake type; this puts ice in its place on the second round. No water
    // flag is set on either, so it is the type that has to stop the paving.
    gTerId[3][3] = water;
    PaveHex(3, 3);
    EXPECT_EQ(gTerId[3][3], water) << "a lake or its ice is not paved";
    EXPECT_EQ((0 + gBlock[3][3].height), -3);
  }
  PaveHex(-1, 0);
  // kMapColumns and kMapRows are one past the last valid index. These calls have no result to
  // compare; they must simply return without writing.
  PaveHex(kMapColumns, 3);
  PaveHex(3, kMapRows);
}

TEST(FindFreeMapText, FirstEmptySlotAfterZero) {
  SmallMap map(1, 6);
  std::memset(gMapText, 0, sizeof(gMapText));
  // A slot counts as taken when its first character is not 0. The search starts behind slot 0, so
  // 1 is the lowest answer, and with slots 1 to 5 filled it is 6.
  gMapText[0][0] = 'x';
  EXPECT_EQ(FindFreeMapText(), 1);
  for (int n = 1; n <= 5; ++n) gMapText[n][0] = 'a';
  EXPECT_EQ(FindFreeMapText(), 6);
  for (int n = 1; n < kMapTextSlots; ++n) gMapText[n][0] = 'a';
  // With no slot free the result is -1, which a caller has to check before using it as an index.
  EXPECT_EQ(FindFreeMapText(), -1);
}
