// The scaled terrain art of the map view's zoom levels: building one tile set
// of the starter art at every zoom level, by the builder alone (in memory) and
// through the game's own path (its file written and its progress shown as the
// game does), and the first map view at a zoom
// level of a folder without the scaled files (each one built as the view
// meets it) and of a folder with them (the normal case: only loaded). Every
// iteration starts with nothing of the terrain and unit art in memory and,
// for the folder without the art, with the scaled files gone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_game.h"
#include "platform/gfx.h"
#include "platform/scaled_shapes.h"
#include "shell/decoded_art.h"
#include "shell/map_drawing.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "core/rescache.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBattleUnits = 400;
constexpr int kScaledZooms[] = {0, 1, 2, 3, 5};

fs::path GraphicsFolder() { return BenchGameFolder() / "game data" / "graphics"; }

std::string TileSetFile(int set, int zoom) {
  char name[32];
  std::snprintf(name, sizeof name, "ter%2.2dz%d.shp", set, zoom);
  return name;
}

// Nothing of the map's art left in memory, as when a game starts.
void ForgetMapArt() {
  for (auto& zoom : TerrainShapes)
    for (void*& set : zoom)
      if (set) set = PoolFree(set);
  for (void*& file : IconShapes)
    if (file) file = PoolFree(file);
  ForgetDamagedTileSets();
}

// Takes the scaled tile set files out of the bench folder, or puts back
// those the starter folder holds.
void RemoveScaledArt() {
  for (int set = 0; set < kTileSets; ++set)
    for (int zoom : kScaledZooms) {
      std::error_code ec;
      fs::remove(GraphicsFolder() / TileSetFile(set, zoom), ec);
    }
}
void RestoreScaledArt() {
  RemoveScaledArt();
  const fs::path from = fs::path(VARN_STARTER_TEMPLATE) / "game data" / "graphics";
  for (int set = 0; set < kTileSets; ++set)
    for (int zoom : kScaledZooms) {
      std::error_code ec;
      if (fs::exists(from / TileSetFile(set, zoom), ec))
        fs::copy_file(from / TileSetFile(set, zoom), GraphicsFolder() / TileSetFile(set, zoom), ec);
    }
}

void ScaleTileSetEveryZoom(benchmark::State& state) {
  if (!StartBenchGame()) {
    state.SkipWithError("the game did not start");
    return;
  }
  const int set = static_cast<int>(state.range(0));
  const void* fullSize = LoadedTileSet(kZoomFullSize, set);
  if (!fullSize) {
    state.SkipWithError("no full-size tile set");
    return;
  }
  std::vector<uint8_t> table;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (int zoom : kScaledZooms) {
      BuildZoomTileSet(fullSize, zoom, &table);
      bytes += table.size();
      benchmark::DoNotOptimize(table.data());
    }
  }
  state.counters["frames"] = ShapeFrameCount(fullSize);
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BuildTileSetEveryZoom(benchmark::State& state) {
  if (!StartBenchGame()) {
    state.SkipWithError("the game did not start");
    return;
  }
  const int set = static_cast<int>(state.range(0));
  ResetBattleTables();
  for (auto _ : state) {
    state.PauseTiming();
    for (int zoom : kScaledZooms) {
      std::error_code ec;
      fs::remove(GraphicsFolder() / TileSetFile(set, zoom), ec);
      if (TerrainShapes[zoom][set]) TerrainShapes[zoom][set] = PoolFree(TerrainShapes[zoom][set]);
    }
    state.ResumeTiming();
    for (int zoom : kScaledZooms) {
      SetZoom(zoom);
      if (!BuildZoomShapes(set)) state.SkipWithError("the tile set was not built");
    }
  }
  state.counters["frames"] = ShapeFrameCount(LoadedTileSet(4, set));
  RestoreScaledArt();
  SetZoom(kZoomFullSize);
}

// The battle's view at the zoom level centred on the map, as the first
// START TURN or zoom shows it.
void DrawFirstView(int zoom) {
  SetZoom(zoom);
  ViewCellsFromPane(kPaneMapView);
  CentreView(static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2), false, 0);
  DrawMapView(false, 0);
}

bool SetUpBattle() {
  if (!StartBenchGame()) return false;
  MakeBenchBattle(kBattleUnits);
  UsePresenter(ScreenPresenter());
  ShowUnitLabels = 1;
  ShowMapText = 1;
  return true;
}

void FirstViewWithoutZoomArt(benchmark::State& state) {
  if (!SetUpBattle()) {
    state.SkipWithError("the game did not start");
    return;
  }
  const int zoom = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    RemoveScaledArt();
    ForgetMapArt();
    state.ResumeTiming();
    DrawFirstView(zoom);
    benchmark::DoNotOptimize(BackBuffer->pixels);
  }
  RestoreScaledArt();
}

void FirstViewWithZoomArt(benchmark::State& state) {
  if (!SetUpBattle()) {
    state.SkipWithError("the game did not start");
    return;
  }
  const int zoom = static_cast<int>(state.range(0));
  // Whatever the view needs and the folder lacks is made once beforehand.
  ForgetMapArt();
  DrawFirstView(zoom);
  for (auto _ : state) {
    state.PauseTiming();
    ForgetMapArt();
    state.ResumeTiming();
    DrawFirstView(zoom);
    benchmark::DoNotOptimize(BackBuffer->pixels);
  }
  RestoreScaledArt();
}

}  // namespace

BENCHMARK(ScaleTileSetEveryZoom)->Arg(0)->Arg(57)->Arg(74)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildTileSetEveryZoom)->Arg(0)->Arg(57)->Arg(74)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstViewWithoutZoomArt)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstViewWithZoomArt)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
