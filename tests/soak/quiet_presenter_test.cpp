// A computer battle played through the quiet presenter, as the soak plays
// it: from its first computer turn to its last no frame reaches the window
// and no pause waits, yet the battle is fought as on the screen, its shots
// asked for and its messages printed (the turn recorder keeps them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/presenter.h"
#include "platform/window.h"
#include "shell/screen_trace.h"
#include "soak/battle_player.h"
#include "soak_fixture.h"

namespace {

using QuietPresenterBattle = SoakFixture;

struct SeenRec {
  int64_t firstFrames = -1, lastFrames = -1;
  int turns = 0, texts = 0, shots = 0, waited = 0, shown = 0;
};
SeenRec gSeen;

void NoteLine(const char* line) {
  // The report screens at the end are passed with the screen presenter.
  if (ScreenUpdatesOn || gSeen.turns == 0) return;
  const std::string l = line;
  gSeen.texts += l.rfind("text ", 0) == 0 ? 1 : 0;
  gSeen.shots += l.rfind("shot ", 0) == 0 ? 1 : 0;
  const bool pause = l.rfind("wait ", 0) == 0 || l.rfind("input ", 0) == 0;
  if (pause && l.find("skipped") == std::string::npos) ++gSeen.waited;
}

void AtComputerTurn(int) {
  if (ScreenUpdatesOn) ++gSeen.shown;
  const auto frames = static_cast<int64_t>(FramesPresented());
  if (gSeen.firstFrames < 0) gSeen.firstFrames = frames;
  gSeen.lastFrames = frames;
  ++gSeen.turns;
}

TEST_F(QuietPresenterBattle, ShowsNothingAndWaitsForNothingYetFights) {
  BattleSpecRec spec = BattleSpecOfSeed(11);
  spec.columns = 40;
  spec.rows = 30;
  BattleOptionsRec options;
  options.points[0] = options.points[1] = 2500;
  options.turns = 4;
  options.roundTrips = false;
  options.damagedLoads = false;
  options.beforeComputerTurn = AtComputerTurn;
  gSeen = SeenRec{};
  ScreenTraceHook = NoteLine;
  const BattleRunRec run = PlayComputerBattle(spec, options);
  ScreenTraceHook = nullptr;
  EXPECT_TRUE(run.ended) << BattleLine(run);
  EXPECT_EQ(ScreenUpdatesOn, 1) << "the screen presenter is back after the battle";
  ASSERT_GT(gSeen.turns, 2);
  EXPECT_EQ(gSeen.shown, 0) << "every computer turn began with the quiet presenter";
  EXPECT_EQ(gSeen.lastFrames, gSeen.firstFrames) << "no frame of the battle was shown";
  EXPECT_GT(static_cast<int64_t>(FramesPresented()), gSeen.lastFrames) << "the report screens, passed shown, were";
  EXPECT_EQ(gSeen.waited, 0) << "no pause waited";
  EXPECT_GT(gSeen.shots, 0) << "the battle was fought";
  EXPECT_GT(gSeen.texts, 0) << "its messages were printed unseen";
}

}  // namespace
