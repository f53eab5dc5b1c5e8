// The battle location's own steps: the campaign's default map, the scan of
// the region table, the winter chance and the season, the climate, the map
// kind and the set-up's water conditions, the scenario editor and the map
// editor, codes off the tables, and the visibility draw.
#include <cstring>
#include <vector>

#include "location_fixture.h"

namespace {

using Draws = std::vector<int32_t>;

// Scripts the random numbers: a test lists the draws in the order the location code will take
// them, so each threshold can be hit from both sides, such as 59 and 60 for a chance of 60.
class BattleLocationTest : public LocationTest {
 protected:
  void Choose(const Draws& draws) {
    QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
    ChooseBattleLocation();
  }
  // Writes straight into the shared region table and narrows the value to a byte. The row is not
  // range-checked, so pass a valid one.
  static void SetRow(int region, int byte, int value) {
    RegionTerrainTable[region][byte] = static_cast<uint8_t>(value);
  }
};

// One campaign battle and the region it must end in. The mission is player 1's: in these cases 3
// means he defends and 0 that he attacks.
struct CampaignCase {
  const char* why;
  int campNum, defaultMap, mission;
  Draws draws;  // the campaign's two draws of R(100)
  int region;
  const char* name;
};

// The open-country region is 126 plus the default map, so map 4 gives 130 and map 1 gives 127. A
// first draw of 60 or more leads to a second: below 60 it adds 5 for the city (130 to 135, 127 to
// 132), otherwise 10 for the river (140), but only where player 1 defends.
TEST_F(BattleLocationTest, TheCampaignsDefaultMapChoosesItsRegionAndNoPickIsMade) {
  const CampaignCase cases[] = {
      {"below 60 open country", 1, 4, 3, {59}, 130, "Desert"},
      {"then below 60 a city", 1, 4, 3, {60, 59}, 135, "Desert (City)"},
      {"otherwise a river where player 1 defends", 1, 4, 3, {60, 60}, 140, "Desert (River)"},
      {"... open country where he attacks", 1, 4, 0, {60, 60}, 130, "Desert"},
      {"the e-mail campaign draws the same", 5, 1, 3, {60, 59}, 132, "Forest (City)"},
      {"a user campaign keeps the region it has", 3, 4, 3, {}, 127, "Forest"},
      {"the plains", 1, 0, 3, {0}, 126, "Plains"},
      {"the mountains", 1, 2, 3, {0}, 128, "Mountains"},
      {"the jungle", 1, 3, 3, {0}, 129, "Jungle"},
  };
  for (const CampaignCase& c : cases) {
    SCOPED_TRACE(c.why);
    ResetState();
    SetBattle(4, 90, 7, 76);  // a pair the picker would send to Entebbe
    gCamp = 2;
    gCampNum = static_cast<uint8_t>(c.campNum);
    gScenario.CampaignRegion = static_cast<int16_t>(c.defaultMap);
    // The user campaign must end with this code although its default map is 4, which would have
    // given 130, 135 or 140.
    gScenario.MapRegionCode = 127;
    gScenario.Mission[0] = static_cast<uint8_t>(c.mission);
    // These three start with values other than the expected ones, so the checks on gBeach,
    // LocUrbanisationKept and AltBuildingStyle pass only if the choice really resets them.
    WaterCondition = 2;
    LocUrbanisationKept = 5;
    AltBuildingStyle = 1;
    Choose(c.draws);
    EXPECT_EQ(gScenario.MapRegionCode, c.region);
    EXPECT_STREQ(gScenario.LocationName, c.name);
    EXPECT_EQ(gBeach, 0) << "the set-up's water conditions are not the campaign's";
    EXPECT_EQ(LocUrbanisationKept, -1) << "a campaign drops the set-up's urbanisation";
    EXPECT_EQ(AltBuildingStyle, 0);
  }
}

// Same battle as in the campaign test, where the default map kept it out of Entebbe. Map 7 has no
// region of its own, so the nation pair decides although gCamp is 2.
TEST_F(BattleLocationTest, ADefaultMapOffTheTableCountsAsNone) {
  SetBattle(4, 90, 7, 76);
  gCamp = 2;
  gCampNum = 1;
  gScenario.CampaignRegion = 7;
  Choose({10});
  EXPECT_EQ(gScenario.MapRegionCode, 77) << "the picker decides";
  EXPECT_STREQ(gScenario.LocationName, "Entebbe, Uganda");
}

TEST_F(BattleLocationTest, ARegionCodeOffTheTablesHasNoNameAndReadsNoTable) {
  gCamp = 2;
  gCampNum = 3;
  gScenario.CampaignRegion = 2;
  // Campaign 3 keeps the region it has, so this code reaches the name and climate look-ups
  // unchanged. It is neither clamped nor replaced; the look-ups have to cope with it.
  gScenario.MapRegionCode = 5000;
  Choose({});
  EXPECT_EQ(gScenario.MapRegionCode, 5000);
  EXPECT_STREQ(gScenario.LocationName, "");
  EXPECT_EQ(gScenario.Climate, 0) << "the empty rows' desert climate";
}

TEST_F(BattleLocationTest, NationsPastTheDefaultTableStartInRegionZero) {
  SetBattle(95, 99, 6, 85);
  Choose({});
  EXPECT_EQ(gScenario.MapRegionCode, 0);
}

// Rows of the region table that name the pair and date come after the start
// region (Greece's 107).
TEST_F(BattleLocationTest, TheRegionTableScanTakesTheFirstMatchAndNowAndThenALater) {
  // Makes a row name a nation pair in 85, the year every case below uses. Month 0 stands for any
  // month.
  auto name = [](int row, int a, int b, int month) {
    SetRow(row, kRegionNationA, a);
    SetRow(row, kRegionNationB, b);
    SetRow(row, kRegionYear, 85);
    SetRow(row, kRegionMonth, month);
  };
  name(100, 0, 31, 0);  // before the start: never taken
  name(200, 0, 31, 6);
  name(205, 0, 31, 7);  // another month
  name(210, 31, 0, 0);  // either order, any month
  struct {
    const char* why;
    int camp;
    int32_t draw;
    int region;
  } cases[] = {
      {"a later match replaces the first below 15", 0, 14, 210},
      {"... not at 15", 0, 15, 200},
      {"... never inside a campaign", 2, 14, 200},
  };
  // The rows written above serve all three cases, so the loop only sets the battle again and does
  // not call ResetState. Row 200 is the first match after 107; row 205 fails on the month and row
  // 210 matches with the nations swapped. A draw of 14 then moves the choice on to 210, and 15
  // leaves it at 200.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SetBattle(0, 31, 6, 85);
    gCamp = static_cast<int16_t>(c.camp);
    gCampNum = 3;
    Choose({c.draw});
    EXPECT_EQ(gScenario.MapRegionCode, c.region);
  }
}

// The climate byte of the region row is not the climate that comes out: 20 and 2 both give 2, 0
// gives 0 and 1 gives 3. Season 2 is winter, 1 summer and 0 desert.
struct SeasonCase {
  const char* why;
  int climateByte, month;
  int32_t seasonDraw;  // R(100) after the picker's two draws
  int season, climate;
};

// Nation 0 against itself picks nothing: region 0, whose climate byte the
// cases set.
TEST_F(BattleLocationTest, WinterChanceSeasonAndClimate) {
  const SeasonCase cases[] = {
      {"climate 20 in January: winter below 60", 20, 1, 59, 2, 2},
      {"... not at 60", 20, 1, 60, 1, 2},
      {"in March the chance is 20", 20, 3, 19, 2, 2},
      {"... not at 20", 20, 3, 20, 1, 2},
      {"never in June", 20, 6, 0, 1, 2},
      {"a climate of 2 never snows", 2, 1, 0, 1, 2},
      {"the desert", 0, 1, 0, 0, 0},
      {"the jungle", 1, 1, 0, 1, 3},
  };
  for (const SeasonCase& c : cases) {
    SCOPED_TRACE(c.why);
    ResetState();
    SetRow(0, kRegionClimate, c.climateByte);
    SetBattle(0, 0, c.month, 85);
    Choose({0, 0, c.seasonDraw});
    EXPECT_EQ(gScenario.MapRegionCode, 0);
    EXPECT_EQ(gScenario.Season, c.season);
    EXPECT_EQ(gScenario.Climate, c.climate);
  }
}

// Region 0 in January has a winter chance of 60, so the draw of 0 would bring winter if GenArid
// did not overrule it.
TEST_F(BattleLocationTest, AridGroundMakesSummerEvenInJanuary) {
  gCamp = 2;
  gCampNum = 3;
  gScenario.CampaignRegion = 0;
  gScenario.MapRegionCode = 0;  // climate 20
  gScenario.Month = 1;
  GenArid = 1;
  Choose({0});
  EXPECT_EQ(gScenario.Season, 1);
}

TEST_F(BattleLocationTest, TheScenarioEditorKeepsSeasonNameAndVisibility) {
  ScenarioEditorActive = 1;
  SetBattle(4, 90, 7, 76);
  SetRow(77, kRegionMapKind, 2);
  gScenario.Season = 2;
  gScenario.Visibility = 33;
  // Map kind 2 becomes a beach only where a side assaults, and mission 0 is the assault. Without
  // this the gBeach check below would have nothing to show.
  gScenario.Mission[1] = 0;
  std::strcpy(gScenario.LocationName, "Hill 112");
  Choose({});
  EXPECT_EQ(gScenario.MapRegionCode, 77);
  EXPECT_EQ(gScenario.Season, 2);
  EXPECT_EQ(gScenario.Visibility, 33);
  EXPECT_STREQ(gScenario.LocationName, "Hill 112");
  EXPECT_EQ(gScenario.Climate, 2) << "the climate follows the region";
  EXPECT_EQ(gBeach, 1) << "the map kind too";
  EXPECT_EQ(gSummaryBoxes, 0);
}

struct MapKindCase {
  const char* why;
  int kind;         // map kind of Greece's region 107
  int mission0, mission1;
  int water;        // the set-up's water conditions
  int wideRiver, randomCourse, beach;
};

// In the last case the river row and player 1's assault would set gWideRiver, yet water condition
// 2 leaves it 0 and sets gBeach. The set-up's choice therefore has to be applied after the
// region's map kind, and has to clear the river as well as add the beach.
TEST_F(BattleLocationTest, MapKindFollowsTheAssaultAndWaterConditionsComeLast) {
  const MapKindCase cases[] = {
      {"a river row where player 1 assaults", 1, 0, 3, 0, 1, 0, 0},
      {"... or player 2", 1, 3, 0, 0, 1, 0, 0},
      {"no assault: no river", 1, 1, 1, 0, 0, 0, 0},
      {"a beach row where player 2 assaults", 2, 3, 0, 0, 0, 0, 1},
      {"WIDE RIVER (N to S)", 0, 1, 1, 1, 1, 0, 0},
      {"WIDE RIVER (Random)", 0, 1, 1, 3, 1, 1, 0},
      {"BEACH wins over the region's river crossing", 1, 0, 3, 2, 0, 0, 1},
  };
  for (const MapKindCase& c : cases) {
    SCOPED_TRACE(c.why);
    ResetState();
    SetRow(107, kRegionMapKind, c.kind);
    SetBattle(0, 31, 6, 85);
    gScenario.Mission[0] = static_cast<uint8_t>(c.mission0);
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission1);
    WaterCondition = static_cast<uint8_t>(c.water);
    Choose({});
    EXPECT_EQ(gWideRiver, c.wideRiver);
    EXPECT_EQ(WideRiverRandomCourse, c.randomCourse);
    EXPECT_EQ(gBeach, c.beach);
  }
}

// The counterpart of the campaign test, where the same setting ends at -1.
TEST_F(BattleLocationTest, TheSetUpsUrbanisationIsKeptOutsideCampaigns) {
  SetBattle(0, 31, 6, 85);
  LocUrbanisationKept = 6;
  Choose({});
  EXPECT_EQ(LocUrbanisation, 6);
}

TEST_F(BattleLocationTest, TheMapEditorDrawsItsOwnVisibility) {
  MapEditorLocationRules = 1;
  EditorVisibilitySetting = 3;  // base 8
  struct {
    const char* why;
    int month;
    int32_t halfDraw;  // R(200)
    int visibility;
  } cases[] = {
      {"8 + 16, halved where winter is likely", 1, 109, 12},
      {"... not on a high draw", 1, 110, 24},
      {"never halved without a winter chance", 6, 0, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SetBattle(0, 0, c.month, 85);  // region 0, winter chance 60 in January
    // The first two draws go to the picker and 99 misses the winter chance, so the halving depends
    // on the chance of winter and not on winter having come. Then 16 is added to the base 8, and
    // the last draw halves the 24 to 12 at 109 but not at 110.
    Choose({0, 0, 99, 16, c.halfDraw});
    EXPECT_EQ(gScenario.Visibility, c.visibility);
  }
}

// Each case's draws in the order the rule takes them.
TEST_F(BattleLocationTest, RandomVisibilityFollowsItsDraws) {
  // The lists differ in length, from 10 draws to 15, because the branch taken decides how many
  // further draws follow.
  struct Case {
    const char* name;
    std::vector<int32_t> draws;
    int visibility;
  } cases[] = {
      {"every chance missed", {0, 0, 0, 0, 0, 1, 1, 0, 0, 0}, 20},
      {"every bonus taken, no night test above 54", {9, 19, 9, 4, 9, 4, 9, 0, 9, 0, 9, 0, 0}, 97},
      {"clear day when below 55", {0, 0, 0, 0, 0, 1, 1, 2, 9, 9, 0, 0}, 89},
      {"mist", {0, 0, 0, 0, 0, 1, 1, 0, 81, 5, 81, 5, 81, 5, 0}, 21},
      {"darkness", {0, 0, 0, 0, 0, 1, 1, 0, 0, 90, 60, 60, 10}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QueueRandomValues(c.draws.data(), static_cast<int>(c.draws.size()));
    RandomVisibility();
    EXPECT_EQ(+gScenario.Visibility, c.visibility);
    // The number of draws is part of the rule: one too many or too few would shift every later
    // random number, so the queue must come out exactly empty.
    EXPECT_EQ(QueuedRandomValues(), 0);
  }
  // Leaves no scripted draws behind for the next test, even if a case above failed with some
  // unused.
  QueueRandomValues(nullptr, 0);
}

}  // namespace
