// A whole battle of the computer against itself, from its set-up to its
// report: 20 turns, the U.S. Army against Russia in 1988 on a 160 x 200 map,
// each side buying for the points that give it about 200 units; screen
// updates off, so no pause waits. The counters give the side turns played
// and the units bought. One run: a battle is long.
#include <benchmark/benchmark.h>

#include <string>

#include "largest_battle.h"
#include "soak/battle_player.h"

namespace {

void WholeComputerBattle(benchmark::State& state) {
  std::string error;
  if (!StartBattleShell(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const BattleSpecRec spec = LargestBattleSpec();
  BattleOptionsRec options = LargestBattleOptions();
  options.turns = 20;
  options.points[0] = options.points[1] = static_cast<uint16_t>(state.range(0));
  BattleRunRec run;
  for (auto _ : state) run = PlayComputerBattle(spec, options);
  state.counters["side_turns"] = run.sideTurns;
  state.counters["turns"] = run.turns;
  state.counters["units_side0"] = run.units[0];
  state.counters["units_side1"] = run.units[1];
  state.counters["faults"] = static_cast<double>(run.faults.size());
  StopBattleShell();
}
BENCHMARK(WholeComputerBattle)->Arg(30000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
