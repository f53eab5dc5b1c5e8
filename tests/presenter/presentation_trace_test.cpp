// What the screen shows, pauses and plays for one shot, one infantry assault,
// one turn end, one aircraft's attack run and one computer side turn, traced line by line and compared with the recordings in
// golden/: the texts with their panes, places and inks, the pane fills and
// updates, every pause, the sounds, the map view and minimap drawings, the
// shots, and the random state at the end. A change of structure between the
// rules and the screen must leave these traces exactly as they are.
// VARN_WRITE_GOLDEN=1 writes the recordings anew (look at the diff).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "trace_recording.h"
#include "ai/computer_side.h"
#include "combat/assault.h"
#include "combat/fire_command.h"
#include "combat/tables.h"
#include "core/presenter.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "core/unit_classes.h"
#include "movement/air_strikes.h"
#include "movement/side_turn_end.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/tables.h"

namespace {

// Order-of-battle slots of the starter U.S. Army and Russian files.
constexpr int kUsRifleSquad = 7, kM60A3 = 38, kA10 = 112;
constexpr int kRuRifleSquad = 6, kT72B = 104;

int NewUnit(int slot, int side, int16_t column, int16_t row, int facing) {
  const int unit = NewStarterUnit(slot, side, column, row);
  if (unit < 0) return -1;
  gLoc[unit].direction1 = gLoc[unit].direction2 = static_cast<int16_t>(facing);
  gUnit[unit].hullFacing = gUnit[unit].turretFacing = DirectionBearing(static_cast<int16_t>(facing));
  return unit;
}

struct PresentationTrace : ::testing::Test {
  HeadlessGame game;
  int m60 = -1, t72 = -1, usSquad = -1, ruSquad = -1;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(game.Start("presentation trace"));
    UseVirtualClock(true);
    GenerateBattlefield(85, 85, 4, 40, 8, 32);
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitRowCount = 0;
    PlayerControl = 2;
    ActiveSide = 0;
    ViewSide = 0;
    ShowAllUnits = 1;
    DeploymentActive = 0;
    gPref[kPrefAnimation] = 1;
    gPref[kPrefAmmo] = 1;
    gPref[kPrefMoveShoot] = 1;
    gPref[kPrefMorale] = 1;
    gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
    gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
    gSettings.ShowBlastCircles = 1;
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(12), nullptr);
    usSquad = NewUnit(kUsRifleSquad, 0, 8, 10, 0);
    m60 = NewUnit(kM60A3, 0, 10, 15, 0);
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(11), nullptr);
    ruSquad = NewUnit(kRuRifleSquad, 1, 9, 10, 3);
    t72 = NewUnit(kT72B, 1, 16, 15, 3);
    for (int u : {usSquad, m60, ruSquad, t72}) ASSERT_GE(u, 0);
    UsePresenter(ScreenPresenter());
    CentreView(12, 12, true, ViewSide);
    trace_recording::Start();
  }
  void TearDown() override {
    ScreenTraceHook = nullptr;
    UseVirtualClock(false);
  }

  // The trace so far, with the random state after it, against its recording.
  static void Compare(const char* name) { trace_recording::CompareWithGolden(name); }
};

TEST_F(PresentationTrace, ATankShotAtATank) {
  SeedRandom(7);
  gUnit[m60].orderWord = static_cast<int16_t>(t72);
  FireAtTarget(m60, -1);
  Compare("shot");
}

TEST_F(PresentationTrace, AnInfantryAssaultOnATankAndAFailedAssaultsPanic) {
  SetObjectHex(usSquad, 15, 15);
  gUnit[usSquad].movementUsed = 0;
  SeedRandom(1);
  InfantryAssault(usSquad, t72, 0);
  Compare("assault");
  trace_recording::Start();
  SeedRandom(1);
  PanicAfterFailedAssault(usSquad, 1, t72);
  Compare("panic");
}

TEST_F(PresentationTrace, TheEndOfASideTurn) {
  SeedRandom(5);
  EndSideTurn(0);
  Compare("turn-end");
}

TEST_F(PresentationTrace, AnAircraftsAttackRun) {
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  const int a10 = NewUnit(kA10, 0, 2, 2, 0);
  ASSERT_GE(a10, 0);
  gUnit[a10].missionColumn = 16;
  gUnit[a10].missionRow = 15;
  SeedRandom(11);
  AircraftAttackRun(a10);
  Compare("air-run");
}

TEST_F(PresentationTrace, AComputerSideTurn) {
  SideIsComputer[1] = 1;
  ActiveSide = 1;
  SeedRandom(3);
  ComputerSideTurn(1);
  Compare("computer-turn");
}

}  // namespace
