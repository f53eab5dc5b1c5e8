// Direct fire on a generated map with the starter forces of 1985: rifle
// squads trading volleys, an M60A3 against a T-72B with reactive armour, a
// TOW against a T-72B whose VIRSS answers, a Strela-2 against an AH-1 Cobra
// and a tank's high explosive among infantry. Each scene leaves a picture of
// the screen, the map view with the message pane and information line of
// the last shot, in the build folder (fire-check/) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "combat/fire_command.h"
#include "combat/tables.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/tables.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/text.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

// Order-of-battle slots of the starter U.S. Army and Russian files.
constexpr int kUsRifleSquad = 7, kTow = 21, kM60A3 = 38, kCobra = 69;
constexpr int kRuRifleSquad = 6, kStrela2 = 90, kT72B = 104;

std::vector<std::string> gShown;
void KeepText(const PaneRec*, int, int, const uint8_t*, const char* text) { gShown.emplace_back(text); }
bool Shown(const char* text) {
  for (const std::string& s : gShown)
    if (s.find(text) != std::string::npos) return true;
  return false;
}

// A starter unit facing a direction, hull and turret.
int NewUnit(int slot, int side, int16_t column, int16_t row, int facing) {
  const int unit = NewStarterUnit(slot, side, column, row);
  if (unit < 0) return -1;
  gLoc[unit].direction1 = gLoc[unit].direction2 = static_cast<int16_t>(facing);
  gUnit[unit].hullFacing = gUnit[unit].turretFacing = DirectionBearing(static_cast<int16_t>(facing));
  return unit;
}

struct FireCheck : ::testing::Test {
  HeadlessGame game;
  fs::path out = fs::path(VARN_BINARY_DIR) / "fire-check";

  // The map view centred on a hex, drawn over the screen that still holds the
  // message pane and information line of the last shot.
  void Snapshot(const char* name, int16_t column, int16_t row) {
    SaveMapSnapshot((out / name).string(), column, row, kZoomFullSize, false);
  }
  // One fire command of the unit at its target; the answer less 1.
  static int Fire(int unit, int target) {
    gUnit[unit].orderWord = static_cast<int16_t>(target);
    gUnit[unit].fireCount = 0;
    gUnit[unit].movementUsed = 0;
    gUnit[unit].fireMovementCharge = 0;
    for (int s = 0; s < 4; ++s) gUnit[unit].shotsThisTurn[s] = 0;
    FireInterrupted = 0;
    return FireAtTarget(unit, -1) - 1;
  }
};

TEST_F(FireCheck, DuelsMissilesAirDefenceAndBlast) {
  ASSERT_NO_FATAL_FAILURE(game.Start("fire check"));
  fs::create_directories(out);
  GenerateBattlefield(85, 85, 4, 50, 8, 32);
  std::memset(gUnit, 0, sizeof gUnit);
  gUnitRowCount = 0;
  PlayerControl = 2;
  ActiveSide = 0;
  ViewSide = 0;
  ShowAllUnits = 1;
  DeploymentActive = 0;
  gPref[kPrefAnimation] = 0;
  gPref[kPrefAmmo] = 1;
  gPref[kPrefMoveShoot] = 1;
  gPref[kPrefMorale] = 1;
  gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
  gPref[kPrefTankTough0] = gPref[kPrefTankTough1] = 100;
  gPref[kPrefInfantryTough0] = gPref[kPrefInfantryTough1] = 100;
  gSettings.QXVRangeCode = 1;
  gSettings.ShowBlastCircles = 0;
  UsePresenter(QuietPresenter());  // the fire runs without waits; the snapshots draw
  gShown.clear();
  SetTextHook(KeepText);

  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  const int usSquad = NewUnit(kUsRifleSquad, 0, 8, 10, 0);
  const int m60 = NewUnit(kM60A3, 0, 10, 15, 0);
  const int tow = NewUnit(kTow, 0, 15, 21, 0);
  const int cobra = NewUnit(kCobra, 0, 30, 26, 0);
  const int gunner = NewUnit(kM60A3, 0, 34, 14, 0);
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(11), nullptr);
  const int ruSquad = NewUnit(kRuRifleSquad, 1, 12, 10, 3);
  const int t72 = NewUnit(kT72B, 1, 16, 15, 3);
  const int defended = NewUnit(kT72B, 1, 23, 21, 3);
  const int strela = NewUnit(kStrela2, 1, 36, 26, 3);
  const int huddle[3] = {NewUnit(kRuRifleSquad, 1, 40, 14, 3), NewUnit(kRuRifleSquad, 1, 41, 14, 3),
                         NewUnit(kRuRifleSquad, 1, 40, 15, 3)};
  for (int u : {usSquad, m60, tow, cobra, gunner, ruSquad, t72, defended, strela, huddle[0], huddle[1], huddle[2]})
    ASSERT_GE(u, 0);
  Snapshot("before.png", 22, 18);

  // Rifle squads at 4 hexes, three volleys each.
  const int usMen = gUnit[usSquad].men, ruMen = gUnit[ruSquad].men;
  for (int volley = 0; volley < 3; ++volley) {
    EXPECT_EQ(Fire(usSquad, ruSquad), kFireGunAttack);
    Fire(ruSquad, usSquad);
  }
  EXPECT_TRUE(Shown("range 200 metres"));
  EXPECT_LE(gUnit[usSquad].men + gUnit[ruSquad].men, usMen + ruMen);
  Snapshot("infantry-duel.png", 10, 10);

  // Tank against tank, the target's front plates carrying reactive armour.
  for (int row : {0, 4}) gUnit[t72].era[row] = 13;
  SelectedSlot = 1;  // the main gun only, so that the picture shows its hit
  for (int shot = 0; shot < 6 && gUnit[t72].status < kStatusAbandoned; ++shot) Fire(m60, t72);
  SelectedSlot = 0;
  EXPECT_TRUE(gUnit[t72].era[0] < 13 || gUnit[t72].era[4] < 13 || gUnit[t72].status >= kStatusAbandoned ||
              Shown("hit by"))
      << "the shots met the tank";
  Snapshot("tank-duel.png", 13, 15);

  // A wire-guided missile against a tank with VIRSS (and no smoke dischargers
  // to hide behind, so that the team keeps its line of sight).
  gUnit[defended].electronicWarfare = 4;
  gUnit[defended].dischargers = 0;
  int launched = 0;
  for (int shot = 0; shot < 4 && gUnit[defended].status < kStatusAbandoned; ++shot)
    launched += Fire(tow, defended) == kFireHardAttack ? 1 : 0;
  EXPECT_GT(launched, 0);
  EXPECT_TRUE(Shown("ATGM LAUNCH"));
  EXPECT_TRUE(Shown("VIRSS"));
  EXPECT_LT(+gUnit[defended].electronicWarfare, 4) << "each engagement used a charge";
  Snapshot("missile-defence.png", 19, 21);

  // A shoulder-fired SAM against a helicopter flying low.
  gUnit[cobra].airborne = 1;
  gUnit[cobra].flightLevel = 1;
  gLoc[cobra].altitude = 20;
  for (int shot = 0; shot < 3 && gUnit[cobra].status < kStatusAbandoned; ++shot) Fire(strela, cobra);
  EXPECT_TRUE(Shown("SAM LAUNCH"));
  Snapshot("sam-helicopter.png", 33, 26);

  // High explosive among a huddle of squads.
  int suppressedBefore = 0;
  for (int u : huddle) suppressedBefore += gUnit[u].suppression;
  SelectedSlot = 1;  // the main gun's high explosive
  for (int shot = 0; shot < 3; ++shot) Fire(gunner, huddle[0]);
  SelectedSlot = 0;
  int suppressed = 0;
  for (int u : huddle) suppressed += gUnit[u].suppression;
  EXPECT_GT(suppressed, suppressedBefore) << "the blast reached the squads";
  Snapshot("blast.png", 37, 14);

  SetTextHook(nullptr);
  ShowAllUnits = 0;
  UsePresenter(ScreenPresenter());
}

}  // namespace
