// The mission screen's arithmetic: pre-battle arrival turns, the shift of an
// armed battery's mission, the air directions, the turn bounds, the list
// buttons and the firer's hex pick.
#include <gtest/gtest.h>

#include "../support/small_battlefield.h"
#include "screens/fire_mission_list.h"
#include "screens/mission_screen.h"
#include "screens/tables.h"
#include "core/map_objects.h"

namespace {

struct MissionScreenTest : SmallBattlefield {
  int spotter = -1;
  MissionScreenState s;
  void SetUp() override {
    SmallBattlefield::SetUp();
    Fresh();
  }
  // The battlefield again with the spotter alone, for each case of a table.
  void Fresh() {
    Reset();
    s = MissionScreenState{};
    spotter = Add({0, 0, 0, 1, 1, 63});
    gUnit[spotter].missionColumn = 6;
    gUnit[spotter].missionRow = 6;
  }
  // A battery whose mission hex is the column and row; every list button
  // may give it a mission.
  int Battery(int column, int row, int unitClass = 152) {
    const int r = Add({0, 0, 0, 10, 10, unitClass});
    gUnit[r].missionColumn = static_cast<uint8_t>(column);
    gUnit[r].missionRow = static_cast<uint8_t>(row);
    gUnit[r].rounds[0][kAmmoHe] = 10;
    BombardCapable[r] = SmokeCapable[r] = ClusterBombardCapable[r] = 1;
    return r;
  }
  void Begin(bool planning = true) { BeginMissionScreen(s, spotter, planning); }
  void ClickAt(int column, int row) {
    CursorHex.col = static_cast<int16_t>(column);
    CursorHex.row = static_cast<int16_t>(row);
    MissionMapClick(s);
  }
};

TEST_F(MissionScreenTest, PreBattleMissionsArriveOnTheirTurn) {
  struct Case {
    int unitClass, entryTurn, bombardmentTurn, id, order;
    uint8_t delay;
  };
  const Case cases[] = {
      {152, 1, 3, kMissionBombard, 1001, 18},  // artillery: the bombardment turn
      {60, 1, 3, kMissionBombard, 1001, 6},    // paratroop transport: the entry turn
      {50, 4, 0, kMissionSmoke, 1002, 24},     // light aircraft
      {211, 2, 5, kMissionCluster, 1006, 12},  // off-map minelets
      {152, 1, 0, kMissionCluster, 1006, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    gScenario.CurrentTurn = 0;
    EntryTurn = static_cast<int16_t>(c.entryTurn);
    BombardmentTurn = static_cast<int16_t>(c.bombardmentTurn);
    const int r = Battery(0, 0, c.unitClass);
    gUnit[r].rangingCount = 2;
    Begin();
    RunMissionCommand(s, c.id + r);
    const UnitRec& u = gUnit[r];
    SCOPED_TRACE(c.unitClass);
    EXPECT_EQ(+u.orderWord, c.order);
    EXPECT_EQ(u.missionDelay, c.delay);
    EXPECT_EQ(u.missionColumn, 6);
    EXPECT_EQ(u.missionRow, 6);
    EXPECT_EQ(+u.spotter, spotter);
    EXPECT_EQ(u.rangingCount, 0);
    if (c.id == kMissionBombard) {  // the zones the game starts with
      EXPECT_EQ(u.approachDirection, 2);
      EXPECT_EQ(u.exitDirection, 6);
    }
  }
}

TEST_F(MissionScreenTest, ListButtonsWithoutTheCapabilityDoNothing) {
  const int r = Battery(3, 3);
  BombardCapable[r] = SmokeCapable[r] = ClusterBombardCapable[r] = 0;
  gUnit[r].orderWord = -1;
  gUnit[r].missionDelay = 7;
  Begin();
  for (int base : {kMissionBombard, kMissionSmoke, kMissionCluster}) RunMissionCommand(s, base + r);
  EXPECT_EQ(+gUnit[r].orderWord, -1);
  EXPECT_EQ(gUnit[r].missionDelay, 7);
  EXPECT_EQ(gUnit[r].missionColumn, 3);
}

// Before a hex has been clicked the target hex is 0,0, off the playable
// area: no list button gives a mission on it. After a click they do, and
// the battery's marker stands on the hex.
TEST_F(MissionScreenTest, NoMissionWithoutATargetHexOnTheMap) {
  gUnit[spotter].missionColumn = gUnit[spotter].missionRow = 0;
  const int r = Battery(0, 0);
  gUnit[r].orderWord = -1;
  Begin();
  for (int base : {kMissionBombard, kMissionSmoke, kMissionCluster}) RunMissionCommand(s, base + r);
  EXPECT_EQ(+gUnit[r].orderWord, -1);
  EXPECT_EQ(gUnit[r].missionColumn, 0);
  ClickAt(8, 9);
  RunMissionCommand(s, kMissionBombard + r);
  EXPECT_EQ(+gUnit[r].orderWord, 1001);
  EXPECT_EQ(gUnit[r].missionColumn, 8);
  EXPECT_EQ(gUnit[r].missionRow, 9);
  ActiveSide = 0;
  ShowSupportTargetMarkers();
  EXPECT_EQ(+gLoc[TargetMarkerRow(r)].column, 8);
  EXPECT_EQ(+gLoc[TargetMarkerRow(r)].row, 9);
  ClearSupportTargetMarkers();
}

TEST_F(MissionScreenTest, ShiftingAnArmedBatteryCostsDelay) {
  struct Case {
    const char* what;
    int year, spotterClass, visibility, support;
    uint8_t delayBefore, delayAfter;
  };
  const Case cases[] = {
      {"1960, a forward observer that sees the hex", 60, 63, 20, 0, 10, 11},
      {"1960, a rifle squad that does not see it", 60, 68, 1, 0, 10, 15},
      {"the same with a G/S battery", 60, 68, 1, 2, 10, 17},
      {"a D/S battery and an HQ that sees", 60, 55, 20, 1, 10, 12},
      {"1930, a forward observer", 30, 63, 20, 0, 10, 12},
      {"1920, a rifle squad that sees", 20, 68, 20, 0, 10, 15},
      {"the delay stops at 255", 60, 68, 1, 2, 250, 255},
      {"1959, an ordinary battery and an observer that does not see", 59, 63, 1, 0, 10, 13},
      {"1961, a G/S battery and a rifle squad that sees", 61, 68, 20, 2, 10, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    gScenario.Year = static_cast<uint8_t>(c.year);
    gScenario.Visibility = static_cast<uint8_t>(c.visibility);
    gUnit[spotter].unitClass = static_cast<uint8_t>(c.spotterClass);
    const int r = Battery(6, 6);
    // Every battery here may fire missions; only its support level counts.
    gUnit[r].supportFire = 1;
    gUnit[r].supportType = static_cast<uint8_t>(c.support);
    gUnit[r].missionDelay = c.delayBefore;
    gUnit[r].orderWord = 1001;
    Begin();
    RunMissionCommand(s, kMissionShift + r);
    ASSERT_EQ(s.armed, r);
    ClickAt(8, 6);
    EXPECT_EQ(gUnit[r].missionColumn, 8);
    EXPECT_EQ(gUnit[r].missionDelay, c.delayAfter);
    EXPECT_EQ(+gUnit[r].spotter, spotter);
    EXPECT_EQ(s.armed, -1);
    EXPECT_EQ(gUnit[spotter].missionColumn, 8);
  }
}

TEST_F(MissionScreenTest, ShiftLimitsAndTheTargetWordOfAnIdleBattery) {
  const int r = Battery(6, 6);
  gUnit[r].orderWord = -1;
  gUnit[r].missionDelay = 0;
  Begin();
  RunMissionCommand(s, kMissionShift + r);
  // While armed only the shift buttons, the directions and Exit act.
  RunMissionCommand(s, kMissionBombard + r);
  RunMissionCommand(s, kMissionTurnLater);
  EXPECT_EQ(+gUnit[r].orderWord, -1);
  ClickAt(9, 6);  // three hexes away: ignored, still armed
  EXPECT_EQ(gUnit[r].missionColumn, 6);
  EXPECT_EQ(s.armed, r);
  ClickAt(7, 6);
  EXPECT_EQ(+gUnit[r].orderWord, 1001);  // it has HE rounds
  EXPECT_EQ(gUnit[r].missionColumn, 7);

  // Smoke only, then nothing to fire: the hex moves, the word stays.
  const int smoke = Battery(4, 4);
  gUnit[smoke].rounds[0][kAmmoHe] = 0;
  gUnit[smoke].smokeRounds = 3;
  gUnit[smoke].orderWord = -1;
  RunMissionCommand(s, kMissionShift + smoke);
  ClickAt(5, 4);
  EXPECT_EQ(+gUnit[smoke].orderWord, 1002);
  const int empty = Battery(4, 8);
  gUnit[empty].rounds[0][kAmmoHe] = 0;
  gUnit[empty].orderWord = -1;
  RunMissionCommand(s, kMissionShift + empty);
  ClickAt(4, 9);
  EXPECT_EQ(+gUnit[empty].orderWord, -1);
  EXPECT_EQ(gUnit[empty].missionRow, 9);

  // Arming twice disarms; a unit without a mission hex cannot be armed.
  RunMissionCommand(s, kMissionShift + r);
  RunMissionCommand(s, kMissionShift + r);
  EXPECT_EQ(s.armed, -1);
  const int none = Battery(0, 0);
  RunMissionCommand(s, kMissionShift + none);
  EXPECT_EQ(s.armed, -1);
}

TEST_F(MissionScreenTest, AirDirectionsKeepEntryAndExitApart) {
  struct Case {
    bool entry;
    int chosen, entryBefore, exitBefore, entryAfter, exitAfter;
  };
  const Case cases[] = {
      {true, 2, 0, 3, 2, 6},  // next to the exit: the exit moves opposite
      {false, 6, 2, 3, 2, 6},  // far from the entry: nothing else changes
      {true, 0, 5, 7, 0, 4},  // next across the wrap
      {true, 3, 5, 3, 3, 7},  // the same direction
      {false, 1, 0, 4, 5, 1},
      {true, 2, 0, 5, 2, 5},
  };
  Begin();
  for (const Case& c : cases) {
    AirEntryDir = static_cast<int16_t>(c.entryBefore);
    AirExitDir = static_cast<int16_t>(c.exitBefore);
    RunMissionCommand(s, (c.entry ? kMissionEntryZone : kMissionExitZone) + c.chosen);
    EXPECT_EQ(AirEntryDir, c.entryAfter) << c.chosen;
    EXPECT_EQ(AirExitDir, c.exitAfter) << c.chosen;
  }
}

TEST_F(MissionScreenTest, ArrivalTurnsStayInBounds) {
  struct Case {
    int mode, id, before, after;
  };
  const Case cases[] = {
      {kListAirborne, kMissionTurnEarlier, 1, 1},   {kListSpotters, kMissionTurnEarlier, 2, 1},
      {kListAirborne, kMissionTurnLater, 42, 42},   {kListSpotters, kMissionTurnLater, 41, 42},
      {kListBombard, kMissionTurnEarlier, 0, 0},    {kListBombard, kMissionTurnEarlier, 1, 0},
      {kListBombard, kMissionTurnLater, 42, 42},    {kListBombard, kMissionTurnLater, 0, 1},
  };
  Begin();
  for (const Case& c : cases) {
    s.mode = c.mode;
    int16_t& turn = c.mode == kListBombard ? BombardmentTurn : EntryTurn;
    turn = static_cast<int16_t>(c.before);
    RunMissionCommand(s, c.id);
    EXPECT_EQ(turn, c.after) << c.mode << " " << c.before;
  }
}

TEST_F(MissionScreenTest, CancelKeepsTheHexOfABatteryThatHasRanged) {
  const int ranged = Battery(5, 5), fresh = Battery(7, 7);
  gUnit[ranged].rangingCount = 2;
  gUnit[ranged].orderWord = gUnit[fresh].orderWord = 1001;
  Begin();
  RunMissionCommand(s, kMissionCancel + ranged);
  RunMissionCommand(s, kMissionCancel + fresh);
  EXPECT_EQ(+gUnit[ranged].orderWord, -1);
  EXPECT_EQ(gUnit[ranged].missionColumn, 5);
  EXPECT_EQ(+gUnit[fresh].orderWord, -1);
  EXPECT_EQ(gUnit[fresh].missionColumn, 0);
  EXPECT_EQ(gUnit[fresh].missionRow, 0);
  EXPECT_EQ(s.cancelled[fresh], 1);
}

TEST_F(MissionScreenTest, EntryGivesLightAircraftARateOfFire) {
  const int plane = Battery(0, 0, 50), flown = Battery(0, 0, 50);
  gUnit[plane].rateOfFire = 0;
  gUnit[flown].rateOfFire = 4;
  Begin();
  EXPECT_EQ(gUnit[plane].rateOfFire, 9);
  EXPECT_EQ(gUnit[flown].rateOfFire, 4);
  EXPECT_EQ(s.targetCol, 6);
}

TEST_F(MissionScreenTest, PlainClicksSetTheTargetOrPickTheFirersHex) {
  Begin(true);
  ClickAt(4, 5);
  EXPECT_FALSE(s.done);
  EXPECT_EQ(s.targetCol, 4);
  EXPECT_EQ(gUnit[spotter].missionRow, 5);

  s = MissionScreenState{};
  Begin(false);
  ClickAt(4, 1);  // seen from 1,1
  EXPECT_TRUE(s.done);
  EXPECT_EQ(s.result, 3);
  EXPECT_EQ(+gUnit[spotter].spotter, spotter);

  s = MissionScreenState{};
  gScenario.Visibility = 1;
  Begin(false);
  ClickAt(8, 8);  // neither seen nor in reach of a weapon
  EXPECT_FALSE(s.done);
  RunMissionCommand(s, kMissionExit);
  EXPECT_TRUE(s.done);
  EXPECT_EQ(s.result, kMissionScreenLeft);
  EXPECT_EQ(MissionScreen(-1, false), kMissionScreenLeft);
  EXPECT_EQ(MissionScreen(kUnitRows, true), kMissionScreenLeft);
}

}  // namespace
