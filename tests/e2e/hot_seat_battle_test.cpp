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

#include "../support/page_script.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "platform/image_file.h"

namespace {

namespace fs = std::filesystem;

// A point of the orders map, which is not centred: window pixels.
std::string MapClick(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\nwait 100\nclick " + at + "\nwait 1000\nmove 400 300\nwait 300\n";
}
// ARMOUR, its first formation, BUY, EXIT and DONE.
std::string BuyAFormation() { return Click(302, 193) + Click(70, 59) + Click(73, 44) + Click(170, 44) + Click(406, 173, 1500); }
// HUMAN DEPLOY, the deploy map left with q as the units stand at their
// edge, then QUIT DEPLOY.
std::string Deploy() { return Button(250, 150) + "wait 1500\nkey q\nwait 1000\n" + Button(250, 192, 1000); }
// The orders map's end of turn: q and the answer yes; the turn's end runs.
std::string EndTurn(int after) { return "key q\nwait 400\nkey y\nwait " + std::to_string(after) + "\n"; }

// BATTLE, Russia against the USA, player 2 made human (who commands, buys
// and deploys), CONTINUE, the battle summary, player 1's purchase, and the
// security menu's Continue without a password: the saved-game list.
std::string Player1Buys() {
  std::string s = "key Esc\nwait 400\n" + Snapshot("start.png");
  s += Button(58, 381, 800) + Click(253, 323) + Click(295, 49) + Click(381, 323) + Click(70, 49);
  for (int y : {363, 402, 439}) s += Click(367, y, 300);
  s += Snapshot("setup.png") + Button(440, 420, 1500) + "key Space\nwait 1500\n";
  return s + BuyAFormation() + Snapshot("security.png") + Click(330, 299, 800) + SaveIntoSlot3();
}
std::string Player2BuysAndDeploys() {
  return ResumeSlot(3) + Snapshot("purchase2.png") + BuyAFormation() + Snapshot("deploy2.png") + Deploy() +
         SaveIntoSlot3();
}
// Russia enters from the right: the orders map opens on player 1's
// headquarters and the next stack stands one hex up; a unit of it is sent
// three hexes west.
std::string TheBattle() {
  std::string s = ResumeSlot(3) + Deploy() + Snapshot("turn1.png");
  s += Button(250, 144) + "move 400 300\nwait 1500\n";
  s += MapClick(624, 220) + "snapshot selected.png\n" + MapClick(468, 220) + "wait 500\nsnapshot moved.png\n";
  s += EndTurn(2000) + "snapshot scoring.png\nwait 5000\n";
  s += Snapshot("turn1-player2.png") + Button(250, 144) + "move 400 300\nwait 1500\n" + EndTurn(7000);
  s += Snapshot("turn2.png") + Button(250, 144) + "move 400 300\nwait 1500\nkey 1\nwait 3000\n" + Snapshot("report.png");
  s += Button(48, 400, 1500) + Snapshot("outcome.png");
  s += Click(185, 431, 1500) + Snapshot("after.png");  // Go On
  return s + Button(454, 413, 1200) + Snapshot("closing.png");  // EXIT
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
    RunResult r = RunGame(folder.path(), part);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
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
