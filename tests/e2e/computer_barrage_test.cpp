// The computer's fire support in the real game, headless: a battle against
// the computer on a 20 by 20 map in 1987, the computer buying and deploying
// the USA with the points the preferences give player 2 (animations off, so
// its turns go quickly). Player 1 only ends his turns; after each the
// computer plays its own. Each turn is one start of the program from the
// auto-save of player 1's orders phase, and the test reads every save: the
// computer plots missions for its mortars and fighter-bombers itself, and
// they land at the end of player 1's turns (their rounds are spent). The
// snapshots of every turn stay in computer-barrage/ of the build folder for a
// person to look at (t6-end-*.png shows the mortars' bombardment and the
// fighter-bombers' attack run).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/await_script.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.
std::string Click(int x, int y) { return ClickAndSettle(x + 80, y + 60); }
std::string Button(int x, int y) { return Click(x + 60, y + 11); }
std::string Snapshot(const std::string& name) { return SnapshotAt(5, 595, name); }
// On the map the mouse rests inside it, away from the scrolling edges.
std::string MapSnapshot(const std::string& name) { return SnapshotAt(300, 300, name); }

// BATTLE, Russia against the USA (the computer's), 1987, visibility raised,
// CONTINUE and the summary; the tank platoon; DONE (the computer buys and
// deploys); player 1 deploys and starts turn 1, whose orders phase saves
// the game.
std::string SetUpTheBattle() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + Button(58, 381) + AwaitScreen("BATTLE SET-UP");
  s += Click(253, 323) + Click(295, 49) + Click(381, 323) + Click(70, 49);
  s += Click(556, 307) + Click(556, 307);
  for (int i = 0; i < 30; ++i) s += Click(329, 317);
  s += Snapshot("setup.png") + Button(440, 420) + KeyAndSettle("Space") + AwaitScreen("SELECT FORMATION");
  s += Click(302, 193) + Click(70, 59 + 14 * 5) + Click(73, 44) + Click(170, 44);
  s += Snapshot("bought.png") + Click(406, 173) + AwaitScreen("DEPLOYMENT MENU");
  s += Snapshot("deploy-menu.png") + Button(250, 150) + AwaitScreen("DEPLOY MAP") + "key q\n" +
       AwaitScreen("DEPLOYMENT MENU") + Button(250, 192) + AwaitScreen("TURN MENU");
  return s + Button(250, 144) + AwaitScreen("ORDERS MAP") + MapSnapshot("turn1.png") + "quit\n";
}

// From the auto-save: the start menu's saved games, the first row and START;
// the player control screen a loaded game against the computer shows first;
// the orders phase again (from the turn menu in turn 1; later turns go to
// the map at once, where the same click orders the headquarters to move),
// its end, the landing pass and the computer's turn, and player 1's next
// orders phase, which saves the game. The pictures of the end of the turn
// are taken every two seconds of the game's own time (on the virtual clock
// the game's pauses set it, not the machine's speed); the program is closed
// once player 1's next turn has begun and its orders map is up.
std::string OneTurn(int turn) {
  const std::string p = "t" + std::to_string(turn) + "-";
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + Click(118, 359) + Click(140, 70) + Click(118, 424);
  s += AwaitScreen("SET PLAYER CONTROL") + Snapshot(p + "control.png") + Click(511, 406);
  s += AwaitScreen(turn == 1 ? "TURN MENU" : "ORDERS MAP") + Button(250, 144) + AwaitScreen("ORDERS MAP");
  s += MapSnapshot(p + "orders.png") + "key q\n" + AwaitMessage("end your turn") + AwaitIdle() + "key y\n";
  for (int i = 0; i < 12; ++i)
    s += "wait 2000\nsnapshot " + p + "end-" + std::to_string(100 + i).substr(1) + ".png\n";
  s += AwaitTurn(turn + 1, 0) + AwaitScreen("ORDERS MAP");
  return s + MapSnapshot(p + "next.png") + "quit\n";
}

int HeRounds(int u) {
  int n = 0;
  for (int slot = 0; slot < 4; ++slot) n += gUnit[u].rounds[slot][kAmmoHe];
  return n;
}

struct ComputerBarrage : ::testing::Test {
  TempGameFolder folder;
  fs::path keep = fs::path(VARN_BINARY_DIR) / "computer-barrage";
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    std::ofstream(folder.path() / "game data/Game Preferences.ini")
        << "[PREFERENCES]\nPREF_MAP_WIDTH=20\nPREF_MAP_HEIGHT=20\nPREF_MUSIC=0\nPREF_SOUND=0\nPREF_POINT1=6000\nPREF_ANIMATION=0\n";
    setenv("VARN_RANDOM_SEED", "30", 1);
    fs::remove_all(keep);
    fs::create_directories(keep);
  }
  void TearDown() override { unsetenv("VARN_RANDOM_SEED"); }
  void RunPart(const std::string& script) {
    RunResult r = RunGameAwaiting(folder.path(), script);
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
    for (const fs::directory_entry& e : fs::directory_iterator(folder.path())) {
      if (e.path().extension() != ".png") continue;
      fs::copy_file(e.path(), keep / e.path().filename(), fs::copy_options::overwrite_existing);
      fs::remove(e.path());
    }
  }
  void LoadAutoSave() {
    SetGameFolderRoot(folder.path().string());
    ResetGameTables();
    ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 0, 0, nullptr)) << SaveFileError();
  }
};

// The mortars' missions (smoke in the first turns of this battle) land from
// the end of player 1's third turn, the fighter-bombers' strike at the end of
// his sixth.
TEST_F(ComputerBarrage, TheComputerPlansMissionsThatLand) {
  ASSERT_NO_FATAL_FAILURE(RunPart(SetUpTheBattle()));
  std::vector<int> rounds(kUnitRows, -1);
  bool planned = false, landed = false, struck = false;
  for (int turn = 1; turn <= 7 && !(landed && struck); ++turn) {
    if (turn > 1) {
      ASSERT_NO_FATAL_FAILURE(RunPart(OneTurn(turn - 1)));
    }
    ASSERT_NO_FATAL_FAILURE(LoadAutoSave());
    ASSERT_EQ(+gScenario.CurrentTurn, turn);
    for (int u = 0; u < kUnitRows; ++u) {
      const UnitRec& x = gUnit[u];
      if (!x.inPlay || x.side != 1 || !x.supportFire) continue;
      const int now = HeRounds(u) + x.smokeRounds;
      if (rounds[u] >= 0 && now < rounds[u]) (x.unitClass == 44 ? struck : landed) = true;
      rounds[u] = now;
      if (x.orderWord >= 1001 && x.orderWord <= 1006) planned = true;
      std::fprintf(stderr, "turn %d: unit %d class %d order %d hex %d,%d delay %d rounds %d smoke %d\n", turn, u,
                   x.unitClass, x.orderWord, x.missionColumn, x.missionRow, x.missionDelay, HeRounds(u),
                   x.smokeRounds);
    }
  }
  EXPECT_TRUE(planned) << "the computer gave its support units a mission";
  EXPECT_TRUE(landed) << "a mission of the computer's artillery landed";
  EXPECT_TRUE(struck) << "a strike of the computer's fighter-bombers landed";
}

}  // namespace
