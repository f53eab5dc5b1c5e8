// Drawing the whole map view of a generated 160 by 200 map with the starter
// art, 400 units spread over it with their tags, in the full map pane of the
// 1280 by 1024 layout, at every zoom level (0 the farthest, 5 the closest),
// redrawn as it stands (as after a move or a shot) and redrawn after
// scrolling, beside a plain copy of the pane's bytes as the limit of what any
// redraw could cost.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_game.h"
#include "platform/gfx.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/screen.h"

namespace {

constexpr int kBattleUnits = 400;

bool SetUpMapView(int zoom) {
  if (!StartBenchGame()) return false;
  MakeBenchBattle(kBattleUnits);
  // Whatever ran before, the view is drawn as a player sees it.
  UsePresenter(ScreenPresenter());
  ShowUnitLabels = 1;
  ShowMapText = 1;
  SetZoom(zoom);
  ViewCellsFromPane(kPaneMapView);
  CentreView(static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2), false, 0);
  // The first drawing at a zoom loads its tile sets.
  DrawMapView(false, 0);
  return true;
}

void DrawWholeView(benchmark::State& state) {
  if (!SetUpMapView(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (auto _ : state) {
    DrawMapView(false, 0);
    benchmark::DoNotOptimize(BackBuffer->pixels);
  }
  state.counters["cells"] = static_cast<double>((MapViewState.width + 3) * (MapViewState.height + 3));
}

// The same with the view moved by a hex before every redraw, as scrolling
// does: nothing of the last redraw's layers can be kept then.
void DrawScrolledView(benchmark::State& state) {
  if (!SetUpMapView(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the game did not start");
    return;
  }
  int step = 1;
  for (auto _ : state) {
    MapViewState.originCol = static_cast<int16_t>(MapViewState.originCol + step);
    step = -step;
    DrawMapView(false, 0);
    benchmark::DoNotOptimize(BackBuffer->pixels);
  }
}

void CopyMapPane(benchmark::State& state) {
  if (!SetUpMapView(kZoomFullSize)) {
    state.SkipWithError("the game did not start");
    return;
  }
  const PaneSlotRec& pane = PaneTable[kPaneMapView];
  const int w = pane.x1 - pane.x0, h = pane.y1 - pane.y0;
  std::vector<uint8_t> to(static_cast<size_t>(w) * h);
  for (auto _ : state) {
    for (int y = 0; y < h; ++y)
      std::memcpy(to.data() + static_cast<size_t>(y) * w,
                  BackBuffer->pixels + static_cast<size_t>(pane.y0 + y) * BackBuffer->width + pane.x0,
                  static_cast<size_t>(w));
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * w * h);
  state.counters["pixels"] = static_cast<double>(w) * h;
}

}  // namespace

BENCHMARK(DrawWholeView)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawScrolledView)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyMapPane)->Unit(benchmark::kMicrosecond);
