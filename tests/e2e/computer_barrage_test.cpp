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

#include "../support/page_script.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_tables.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;

std::string MapSnapshot(const std::string& name) { return "move 300 300\nwait 300\nsnapshot " + name + "\n"; }

// BATTLE, Russia against the USA (the computer's), 1987, visibility raised,
// CONTINUE and the summary; the tank platoon; DONE (the computer buys and
// deploys); player 1 deploys and starts turn 1, whose orders phase saves
// the game.
std::string SetUpTheBattle() {
  std::string s = "key Esc\nwait 400\n" + Button(58, 381, 800) + Click(253, 323) + Click(295, 49) + Click(381, 323) +
                  Click(70, 49);
  s += Click(556, 307, 300) + Click(556, 307, 300);
  for (int i = 0; i < 30; ++i) s += Click(329, 317, 60);
  s += Snapshot("setup.png") + Button(440, 420, 1500) + "key Space\nwait 1500\n";
  s += Click(302, 193) + Click(70, 59 + 14 * 5) + Click(73, 44) + Click(170, 44);
  s += Snapshot("bought.png") + Click(406, 173, 6000);
  s += Snapshot("deploy-menu.png") + Button(250, 150) + "wait 1500\nkey q\nwait 1000\n" + Button(250, 192, 1000);
  return s + Button(250, 144, 2500) + MapSnapshot("turn1.png") + "quit\n";
}

// From the auto-save (and the player control screen a loaded game against
// the computer shows first): the orders phase again, its end, the landing
// pass and the computer's turn (a snapshot every two seconds), and player
// 1's next orders phase, which saves the game. The computer's turns here
// take about ten seconds with the sanitisers on a loaded machine, well under
// the 24 seconds first waited.
std::string OneTurn(int turn, int seconds) {
  const std::string p = "t" + std::to_string(turn) + "-";
  std::string s = ResumeSlot(0) + Snapshot(p + "control.png") + Click(511, 406, 1500);
  s += Button(250, 144, 2500) + MapSnapshot(p + "orders.png") + "key q\nwait 400\nkey y\n";
  for (int i = 0; i < seconds / 2; ++i)
    s += "wait 2000\nsnapshot " + p + "end-" + std::to_string(100 + i).substr(1) + ".png\n";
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
    RunResult r = RunGame(folder.path(), script, RunDevices::Dummy, 240);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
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
      ASSERT_NO_FATAL_FAILURE(RunPart(OneTurn(turn - 1, 24)));
      ASSERT_NO_FATAL_FAILURE(LoadAutoSave());
      // On a loaded machine the program may have been closed before the
      // computer's turn was over: the auto-save still holds the turn before,
      // and the same seed plays it again the same way.
      if (gScenario.CurrentTurn == turn - 1) {
        std::fprintf(stderr, "turn %d again with more time\n", turn - 1);
        ASSERT_NO_FATAL_FAILURE(RunPart(OneTurn(turn - 1, 98)));
      }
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
