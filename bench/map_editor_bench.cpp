// The map editor's whole-map copies on a full 160 by 200 map: a push into the
// undo ring (run before every change the user makes; goal: under 2 ms), an
// undo step back, and a paste of the whole map from the paste buffer. The
// push benchmark also reports the ring's bytes and how much the resident
// size grew over the first 13 pushes (every slot written once, then the
// oldest again).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "game/game_tables.h"
#include "mapeditor/selection.h"
#include "mapeditor/tables.h"
#include "mapeditor/undo_ring.h"
#include "shell/menus.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

void FullMap() {
  ResetGameTables();
  ResetMapEditorTables();
  UsePresenter(QuietPresenter());  // the notices' waits return at once
  for (LocRec& place : gLoc) place.column = place.row = -1;
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  GroundCover = 1;
  ClearMap();
}

// The process's resident size in bytes (VmRSS of /proc/self/status).
double ResidentBytes() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmRSS: %lf kB", &kb) == 1) break;
  std::fclose(f);
  return kb * 1024;
}

// Measured once, on the first run: the benchmark runs its function several
// times, and later runs find the ring resident already.
double RingGrowth() {
  static const double grown = [] {
    const double before = ResidentBytes();
    for (int i = 0; i < 13; ++i) PushUndoCopy();
    return ResidentBytes() - before;
  }();
  return grown;
}

void BM_PushUndoCopy(benchmark::State& state) {
  FullMap();
  const double grown = RingGrowth();
  for (auto _ : state) {
    PushUndoCopy();
    benchmark::ClobberMemory();
  }
  state.counters["ring_bytes"] = static_cast<double>(sizeof UndoCopies);
  state.counters["rss_growth_13_pushes"] = grown;
}
BENCHMARK(BM_PushUndoCopy)->Unit(benchmark::kMillisecond);

void BM_UndoMapEdit(benchmark::State& state) {
  FullMap();
  for (int i = 0; i < kUndoSlots; ++i) {
    gTerrain[5][5] = static_cast<TileCode>(i);
    PushUndoCopy();
  }
  for (auto _ : state) {
    UndoMapEdit();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UndoMapEdit)->Unit(benchmark::kMillisecond);

void BM_PasteWholeMap(benchmark::State& state) {
  FullMap();
  // Objects stand all over the map, as on a map with war damage.
  for (int r = 1201; r < kLocRows; r += 3) {
    gLoc[r].column = static_cast<int16_t>(r % kMapColumns);
    gLoc[r].row = static_cast<int16_t>((r / kMapColumns) % kMapRows);
  }
  SelectionZone.selecting = 1;
  SelectWholeMap();
  CopySelectionToBuffer(0);
  for (auto _ : state) {
    PasteBufferAtCursor(0, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PasteWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
