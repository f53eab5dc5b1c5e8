// The battlefield of the benchmarks that time the turn's rules: every table
// in play back to its start, then region 0's farmland over the whole 160 x
// 200 map in June 1985, visibility 20, side 1 from the right edge, generated
// from one seed for the given missions (the generator reads them).
#pragma once

#include <cstdint>

#include "core/scenario_record.h"
#include "core/game_records.h"
#include "core/random.h"
#include "core/hex_map.h"
#include "game/game_tables.h"
#include "terrain/map_generator.h"

inline void GenerateFarmlandBattle(uint8_t mission0, uint8_t mission1) {
  ResetGameTables();
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  gScenario.MapRegionCode = 0;
  gScenario.Season = 1;
  gScenario.Climate = 2;
  gScenario.Month = 6;
  gScenario.Year = 85;
  gScenario.Mission[0] = mission0;
  gScenario.Mission[1] = mission1;
  gScenario.Visibility = 20;
  gScenario.HomeEdge[1] = 1;
  SeedRandom(77);
  GenerateMapForRegion(0);
}
