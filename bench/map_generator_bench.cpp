// A whole generator run at the largest map size and at a common small one,
// for farmland, desert and jungle regions.
#include <benchmark/benchmark.h>

#include "flow/scenario.h"
#include "shell/random.h"
#include "terrain/generator_state.h"
#include "terrain/hex_map.h"
#include "terrain/map_generator.h"

namespace {

void GenerateRegion(benchmark::State& state) {
  const int region = static_cast<int>(state.range(0));
  gMaxX = static_cast<int32_t>(state.range(1));
  gMaxY = static_cast<int32_t>(state.range(2));
  gScenario.MapRegionCode = static_cast<uint16_t>(region);
  const int climate = RegionTerrainTable[region][kRegionClimate];
  gScenario.Season = climate == 0 ? 0 : 1;
  gScenario.Climate = static_cast<uint8_t>(climate == 1 ? 3 : climate == 0 ? 0 : 2);
  gScenario.Month = 6;
  gScenario.Year = 85;
  gScenario.Mission[0] = 3;
  gScenario.Mission[1] = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    SeedRandom(++seed);
    GenerateMapForRegion(0);
  }
}

// Regions: north German farmland, Middle East, jungle.
BENCHMARK(GenerateRegion)
    ->ArgsProduct({{0, 12, 96}, {160}, {200}})
    ->ArgsProduct({{0, 12, 96}, {60}, {40}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
