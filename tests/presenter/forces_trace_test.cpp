// What the screen shows and pauses for the forces' own messages, traced line
// by line and compared with the recordings in golden/: a unit's message, the
// announcement of survivors who disperse (with the ink the text is left in),
// and the experience notice of a unit's force after a battle on the screen
// between battles. VARN_WRITE_GOLDEN=1 writes the recordings anew.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "trace_recording.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "combat/survivors.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "flow/campaign_between.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "shell/map_view.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/tables.h"
#include "shell/text.h"

namespace {

constexpr int kUsRifleSquad = 7, kM60A3 = 38;
constexpr int kT72B = 104;

struct ForcesTrace : ::testing::Test {
  HeadlessGame game;
  int squad = -1, m60 = -1, t72 = -1;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(game.Start("forces trace"));
    UseVirtualClock(true);
    GenerateBattlefield(85, 85, 4, 40, 8, 32);
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitRowCount = 0;
    PlayerControl = 2;
    ActiveSide = ViewSide = 0;
    ShowAllUnits = 1;
    DeploymentActive = 0;
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(12), nullptr);
    squad = NewStarterUnit(kUsRifleSquad, 0, 8, 10);
    m60 = NewStarterUnit(kM60A3, 0, 10, 15);
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(11), nullptr);
    t72 = NewStarterUnit(kT72B, 1, 9, 10);
    for (int u : {squad, m60, t72}) ASSERT_GE(u, 0);
    UsePresenter(ScreenPresenter());
    CentreView(12, 12, true, ViewSide);
    // A unit's message goes to the pane texts go to, whatever an earlier
    // screen chose: start every trace from the map pane a fresh start leaves.
    SetCurrentPane(0);
    trace_recording::Start();
  }
  void TearDown() override {
    ScreenTraceHook = nullptr;
    UseVirtualClock(false);
  }

  // The trace so far, with the ink and the random state after it.
  static void Compare(const char* name) {
    trace_recording::CompareWithGolden(name, {"ink " + std::to_string(TextColours[0][9])});
  }
};

TEST_F(ForcesTrace, AUnitMessageAndDispersingSurvivors) {
  ShowUnitMessage(m60, "<<< %.15s CAN'T UNLOAD HERE>>>", gUnit[m60].name);
  Compare("unit-message");

  trace_recording::Start();
  gUnit[squad].morale = 95;
  gUnit[squad].damage = static_cast<uint16_t>(3 * gUnit[squad].men);
  SeedRandom(3);
  ASSERT_TRUE(DisperseSurvivors(squad, t72, false));
  Compare("survivors");
}

TEST_F(ForcesTrace, AnExperienceNoticeAfterABattle) {
  gUnit[m60].core = 1;
  gUnit[m60].experience = 49;
  gUnitExp[m60] = 60;
  gScenario.LastResult[0] = 1;
  SeedRandom(11);
  ShowUnitsUpdatedAfterBattle();
  EXPECT_GE(gUnit[m60].experience, 50);
  Compare("after-battle");
}

}  // namespace
