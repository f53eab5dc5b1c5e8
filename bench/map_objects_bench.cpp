// Putting every unit's tag beside it, the pass that runs on every load and
// every unload, with 250, 500 and 1,000 units spread over a full 160 by 200
// map (some hexes hold a stack of two or three).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

void SpreadUnits(int units) {
  ResetGameTables();
  std::memset(gLoc, 255, sizeof gLoc);  // every place off the map, as a battle starts
  FileAllUnitPlaces();
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  uint32_t seed = 2024;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  gUnitRowCount = static_cast<int16_t>(units);
  int column = 0, row = 0;
  for (int u = 0; u < units; ++u) {
    UnitRec& unit = gUnit[u];
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(u % 2);
    unit.carrier = -1;
    unit.unitClass = 1;
    unit.tagNation = gScenario.Nation[unit.side];
    gLoc[u].ownerSide = unit.side;
    gLoc[u].hidden = 0;
    // One unit in four joins the hex of the one before it.
    if (u == 0 || next(4) != 0) {
      column = 1 + next(kMapColumns - 2);
      row = 1 + next(kMapRows - 2);
    }
    SetObjectHex(u, column, row);
  }
}

void RefreshEveryTag(benchmark::State& state) {
  SpreadUnits(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RefreshIdTags();
    benchmark::DoNotOptimize(gLoc);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(RefreshEveryTag)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
