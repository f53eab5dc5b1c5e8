// A single battle against the computer through the real game, headless:
// player 2's force is bought from its pick lists and deployed by the
// computer, player 1 deploys with = on the deploy map, and the auto-save of
// player 1's first orders phase holds both forces on the map. The pictures
// stay in battle-check/ of the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/page_script.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "core/hex_geometry.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

std::string ScriptAgainstTheComputer() {
  std::string s = "key Esc\nwait 400\n";
  s += Button(58, 381) + "wait 800\n";         // BATTLE
  s += Click(253, 323) + Click(295, 49);       // player 1's flag, then Russia
  s += Click(381, 323) + Click(70, 49);        // player 2's flag, then the USA
  s += Button(440, 420) + "wait 1500\n";       // CONTINUE
  s += "key Space\nwait 1500\n";               // the map is generated
  s += Click(302, 193);                        // ARMOUR
  // Its first formation bought four times: player 2's points follow what
  // player 1 spends.
  for (int i = 0; i < 4; ++i) s += Click(70, 59) + Click(73, 44);
  s += Click(170, 44);                         // EXIT
  s += Click(406, 173) + "wait 2500\n";        // DONE: the computer buys and deploys player 2
  s += Snapshot("computer-deploy.png");
  s += Button(250, 150) + "wait 1500\n";       // HUMAN DEPLOY: the deploy map
  s += "text =\nwait 2500\n";                  // = deploys side 0
  s += "key f\nwait 1500\n";                    // the view on the current unit
  s += "move 400 300\nwait 300\nsnapshot computer-deployed.png\n";
  s += "key q\nwait 1000\n";                  // Quit the map
  s += Button(250, 192) + "wait 1000\n";       // QUIT DEPLOY
  s += Button(250, 144);                       // START TURN: the orders map auto-saves
  s += "move 400 300\nwait 2000\nsnapshot computer-orders.png\n";
  // End the game from the orders map's button panel (the battle layout puts
  // it at 694 in the 800 by 600 window), then EXIT on the start menu.
  s += "move 761 308\nwait 100\nclick 761 308\nwait 1000\nkey y\nwait 3000\n";
  s += Button(454, 413) + "wait 1200\n";
  return s;
}

TEST(ComputerOpponentHeadless, BothForcesStandOnTheMapAtTheFirstTurn) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  RunResult r = RunGame(folder.path(), ScriptAgainstTheComputer());
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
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
