// A single battle against the computer through the real game, headless:
// player 2's force is bought from its pick lists and deployed by the
// computer, player 1 deploys with = on the deploy map, and the auto-save of
// player 1's first orders phase holds both forces on the map. The pictures
// stay in battle-check/ of the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "core/hex_geometry.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.
std::string ScriptAgainstTheComputer() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU");
  s += PageButton(58, 381) + AwaitScreen("BATTLE SET-UP");  // BATTLE
  s += PageClick(253, 323) + PageClick(295, 49);             // player 1's flag, then Russia
  s += AwaitScreen("BATTLE SET-UP") + PageClick(381, 323) + PageClick(70, 49);  // player 2's flag, then the USA
  s += AwaitScreen("BATTLE SET-UP") + PageButton(440, 420);  // CONTINUE
  s += KeyAndSettle("Space") + AwaitScreen("SELECT FORMATION");  // the map is generated
  s += PageClick(302, 193);                                  // ARMOUR
  // Its first formation bought four times: player 2's points follow what
  // player 1 spends.
  for (int i = 0; i < 4; ++i) s += PageClick(70, 59) + PageClick(73, 44);
  s += PageClick(170, 44) + AwaitScreen("SELECT FORMATION");  // EXIT
  s += PageClick(406, 173) + AwaitScreen("DEPLOYMENT MENU");  // DONE: the computer buys and deploys player 2
  s += PageSnapshot("computer-deploy.png");
  s += PageButton(250, 150) + AwaitScreen("DEPLOY MAP");     // HUMAN DEPLOY: the deploy map
  s += "text =\n" + AwaitIdle();                             // = deploys side 0
  s += KeyAndSettle("f");                                    // the view on the current unit
  s += SnapshotAt(400, 300, "computer-deployed.png");
  s += KeyAndSettle("q") + AwaitScreen("DEPLOYMENT MENU");   // Quit the map
  s += PageButton(250, 192) + AwaitScreen("TURN MENU");      // QUIT DEPLOY
  s += PageButton(250, 144) + AwaitScreen("ORDERS MAP");     // START TURN: the orders map auto-saves
  s += SnapshotAt(400, 300, "computer-orders.png");
  // End the game from the orders map's button panel (the battle layout puts
  // it at 694 in the 800 by 600 window), then EXIT on the start menu.
  s += ClickAndSettle(761, 308) + "key y\n" + AwaitScreen("START MENU");
  return s + PageClickOnly(454 + 60, 413 + 11) + "await exit\n";
}

TEST(ComputerOpponentHeadless, BothForcesStandOnTheMapAtTheFirstTurn) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  RunResult r = RunGameAwaiting(folder.path(), ScriptAgainstTheComputer());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const std::filesystem::path keep = std::filesystem::path(VARN_BINARY_DIR) / "battle-check";
  std::filesystem::create_directories(keep);
  for (const char* n : {"computer-deploy.png", "computer-deployed.png", "computer-orders.png"}) {
    ASSERT_TRUE(std::filesystem::exists(folder.path() / n)) << n;
    std::filesystem::copy_file(folder.path() / n, keep / n, std::filesystem::copy_options::overwrite_existing);
  }
  SetGameFolderRoot(folder.path().string());
  ResetGameTables();
  // The auto-save of side 0's first orders phase.
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 0, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(+gScenario.CurrentTurn, 1);
  int onMap[2] = {0, 0}, formations[2] = {0, 0};
  for (const FormationRec& f : gForm)
    if (f.inUse) ++formations[f.side == 1 ? 1 : 0];
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& x = gUnit[u];
    if (!x.inPlay || x.carrier >= 0 || x.offMap || x.offMapType) continue;
    const int16_t c = gLoc[u].column, row = gLoc[u].row;
    EXPECT_FALSE(HexOffMap(c, row)) << "side " << int{x.side} << " unit " << u << " at " << c << "," << row;
    if (!HexOffMap(c, row) && x.swimSpeed == 0 && !x.airborne) {
      EXPECT_EQ(gBlock[c][row].flags & kHexWater, 0u) << "unit " << u << " in the water";
    }
    ++onMap[x.side == 1 ? 1 : 0];
  }
  EXPECT_GT(formations[1], 2) << "the computer bought more than its headquarters";
  EXPECT_GT(onMap[1], 5);
  EXPECT_GT(onMap[0], 1);
  // Side 0 was staged at its home edge, its headquarters first; = put the
  // headquarters near home but off the staging column.
  const int hq = FirstUnitOfSide(0);
  ASSERT_GE(hq, 0);
  EXPECT_NE(+gLoc[hq].column, gScenario.HomeEdge[0] == 0 ? 1 : gMaxX - 2) << "side 0 was deployed";
}

}  // namespace
