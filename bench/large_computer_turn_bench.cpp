// One computer side turn of the largest battle (largest_battle.h) with
// about 500 units: the computer buys 30000 points a side and deploys both
// sides, as in the whole battle's benchmark. The battle is played by the
// computer, unseen, up to the side turn the arguments name (turn, side) and
// saved as that side turn begins; each run loads the save and plays that
// one side turn. Turn 8 is the first of the long turns of this battle, the
// fronts having met. Screen updates are off, so the turn's pauses return at
// once. The counters give the units in play and how many of the side the
// last run moved.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/computer_side.h"
#include "movement/path_search.h"
#include "bench_game.h"
#include "largest_battle.h"
#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "saves/save_container.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/tables.h"
#include "soak/battle_player.h"

namespace {

constexpr int kTurnSlot = 239;  // a saved-game slot the soak's battles leave alone

struct TurnPoint {
  int turn = 0, side = 0;
  bool saved = false;
  std::string error;
};
TurnPoint gPoint;

void SaveAtTurnPoint(int side) {
  if (gPoint.saved || gScenario.CurrentTurn != gPoint.turn || side != gPoint.side) return;
  gPoint.saved = WriteSaveFile(kSaveKindGame, kTurnSlot, 0, &SavedGameBlockList);
  if (!gPoint.saved) gPoint.error = "the turn's save failed: " + SaveFileError();
}

void LargeComputerSideTurn(benchmark::State& state) {
  BenchHeadlessDrivers();
  std::string error;
  if (!StartBattleShell(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  gPoint = TurnPoint{};
  gPoint.turn = static_cast<int>(state.range(0));
  gPoint.side = static_cast<int>(state.range(1));
  const BattleSpecRec spec = LargestBattleSpec();
  BattleOptionsRec options = LargestBattleOptions();
  // The battle ends with the turn the save is taken in.
  options.turns = gPoint.turn;
  options.points[0] = options.points[1] = 30000;
  options.beforeComputerTurn = SaveAtTurnPoint;
  PlayComputerBattle(spec, options);
  if (!gPoint.saved) {
    StopBattleShell();
    state.SkipWithError(gPoint.error.empty() ? "the battle never reached the side turn" : gPoint.error.c_str());
    return;
  }
  UsePresenter(QuietPresenter());
  std::vector<int16_t> columns(kUnitRows), rows(kUnitRows);
  for (auto _ : state) {
    state.PauseTiming();
    if (!ReadSaveFile(kSaveKindGame, kTurnSlot, 0, &SavedGameBlockList)) {
      state.SkipWithError(("the turn's save does not load: " + SaveFileError()).c_str());
      break;
    }
    ForgetRememberedSearches();
    SeedRandom(88);
    for (int u = 0; u < kUnitRows; ++u) {
      columns[u] = gLoc[u].column;
      rows[u] = gLoc[u].row;
    }
    state.ResumeTiming();
    ComputerSideTurn(gPoint.side);
  }
  UsePresenter(ScreenPresenter());
  int inPlay = 0, moved = 0;
  for (int u = 0; u < kUnitRows; ++u) {
    if (!gUnit[u].inPlay) continue;
    ++inPlay;
    moved += gUnit[u].side == gPoint.side && (gLoc[u].column != columns[u] || gLoc[u].row != rows[u]);
  }
  state.counters["units"] = inPlay;
  state.counters["moved"] = moved;
  // What one such turn should take at most, beside what it took.
  state.counters["goal_ms"] = 500;
  StopBattleShell();
}
BENCHMARK(LargeComputerSideTurn)->Args({8, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
