// Presenting a frame: the 8-bit surface seen through the palette as 32-bit
// pixels, alone and as the whole path to the screen (the frame kept for
// palette changes, the texture locked, converted and copied, the screen
// presented), both beside a plain copy of the same 32-bit frame as the limit.
// The window is SDL's headless one.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_game.h"
#include "platform/gfx.h"
#include "platform/window.h"

namespace {

// A frame of every colour in a pattern that does not repeat along a row.
Surface* PatternedFrame(int w, int h) {
  Surface* s = CreateSurface(w, h);
  for (int i = 0; i < w * h; ++i) s->pixels[i] = static_cast<uint8_t>(i * 7 + i / 641);
  return s;
}

void Convert(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface* s = PatternedFrame(w, h);
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (auto _ : state) {
    ConvertToRgba(s, palette, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
  FreeSurface(s);
}

void PresentFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  if (!BenchWindow() || !SetDisplayMode(w, h, 8, 1, 1)) {
    state.SkipWithError("no headless window");
    return;
  }
  Surface* s = PatternedFrame(w, h);
  for (auto _ : state) {
    BeginSurfaceAccess(s, 1);
    EndSurfaceAccess(s, 1);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
  FreeSurface(s);
}

void CopyRgba(benchmark::State& state) {
  size_t n = static_cast<size_t>(state.range(0)) * state.range(1);
  std::vector<uint32_t> from(n, 0x12345678u), to(n);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), n * 4);
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n) * 4);
}

}  // namespace

BENCHMARK(Convert)->Args({640, 480})->Args({1280, 1024});
BENCHMARK(PresentFrame)->Args({640, 480})->Args({1280, 1024});
BENCHMARK(CopyRgba)->Args({640, 480})->Args({1280, 1024});
