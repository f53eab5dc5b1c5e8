/*
 * Checks the placing functions that lay ground on single hexes, and the two that choose the ground
 * cover of a whole map. A typical test builds a Ground, sets scenario or generator globals, fills
 * one hex with marker values, may queue random draws, calls the function and then reads the global
 * map tables. Since Ground resets the game tables, it has to come before the settings, the dressed
 * hex and the queue. Expected types are table rows: a height gives a level of height / 10, held to
 * 0 to 15, and the level picks a row of the kind. Where a test ends with an empty queue, it also
 * pins that the call took at least the draws listed.
 */
#include "game/game_tables.h"
#include "terrain/placement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/scenario_record.h"
#include "core/pool.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/fixups.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

// A small cleared map of a chosen season and month.
struct Ground {
  // The defaults give a temperate summer in June on a 16 by 16 map. The reset runs first, so the
  // sizes and scenario values set after it survive. The object holds nothing and undoes nothing
  // when it goes out of scope; a test that needs a clean map builds another one.
  explicit Ground(int season = 1, int month = 6, int w = 16, int h = 16) {
    ResetGameTables();
    gMaxX = w;
    gMaxY = h;
    gScenario.Season = static_cast<uint8_t>(season);
    gScenario.Month = static_cast<uint8_t>(month);
    gScenario.Climate = 2;
    gScenario.MapRegionCode = 1;
    // The pool is not tied to one Ground, so it is set up only when an earlier test has not
    // already done it.
    if (!PoolPresent()) PoolInit(1u << 20);
    ClearMap();
    // A fixed seed keeps the draws that no test queues the same from run to run, so the range
    // checks cannot pass one day and fail the next.
    SeedRandom(11);
  }
};

// An empty list passes a count of 0, which the case tables use where no draw is expected. Its data
// pointer may then be null.
void Queue(std::vector<int32_t> values) {
  QueueRandomValues(values.data(), static_cast<int>(values.size()));
}

// The pictures of a type are consecutive codes that start at its tile set * 250 + 31. Set 2 with 3
// variants accepts 531 to 533. A variant count of 0 or less is read as 1, so such a type still has
// its first picture.
bool IsVariantOf(TileCode code, int type) {
  const int first = TerrainValue(type, kTtTileSet) * 250 + 31;
  const int count = TerrainValue(type, kTtVariants) > 0 ? TerrainValue(type, kTtVariants) : 1;
  return code >= first && code < first + count;
}

// Packed fields cannot bind to the references the test macros take.
int Height(int x, int y) { return gBlock[x][y].height; }
int Obstacle(int x, int y) { return gBlock[x][y].obstacleHeight; }
int Density(int x, int y) { return gBlock[x][y].density; }
uint32_t Flags(int x, int y) { return gBlock[x][y].flags; }

// Fills the overlay layers and smoke of a hex, and gives it a height.
void Dress(int x, int y, int16_t height, uint32_t flags = kHexTrees | kHexSlope) {
  // The values 77, 40 and 1234 are markers. After a call they tell a field that was rewritten from
  // one that was left alone, so a test can check either outcome against them.
  gBlock[x][y].height = height;
  gBlock[x][y].flags = flags;
  gBlock[x][y].obstacleHeight = 77;
  gBlock[x][y].density = 77;
  gBlock[x][y].smokeLevel = 40;
  gSmoke[x][y] = gRiver[x][y] = gRoad[x][y] = gPaved[x][y] = gField[x][y] = 1234;
}

void ExpectOverlaysCleared(int x, int y) {
  EXPECT_EQ(gSmoke[x][y], kNoTile);
  EXPECT_EQ(gRiver[x][y], kNoTile);
  EXPECT_EQ(gRoad[x][y], kNoTile);
  EXPECT_EQ(gPaved[x][y], kNoTile);
  EXPECT_EQ(gField[x][y], kNoTile);
  // Adding 0 turns the packed field into a temporary int, which the macro can bind to.
  EXPECT_EQ(0 + gBlock[x][y].smokeLevel, 0);
}

void ExpectType(int x, int y, int type) {
  // Type and picture are stored in separate tables, so both are checked; a member that wrote only
  // one of them would fail here.
  EXPECT_EQ(gTerId[x][y], type);
  EXPECT_TRUE(IsVariantOf(gTerrain[x][y], type)) << gTerrain[x][y];
}

// Everything one hex holds, to show a member left it alone.
struct HexSnapshot {
  HexRec rec;
  TileCode tiles[6];
  int16_t type;
  explicit HexSnapshot(int x, int y)
      : rec(gBlock[x][y]),
        tiles{gTerrain[x][y], gRiver[x][y], gRoad[x][y], gPaved[x][y], gField[x][y], gSmoke[x][y]},
        type(gTerId[x][y]) {}
  // The record is compared as bytes, so a change in a field that no test names is noticed too.
  bool operator==(const HexSnapshot& o) const {
    return std::memcmp(&rec, &o.rec, sizeof rec) == 0 &&
           std::memcmp(tiles, o.tiles, sizeof tiles) == 0 && type == o.type;
  }
};

using Member = void (*)(int16_t, int16_t);

// The kind is the type row at level 0, so the expected type is kind + level. The flags are the
// exact value after the call, not bits to look for, and the low and high bounds are both
// inclusive.
struct PlainCase {
  const char* name;
  Member place;
  int kind;
  uint32_t flags;
  int obstacleLow, obstacleHigh, densityLow, densityHigh;
};

const PlainCase kPlainCases[] = {
    {"RedSand", PlaceRedSand, 334, 0, 0, 0, 0, 0},
    {"GreySand", PlaceGreySand, 350, 0, 0, 0, 0, 0},
    {"RedEarth", PlaceRedEarth, 534, 0, 0, 0, 0, 0},
    {"BareEarth", PlaceBareEarth, 450, 0, 0, 0, 0, 0},
    {"BeachSand", PlaceBeachSand, 466, 0, 0, 0, 0, 0},
    {"Mud", PlaceMud, 246, kHexMud, 0, 0, 0, 0},
    {"ForestGround", PlaceForestGround, 518, 0, 0, 1, 6, 9},
    {"ShortGrassA", PlaceShortGrassA, 484, 0, 1, 1, 13, 15},
    {"ShortGrassB", PlaceShortGrassB, 500, 0, 1, 1, 13, 15},
    {"Impassable", PlaceImpassable, 264, kHexImpassable, 0, 2, 9, 11},
    {"VolcanicSand", PlaceVolcanicSand, 285, kHexVolcanicSand, 0, 0, 0, 0},
};

}  // namespace

// --- Level rows ---------------------------------------------------------------

TEST(KindLevelType, SplitKindsJumpToTheirSecondRunAtLevelFour) {
  // Split kinds keep levels 0 to 3 next to the kind and the higher levels in a second run. Kind 1
  // has row 4 at level 3, row 57 at level 4 and row 57 + 11 = 68 at level 15. Kind 334 is not
  // split, so level 7 is 334 + 7 = 341. Levels outside the range are clamped: kind 36 at level 20
  // gives its level 15 row, 140, and kind 1 at level -3 gives row 1.
  const struct { int kind, level, type; } cases[] = {
      {1, 0, 1},     {1, 3, 4},     {1, 4, 57},    {1, 15, 68},  {5, 4, 69},   {12, 4, 81},
      {18, 5, 94},   {22, 4, 105},  {26, 15, 128}, {36, 4, 129}, {32, 4, 141}, {334, 7, 341},
      {153, 15, 168}, {534, 0, 534}, {36, 20, 140}, {1, -3, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KindLevelType(static_cast<int16_t>(c.kind), c.level), c.type)
        << "kind " << c.kind << " level " << c.level;
    // Every row named is a row of that kind at that level.
    if (c.level >= 0 && c.level <= 15) {
      EXPECT_EQ(TerrainValue(c.type, kTtLevel), c.level);
    }
  }
}

// --- The simple members -------------------------------------------------------

TEST(PlainGround, EachMemberLaysItsKindAtTheHexLevel) {
  for (const PlainCase& c : kPlainCases) {
    // The three heights cover level 0, a middle level and the cap: 37 / 10 is 3, while 163 / 10 is
    // 16 and is cut to 15. Red sand therefore ends up as 334, 337 and 349.
    for (int16_t height : {0, 37, 163}) {
      SCOPED_TRACE(testing::Message() << c.name << " height " << height);
      Ground g;
      Dress(5, 5, height);
      c.place(5, 5);
      const int level = height / 10 > 15 ? 15 : height / 10;
      ExpectType(5, 5, c.kind + level);
      // The dressed hex carried trees and slope, so an exact match also shows that the old flags
      // were dropped.
      EXPECT_EQ(Flags(5, 5), c.flags);
      // The height is set afresh from the level with 0 or 1 added, so 37 becomes 30 or 31 and 163
      // becomes 150 or 151.
      EXPECT_GE(Height(5, 5), level * 10);
      EXPECT_LE(Height(5, 5), level * 10 + 1);
      EXPECT_GE(Obstacle(5, 5), c.obstacleLow);
      EXPECT_LE(Obstacle(5, 5), c.obstacleHigh);
      EXPECT_GE(Density(5, 5), c.densityLow);
      EXPECT_LE(Density(5, 5), c.densityHigh);
      ExpectOverlaysCleared(5, 5);
    }
  }
}

// Pins the order of the draws. A member that drew in another order would still pass the range
// checks above, yet would build a different map from the same seed.
TEST(PlainGround, DrawsVariantThenHeightThenObstacleThenDensity) {
  Ground g;
  Dress(5, 5, 52);
  Queue({3, 1, 2, 1});  // variant 3, height +1, obstacle 2, density 9 + 1
  PlaceImpassable(5, 5);
  // Height 52 is level 5, so the impassable kind 264 gives type 269. The second draw then makes
  // the height 50 + 1.
  EXPECT_EQ(gTerrain[5][5], VariantTile(269, 3));
  EXPECT_EQ(Height(5, 5), 51);
  EXPECT_EQ(Obstacle(5, 5), 2);
  EXPECT_EQ(Density(5, 5), 10);
  EXPECT_EQ(QueuedRandomValues(), 0);
}

// A height below 0 marks water, and a plain member must return before it writes anything there.
// The three calls at the end use coordinates outside the tables and have no result to compare;
// they only have to return.
TEST(PlainGround, WaterAndHexesOutsideTheTablesAreLeftAlone) {
  for (const PlainCase& c : kPlainCases) {
    SCOPED_TRACE(c.name);
    Ground g;
    Dress(5, 5, -1);
    const HexSnapshot before(5, 5);
    c.place(5, 5);
    EXPECT_TRUE(HexSnapshot(5, 5) == before);
    c.place(-1, 5);
    c.place(160, 0);
    c.place(0, 200);
  }
}

// Cobbles have one type each and no level rows. Height 95 would be level 9, but the type stays 482
// or 483 and the height drops to 0. Unlike the plain members they keep the flags, and they also
// store their type in PavingType.
TEST(Cobblestones, OneTypeAtAnyLevelFlagsKeptPavingFollows) {
  const struct { Member place; int type; } cases[] = {{PlaceBrickCobbles, 482}, {PlaceStoneCobbles, 483}};
  for (const auto& c : cases) {
    Ground g;
    Dress(4, 4, 95, kHexTrees | kHexRailway);
    c.place(4, 4);
    ExpectType(4, 4, c.type);
    EXPECT_EQ(Flags(4, 4), uint32_t{kHexTrees | kHexRailway});
    EXPECT_EQ(Height(4, 4), 0);
    EXPECT_EQ(Obstacle(4, 4), 0);
    EXPECT_EQ(Density(4, 4), 0);
    ExpectOverlaysCleared(4, 4);
    EXPECT_EQ(PavingType, c.type);
  }
}

// Ground has just reset the tables, so PavingType must still hold its starting value. This shows
// that the water test comes before the paving is recorded.
TEST(Cobblestones, WaterHexChangesNothingNotEvenThePaving) {
  Ground g;
  Dress(4, 4, -3);
  const HexSnapshot before(4, 4);
  PlaceStoneCobbles(4, 4);
  EXPECT_TRUE(HexSnapshot(4, 4) == before);
  EXPECT_EQ(PavingType, kBorderType);
}

// --- Clear ground -------------------------------------------------------------

TEST(PlaceClearTerrain, KindFollowsSeasonAndMonth) {
  // All cases use height 57, which is level 5. Kind 36 then gives 129 + 1 = 130, kind 18 gives 94,
  // kind 383 gives 388 and kind 1 gives 58. March and April, and October and November, stand on
  // either side of the two date limits, and climate 3 shows that the jungle ignores the date.
  const struct { int season, month, climate, type; } cases[] = {
      {0, 6, 0, 130},   // desert: kind 36 at level 5
      {2, 1, 2, 94},    // winter: kind 18
      {1, 3, 2, 388},   // temperate summer before April: off-season clear
      {1, 11, 2, 388},  // after October
      {1, 4, 2, 58},    // April: summer clear
      {1, 10, 2, 58},
      {1, 1, 3, 58},    // jungle: summer clear all year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " month " << c.month);
    Ground g(c.season, c.month);
    gScenario.Climate = static_cast<uint8_t>(c.climate);
    Dress(3, 3, 57);
    PlaceClearTerrain(3, 3);
    ExpectType(3, 3, c.type);
    EXPECT_EQ(Flags(3, 3), 0u);
    // Clear ground adds 1 to 3 to the level's base height, here 50, where the plain members add 0
    // or 1.
    EXPECT_GE(Height(3, 3), 51);
    EXPECT_LE(Height(3, 3), 53);
    EXPECT_LE(Obstacle(3, 3), 1);
    EXPECT_EQ(Density(3, 3), 1);
    ExpectOverlaysCleared(3, 3);
  }
}

// --- High grass ---------------------------------------------------------------

TEST(PlaceHighGrass, SeasonDateAndRegionChooseTheGrass) {
  // The hex is 25 high, so each type is written as its kind plus level 2; levels below 4 lie next
  // to the kind even when it is split. In the desert the region picks the ground, in winter the
  // month does, and in the jungle cover is taller and denser than in the temperate summer.
  const struct {
    int season, month, climate, region;
    int type;
    uint32_t flags;
    int heightLow, heightHigh, obstacleLow, obstacleHigh, densityLow, densityHigh;
  } cases[] = {
      // desert: soft sand, bare of cover
      {0, 6, 0, 1, 26 + 2, kHexSoftSand, 20, 24, 0, 0, 0, 0},
      // desert of the grey regions: grass of the first kind
      {0, 6, 0, 150, 484 + 2, 0, 21, 23, 0, 0, 0, 0},
      // desert of the dry regions: bare earth
      {0, 6, 0, 20, 450 + 2, 0, 21, 23, 0, 0, 0, 0},
      // winter: snowdrifts, winter grass, seasonal grass by month
      {2, 2, 2, 1, 214 + 2, kHexSnowdrifts, 21, 23, 2, 2, 9, 10},
      {2, 11, 2, 1, 153 + 2, kHexWinterClear, 21, 23, 2, 2, 9, 10},
      {2, 7, 2, 1, 399 + 2, kHexGrass, 21, 23, 2, 2, 9, 10},
      // summer: tall grass; off season: seasonal grass with the tall-grass flag
      {1, 6, 2, 1, 12 + 2, kHexTallGrass, 21, 23, 2, 2, 9, 10},
      {1, 2, 2, 1, 399 + 2, kHexTallGrass, 21, 23, 2, 2, 9, 10},
      // jungle: taller and thicker
      {1, 2, 3, 1, 12 + 2, kHexTallGrass, 22, 24, 3, 4, 10, 11},
      // volcanic region of the jungle: volcanic sand, jungle cover kept
      {1, 6, 3, 100, 285 + 2, kHexVolcanicSand, 21, 23, 3, 4, 10, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " month " << c.month << " climate "
                                    << c.climate << " region " << c.region);
    Ground g(c.season, c.month);
    // Ground has set climate 2 and region 1, so the values of the case have to be written after it
    // is built.
    gScenario.Climate = static_cast<uint8_t>(c.climate);
    gScenario.MapRegionCode = static_cast<uint16_t>(c.region);
    Dress(6, 6, 25);
    PlaceHighGrass(6, 6);
    ExpectType(6, 6, c.type);
    EXPECT_EQ(Flags(6, 6), c.flags);
    EXPECT_GE(Height(6, 6), c.heightLow);
    EXPECT_LE(Height(6, 6), c.heightHigh);
    EXPECT_GE(Obstacle(6, 6), c.obstacleLow);
    EXPECT_LE(Obstacle(6, 6), c.obstacleHigh);
    EXPECT_GE(Density(6, 6), c.densityLow);
    EXPECT_LE(Density(6, 6), c.densityHigh);
    ExpectOverlaysCleared(6, 6);
  }
}

// Kind 12 is split, with level 4 at row 81. Level 9 is therefore 81 + 5 = 86, written here as 77 +
// 9, and not 12 + 9.
TEST(PlaceHighGrass, SplitKindAboveLevelThree) {
  Ground g(1, 6);
  Dress(6, 6, 90);
  PlaceHighGrass(6, 6);
  ExpectType(6, 6, 77 + 9);
}

// --- Grass cover --------------------------------------------------------------

TEST(PlaceGrassCover, FirstRuleThatHoldsDecides) {
  // Several rules can fit one map, so their order matters. In a winter May, arid ground gets kind
  // 1 where other ground gets kind 383, and a savannah gets its grass even in the desert. When no
  // rule fits, only the cover is written and the old picture stays. Height 14 makes the level 1.
  const struct {
    const char* name;
    int season, month, climate, region;
    uint8_t savannah, arid;
    int type;  // -1: the old picture stays
    uint32_t flags;
  } cases[] = {
      {"savannah", 0, 6, 0, 1, 1, 0, 399 + 1, kHexTallGrass},
      {"summer January", 1, 1, 2, 1, 0, 0, 399 + 1, kHexTallGrass},
      {"summer September", 1, 9, 2, 1, 0, 0, 399 + 1, kHexTallGrass},
      {"summer April", 1, 4, 2, 1, 0, 0, 383 + 1, 0},
      {"volcanic jungle", 1, 6, 3, 100, 0, 0, 285 + 1, kHexVolcanicSand},
      {"winter May", 2, 5, 2, 1, 0, 0, 383 + 1, kHexGrass},
      {"winter December", 2, 12, 2, 1, 0, 0, 18 + 1, 0},
      {"arid winter", 2, 5, 2, 1, 0, 1, 1 + 1, kHexGrass},
      {"arid summer April", 1, 4, 2, 1, 0, 1, 383 + 1, 0},
      {"arid desert", 0, 6, 0, 1, 0, 1, 1 + 1, kHexGrass},
      {"summer June", 1, 6, 2, 1, 0, 0, -1, kHexTallGrass},
      {"desert", 0, 6, 0, 1, 0, 0, -1, kHexTallGrass},
      {"jungle winter", 2, 5, 3, 1, 0, 0, -1, kHexTallGrass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g(c.season, c.month);
    gScenario.Climate = static_cast<uint8_t>(c.climate);
    gScenario.MapRegionCode = static_cast<uint16_t>(c.region);
    GenSavannah = c.savannah;
    GenArid = c.arid;
    Dress(6, 6, 14);
    // Type 9 and picture 4321 stand for the old ground. They are chosen so that the cases without
    // a rule can show that neither was replaced.
    gTerId[6][6] = 9;
    gTerrain[6][6] = 4321;
    PlaceGrassCover(6, 6);
    if (c.type < 0) {
      EXPECT_EQ(gTerId[6][6], 9);
      EXPECT_EQ(gTerrain[6][6], 4321);
      // The height is rewritten only together with a picture. A laid picture gives 10 plus 1 to 3,
      // while a kept one leaves 14 as it was.
      EXPECT_EQ(Height(6, 6), 14);
    } else {
      ExpectType(6, 6, c.type);
      EXPECT_GE(Height(6, 6), 11);
      EXPECT_LE(Height(6, 6), 13);
    }
    // Flags, obstacle and density are checked for both outcomes, because the cover is recorded
    // whether or not a picture is laid.
    EXPECT_EQ(Flags(6, 6), c.flags);
    EXPECT_EQ(Obstacle(6, 6), 2);
    EXPECT_GE(Density(6, 6), 9);
    EXPECT_LE(Density(6, 6), 10);
    ExpectOverlaysCleared(6, 6);
  }
}

// These months depend on a draw, which is why the table of the previous test leaves them out. A
// draw of 69 is the last that lays winter clear, kind 18 at level 1, and clears the flags; 70 is
// the first that keeps the old picture and the tall-grass flag.
TEST(PlaceGrassCover, SpringAndAutumnOfSummerTakeWinterClearOnSevenDrawsInTen) {
  for (int month : {3, 11, 12}) {
    for (int draw : {69, 70}) {
      SCOPED_TRACE(testing::Message() << "month " << month << " draw " << draw);
      Ground g(1, month);
      Dress(6, 6, 14);
      gTerId[6][6] = 9;
      Queue({0, draw});  // density, then the rule's draw
      PlaceGrassCover(6, 6);
      if (draw < 70) {
        ExpectType(6, 6, 18 + 1);
        EXPECT_EQ(Flags(6, 6), 0u);
      } else {
        EXPECT_EQ(gTerId[6][6], 9);
        EXPECT_EQ(Flags(6, 6), uint32_t{kHexTallGrass});
      }
    }
  }
}

// --- Winter ground ------------------------------------------------------------

TEST(PlaceWinterGround, WinterGrassOrSnowdrifts) {
  // Height 44 is level 4, and neither kind is split, so the types are 153 + 4 = 157 and 214 + 4 =
  // 218. Kind 0 shows that an unlisted kind is laid as snowdrifts.
  const struct { int kind, type; uint32_t flags; } cases[] = {
      {153, 153 + 4, kHexWinterClear}, {214, 214 + 4, kHexSnowdrifts}, {0, 214 + 4, kHexSnowdrifts}};
  for (const auto& c : cases) {
    Ground g(2, 1);
    Dress(2, 3, 44);
    PlaceWinterGround(2, 3, static_cast<int16_t>(c.kind));
    ExpectType(2, 3, c.type);
    EXPECT_EQ(Flags(2, 3), c.flags);
    // The height is exactly the level's base plus 1, with no random part: 40 + 1.
    EXPECT_EQ(Height(2, 3), 41);
    EXPECT_EQ(Obstacle(2, 3), 2);
    EXPECT_GE(Density(2, 3), 10);
    EXPECT_LE(Density(2, 3), 11);
    ExpectOverlaysCleared(2, 3);
  }
  // A new Ground clears what the loop left, and the water hex must then stay exactly as it was
  // dressed.
  Ground g(2, 1);
  Dress(2, 3, -2);
  const HexSnapshot before(2, 3);
  PlaceWinterGround(2, 3, 153);
  EXPECT_TRUE(HexSnapshot(2, 3) == before);
}

// --- Rough --------------------------------------------------------------------

TEST(PlaceRough, RoughKindsLayTheirRowOthersKeepThePicture) {
  // Height 57 is level 5. Split kinds take the second run, so kind 5 gives 69 + 1 = 70 and kind 22
  // gives 101 + 5 = 106, while 366 and 434 simply add 5. Kinds 12 and 1 are not rough kinds, so
  // type and picture stay, though the rough record is still written.
  const struct { int kind, type; } cases[] = {
      {5, 69 + 1}, {22, 101 + 5}, {32, 137 + 5}, {366, 366 + 5}, {434, 434 + 5}, {12, -1}, {1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Ground g;
    Dress(7, 7, 57, kHexTrees | kHexStream);
    gTerId[7][7] = 9;
    gTerrain[7][7] = 4321;
    PlaceRough(7, 7, static_cast<int16_t>(c.kind));
    if (c.type < 0) {
      EXPECT_EQ(gTerId[7][7], 9);
      EXPECT_EQ(gTerrain[7][7], 4321);
    } else {
      ExpectType(7, 7, c.type);
    }
    // Rough is added to the flags already there, so the stream and the trees survive. Members that
    // replace the flags would lose them.
    EXPECT_EQ(Flags(7, 7), uint32_t{kHexTrees | kHexStream | kHexRough});
    EXPECT_GE(Height(7, 7), 50);
    EXPECT_LE(Height(7, 7), 52);
    EXPECT_LE(Obstacle(7, 7), 2);
    EXPECT_GE(Density(7, 7), 17);
    EXPECT_LE(Density(7, 7), 20);
    // The overlays stay.
    EXPECT_EQ(gRiver[7][7], 1234);
    EXPECT_EQ(0 + gBlock[7][7].smokeLevel, 40);
  }
}

// Unlike the plain members, rough does not skip water. A height of -3 counts as level 0, so the
// type is the kind itself and the height becomes 0 to 2. The water flag stays because flags are
// only added.
TEST(PlaceRough, FormerWaterBecomesLevelZeroRough) {
  Ground g;
  Dress(7, 7, -3, kHexWater);
  PlaceRough(7, 7, 5);
  ExpectType(7, 7, 5);
  EXPECT_GE(Height(7, 7), 0);
  EXPECT_LE(Height(7, 7), 2);
  EXPECT_EQ(Flags(7, 7), uint32_t{kHexWater | kHexRough});
}

// --- Hills --------------------------------------------------------------------

TEST(PlaceHillLevel, GroundCoverKindAtTheLevelGiven) {
  // The level comes from the argument and not from the hex, which is 12 high throughout. Covers
  // 466 and 12 fall back to desert clear, kind 36, whose level 7 is 129 + 3 = 132. Level 20 is cut
  // to 15, giving 68 for cover 1.
  const struct { int cover, level, type; } cases[] = {
      {1, 7, 60},        {18, 2, 20},   {36, 7, 132},  {285, 9, 294}, {334, 4, 338},
      {350, 15, 365},    {383, 5, 388}, {450, 1, 451}, {484, 6, 490}, {500, 6, 506},
      {534, 3, 537},     {466, 7, 132}, {12, 7, 132},  {1, 20, 68},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cover " << c.cover << " level " << c.level);
    Ground g;
    GroundCover = static_cast<int16_t>(c.cover);
    Dress(3, 3, 12, kHexTrees);
    PlaceHillLevel(3, 3, static_cast<int16_t>(c.level));
    ExpectType(3, 3, c.type);
    // Only type and picture change here. Height, flags and overlays must come through untouched.
    EXPECT_EQ(Height(3, 3), 12);
    EXPECT_EQ(Flags(3, 3), uint32_t{kHexTrees});
    EXPECT_EQ(gRiver[3][3], 1234);
  }
}

TEST(PlaceHillHex, PlainRowsOfEveryGroundCover) {
  // Draws: cover variant, rough-kind draw (summer), plain variant, and a
  // chance draw of 99, above every chance.
  const struct { int cover, h, type; uint32_t flags; } cases[] = {
      {1, 0, 2, 0},      {1, 2, 4, 0},      {1, 3, 57, 0},     {1, 7, 61, 0},
      {18, 5, 95, 0},    {383, 5, 389, 0},  {450, 5, 456, 0},  {484, 5, 490, 0},
      {500, 5, 506, 0},  {534, 5, 540, 0},  {285, 5, 291, kHexVolcanicSand},
      {285, 1, 287, 0},  {334, 5, 340, 0},  {350, 5, 356, 0},  {36, 5, 131, 0},
      {466, 5, 131, 0},  {36, 14, 140, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cover " << c.cover << " h " << c.h);
    Ground g(1, 6);
    GroundCover = static_cast<int16_t>(c.cover);
    Dress(8, 8, 0, kHexTrees);
    // The season is summer in each case, so the rough-kind draw is taken even though the hex ends
    // up plain.
    Queue({0, 0, 0, 99});
    PlaceHillHex(static_cast<int16_t>(c.h), 8, 8, 3);
    EXPECT_EQ(QueuedRandomValues(), 0);
    ExpectType(8, 8, c.type);
    EXPECT_EQ(Flags(8, 8), c.flags);
    // The record beyond type and flags is the pass's business.
    EXPECT_EQ(Height(8, 8), 0);
    // The obstacle marker 77 must survive, since the plain branch writes no more than type,
    // picture and flags.
    EXPECT_EQ(Obstacle(8, 8), 77);
    EXPECT_EQ(gRiver[8][8], 1234);
  }
}

TEST(PlaceHillHex, RoughRowsBySeasonAndGroundCover) {
  // Draws: cover variant, rough-kind draw (summer and most deserts), plain
  // variant, the chance draw 0 (always rough when the chance is above 0),
  // then the rough variant and the record.
  const struct {
    const char* name;
    int season, region, cover, h;
    std::vector<int32_t> draws;
    int type;
  } cases[] = {
      {"summer low, first rough", 1, 1, 1, 1, {0, 49, 0, 0}, 5 + 2},
      {"summer low, grey rough", 1, 1, 1, 1, {0, 50, 0, 0}, 366 + 2},
      {"winter low", 2, 1, 18, 2, {0, 0, 0}, 22 + 3},
      {"desert low, dry region", 0, 20, 36, 0, {0, 0, 0}, 434 + 1},
      {"desert low, region 34 is not dry", 0, 34, 36, 0, {0, 10, 0, 0}, 32 + 1},
      {"desert low, grey rough", 0, 1, 36, 0, {0, 60, 0, 0}, 366 + 1},
      {"summer clear high", 1, 1, 1, 6, {0, 0, 0, 0}, 66 + 6},
      {"winter clear high", 2, 1, 18, 6, {0, 0, 0}, 102 + 6},
      {"volcanic high", 1, 1, 285, 6, {0, 0, 0, 0}, 66 + 6},
      {"red sand high", 0, 1, 334, 6, {0, 0, 0, 0}, 435 + 6},
      {"grey sand high", 0, 1, 350, 6, {0, 0, 0, 0}, 367 + 6},
      {"desert clear high", 0, 1, 36, 6, {0, 0, 0, 0}, 138 + 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g(c.season, 6);
    gScenario.MapRegionCode = static_cast<uint16_t>(c.region);
    GroundCover = static_cast<int16_t>(c.cover);
    // A rough level of 100 with density 10 keeps the chance above 0, so the queued chance draw of
    // 0 makes the hex rough in each case.
    GenRoughLevel = 100;
    Dress(8, 8, 0, kHexTrees);
    Queue(c.draws);
    PlaceHillHex(static_cast<int16_t>(c.h), 8, 8, 10);
    EXPECT_EQ(QueuedRandomValues(), 0);
    ExpectType(8, 8, c.type);
    EXPECT_EQ(Flags(8, 8), uint32_t{kHexRough});
    EXPECT_LE(Obstacle(8, 8), 2);
    EXPECT_GE(Density(8, 8), 17);
    EXPECT_LE(Density(8, 8), 20);
  }
}

TEST(PlaceHillHex, RoughChanceFollowsLevelDensityAndRoughLevel) {
  // Each case gives the chance c in per cent: a chance draw of c - 1 makes
  // the hex rough, a draw of c leaves it plain.
  const struct { int cover, h, d, roughLevel, chance; } cases[] = {
      {36, 10, 8, 50, 28},    // 14, +8 sandy, +5 above 8, +1 sandy
      {1, 10, 8, 50, 19},     // 14, +5
      {1, 2, 8, 50, 5},       // 10, halved below level 4
      {1, 6, 5, 100, 10},     // 21, halved below density 6
      {1, 13, 20, 100, 68},   // 43, +5, +20 above 12
      {334, 14, 100, 100, 70},  // far above, capped at 70
      {1, 5, 3, 0, 0},
  };
  for (const auto& c : cases) {
    for (int miss : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "cover " << c.cover << " h " << c.h << " d " << c.d
                                      << " level " << c.roughLevel << (miss ? " at c" : " below c"));
      // With a chance of 0 there is no draw below it, so only the plain outcome can be tested.
      if (c.chance == 0 && !miss) continue;
      Ground g(2, 6);  // winter: no rough-kind draw
      GroundCover = static_cast<int16_t>(c.cover);
      GenRoughLevel = static_cast<int16_t>(c.roughLevel);
      Dress(8, 8, 0);
      // The first two draws pick the cover and plain variants. The third is the chance draw: for a
      // chance of 28 it is 27, which is rough, and then 28, which is not.
      Queue({0, 0, c.chance - 1 + miss});
      PlaceHillHex(static_cast<int16_t>(c.h), 8, 8, static_cast<int16_t>(c.d));
      EXPECT_EQ((Flags(8, 8) & kHexRough) != 0, miss == 0);
    }
  }
}

// The limit is the larger of h - 10 and 5. A hill of 30 accepts heights up to 20, one of 21 up to
// 11, and hills of 10, 5 and -40 all use 5. Height -1 is refused although it is below the limit,
// so water never takes a hill, and a hex outside the tables is refused too.
TEST(IsLowEnoughForHill, LimitIsTenBelowTheHillOrFive) {
  const struct { int h, height; bool low; } cases[] = {
      {30, 20, true}, {30, 21, false}, {30, 0, true},  {30, -1, false}, {10, 5, true},
      {10, 6, false}, {5, 5, true},    {21, 11, true}, {21, 12, false}, {-40, 5, true},
  };
  for (const auto& c : cases) {
    Ground g;
    gBlock[4][4].height = static_cast<int16_t>(c.height);
    EXPECT_EQ(IsLowEnoughForHill(4, 4, static_cast<int16_t>(c.h)), c.low)
        << "h " << c.h << " height " << c.height;
  }
  EXPECT_FALSE(IsLowEnoughForHill(-1, 4, 30));
}

// --- Fields and crops ---------------------------------------------------------

TEST(PlaceFieldCrop, FieldKindsAtTheirLevel) {
  // Height 35 is level 3. Kinds 230, 301, 317 and 415 add the level to the kind, while 9, 31 and
  // 55 have their higher rows elsewhere, such as 171 for kind 9. Kind 999 has no rows but is still
  // recorded at level 0, where the type is the kind itself.
  const struct {
    int kind, height, type;
    int heightLow, heightHigh, obstacle, densityLow, densityHigh;
  } cases[] = {
      {9, 35, 171, 31, 31, 1, 12, 16},    {31, 35, 201, 31, 31, 1, 12, 16},
      {230, 35, 233, 31, 31, 1, 12, 16},  {55, 35, 186, 31, 31, 2, 14, 15},
      {301, 35, 304, 30, 30, 0, 5, 5},    {317, 35, 320, 30, 30, 0, 8, 9},
      {415, 35, 418, 29, 30, -1, 8, 9},   {9, 5, 9, 1, 1, 1, 12, 16},
      {230, -3, 230, 1, 1, 1, 12, 16},    {301, 163, 316, 150, 150, 0, 5, 5},
      {999, 5, 999, 1, 1, 1, 12, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " height " << c.height);
    Ground g;
    Dress(9, 9, static_cast<int16_t>(c.height));
    PlaceFieldCrop(static_cast<int16_t>(c.kind), 9, 9);
    EXPECT_EQ(gTerId[9][9], c.type);
    // Kind 999 is recorded as the type although the terrain table has no such row, so there is no
    // picture range to compare.
    if (ValidTerrainType(c.type)) {
      EXPECT_TRUE(IsVariantOf(gTerrain[9][9], c.type));
    }
    EXPECT_EQ(Flags(9, 9), uint32_t{kHexField});
    EXPECT_GE(Height(9, 9), c.heightLow);
    EXPECT_LE(Height(9, 9), c.heightHigh);
    // The obstacle of kind 415 is 0 or -1 depending on a draw, which the next test checks with
    // both outcomes.
    if (c.kind != 415) {
      EXPECT_EQ(Obstacle(9, 9), c.obstacle);
    }
    EXPECT_GE(Density(9, 9), c.densityLow);
    EXPECT_LE(Density(9, 9), c.densityHigh);
    ExpectOverlaysCleared(9, 9);
  }
}

// The fourth draw decides. A 0 lowers the hex by 1, from 30 to 29, and sets the obstacle to -1; a
// 1 leaves 30 and 0.
TEST(PlaceFieldCrop, StubbleSinksOnOneDrawInSix) {
  for (int last : {0, 1}) {
    Ground g;
    Dress(9, 9, 35);
    Queue({0, 0, 0, last});  // variant, density R(5), density R(2), R1(6)
    PlaceFieldCrop(415, 9, 9);
    EXPECT_EQ(QueuedRandomValues(), 0);
    EXPECT_EQ(Height(9, 9), last == 0 ? 29 : 30);
    EXPECT_EQ(Obstacle(9, 9), last == 0 ? -1 : 0);
  }
}

// At height 35 the level is 3, and neither kind has a field row for it, so the call must return
// before it writes. On level 0 kind 999 is accepted, as the table above shows.
TEST(PlaceFieldCrop, KindWithoutLevelRowsChangesNothingOnHighGround) {
  Ground g;
  Dress(9, 9, 35);
  const HexSnapshot before(9, 9);
  PlaceFieldCrop(999, 9, 9);
  PlaceFieldCrop(12, 9, 9);
  EXPECT_TRUE(HexSnapshot(9, 9) == before);
}

// Grass kinds are passed on to the high-grass rules, which choose by season and not by the kind
// given. In a June summer all three become tall grass, kind 12 at level 3.
TEST(PlaceFieldCrop, GrassKindsLayHighGrass) {
  for (int kind : {1, 26, 153}) {
    Ground g(1, 6);
    Dress(9, 9, 35);
    PlaceFieldCrop(static_cast<int16_t>(kind), 9, 9);
    ExpectType(9, 9, 12 + 3);
    EXPECT_EQ(Flags(9, 9), uint32_t{kHexTallGrass});
  }
}

// --- Water and marsh ----------------------------------------------------------

TEST(PlaceLakeWater, WaterOrThickIceThenTheShorePass) {
  // The shore pass rings lake water; a hex laid as thick ice is no lake hex
  // to it, so its neighbours keep their ground.
  const struct { int season, month, climate, type, height; uint32_t flags; int16_t ring; } cases[] = {
      {1, 6, 2, kLakeWaterType, -3, kHexWater, kSandType},
      {2, 3, 2, kLakeWaterType, -3, kHexWater, kSandType},
      {2, 1, 2, kThickIceType, -2, 0, 1},
      {2, 2, 3, kLakeWaterType, -3, kHexWater, kSandType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " month " << c.month);
    Ground g(c.season, c.month);
    gScenario.Climate = static_cast<uint8_t>(c.climate);
    // The jungle switch is a separate global from the climate, so both are set to agree.
    GenJungle = c.climate == 3;
    Dress(6, 6, 25, kHexTrees);
    PlaceLakeWater(6, 6);
    ExpectType(6, 6, c.type);
    EXPECT_EQ(Height(6, 6), c.height);
    EXPECT_EQ(Flags(6, 6), c.flags);
    EXPECT_EQ(Obstacle(6, 6), 0);
    EXPECT_EQ(Density(6, 6), 0);
    ExpectOverlaysCleared(6, 6);
    // Hex (7, 6) is a neighbour of the lake hex. Beside water it becomes sand at height -1; beside
    // ice it keeps type 1 and height 0.
    EXPECT_EQ(gTerId[7][6], c.ring);
    EXPECT_EQ(Height(7, 6), c.ring == 1 ? 0 : -1);
  }
}

TEST(PlaceMarsh, SwampInSummerOnlyTheRecordOtherwise) {
  // The obstacle of -1, the density of 10 and the cleared overlays apply in each season. Only
  // summer also lays type 333, lowers the hex to -1 and sets the swamp flag; otherwise the old
  // type and the height of 23 remain.
  for (int season : {0, 1, 2}) {
    SCOPED_TRACE(season);
    Ground g(season, 6);
    Dress(5, 5, 23);
    gTerId[5][5] = 9;
    PlaceMarsh(5, 5);
    EXPECT_EQ(Obstacle(5, 5), -1);
    EXPECT_EQ(Density(5, 5), 10);
    ExpectOverlaysCleared(5, 5);
    if (season == 1) {
      ExpectType(5, 5, 333);
      EXPECT_EQ(Height(5, 5), -1);
      EXPECT_EQ(Flags(5, 5), uint32_t{kHexSwamp});
    } else {
      EXPECT_EQ(gTerId[5][5], 9);
      EXPECT_EQ(Height(5, 5), 23);
      EXPECT_EQ(Flags(5, 5), 0u);
    }
  }
  Ground g;
  Dress(5, 5, -1);
  const HexSnapshot before(5, 5);
  PlaceMarsh(5, 5);
  EXPECT_TRUE(HexSnapshot(5, 5) == before);
}

TEST(PlaceMudOrEarth, MudEarthOrAridSoil) {
  // Height 27 is level 2. Arid maps get bare earth with no draw queued, and a desert that is not
  // arid draws: 29 gives bare earth, 450 + 2, and 30 gives red earth, 534 + 2. The other seasons
  // get mud.
  const struct { int season; uint8_t arid; std::vector<int32_t> draws; int type; uint32_t flags; } cases[] = {
      {1, 1, {}, 450 + 2, 0},
      {0, 1, {}, 450 + 2, 0},
      {0, 0, {29}, 450 + 2, 0},
      {0, 0, {30}, 534 + 2, 0},
      {1, 0, {}, 246 + 2, kHexMud},
      {2, 0, {}, 246 + 2, kHexMud},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " arid " << int(c.arid));
    Ground g(c.season, 6);
    GenArid = c.arid;
    Dress(5, 5, 27);
    Queue(c.draws);
    PlaceMudOrEarth(5, 5);
    ExpectType(5, 5, c.type);
    EXPECT_EQ(Flags(5, 5), c.flags);
    EXPECT_GE(Height(5, 5), 20);
    EXPECT_LE(Height(5, 5), 21);
    EXPECT_EQ(Obstacle(5, 5), 0);
    EXPECT_EQ(Density(5, 5), 0);
    ExpectOverlaysCleared(5, 5);
  }
}

// --- Open ground --------------------------------------------------------------

TEST(PlaceOpenGround, DesertAndWinter) {
  // Height 33 is level 3. Winter lays grass in March and October but not in November or January. A
  // type of -1 means that the old picture and height stay and only the cover, with obstacle 2, is
  // recorded.
  const struct { int season, month, type; } cases[] = {
      {0, 6, 450 + 3}, {2, 3, 484 + 3}, {2, 10, 484 + 3}, {2, 11, -1}, {2, 1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << c.season << " month " << c.month);
    Ground g(c.season, c.month);
    Dress(5, 5, 33);
    gTerId[5][5] = 9;
    PlaceOpenGround(5, 5);
    EXPECT_EQ(Flags(5, 5), 0u);
    ExpectOverlaysCleared(5, 5);
    if (c.type < 0) {
      EXPECT_EQ(gTerId[5][5], 9);
      EXPECT_EQ(Height(5, 5), 33);
      EXPECT_EQ(Obstacle(5, 5), 2);
      EXPECT_GE(Density(5, 5), 9);
      EXPECT_LE(Density(5, 5), 10);
    } else {
      ExpectType(5, 5, c.type);
      EXPECT_GE(Height(5, 5), 31);
      EXPECT_LE(Height(5, 5), 33);
      EXPECT_EQ(Obstacle(5, 5), 0);
      EXPECT_EQ(Density(5, 5), 0);
    }
  }
}

// The second and third draws are taken even when the first has already chosen grass A, so the
// draws stay in step for the next hex. With 40, 40, 69 grass B is laid; changing the second to 39
// or the third to 70 gives bare earth instead.
TEST(PlaceOpenGround, SummerDrawsDecideOneGroundAndGrassStays) {
  // Draws in order: density, first, [grass A: variant, height], second,
  // third, [grass B or bare earth: variant, height].
  const struct { std::vector<int32_t> draws; int type; } cases[] = {
      {{0, 39, 0, 0, 99, 99}, 484 + 3},  // first below 40: grass A; the others still drawn
      {{0, 0, 0, 0, 40, 0}, 484 + 3},    // grass A is not covered by grass B
      {{0, 40, 40, 69, 0, 0}, 500 + 3},  // second above 39, third below 70
      {{0, 40, 39, 0, 0, 0}, 450 + 3},
      {{0, 40, 40, 70, 0, 0}, 450 + 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.draws[1] << " " << c.draws[2] << " " << c.draws[3]);
    Ground g(1, 6);
    Dress(5, 5, 33);
    Queue(c.draws);
    PlaceOpenGround(5, 5);
    EXPECT_EQ(QueuedRandomValues(), 0);
    ExpectType(5, 5, c.type);
    EXPECT_EQ(Flags(5, 5), 0u);
    EXPECT_EQ(Height(5, 5), 31);
    EXPECT_EQ(Obstacle(5, 5), 0);
    EXPECT_EQ(Density(5, 5), 0);
  }
}

// Each hex of the cleared map is at level 0, so the three types are the bare kinds 484, 500 and
// 450 and can be counted directly.
TEST(PlaceOpenGround, SummerMapsAreMostlyGrass) {
  Ground g(1, 6, 100, 100);
  int grassA = 0, grassB = 0, earth = 0;
  for (int x = 1; x < 99; ++x) {
    for (int y = 1; y < 99; ++y) {
      PlaceOpenGround(static_cast<int16_t>(x), static_cast<int16_t>(y));
      const int t = gTerId[x][y];
      grassA += t == 484;
      grassB += t == 500;
      earth += t == 450;
    }
  }
  const double n = 98.0 * 98.0;
  // The sum shows that each visited hex received one of the three grounds and none was skipped.
  EXPECT_EQ(grassA + grassB + earth, 98 * 98);
  // Grass A on 40 draws in 99; grass B on the rest when the second draw is
  // above 39 (59 in 99) and the third below 70 (70 in 99).
  const double a = 40.0 / 99, b = (1 - a) * (59.0 / 99) * (70.0 / 99);
  // The shares expected are about 0.404 for grass A, 0.251 for grass B and 0.345 for earth. With
  // 9604 hexes the standard deviation is near 0.005, so a margin of 0.02 is wide enough for chance
  // and still notices a shifted limit.
  EXPECT_NEAR(grassA / n, a, 0.02);
  EXPECT_NEAR(grassB / n, b, 0.02);
  EXPECT_NEAR(earth / n, 1 - a - b, 0.02);
  EXPECT_GT((grassA + grassB) / n, 0.6);
}

// --- Ground cover choice ------------------------------------------------------

TEST(PickDesertGroundCover, RegionsChooseSandOrEarth) {
  // Only cover 36 is changed, as the case with cover 1 shows. Regions 20 and 174 draw, with 49
  // giving red sand and 50 red earth; regions 150 and 162 take grey sand without a queued draw,
  // and region 1 keeps the cover.
  const struct { int cover, region; std::vector<int32_t> draws; int want; } cases[] = {
      {36, 20, {49}, 334},  {36, 174, {50}, 534}, {36, 150, {}, 350},
      {36, 162, {}, 350},   {36, 1, {}, 36},      {1, 20, {}, 1},
  };
  for (const auto& c : cases) {
    Ground g(0, 6);
    GroundCover = static_cast<int16_t>(c.cover);
    gScenario.MapRegionCode = static_cast<uint16_t>(c.region);
    Queue(c.draws);
    PickDesertGroundCover();
    EXPECT_EQ(GroundCover, c.want) << "cover " << c.cover << " region " << c.region;
    EXPECT_EQ(QueuedRandomValues(), 0);
  }
}

TEST(PickSummerGroundCover, DateAridAndSavannah) {
  // In March the off-season cover 383 wins even on an arid map, but in November an arid map draws
  // instead: 69 gives bare earth and 70 red earth. Savannah gives 383 whatever the cover or season
  // in these cases, while cover 18 without it is left alone.
  const struct {
    const char* name;
    int cover, season, month, climate;
    uint8_t arid, savannah;
    std::vector<int32_t> draws;
    int want;
  } cases[] = {
      {"temperate March", 1, 1, 3, 2, 0, 0, {}, 383},
      {"temperate March, arid", 1, 1, 3, 2, 1, 0, {}, 383},
      {"temperate November", 1, 1, 11, 2, 0, 0, {}, 383},
      {"arid November, bare", 1, 1, 11, 2, 1, 0, {69}, 450},
      {"arid June, red", 1, 1, 6, 2, 1, 0, {70}, 534},
      {"arid jungle", 1, 1, 2, 3, 1, 0, {0}, 450},
      {"June", 1, 1, 6, 2, 0, 0, {}, 1},
      {"jungle January", 1, 1, 1, 3, 0, 0, {}, 1},
      {"arid winter", 1, 2, 6, 2, 1, 0, {}, 1},
      {"savannah", 1, 1, 6, 2, 0, 1, {}, 383},
      {"savannah on another cover", 36, 0, 6, 0, 0, 1, {}, 383},
      {"other cover", 18, 1, 3, 2, 0, 0, {}, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g(c.season, c.month);
    gScenario.Climate = static_cast<uint8_t>(c.climate);
    GroundCover = static_cast<int16_t>(c.cover);
    GenArid = c.arid;
    GenSavannah = c.savannah;
    Queue(c.draws);
    PickSummerGroundCover();
    EXPECT_EQ(GroundCover, c.want);
    EXPECT_EQ(QueuedRandomValues(), 0);
  }
}
