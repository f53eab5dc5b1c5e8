// A hot-seat battle of two human players through the real game, headless,
// from the set-up screen to the report: player 1 buys and the game is saved
// for the hand-over; player 2 loads it, buys and deploys and saves it again;
// player 1 loads it, deploys and plays turn 1 (a unit chosen and moved, the
// turn ended, the first turn's scoring message), player 2 ends his turn, and
// in turn 2 player 1's debug end request (the debug setting is on in this
// folder) lets the end-of-battle test end the battle: the BATTLE REPORT, the
// outcome text, the start menu and EXIT. Each hand-over ends the program, as
// a player would, and the next part starts it again. The snapshots are kept
// in hot-seat-check/ of the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "platform/image_file.h"

namespace {

namespace fs = std::filesystem;

// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.

// A point of the orders map, which is not centred: window pixels. The mouse
// rests inside the map between commands.
std::string MapClick(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\n" + AwaitIdle() + "click " + at + "\n" + AwaitIdle() + "move 400 300\n" + AwaitIdle();
}
// ARMOUR, its first formation, BUY, EXIT and DONE.
std::string BuyAFormation() {
  return AwaitScreen("SELECT FORMATION") + PageClick(302, 193) + PageClick(70, 59) + PageClick(73, 44) +
         PageClick(170, 44) + PageClick(406, 173);
}
// HUMAN DEPLOY, the deploy map left with q as the units stand at their
// edge, then QUIT DEPLOY.
std::string Deploy() {
  return AwaitScreen("DEPLOYMENT MENU") + PageButton(250, 150) + AwaitScreen("DEPLOY MAP") + KeyAndSettle("q") +
         AwaitScreen("DEPLOYMENT MENU") + PageButton(250, 192);
}
// The turn menu's START TURN: the orders map.
std::string StartTurn() {
  return AwaitScreen("TURN MENU") + PageButton(250, 144) + AwaitScreen("ORDERS MAP") + "move 400 300\n" + AwaitIdle();
}
// The orders map's end of turn: q and the answer yes; the turn's end runs.
std::string EndTurn() { return KeyAndSettle("q") + "key y\n"; }
// On the save list: row 3, its name typed anew, saved, and the program
// closed.
std::string SaveIntoSlot3Awaiting() { return SaveIntoRowAwaiting(3, "Hill 112") + "quit\n"; }
// From the start menu: the saved-game list, a row of it and START.
std::string ResumeSlotAwaiting(int row) {
  return "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(140, 70 + 10 * row) +
         PageClick(118, 424);
}

// BATTLE, Russia against the USA, player 2 made human (who commands, buys
// and deploys), CONTINUE, the battle summary, player 1's purchase, and the
// security menu's Continue without a password: the saved-game list.
std::string Player1Buys() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageSnapshot("start.png");
  s += PageButton(58, 381) + AwaitScreen("BATTLE SET-UP") + PageClick(253, 323) + PageClick(295, 49);
  s += AwaitScreen("BATTLE SET-UP") + PageClick(381, 323) + PageClick(70, 49) + AwaitScreen("BATTLE SET-UP");
  for (int y : {363, 402, 439}) s += PageClick(367, y);
  s += PageSnapshot("setup.png") + PageButton(440, 420) + KeyAndSettle("Space");
  s += BuyAFormation() + AwaitScreen("SECURITY MENU") + PageSnapshot("security.png") + PageClick(330, 299);
  return s + SaveIntoSlot3Awaiting();
}
std::string Player2BuysAndDeploys() {
  return ResumeSlotAwaiting(3) + AwaitScreen("SELECT FORMATION") + PageSnapshot("purchase2.png") + BuyAFormation() +
         AwaitScreen("DEPLOYMENT MENU") + PageSnapshot("deploy2.png") + Deploy() + SaveIntoSlot3Awaiting();
}
// Russia enters from the right: the orders map opens on player 1's
// headquarters and the next stack stands one hex up; a unit of it is sent
// three hexes west.
std::string TheBattle() {
  std::string s = ResumeSlotAwaiting(3) + Deploy() + AwaitScreen("TURN MENU") + PageSnapshot("turn1.png");
  s += StartTurn() + MapClick(624, 220) + "snapshot selected.png\n" + MapClick(468, 220) + "snapshot moved.png\n";
  // The scoring message stands five seconds of the game's clock: the
  // snapshot is taken a tenth of a second into them, once it is on the
  // screen (on the virtual clock that costs no time).
  s += EndTurn() + AwaitMessage("Timed Objective") + "wait 100\nsnapshot scoring.png\n";
  s += AwaitTurn(1, 1) + AwaitScreen("TURN MENU") + PageSnapshot("turn1-player2.png") + StartTurn() + EndTurn();
  s += AwaitTurn(2, 0) + AwaitScreen("TURN MENU") + PageSnapshot("turn2.png") + StartTurn() + "key 1\n";
  s += AwaitScreen("BATTLE REPORT") + PageSnapshot("report.png");
  s += PageButton(48, 400) + AwaitScreen("SCENARIO TEXT") + PageSnapshot("outcome.png");
  s += PageClick(185, 431) + AwaitScreen("START MENU") + PageSnapshot("after.png");  // Go On
  // EXIT: the closing screen counts its dots as the program ends.
  s += PageClickOnly(454 + 60, 413 + 11) + AwaitText("Closing Down .") + "snapshot closing.png\n";
  return s + "await exit\n";
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

Picture Read(const fs::path& folder, const char* name) {
  Picture p;
  EXPECT_TRUE(ReadPngRgba((folder / name).string(), &p.w, &p.h, &p.px)) << name;
  return p;
}

// Pixels of a w by h block of the window that differ between two pictures.
int Difference(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
  if (a.px.empty() || b.px.empty()) return -1;
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

TEST(HotSeatBattle, TwoPlayersPlayUntilTheEndTestEndsTheBattle) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  std::ofstream(folder.path() / "game data/Varngame.ini", std::ios::app) << "\n[debug]\nFLAGCheatOn=1\n";
  for (const std::string& part : {Player1Buys(), Player2BuysAndDeploys(), TheBattle()}) {
    RunResult r = RunGameAwaiting(folder.path(), part);
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  }
  const char* names[] = {"start.png",    "setup.png",  "security.png",      "purchase2.png", "deploy2.png",
                         "turn1.png",    "selected.png", "moved.png",       "scoring.png",   "turn1-player2.png",
                         "turn2.png",    "report.png", "outcome.png",       "after.png",     "closing.png"};
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "hot-seat-check";
  fs::create_directories(keep);
  for (const char* n : names)
    if (fs::exists(folder.path() / n)) fs::copy_file(folder.path() / n, keep / n, fs::copy_options::overwrite_existing);
  std::vector<Picture> shots;
  for (const char* n : names) shots.push_back(Read(folder.path(), n));
  const Picture &start = shots[0], &purchase2 = shots[3], &deploy2 = shots[4], &turn1 = shots[5],
                &selected = shots[6], &moved = shots[7], &scoring = shots[8], &player2 = shots[9], &turn2 = shots[10],
                &report = shots[11], &outcome = shots[12], &after = shots[13], &closing = shots[14];
  ASSERT_EQ(start.w, 800);
  // Player 2's purchase and deployment menu came up after the first
  // hand-over; the turn menus of the two players differ by their flags.
  EXPECT_GT(Difference(purchase2, deploy2, 80, 60, 640, 480), 2000);
  EXPECT_GT(Difference(turn1, player2, 390, 140, 50, 30), 200) << "the other player's flag";
  EXPECT_EQ(Difference(turn1, turn2, 320, 100, 150, 330), 0) << "player 1's turn menu again in turn 2";
  // The move shows on the map; the first turn's scoring message stands in
  // the message pane below the map.
  EXPECT_GT(Difference(selected, moved, 0, 18, 694, 540), 2000);
  EXPECT_GT(Difference(moved, scoring, 0, 556, 530, 44), 200);
  // The report, then the outcome text over it, then the start menu's panel.
  EXPECT_GT(Difference(turn2, report, 80, 60, 640, 480), 10000);
  EXPECT_GT(Difference(report, outcome, 180, 180, 440, 240), 5000);
  EXPECT_EQ(Difference(start, after, 534, 160, 180, 240), 0);
  EXPECT_GT(Difference(after, closing, 80, 160, 640, 300), 10000);
}

}  // namespace
