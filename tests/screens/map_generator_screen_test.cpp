// The generator screen's rows keep what is typed within their limits.
#include <gtest/gtest.h>

#include "core/scenario_record.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "terrain/generator_state.h"
#include "screens/map_generator_screen.h"

namespace {

// The rows treat bad input differently. Plain numbers are held to the nearest limit, so a hill of
// 20 becomes 15 and -3 becomes 0. The two code rows send a negative to their top value instead: -1
// gives road code 255 and -2 gives terrain code 7. Fields and rough accept negative values.
TEST(MapGeneratorScreen, TypedValuesKeepTheirRowsLimits) {
  struct Case {
    int id;
    int32_t typed;
    int want;
  } cases[] = {
      {kGenRowRoadCode, 300, 255},   {kGenRowRoadCode, 7, 5},      {kGenRowRoadCode, -1, 255},
      {kGenRowRoadCode, 3, 3},       {kGenRowTerrainMod, 9, 7},    {kGenRowTerrainMod, -2, 7},
      {kGenRowTerrainMod, 4, 4},     {kGenRowMaxHill, 20, 15},     {kGenRowMaxHill, -3, 0},
      {kGenRowHillBase, 0, 1},       {kGenRowHillBase, 5000, 999}, {kGenRowUrbanisation, -4, 0},
      {kGenRowFields, -50, -50},     {kGenRowFields, 1200, 999},   {kGenRowRough, -100, -100},
      {kGenRowLakes, 999, 999},      {kGenRowRiverRough, 150, 150},
  };
  for (const Case& c : cases) {
    GeneratorScreenRec s;
    StoreGeneratorValue(s, c.id, c.typed);
    int got = 0;
    // Some rows are stored in the screen record and others in globals, so each id is read back
    // from its own place.
    switch (c.id) {
      case kGenRowRoadCode: got = GenRoadCode; break;
      case kGenRowTerrainMod: got = GenTerrainModCode; break;
      case kGenRowMaxHill: got = s.args.maxHill; break;
      case kGenRowHillBase: got = s.args.hillBase; break;
      case kGenRowUrbanisation: got = s.args.urbanisation; break;
      case kGenRowFields: got = GenFieldLevel; break;
      case kGenRowRough: got = s.args.rough; break;
      case kGenRowLakes: got = GenLakes; break;
      case kGenRowRiverRough: got = GenRiverRough; break;
    }
    EXPECT_EQ(got, c.want) << "row " << c.id << " typed " << c.typed;
  }
}

// Turning savannah on clears arid in the same call. Only an answer of 1 counts as on, so typing 7
// stores 0.
TEST(MapGeneratorScreen, AridAndSavannahExcludeEachOther) {
  GeneratorScreenRec s;
  StoreGeneratorValue(s, kGenRowArid, 1);
  EXPECT_EQ(s.arid, 1);
  StoreGeneratorValue(s, kGenRowSavannah, 1);
  EXPECT_EQ(s.savannah, 1);
  EXPECT_EQ(s.arid, 0);
  StoreGeneratorValue(s, kGenRowSavannah, 7);
  EXPECT_EQ(s.savannah, 0);
}

TEST(MapGeneratorScreen, WinterMarksTheRegionsClimate) {
  ResetGameTables();
  // Picks the table row that the winter answer below will mark.
  gScenario.MapRegionCode = 0;
  // The second argument ends up in GenJungle; with season 1 it gives climate 3.
  StoreGeneratorSeason(1, 1);
  EXPECT_EQ(gScenario.Climate, 3);
  EXPECT_EQ(GenJungle, 1);
  StoreGeneratorSeason(2, 0);
  EXPECT_EQ(gScenario.Season, 2);
  EXPECT_EQ(gScenario.Climate, 2);
  EXPECT_EQ(RegionTerrainTable[0][kRegionClimate], 99);
  StoreGeneratorSeason(5, 0);
  EXPECT_EQ(gScenario.Season, 2) << "other answers change nothing";
  gScenario.MapRegionCode = 999;  // no region: nothing is written outside the table
  // The 99 checked next was written by the first winter call, as nothing has reset the table
  // since.
  StoreGeneratorSeason(2, 0);
  EXPECT_EQ(RegionTerrainTable[0][kRegionClimate], 99) << "still the climate of region 0";
}

}  // namespace
