// A generated map of a region at a size from a seed, in the region's season
// (the desert season in a desert climate, else summer) and climate, as the
// location choice sets them, with side 0 defending: for the checks and
// benchmarks that draw, save or time a whole generated map.
#pragma once

#include <cstdint>

#include "core/scenario_record.h"
#include "core/random.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

inline void GenerateRegionMap(int region, int columns, int rows, uint64_t seed) {
  gMaxX = columns;
  gMaxY = rows;
  gScenario.MapRegionCode = static_cast<uint16_t>(region);
  const int climate = RegionTerrainTable[region][kRegionClimate];
  gScenario.Season = climate == 0 ? 0 : 1;
  gScenario.Climate = static_cast<uint8_t>(climate == 1 ? 3 : climate == 0 ? 0 : 2);
  gScenario.Month = 6;
  gScenario.Year = 85;
  gScenario.Mission[0] = 3;
  gScenario.Mission[1] = 0;
  SeedRandom(seed);
  GenerateMapForRegion(0);
}
