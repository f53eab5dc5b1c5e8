// A whole generator run for farmland, desert and jungle regions at four map
// sizes, each from one fixed seed, so that every iteration makes the same map
// and the cost per hex can be read across the sizes.
#include <benchmark/benchmark.h>

#include "bench_game.h"

namespace {

constexpr uint64_t kSeed = 1;

void GenerateRegion(benchmark::State& state) {
  const int region = static_cast<int>(state.range(0));
  const int columns = static_cast<int>(state.range(1)), rows = static_cast<int>(state.range(2));
  // The generator takes its work grid from the game's memory pool.
  if (!StartBenchGame()) {
    state.SkipWithError("the game did not start");
    return;
  }
  ResetBattleTables();
  for (auto _ : state) GenerateRegionMap(region, columns, rows, kSeed);
  state.SetItemsProcessed(state.iterations() * columns * rows);
  state.counters["hexes"] = columns * rows;
}

// Regions: north German farmland, Middle East, jungle.
BENCHMARK(GenerateRegion)
    ->ArgsProduct({{0, 12, 96}, {160}, {200}})
    ->ArgsProduct({{0, 12, 96}, {120}, {100}})
    ->ArgsProduct({{0, 12, 96}, {80}, {60}})
    ->ArgsProduct({{0, 12, 96}, {60}, {40}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
