// The scenario editor's objective screen driven headless by an input script,
// a key at a time, each awaited: the hot keys typed one after another each do
// their one step, the last of them (q) leaving the screen even though it
// arrives while the screen redraws its help line after the step before.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../support/await_script.h"
#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "screens/objective_edit.h"
#include "flow/tables.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "shell/screen.h"
#include "core/settings.h"

namespace {

struct ObjectiveEditCheck : ::testing::Test {
  HeadlessGame game;
  void TearDown() override {
    unsetenv("VARN_SCRIPT");
    unsetenv("VARN_CLOCK");
    UseVirtualClock(false);
  }
  void Start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(game.StartScripted("objective edit check", "objectives.txt", script));
    ClearSummerBattlefield();
    PlayerControl = 2;
    ViewSide = 0;
    gPref[kPrefAnimation] = 0;
  }
};

// Should a key be lost the screen would wait for ever: once the script has
// played out, the next idle moment clicks the screen's return button instead
// and notes that it had to.
bool gReturnClicked = false;
bool ClickReturnOnceTheScriptIsDone() {
  if (gReturnClicked || GameEventsWanted()) return false;
  gReturnClicked = true;
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const intptr_t at = static_cast<intptr_t>((110 + 12 + dy) << 16 | (534 + 4 + 14 + dx));
  PostWindowMessage(kMsgMouseMove, 0, at);
  PostWindowMessage(kMsgLButtonDown, 0, at);
  PostWindowMessage(kMsgLButtonUp, 0, at);
  return true;
}

TEST_F(ObjectiveEditCheck, EveryHotKeyTypedInTurnIsTakenOnce) {
  // The mouse parked inside the map, away from its scrolling edges. After
  // the last a the pointer is nudged where it stands: that command is played
  // as the screen redraws, so the q comes in while the help line is redrawn
  // after the menu poll, the moment a key used to be lost at.
  std::string script = "move 300 240\n" + AwaitMessage("Objective Value") + AwaitIdle();
  for (const char* key : {"a", "a", "a"}) script += KeyAndSettle(key);
  script += "move 300 240\nkey q\n";
  ASSERT_NO_FATAL_FAILURE(Start(script));

  gScenario.VictoryHexValue[0] = 50;
  gReturnClicked = false;
  const IdleHook before = SetIdleHook(ClickReturnOnceTheScriptIsDone);
  ObjectiveEditScreen();
  SetIdleHook(before);
  EXPECT_FALSE(gReturnClicked) << "the q left the screen";
  EXPECT_EQ(gScenario.VictoryHexValue[0], 65) << "each a one step of 5";
}

}  // namespace
