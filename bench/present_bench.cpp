// Presenting a frame: the 8-bit surface seen through the palette as 32-bit
// pixels, beside a plain copy of the same 32-bit frame as the limit.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gfx.h"
#include "platform/window.h"

namespace {

void Convert(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface* s = CreateSurface(w, h);
  for (int i = 0; i < w * h; ++i) s->pixels[i] = static_cast<uint8_t>(i * 7);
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
BENCHMARK(CopyRgba)->Args({640, 480})->Args({1280, 1024});
