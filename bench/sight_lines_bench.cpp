// Sight lines across a full-size map: one pass of TraceSightLine over 1000
// random hex pairs of a 160 x 200 map of rolling ground, cover and smoke.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/sight_lines.h"
#include "core/hex_map.h"

namespace {

struct Pair {
  int16_t c1, r1, c2, r2, eye1, eye2;
};

void FillMap(std::mt19937& rng) {
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  std::memset(gBlock, 0, sizeof gBlock);
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      HexRec& h = gBlock[c][r];
      // Gentle hills with scattered woods and smoke.
      h.height = static_cast<int16_t>(((c / 8 + r / 10) % 6) * 10 + rng() % 5);
      const bool wood = rng() % 4 == 0;
      h.obstacleHeight = static_cast<int16_t>(wood ? 20 + rng() % 10 : rng() % 3);
      h.density = static_cast<int16_t>(wood ? 6 + rng() % 10 : 1);
      h.smokeLevel = static_cast<uint8_t>(rng() % 50 == 0 ? rng() % 103 : 0);
    }
}

std::vector<Pair> RandomPairs(std::mt19937& rng, int count) {
  std::vector<Pair> pairs;
  for (int i = 0; i < count; ++i) {
    Pair p;
    p.c1 = static_cast<int16_t>(1 + rng() % (kMapColumns - 2));
    p.r1 = static_cast<int16_t>(1 + rng() % (kMapRows - 2));
    p.c2 = static_cast<int16_t>(1 + rng() % (kMapColumns - 2));
    p.r2 = static_cast<int16_t>(1 + rng() % (kMapRows - 2));
    p.eye1 = static_cast<int16_t>(gBlock[p.c1][p.r1].height + 15);
    p.eye2 = static_cast<int16_t>(gBlock[p.c2][p.r2].height + 15);
    pairs.push_back(p);
  }
  return pairs;
}

void TraceSightLinePass(benchmark::State& state) {
  std::mt19937 rng(160200);
  FillMap(rng);
  const std::vector<Pair> pairs = RandomPairs(rng, 1000);
  const int16_t budget = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    int sum = 0;
    for (const Pair& p : pairs)
      sum += TraceSightLine(p.c1, p.r1, p.c2, p.r2, p.eye1, p.eye2, budget, 0);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pairs.size()));
}

}  // namespace

// A small budget stops most lines early; with a huge one only the ground does.
BENCHMARK(TraceSightLinePass)->Arg(60)->Arg(30000);
