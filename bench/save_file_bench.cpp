// Saving and loading a battle as a player has one: a generated 160 by 200
// map, 400 real units spread over it with their tags, what they have seen of
// each other, a recorded turn, and the many tables a battle leaves mostly
// empty; a load refreshes the tags of every unit. Beside them, as the limit,
// a plain write, flush to disk and read of the same number of bytes in the
// same folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "../tests/support/save_state.h"
#include "bench_game.h"
#include "combat/tables.h"
#include "platform/gamepath.h"
#include "saves/recorder.h"
#include "saves/save_container.h"

namespace {

constexpr int kBattleUnits = 400;

void MakeSavedBattle() {
  if (!StartBenchGame()) return;
  MakeBenchBattle(kBattleUnits);
  std::filesystem::create_directories(BenchGameFolder() / "saved games");
  // Each unit has seen a few of the enemy.
  for (int u = 0; u < kBattleUnits; ++u)
    for (int k = 1; k <= 15; ++k) gLosList[u][(u + 2 * k + 1) % kBattleUnits] = 1;
  for (int s = 0; s < kRecorderStreams; ++s) FreeRecorderStream(s);
  if (OpenRecorderStream(kRecorderStreamSize, 0, true)) {
    for (int i = 0; i < 60; ++i) RecordEvent(kEventUnit, (i * 37) % kBattleUnits);
    for (int i = 0; i < 60; ++i) RecordEvent(kEventPlace, (i * 37) % kBattleUnits);
    RecordEvent(kEventWait, 500);
  }
}

size_t BattleBytes() { return SaveStateBytes(&SavedGameBlockList).size(); }

void SaveBattle(benchmark::State& state) {
  MakeSavedBattle();
  for (auto _ : state)
    if (!WriteSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList)) state.SkipWithError("save failed");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(BattleBytes()));
}
BENCHMARK(SaveBattle)->Unit(benchmark::kMillisecond);

void LoadBattle(benchmark::State& state) {
  MakeSavedBattle();
  WriteSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList);
  for (auto _ : state)
    if (!ReadSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList)) state.SkipWithError("load failed");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(BattleBytes()));
}
BENCHMARK(LoadBattle)->Unit(benchmark::kMillisecond);

// The same bytes written and read raw, in one go: the limit of what saving
// and loading could cost together.
void RawWriteAndReadSameBytes(benchmark::State& state) {
  MakeSavedBattle();
  const std::vector<uint8_t> bytes = SaveStateBytes(&SavedGameBlockList);
  std::vector<uint8_t> back(bytes.size());
  for (auto _ : state) {
    if (!ReplaceGameFile("saved games/raw.dat", bytes.data(), bytes.size())) state.SkipWithError("write failed");
    FILE* f = OpenGameFile("saved games/raw.dat", "rb");
    if (!f || std::fread(back.data(), 1, back.size(), f) != back.size()) state.SkipWithError("read failed");
    if (f) std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()) * 2);
}
BENCHMARK(RawWriteAndReadSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
