// The review screen after a battle, driven headless: every unit revealed,
// next and clicks switching the viewed side, and a review without any unit.
// The pictures stay in the build folder (review-check/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/headless_game.h"
#include "../support/map_screen_points.h"
#include "../support/starter_battle.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/unit_slots.h"
#include "saves/tables.h"
#include "screens/review_screen.h"
#include "screens/tables.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRifleSquad = 5, kPatton = 35;
constexpr int kColumns = 24, kRows = 20;

void OpenBattlefield() {
  ClearSummerBattlefield(kColumns, kRows);
  PlayerControl = 2;
  gPref[kPrefAnimation] = 0;
}

// The screen point of a hex while the view is centred on another.
std::string At(int16_t centreColumn, int16_t centreRow, int16_t column, int16_t row) {
  return MapScreenPoint(kColumns, kRows, centreColumn, centreRow, column, row);
}
// Each key and click waits for the screen at rest after it, never for a
// time; the game runs on the virtual clock.
std::string Click(const std::string& at) { return "move " + at + "\nawait idle\nclick " + at + "\nawait idle\n"; }
std::string Key(const char* name) { return std::string("key ") + name + "\nawait idle\n"; }

struct ReviewCheck : ::testing::Test {
  HeadlessGame game;
  fs::path out = fs::path(VARN_BINARY_DIR) / "review-check";
  void SetUp() override { fs::create_directories(out); }
  void TearDown() override {
    unsetenv("VARN_SCRIPT");
    unsetenv("VARN_CLOCK");
    UseVirtualClock(false);
    ClockSeedingOn = 1;
  }
  void Start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(game.StartScripted("review check", "review.txt", script));
    ClockSeedingOn = 0;  // the test gives the seed
    SeedRandom(7);
    OpenBattlefield();
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(12), nullptr);
  }
  // The mouse is moved again where it stands before a snapshot: a screen may
  // come to rest once before it draws.
  std::string Snapshot(const char* name, const std::string& at = "300 240") const {
    return "move " + at + "\nawait idle\nsnapshot " + (out / name).string() + "\n";
  }
};

TEST_F(ReviewCheck, RevealsEverythingAndFollowsTheSelectedSide) {
  const int16_t sc = 8, sr = 9, ec = 12, er = 9;
  const std::string enemy = At(sc, sr, ec, er);
  std::string script = "move 300 240\nawait screen REVIEW\n" + Snapshot("opened.png");
  script += Key("n") + Snapshot("next.png");  // the enemy tank: its side's view
  script += Key("n");                         // round to the squad
  script += Click(enemy) + Snapshot("clicked.png", enemy) + "key q\n";
  ASSERT_NO_FATAL_FAILURE(Start(script));
  const int squad = NewStarterUnit(kRifleSquad, 0, sc, sr);
  const int tank = NewStarterUnit(kPatton, 1, ec, er);
  RecountUnits(-1);
  ASSERT_GE(squad, 0);
  ASSERT_GE(tank, 0);
  gLoc[tank].hidden = 1;
  gLoc[2221 + 4].hidden = 1;   // an entrenchment
  gLoc[5221 + 9].hidden = 1;   // a map object
  ReviewScreen();
  EXPECT_EQ(gLoc[tank].hidden, 0);
  EXPECT_EQ(gLoc[2221 + 4].hidden, 0);
  EXPECT_EQ(gLoc[5221 + 9].hidden, 0);
  EXPECT_EQ(ActiveSide, 1) << "the clicked tank's side is viewed";
  const int formation = gUnit[tank].formation;
  EXPECT_EQ(CurrentFormation, formation);
  for (const char* name : {"opened.png", "next.png", "clicked.png"}) EXPECT_TRUE(fs::exists(out / name)) << name;
}

// Without any unit in play there is no current unit: the commands that act
// on one do nothing.
TEST_F(ReviewCheck, WithoutUnitsThereIsNoCurrentUnit) {
  std::string script = "move 300 240\nawait screen REVIEW\n" + Key("n") + Key("p") + Key("f") + Key("v");
  script += Key("Space") + Snapshot("empty.png") + "key q\n";
  ASSERT_NO_FATAL_FAILURE(Start(script));
  ReviewScreen();
  EXPECT_EQ(ActiveSide, 0);
  EXPECT_TRUE(fs::exists(out / "empty.png"));
}

}  // namespace
