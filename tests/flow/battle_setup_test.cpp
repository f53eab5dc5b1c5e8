// The battle set-up screen's actions, its start values and what it leaves
// behind, without drawing it.
#include "flow/battle_setup.h"

#include <gtest/gtest.h>

#include "flow/tables.h"
#include "core/scenario_record.h"
#include "flow_fixture.h"
#include "forces/captured_purchase.h"
#include "core/game_records.h"
#include "core/random.h"
#include "core/hex_map.h"

namespace {

// Drives the battle set-up screen through its action ids alone. SetUp fills st and the global
// settings by way of EnterBattleSetup, Act hands one id to ApplyBattleSetupAction, and the tests
// read the returned SetupAfter together with the globals that changed. Choices live both in st and
// in globals such as gScenario and SideIsComputer, so a test that needs fresh start values halfway
// calls SetUp again. LeaveBattleSetup is the closing step, run after an action has answered Leave.
struct BattleSetup : FlowFixture {
  BattleSetupStateRec st;
  void SetUp() override {
    FlowFixture::SetUp();
    // The map's width and height, which must be in place before EnterBattleSetup turns them into
    // gMaxX and gMaxY.
    gPref[33] = 100;
    gPref[41] = 80;
    // Queued zeros make the draws on entry repeatable; the queue is emptied afterwards so that no
    // leftover zero reaches a test.
    const int32_t visibility[20] = {};
    QueueRandomValues(visibility, 20);
    EnterBattleSetup(&st);
    QueueRandomValues(nullptr, 0);
  }
  SetupAfter Act(int id) { return ApplyBattleSetupAction(&st, id); }
};

TEST_F(BattleSetup, StartValues) {
  EXPECT_EQ(+gScenario.Mission[0], kMissionAdvance);
  EXPECT_EQ(+gScenario.Mission[1], kMissionAdvance);
  EXPECT_EQ(BattleTypeOfMissions(), 2);
  EXPECT_EQ(+SideIsComputer[0], 0);
  EXPECT_EQ(+SideIsComputer[1], 1);
  EXPECT_EQ(+gCompBuy[1], 1);
  EXPECT_EQ(+gCompDeploy[1], 1);
  EXPECT_EQ(st.controlIndex, 2);
  EXPECT_EQ(+LinkRole, 1);
  EXPECT_EQ(+LightCondition, 5);
  // The settings file's defaults: Great Britain against Russia in May 1970.
  EXPECT_EQ(+gScenario.Nation[0], 7);
  EXPECT_EQ(+gScenario.Nation[1], 11);
  EXPECT_EQ(gMaxX, 100);
  EXPECT_EQ(gMaxY, 80);
}

// Loaded games carry the map size words too: whatever they hold, the map
// stays inside the tables.
TEST_F(BattleSetup, MapSizeIsHeldToTheTables) {
  // Width is held to 20 to 160 and height to 20 to 200: 500 x 5 becomes 160 x 20, while sizes
  // exactly on a limit stay.
  struct Case {
    int16_t width, height;
    int32_t x, y;
  } cases[] = {{500, 5, 160, 20}, {-3, 900, 20, 200}, {160, 200, 160, 200}, {20, 20, 20, 20}};
  for (const Case& c : cases) {
    gPref[33] = c.width;
    gPref[41] = c.height;
    EnterBattleSetup(&st);
    EXPECT_EQ(gMaxX, c.x) << c.width;
    EXPECT_EQ(gMaxY, c.y) << c.height;
  }
}

// Each toggle changes only its own side and its own setting.
TEST_F(BattleSetup, TogglesChangeOnlyTheirOwnSide) {
  struct Case {
    int id;
    uint8_t* flags;
    int player;
    int BattleSetupStateRec::*index;
  } cases[] = {
      {kSetupControl2, SideIsComputer, 1, &BattleSetupStateRec::controlIndex},
      {kSetupControl1, SideIsComputer, 0, &BattleSetupStateRec::controlIndex},
      {kSetupPurchase2, gCompBuy, 1, &BattleSetupStateRec::purchaseIndex},
      {kSetupDeploy1, gCompDeploy, 0, &BattleSetupStateRec::deployIndex},
  };
  uint8_t* const all[3] = {SideIsComputer, gCompBuy, gCompDeploy};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Without a fresh start, the toggles of earlier cases would carry over into this one.
    SetUp();
    uint8_t before[3][2];
    for (int f = 0; f < 3; ++f)
      for (int p = 0; p < 2; ++p) before[f][p] = all[f][p];
    const int indexBefore = st.*c.index;
    EXPECT_EQ(Act(c.id), SetupAfter::Rebuild);
    // The index is a bit mask, bit 0 for player 1 and bit 1 for player 2. Control starts at 2, so
    // toggling player 2 gives 0 and toggling player 1 gives 3.
    EXPECT_EQ(st.*c.index, indexBefore ^ (1 << c.player));
    for (int f = 0; f < 3; ++f)
      for (int p = 0; p < 2; ++p) {
        // Arrays are matched by address, so exactly one of the six flags may differ.
        const bool toggled = all[f] == c.flags && p == c.player;
        EXPECT_EQ(all[f][p] != before[f][p], toggled) << f << " " << p;
      }
  }
}

TEST_F(BattleSetup, DateStepsKeepToTheGamesYears) {
  // Years stop at 46 and 120, even for a decade step: 115 + 10 ends at 120. Months wrap without
  // touching the year.
  struct Case {
    int month, year, id;
    int monthAfter, yearAfter;
  } cases[] = {
      {6, 46, kSetupPreviousYear, 6, 46},      {6, 115, kSetupNextDecade, 6, 120},
      {6, 50, kSetupPreviousDecade, 6, 46},    {6, 119, kSetupNextYear, 6, 120},
      {12, 80, kSetupNextMonth, 1, 80},        {1, 80, kSetupPreviousMonth, 12, 80},
  };
  for (const Case& c : cases) {
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    gScenario.Month = static_cast<uint8_t>(c.month);
    gScenario.Year = static_cast<uint8_t>(c.year);
    Act(c.id);
    EXPECT_EQ(+gScenario.Month, c.monthAfter) << c.id;
    EXPECT_EQ(+gScenario.Year, c.yearAfter) << c.id;
  }
  // A step out of a chosen nation's period moves the date into it.
  gScenario.Nation[0] = 24;
  gScenario.Month = 4;
  gScenario.Year = 75;
  // The plain step would give 76; the nation's period takes the year back to 48 instead.
  Act(kSetupNextYear);
  EXPECT_EQ(+gScenario.Year, 48);
}

TEST_F(BattleSetup, ValuesCycleAndStopAtTheirEnds) {
  std::vector<int> points;
  // Twelve presses go once round the cycle of eleven values and show that 30 is followed by 0.
  for (int i = 0; i < 12; ++i) {
    Act(kSetupTimedObjectives);
    points.push_back(gScenario.TimedObjectiveValue);
  }
  EXPECT_EQ(points, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0, 3}));
  gScenario.Visibility = 99;
  Act(kSetupVisibilityUp);
  EXPECT_EQ(+gScenario.Visibility, 99);
  gScenario.Visibility = 1;
  Act(kSetupVisibilityDown);
  EXPECT_EQ(+gScenario.Visibility, 1);
  // Five presses exceed the whole range of 0 to 3, so the end is reached from any level.
  for (int i = 0; i < 5; ++i) Act(kSetupWaterUp);
  EXPECT_EQ(+WaterCondition, 3);
  for (int i = 0; i < 5; ++i) Act(kSetupWaterDown);
  EXPECT_EQ(+WaterCondition, 0);
}

TEST_F(BattleSetup, FlagsAndBattleTypes) {
  Act(kSetupPlayer2Flag);
  Act(2);
  EXPECT_EQ(+gScenario.Nation[1], 44) << "Germany is id 2";
  Act(kSetupPlayer1Flag);
  Act(3);
  EXPECT_EQ(+gScenario.Nation[0], 1);
  // No flag is pressed again: player 1 stays the side being chosen for. Ids are not nation
  // numbers, as 3 gives 1 and 46 gives 45.
  Act(46);
  EXPECT_EQ(+gScenario.Nation[0], 45);
  EXPECT_EQ(+gScenario.Nation[1], 44);
  // Row t holds both players' missions for battle type t; BattleTypeOfMissions must lead back from
  // the pair to t.
  const uint8_t pairs[5][2] = {{3, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 3}};
  for (int t = 0; t < 5; ++t) {
    Act(kSetupTypeFirst + t);
    EXPECT_EQ(+gScenario.Mission[0], pairs[t][0]);
    EXPECT_EQ(+gScenario.Mission[1], pairs[t][1]);
    EXPECT_EQ(BattleTypeOfMissions(), t);
  }
  Act(kSetupMapCustom);
  EXPECT_EQ(+UseStoredMap, 1);
  Act(kSetupMapRandom);
  EXPECT_EQ(+UseStoredMap, 0);
  EXPECT_EQ(Act(9999), SetupAfter::Nothing) << "Esc does nothing here";
}

// Leaving: EXIT cancels the battle, no water survives a battle type without
// an assault, and the control choice goes into gEmail.
TEST_F(BattleSetup, LeavingKeepsTheChoices) {
  Act(kSetupTypeFirst);  // player 2 assaults
  Act(kSetupWaterUp);
  Act(kSetupControl1);   // both by the computer
  EXPECT_EQ(Act(kSetupContinue), SetupAfter::Leave);
  EXPECT_EQ(+InterruptFlag, 0);
  LeaveBattleSetup(&st);
  EXPECT_EQ(+WaterCondition, 1);
  EXPECT_EQ(PlayerControl, kControlBothComputer);
  // The control value is stored as two bytes, low byte first.
  EXPECT_EQ(gEmail[0] | gEmail[1] << 8, kControlBothComputer);
  EXPECT_EQ(+gEmail[2], 1);
  EXPECT_EQ(+gEmail[3], 1);
  EXPECT_EQ(+gEmail[26], 1);
  EXPECT_EQ(+HomeNation[0], +gScenario.Nation[0]);

  SetUp();
  Act(kSetupTypeFirst);
  Act(kSetupWaterUp);
  // Water is raised while the type still has an assault, so the later change of type is what must
  // bring it to 0.
  Act(kSetupTypeFirst + 2);  // a meeting engagement: no water
  EXPECT_EQ(Act(kSetupExit), SetupAfter::Leave);
  EXPECT_EQ(+InterruptFlag, 1);
  LeaveBattleSetup(&st);
  EXPECT_EQ(+WaterCondition, 0);
  // Sides count from 0 here: side 1 is player 2, the computer's side at the start.
  EXPECT_EQ(PlayerControl, kControlSide1Computer);
}

}  // namespace
