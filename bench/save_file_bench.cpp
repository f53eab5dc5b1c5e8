// Saving and loading a full battle state (every block of a saved game with
// a turn recording) beside a plain write and read of the same number of
// bytes to the same folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "../tests/support/save_state.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "shell/pool.h"
#include "shell/startup_loading.h"

namespace {

std::filesystem::path BenchFolder() {
  static const std::filesystem::path root = [] {
    auto p = std::filesystem::temp_directory_path() / "varn-bench-saves";
    std::filesystem::create_directories(p / "saved games");
    SetGameFolderRoot(p.string());
    PoolInit(40000000);
    RecorderEnabled = 1;
    FillSaveState(3);
    return p;
  }();
  return root;
}

void BM_SaveFullBattle(benchmark::State& state) {
  BenchFolder();
  for (auto _ : state)
    if (!WriteSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList)) state.SkipWithError("save failed");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(SaveStateBytes(&SavedGameBlockList).size()));
}
BENCHMARK(BM_SaveFullBattle)->Unit(benchmark::kMillisecond);

void BM_LoadFullBattle(benchmark::State& state) {
  BenchFolder();
  WriteSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList);
  for (auto _ : state)
    if (!ReadSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList)) state.SkipWithError("load failed");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(SaveStateBytes(&SavedGameBlockList).size()));
}
BENCHMARK(BM_LoadFullBattle)->Unit(benchmark::kMillisecond);

// The same bytes written and read raw, in one go.
void BM_RawWriteAndReadSameBytes(benchmark::State& state) {
  BenchFolder();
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
BENCHMARK(BM_RawWriteAndReadSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
