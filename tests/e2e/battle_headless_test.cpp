// A whole battle through the real game, headless: BATTLE on the start menu,
// the nations picked on the set-up screen, CONTINUE, the battle summary with
// the place the battle location chose, player 1's purchase by hand (player 2
// buys by computer), the deployment and turn menus, side 0's orders map with
// a unit chosen, moved and turned and the turn ended (the first turn's
// scoring message), the computer's turn for side 1, the next turn's orders
// map ending the game, the start menu again and EXIT.
// The snapshots of every screen are kept in battle-check/ of the build folder
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/campaign_script.h"
#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/snapshot_picture.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "saves/save_container.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

// The orders map of the battle layout (not centred: the map view takes the
// window's extra width and height, the right panel stands at 694). Russia,
// an eastern army, enters from the right: the screen opens centred on side
// 0's first unit, the headquarters staged in column 98 at row 1 (the map is
// 100 by 80) and the other units one a row below it. The tank at 98, 3 is
// chosen by a click, sent three hexes west to 95, 3 and turned by a right
// click at the top left of the view; then y ends the turn. The next turn's orders
// map (no turn menu against the computer) ends the game.
// Each action waits for what it brings about (the game at rest, the screen
// it opens, the turn that begins), never for a time.
std::string MapClick(const char* verb, int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\n" + AwaitIdle() + verb + " " + at + "\n" + AwaitIdle() + "move 400 300\n" + AwaitIdle();
}
std::string MapSnapshot(const char* name) { return SnapshotAt(400, 300, name); }
std::string OrdersTurn() {
  std::string s = AwaitScreen("ORDERS MAP") + MapSnapshot("orders.png");
  s += MapClick("click", 624, 178) + MapSnapshot("selected.png");
  s += MapClick("click", 468, 178) + MapSnapshot("moved.png");
  s += MapClick("rclick", 234, 88) + MapSnapshot("turned.png");
  // The first turn's scoring message stands five seconds of the game's
  // clock: the snapshot is taken a tenth of a second into them, once it is
  // on the screen (on the virtual clock that costs no time).
  s += KeyAndSettle("q") + "key y\n" + AwaitMessage("Timed Objective") + "wait 100\nsnapshot scoring.png\n";
  // The computer's turn for side 1, then side 0's next orders map.
  s += AwaitTurn(2, 0) + AwaitScreen("ORDERS MAP") + MapSnapshot("next-turn.png");
  s += MapClick("click", 694 + 53 + 14, 26 + 30 * 9 + 12) + "key y\n";  // end game
  return s;
}

std::string BattleScript() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageSnapshot("start.png");
  s += PageButton(58, 381) + AwaitScreen("BATTLE SET-UP");  // BATTLE
  s += PageClick(253, 323) + PageClick(295, 49);             // player 1's flag, then Russia
  s += AwaitScreen("BATTLE SET-UP") + PageClick(381, 323) + PageClick(70, 49);  // player 2's flag, then the USA
  s += AwaitScreen("BATTLE SET-UP") + PageSnapshot("setup.png");
  // CONTINUE: the place is chosen. The summary box stands three seconds of
  // the game's clock: the snapshot is taken a tenth of a second into them.
  s += PageClickOnly(440 + 60, 420 + 11) + AwaitText("Battle Location") + "wait 100\nsnapshot summary.png\n";
  s += KeyAndSettle("Space") + AwaitScreen("SELECT FORMATION");  // the map is generated
  s += PageSnapshot("purchase.png");
  s += PageClick(302, 193) + PageClick(70, 59);  // ARMOUR, its first formation
  // BUY: the unit list grows a second row below the headquarters; EXIT.
  s += PageClickOnly(73, 44) + AwaitText("B>") + AwaitIdle() + PageClick(170, 44);
  s += AwaitScreen("SELECT FORMATION") + PageSnapshot("bought.png");
  s += PageClick(406, 173) + AwaitScreen("DEPLOYMENT MENU");  // DONE: the computer buys for player 2
  s += PageSnapshot("deploy.png");
  s += PageButton(250, 150) + AwaitScreen("DEPLOY MAP") + KeyAndSettle("q");  // HUMAN DEPLOY, Quit the map
  s += AwaitScreen("DEPLOYMENT MENU") + PageButton(250, 192);                 // QUIT DEPLOY
  s += AwaitScreen("TURN MENU") + PageSnapshot("turn.png");
  s += PageButton(250, 144) + OrdersTurn();  // START TURN, side 0's orders map
  s += AwaitScreen("START MENU") + PageSnapshot("after.png");
  // EXIT: the closing screen counts its dots as the program ends.
  s += PageClickOnly(454 + 60, 413 + 11) + AwaitText("Closing Down .") + "snapshot closing.png\n";
  return s + "await exit\n";
}

// Pixels of a w by h block at two page places that differ.
int BlockDifference(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += a.At(ax + 80 + x, ay + 60 + y) != b.At(bx + 80 + x, by + 60 + y);
  return n;
}

TEST(BattleHeadless, ABattleRunsFromTheStartMenuToItsEnd) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  // The checks below look for the moved unit where it stands on one map: a
  // map of dense woods would stop it short, so the map is always the same.
  const campaign_script::FixedSeed seed("11");
  RunResult r = RunGameAwaiting(folder.path(), BattleScript());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const char* names[] = {"start.png", "setup.png",  "summary.png", "purchase.png", "bought.png",
                         "deploy.png", "turn.png", "after.png",   "closing.png"};
  const char* orders[] = {"orders.png", "selected.png", "moved.png", "turned.png", "next-turn.png", "scoring.png"};
  std::vector<Picture> shots;
  for (const char* n : names) shots.push_back(Read(folder.path(), n));
  ASSERT_EQ(shots[0].w, 800);
  const Picture &setup = shots[1], &summary = shots[2], &deploy = shots[5], &turn = shots[6];
  // Each snapshot was taken once the game said its screen was up (or its
  // summary box or closing screen drawn): the script awaits them.
  // The players' flags are those picked from the grid: Russia at the fifth
  // column of its first row, the USA at the first.
  EXPECT_EQ(BlockDifference(setup, 233, 310, setup, 275, 36, 40, 26), 0);
  EXPECT_EQ(BlockDifference(setup, 361, 310, setup, 50, 36, 40, 26), 0);
  // The summary box: on its third line, the place.
  EXPECT_GT(BlockDifference(summary, 208, 240, summary, 208, 262, 150, 12), 20) << "the place is written";
  // The deployment and turn menus share their frame and the side's flag.
  EXPECT_EQ(BlockDifference(deploy, 317, 85, turn, 317, 85, 40, 20), 0) << "the side's flag";
  // Side 0's orders map: the unit sent west stands on its new hex (95, 3)
  // and is turned towards the right click; the panel stays; the next turn
  // opens the orders map again, where the game is ended.
  std::vector<Picture> map;
  for (const char* n : orders) map.push_back(Read(folder.path(), n));
  const Picture &opened = map[0], &selected = map[1], &moved = map[2], &turned = map[3], &next = map[4];
  auto Window = [](const Picture& a, int x, int y, const Picture& b, int w, int h) {
    int n = 0;
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) n += a.At(x + dx, y + dy) != b.At(x + dx, y + dy);
    return n;
  };
  EXPECT_GT(Window(selected, 0, 18, moved, 694, 540), 2000) << "the map shows the move";
  EXPECT_GT(Window(selected, 196, 566, moved, 80, 12), 10) << "the unit's moves left fell";
  EXPECT_GT(Window(moved, 0, 18, turned, 694, 540), 2000) << "the view of the turned unit";
  EXPECT_EQ(Window(opened, 700, 20, turned, 100, 380), 0) << "the button panel";
  // The end of the turn's scoring message in the message pane below the map
  // is awaited by the script.
  // The next turn opens on the headquarters as the first did, and the unit
  // stands on its new hex.
  EXPECT_GT(Window(opened, 448, 162, next, 40, 32), 200) << "the unit stays moved into the next turn";
  // Between the two orders maps the computer played side 1's first turn: the
  // auto-save of side 0's second orders phase (slot 0) holds side 1's units
  // moved off the column of their home edge where they were staged.
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 0, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(+gScenario.CurrentTurn, 2);
  const int staging = gScenario.HomeEdge[1] == 0 ? 1 : gMaxX - 2;
  int staged = 0, advanced = 0;
  for (int u = 0; u < UnitRowLimit(); ++u) {
    if (!gUnit[u].inPlay || gUnit[u].side != 1 || gLoc[u].column < 0) continue;
    ++(gLoc[u].column == staging ? staged : advanced);
  }
  EXPECT_GT(advanced, 0) << "all " << staged << " of side 1's units stand where they were staged";
  const std::filesystem::path keep = std::filesystem::path(VARN_BINARY_DIR) / "battle-check";
  std::filesystem::create_directories(keep);
  for (const char* n : names)
    std::filesystem::copy_file(folder.path() / n, keep / n, std::filesystem::copy_options::overwrite_existing);
  for (const char* n : orders)
    std::filesystem::copy_file(folder.path() / n, keep / n, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
