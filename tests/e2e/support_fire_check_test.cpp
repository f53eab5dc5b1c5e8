// Support fire on a generated map with the starter forces of 1985: an
// off-map U.S. corps battery and an A-10 plotted on a Russian position land
// at the end of the Russian turn. The bombardment's message, the line of a
// first round fired without a spotter's sight (on a cleared pane), the aircraft
// on the map as it dives in (and as it climbs away over its target, when it
// dives) are kept in the build folder (support-fire-check/) for a person to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "combat/tables.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "core/unit_classes.h"
#include "movement/side_turn_end.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/tables.h"
#include "shell/text.h"

namespace {

namespace fs = std::filesystem;

// Order-of-battle slots of the starter U.S. Army and Russian files.
constexpr int kUsCorpsArtillery = 160, kUsA10 = 112;
constexpr int kRuRifleSquad = 6, kT72B = 104;

fs::path gOut;
std::vector<std::string> gShown;
// The snapshot to take once the line that asked for it is shown, empty none.
std::string gPendingShot;
std::vector<std::string> gShots;

// Takes the pending snapshot: by the next line printed, the line that asked
// for it has been put on the screen.
void TakePendingShot() {
  if (gPendingShot.empty()) return;
  EXPECT_TRUE(SaveDisplayedFrame((gOut / gPendingShot).string())) << gPendingShot;
  gShots.push_back(gPendingShot);
  gPendingShot.clear();
}

void KeepText(const PaneRec*, int, int, const uint8_t*, const char* text) {
  if (!text) return;
  TakePendingShot();
  gShown.emplace_back(text);
  const std::string t = text;
  auto want = [&](const char* part, const char* name) {
    if (t.find(part) != std::string::npos && gPendingShot.empty() &&
        std::find(gShots.begin(), gShots.end(), name) == gShots.end())
      gPendingShot = name;
  };
  want("bombardment >>>>>>", "bombardment.png");
  want("no spotter", "no-spotter.png");
  want("no LOS", "no-los.png");
  want("diving in to attack", "diving-in.png");
  want("climbing away", "climbing-away.png");
}
bool Shown(const char* text) {
  for (const std::string& s : gShown)
    if (s.find(text) != std::string::npos) return true;
  return false;
}

TEST(SupportFireCheck, ABatteryAndAnA10LandAtTheEndOfTheEnemyTurn) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("support fire check"));
  gOut = fs::path(VARN_BINARY_DIR) / "support-fire-check";
  fs::create_directories(gOut);
  GenerateBattlefield(85, 85, 4, 56, 6, 34);
  std::memset(gUnit, 0, sizeof gUnit);
  gUnitRowCount = 0;
  PlayerControl = 2;
  ActiveSide = 1;
  ViewSide = 0;
  ShowAllUnits = 1;
  DeploymentActive = 0;
  gPref[kPrefAnimation] = 1;
  gPref[kPrefAmmo] = 1;
  gPref[kPrefFastArt] = 0;
  gPref[kPrefDelay] = 0;
  gPref[kPrefArtilleryEffect] = 100;
  gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
  const GameSettingsRec settings = gSettings;
  gSettings.ShowBlastCircles = 0;
  gShown.clear();
  gShots.clear();
  gPendingShot.clear();
  SetTextHook(KeepText);

  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  const int battery = NewStarterUnit(kUsCorpsArtillery, 0, -1, -1);
  const int a10 = NewStarterUnit(kUsA10, 0, -1, -1);
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(11), nullptr);
  const int squads[3] = {NewStarterUnit(kRuRifleSquad, 1, 40, 20), NewStarterUnit(kRuRifleSquad, 1, 41, 20),
                         NewStarterUnit(kRuRifleSquad, 1, 40, 21)};
  const int tank = NewStarterUnit(kT72B, 1, 42, 21);
  for (int u : {battery, a10, squads[0], squads[1], squads[2], tank}) ASSERT_GE(u, 0);
  for (int u : {battery, a10}) {
    UnitRec& r = gUnit[u];
    ClearObjectHex(u);
    r.offMap = 1;
    r.orderWord = 1001;
    r.missionColumn = 41;
    r.missionRow = 20;
    r.missionDelay = 0;
    r.approachDirection = 6;  // from the west, over the U.S. side
    r.exitDirection = 6;
  }
  gUnit[battery].experience = 100;
  const int before = gUnit[battery].rounds[0][kAmmoHe];

  UsePresenter(ScreenPresenter());
  LayoutScreen();
  SetZoom(kZoomFullSize);
  ViewCellsFromPane(kPaneMapView);
  EndSideTurn(1);  // the Russian turn ends: the U.S. missions land
  TakePendingShot();

  EXPECT_TRUE(Shown("bombardment >>>>>>"));
  EXPECT_TRUE(Shown("diving in to attack"));
  EXPECT_LT(gUnit[battery].rounds[0][kAmmoHe], before) << "the battery fired";
  EXPECT_EQ(int(gUnit[battery].orderWord), 1001) << "the bombardment goes on next turn";
  EXPECT_EQ(int(gUnit[a10].orderWord), -1) << "the aircraft flew its mission";
  EXPECT_TRUE(gUnit[a10].offMap == 1 || gUnit[a10].status >= kStatusDestroyed);
  EXPECT_EQ(ScreenUpdatesOn, 1);
  for (const char* name : {"bombardment.png", "diving-in.png"})
    EXPECT_TRUE(std::find(gShots.begin(), gShots.end(), name) != gShots.end()) << name;
  SetTextHook(nullptr);
  gSettings = settings;
}

}  // namespace
