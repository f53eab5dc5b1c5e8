// The soak leaves its report screens with an Esc typed when the screen waits
// for input. On a busy machine a pause wakes late; then no second Esc may be
// left behind for the battle that follows, where the first side turn would
// take it for "give me the turn menu" and wait there for ever.
#include <gtest/gtest.h>

#include <string>

#include "platform/window.h"
#include "shell/tables.h"
#include "soak/battle_player.h"
#include "soak_fixture.h"

namespace {

// Every pause of a screen pass wakes 25 ms late (longer than the 20 ms a
// person's key repeat or a timer would need to come in between), on the
// virtual clock, so that the lateness costs no real time.
struct LatePauses {
  LatePauses() {
    UseVirtualClock(true);
    SetPauseLateness(25);
  }
  ~LatePauses() {
    SetPauseLateness(0);
    UseVirtualClock(false);
  }
};

int gPasses = 0;

// A screen as the outcome text pages are: a pass services the messages,
// pauses, and when it finds Esc takes it and redraws, which services the
// messages once more before the screen returns.
void EscapeTakingScreen() {
  for (gPasses = 1; gPasses < 1000; ++gPasses) {
    ServiceMessages();
    SleepMs(5);
    if (InputState.lastKey == kKeyEsc) {
      InputState.lastKey = 0;
      ServiceMessages();
      return;
    }
  }
}

using ReportAnswers = SoakFixture;

TEST_F(ReportAnswers, ALatePassLeavesNoKeyBehind) {
  const LatePauses late;
  for (int screen = 0; screen < 3; ++screen) {
    PassWithEscape(EscapeTakingScreen);
    EXPECT_LT(gPasses, 1000) << "the screen was answered";
    // What follows the screens sees no key, also after more passes.
    for (int pass = 0; pass < 5; ++pass) {
      ServiceMessages();
      SleepMs(5);
    }
    EXPECT_EQ(InputState.lastKey, 0) << "screen " << screen;
  }
}

// Two seeds in one process with every pause late play as they do alone: the
// report screens of the first leave nothing for the second.
TEST_F(ReportAnswers, LatePausesChangeNoBattle) {
  auto small = [](uint64_t seed) {
    BattleSpecRec s = BattleSpecOfSeed(seed);
    s.columns = 40;
    s.rows = 30;
    return s;
  };
  BattleOptionsRec options;
  options.points[0] = options.points[1] = 2500;
  options.damagedLoads = false;
  const BattleRunRec alone = PlayComputerBattle(small(4), options);
  std::string lateFirst, lateSecond;
  {
    const LatePauses late;
    lateFirst = BattleLine(PlayComputerBattle(small(3), options));
    lateSecond = BattleLine(PlayComputerBattle(small(4), options));
  }
  ASSERT_TRUE(alone.ended) << BattleLine(alone);
  auto withoutSeconds = [](const std::string& line) { return line.substr(0, line.rfind(';')); };
  EXPECT_EQ(withoutSeconds(lateSecond), withoutSeconds(BattleLine(alone))) << "after " << lateFirst;
}

}  // namespace
