// The scenario editor's set-up actions that change the battle's values, and
// the objective screen's steps, without drawing either screen.
#include "flow/scenario_setup.h"

#include <gtest/gtest.h>

#include "screens/objective_edit.h"
#include "flow/tables.h"
#include "flow_fixture.h"
#include "location/tables.h"
#include "saves/tables.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

// Sends button ids to the scenario editor's action handler and calls the objective screen's steps
// directly, then checks what they leave in the scenario record, the places and the map hexes. One
// state record lasts for a whole test, so the flags an action raises stay up until the test resets
// them. Nations and date are set together, since the service periods of both nations limit the
// dates an action may reach.
struct ScenarioSetup : FlowFixture {
  ScenarioSetupStateRec st;
  void Act(int id) { ApplyScenarioSetupAction(&st, id); }
  // Years count from 1900, so 48 is 1948 and 120 is 2020.
  static void Date(int nation0, int nation1, int month, int year) {
    gScenario.Nation[0] = static_cast<uint8_t>(nation0);
    gScenario.Nation[1] = static_cast<uint8_t>(nation1);
    gScenario.Month = static_cast<uint8_t>(month);
    gScenario.Year = static_cast<uint8_t>(year);
  }
  static std::pair<int, int> MonthYear() { return {gScenario.Month, gScenario.Year}; }
};

TEST_F(ScenarioSetup, DatesWrapAndFollowTheNations) {
  using P = std::pair<int, int>;
  // Israel against Russia: Israel's service begins in May 1948. A month
  // before it the month goes to the last one both nations share that year.
  Date(4, 11, 6, 48);
  Act(kScenarioPreviousMonth);
  EXPECT_EQ(MonthYear(), P(5, 48));
  EXPECT_TRUE(st.relocate && st.rebuild) << "a date change chooses the location again";
  Act(kScenarioPreviousMonth);
  EXPECT_EQ(MonthYear(), P(12, 48));
  Date(4, 11, 5, 48);
  // The year does not stop at 1948 but goes round to the other end, and the month moves from May
  // to December with it.
  Act(kScenarioPreviousYear);
  EXPECT_EQ(MonthYear(), P(12, 120)) << "1947 lies outside Israel's service";
  // Great Britain against Russia: the year wraps within 1946..2020 (the
  // battle set-up stops there instead).
  Date(7, 11, 6, 50);
  // 1940 lies below the range and becomes its last year, 2020; the part of the decade left over is
  // not counted on from there.
  Act(kScenarioPreviousDecade);
  EXPECT_EQ(gScenario.Year, 120);
  Date(7, 11, 6, 120);
  Act(kScenarioNextYear);
  EXPECT_EQ(gScenario.Year, 46);
  Date(7, 11, 12, 80);
  Act(kScenarioNextMonth);
  EXPECT_EQ(MonthYear(), P(1, 80)) << "the month wraps, the year stays";
}

TEST_F(ScenarioSetup, TimedObjectivesVisibilityTerrainAndSides) {
  std::vector<int> timed;
  // Eleven presses make the full round, 3 to 30 and back to 0; the twelfth shows that it starts
  // again.
  for (int i = 0; i < 12; ++i) {
    Act(kScenarioTimedObjectives);
    timed.push_back(gScenario.TimedObjectiveValue);
  }
  EXPECT_EQ(timed, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0, 3}));

  gScenario.Visibility = 88;
  for (int i = 0; i < 4; ++i) Act(kScenarioVisibilityUp);
  EXPECT_EQ(gScenario.Visibility, 90);
  gScenario.Visibility = 3;
  for (int i = 0; i < 4; ++i) Act(kScenarioVisibilityDown);
  EXPECT_EQ(gScenario.Visibility, 1);

  gScenario.Season = 1;
  std::vector<int> seasons;
  for (int i = 0; i < 3; ++i) {
    // The button's id depends on the season shown, so it is worked out anew for each press: season
    // 1 leads to 0, 0 to 2 and 2 to 1.
    Act(kScenarioDesert + gScenario.Season);
    seasons.push_back(gScenario.Season);
  }
  EXPECT_EQ(seasons, (std::vector<int>{0, 2, 1})) << "summer, desert, winter, summer";
  EXPECT_EQ(st.terrainShown, 1);

  gScenario.HomeEdge[0] = 0;
  gScenario.HomeEdge[1] = 1;
  // Unlocked by hand, because a swap is ignored while the sides are fixed and a successful one
  // fixes them.
  MapSidesFixed = 0;
  Act(kScenarioSwapSides);
  EXPECT_EQ(gScenario.HomeEdge[0], 1);
  EXPECT_EQ(gScenario.HomeEdge[1], 0);
  EXPECT_EQ(MapSidesFixed, 1) << "a swap locks the sides";
  Act(kScenarioSwapSides);
  EXPECT_EQ(gScenario.HomeEdge[0], 1) << "no swap while locked";
  Act(kScenarioSidesLock);
  EXPECT_EQ(MapSidesFixed, 0);

  // Escape and ids the screen does not have change nothing.
  const ScenarioRec before = gScenario;
  st = ScenarioSetupStateRec{};
  // Cleared by hand, so that a raised flag can only come from the two actions below.
  st.rebuild = false;
  Act(9999);
  Act(1403);
  EXPECT_FALSE(st.rebuild || st.leave);
  EXPECT_EQ(std::memcmp(&before, &gScenario, sizeof before), 0);
}

TEST_F(ScenarioSetup, BattleTypesSetTheMissionPairs) {
  const uint8_t pairs[5][2] = {{3, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 3}};
  for (int t = 0; t < 5; ++t) {
    // The five type ids follow one another, from side 0 defending up to side 0 assaulting.
    Act(kScenarioTypeFirst + t);
    EXPECT_EQ(gScenario.Mission[0], pairs[t][0]);
    EXPECT_EQ(gScenario.Mission[1], pairs[t][1]);
  }
}

TEST_F(ScenarioSetup, SavesShowTheForcesAndStartAtSideZerosTurn) {
  // Both flags start at 0, so the 1 read back must come from the preparation of the save.
  gLoc[5].hidden = 0;
  gLoc[2300].hidden = 0;
  gScenario.CurrentTurn = 7;
  gScenario.Phase = 0;
  PrepareScenarioSave();
  EXPECT_EQ(gLoc[5].hidden, 1);
  EXPECT_EQ(gLoc[2300].hidden, 1);
  EXPECT_EQ(gScenario.CurrentTurn, 0);
  EXPECT_EQ(gScenario.Phase, kPhaseSide0Turn);
  EXPECT_EQ(gScenario.IsScenario, 1);
}

struct ObjectiveSteps : FlowFixture {};

TEST_F(ObjectiveSteps, ValuesHoldersPlacingAndClearing) {
  gScenario.VictoryHexValue[3] = 240;
  // The second argument gives the direction and a step is worth 5 points: 240 becomes 245 and the
  // second step does nothing.
  StepObjectiveValue(3, 1);
  StepObjectiveValue(3, 1);
  EXPECT_EQ(gScenario.VictoryHexValue[3], 245) << "values stop at 245";
  gScenario.VictoryHexValue[3] = 10;
  StepObjectiveValue(3, -1);
  StepObjectiveValue(3, -1);
  EXPECT_EQ(gScenario.VictoryHexValue[3], 5) << "and at 5";

  std::vector<int> holders;
  for (int i = 0; i < 4; ++i) {
    CycleObjectiveHolder(0);
    holders.push_back(gScenario.VictoryHexOwner[0]);
  }
  EXPECT_EQ(holders, (std::vector<int>{1, 2, 0, 1}));

  // An objective not yet on the map has no mark to clear.
  gScenario.VictoryHexColumn[0] = gScenario.VictoryHexRow[0] = 222;
  int16_t c = 0, r = 0;
  ObjectiveViewHex(0, &c, &r);
  // Without a hex of its own the objective is viewed from the middle of the map, here column 20
  // and row 15.
  EXPECT_EQ(c, gMaxX / 2);
  EXPECT_EQ(r, gMaxY / 2);
  // Placing writes the scenario record, the mark on the hex and place 2000 plus the objective's
  // number, and turns the flags display on. These have to agree, so a move must also clear the old
  // mark.
  PlaceObjective(0, 10, 12);
  EXPECT_EQ(gScenario.VictoryHexColumn[0], 10);
  EXPECT_EQ(gBlock[10][12].mark, 1);
  EXPECT_EQ(int{gLoc[2000].column}, 10);
  EXPECT_EQ(gPref[kPrefObjectiveFlags], 1);
  PlaceObjective(0, 11, 12);
  EXPECT_EQ(gBlock[10][12].mark, 0) << "the old hex loses its mark";
  ObjectiveViewHex(0, &c, &r);
  EXPECT_EQ(c, 11);

  ClearAllObjectives();
  for (int i = 0; i < kObjectiveCount; ++i) {
    // A cleared objective has column 2 in the scenario record but column 0 in its place, so the
    // two cannot be compared directly.
    EXPECT_EQ(gScenario.VictoryHexColumn[i], 2);
    EXPECT_EQ(int{gLoc[2000 + i].column}, 0);
  }
  EXPECT_EQ(gBlock[11][12].mark, 0);
  // Setting all at once accepts 0 to 250, wider than the 5 to 245 of the single steps, and holders
  // 0 to 2.
  SetAllObjectives(250, 1);
  EXPECT_EQ(gScenario.VictoryHexValue[20], 250);
  EXPECT_EQ(gScenario.VictoryHexOwner[20], 1);
  SetAllObjectives(251, 3);
  SetAllObjectives(-1, -1);
  EXPECT_EQ(gScenario.VictoryHexValue[20], 250) << "other answers change nothing";
  EXPECT_EQ(gScenario.VictoryHexOwner[20], 1);
  SetAllObjectives(0, 2);
  EXPECT_EQ(gScenario.VictoryHexValue[0], 0);
  EXPECT_EQ(gScenario.VictoryHexOwner[0], 2);
}

}  // namespace
