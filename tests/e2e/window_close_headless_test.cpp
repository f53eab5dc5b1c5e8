// Closing the game's window while a player gives his orders, through the real
// game headless: the orders given since the turn began are in the auto-save
// slot when the program has ended, so the next start resumes the turn where
// it was left. The picture of the orders screen stays in window-close-check/
// of the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/headless_game.h"
#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_battle.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "platform/profile.h"
#include "saves/save_container.h"

namespace {

namespace fs = std::filesystem;

// Order-of-battle slot of a rifle squad in both starter files.
constexpr int kRifleSquad = 5;

TEST(WindowCloseHeadless, ClosingTheWindowDuringTheOrdersKeepsThemInTheAutoSave) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("window close check"));
  // A hot-seat battle at player 1's first turn, one squad a side, saved in
  // slot 3.
  ClearSummerBattlefield();
  gScenario.TurnCount = 10;
  gScenario.Phase = kPhaseSide0Turn;
  PlayerControl = 2;
  SideIsComputer[0] = SideIsComputer[1] = 0;
  KeepPlayerControl();
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  const int squad = NewStarterUnit(kRifleSquad, 0, 8, 9);
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(11), nullptr);
  ASSERT_GE(NewStarterUnit(kRifleSquad, 1, 20, 9), 0);
  RecountUnits(-1);
  ASSERT_GE(squad, 0);
  ASSERT_EQ(gUnit[squad].movementUsed, 0);
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 3, 0, &SavedGameBlockList)) << SaveFileError();
  // The shortest pause after an order, so that the order is done well before
  // the close comes.
  ASSERT_TRUE(WritePrivateProfileString("PREFERENCES", "PREF_DELAY", "0", "\\game data\\Game Preferences.ini"));

  // Resume slot 3, START TURN (the orders screen writes the turn's auto-save
  // as it opens), the squad takes cover (two movement points), and the window
  // is closed.
  const fs::path out = fs::path(VARN_BINARY_DIR) / "window-close-check";
  fs::create_directories(out);
  // Each step waits for what it brings about: the screen it opens, or the
  // game at rest once the order is done.
  const std::string script = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(140, 100) +
                             PageClick(118, 424) + AwaitScreen("TURN MENU") + PageButton(250, 144) +
                             AwaitScreen("ORDERS MAP") + "move 300 300\n" + AwaitIdle() + KeyAndSettle("c") +
                             SnapshotAt(300, 300, (out / "orders.png").string()) + "quit\n";
  const RunResult r = RunGameAwaiting(game.folder(), script);
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 0, 0, &SavedGameBlockList)) << SaveFileError();
  EXPECT_EQ(gUnit[squad].movementUsed, 2) << "the auto-save holds the squad's cover, given after the turn began";
  EXPECT_EQ(gScenario.Phase, kPhaseSide0Turn);
}

}  // namespace
