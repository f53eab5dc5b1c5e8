// The path search across a full-size map of mixed ground: fields, woods,
// rough ground, swamp, a few streams and lakes, for a foot unit. Routes of
// about 20 and 80 hexes, corner to corner, and one to a target that no
// route reaches (the search then exhausts what it may explore). The result
// of each search is reported as a counter. Each run asks for the target and
// the hex next to it by turns, so that every run searches; the same search
// asked again, which a unit answers from its last one while the prices of
// the hexes it went over hold, is timed beside them. The computer side runs
// many of these a turn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "movement/path_search.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

void FillMap(std::mt19937& rng) {
  ResetGameTables();
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  ClearMap();
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      HexRec& h = gBlock[c][r];
      h.height = static_cast<int16_t>(((c / 8 + r / 10) % 6) * 10 + rng() % 5);
      const unsigned k = rng() % 20;
      if (k < 4) h.flags |= kHexField;
      else if (k < 7) h.flags |= kHexTrees;
      else if (k == 7) h.flags |= kHexRough;
      else if (k == 8) h.flags |= kHexSwamp;
    }
  // Streams north to south every 40 columns, meandering, and a few lakes of
  // deep water.
  for (int s = 20; s < kMapColumns; s += 40) {
    int c = s;
    for (int r = 1; r < kMapRows - 1; ++r) {
      c += static_cast<int>(rng() % 3) - 1;
      gBlock[c][r].flags |= kHexStream;
    }
  }
  for (int lake = 0; lake < 12; ++lake) {
    const int cx = 10 + static_cast<int>(rng() % (kMapColumns - 20)), cy = 10 + static_cast<int>(rng() % (kMapRows - 20));
    for (int c = cx - 3; c <= cx + 3; ++c)
      for (int r = cy - 3; r <= cy + 3; ++r) {
        gBlock[c][r].flags |= kHexWater;
        gBlock[c][r].height = -10;
      }
  }
}

int FootUnit(int16_t column, int16_t row) {
  UnitRec& u = gUnit[0];
  u = UnitRec{};
  u.inPlay = 1;
  u.unitClass = 68;
  u.speed = 6;
  u.carrier = u.nextPassenger = -1;
  gLoc[0] = LocRec{};
  gLoc[0].picture2 = -1;
  SetObjectHex(0, column, row);
  gUnitRowCount = 1;
  return 0;
}

// A target no route reaches: a dry island inside a ring of deep water two
// hexes wide.
void Island(int16_t column, int16_t row) {
  for (int c = column - 2; c <= column + 2; ++c)
    for (int r = row - 2; r <= row + 2; ++r) {
      if (c == column && r == row) continue;
      gBlock[c][r].flags = kHexWater;
      gBlock[c][r].height = -10;
    }
  gBlock[column][row].flags = 0;
}

void FindPathOnMixedGround(benchmark::State& state, int16_t sc, int16_t sr, int16_t tc, int16_t tr, bool island,
                           bool again = false) {
  std::mt19937 rng(160200);
  FillMap(rng);
  if (island) Island(tc, tr);
  // Neither end stands in water.
  gBlock[sc][sr].flags &= ~static_cast<uint32_t>(kHexWater);
  gBlock[sc][sr].height = 0;
  if (!island) {
    gBlock[tc][tr].flags &= ~static_cast<uint32_t>(kHexWater);
    gBlock[tc][tr].height = 0;
  }
  const int unit = FootUnit(sc, sr);
  int16_t result = 0;
  int16_t turn = 0;
  for (auto _ : state) {
    // The hex beside the target is one row nearer the middle of the map.
    const int16_t row = static_cast<int16_t>(tr + (again ? 0 : turn * (tr > kMapRows / 2 ? -1 : 1)));
    result = FindPath(unit, 32000, sc, sr, tc, row);
    benchmark::DoNotOptimize(result);
    turn ^= 1;
  }
  state.counters["result"] = result;
}

}  // namespace

BENCHMARK_CAPTURE(FindPathOnMixedGround, Route20Hexes, 70, 100, 90, 100, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPathOnMixedGround, Route20HexesAskedAgain, 70, 100, 90, 100, false, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPathOnMixedGround, Route80Hexes, 40, 100, 120, 100, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPathOnMixedGround, CornerToCorner, 1, 1, 158, 198, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPathOnMixedGround, UnreachableTarget, 5, 100, 80, 100, true)->Unit(benchmark::kMicrosecond);
