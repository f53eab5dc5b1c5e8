// Presenting a frame: the 8-bit surface seen through the palette as 32-bit
// pixels, alone and as the whole path to the screen (the frame compared with
// the one kept and kept for palette changes, the texture locked, converted
// and copied, the screen presented), both beside a plain copy of the same
// 32-bit frame as the limit: conversion at most 2 copies, the whole path at
// most 4. Each frame handed over differs from the last in its last pixel, so
// that it is compared to the end and shown (the window shows a frame the
// same as the last one only once). The window is SDL's headless one.
//
// Besides the patterned frame, a frame of the game itself: the map view of a
// battle as the orders map draws it, at 1280 by 1024.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_game.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "shell/map_drawing.h"
#include "shell/menus.h"

namespace {

// A frame of every colour in a pattern that does not repeat along a row.
Surface* PatternedFrame(int w, int h) {
  Surface* s = CreateSurface(w, h);
  for (int i = 0; i < w * h; ++i) s->pixels[i] = static_cast<uint8_t>(i * 7 + i / 641);
  return s;
}

// The back buffer after the map view of a battle is drawn into it.
const Surface* GameFrame() {
  static const bool drawn = [] {
    if (!StartBenchGame()) return false;
    MakeBenchBattle(200);
    UsePresenter(ScreenPresenter());
    CentreView(kMapColumns / 2, kMapRows / 2, false, 0);
    DrawMapView(false, 0);
    return true;
  }();
  return drawn ? BackBuffer : nullptr;
}

void ConvertFrame(benchmark::State& state, const Surface* s) {
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i);
  std::vector<uint32_t> out(static_cast<size_t>(s->width) * s->height);
  for (auto _ : state) {
    ConvertToRgba(s, palette, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * s->width * s->height * 4);
}

void PresentFrames(benchmark::State& state, Surface* s) {
  if (!BenchWindow() || !SetDisplayMode(s->width, s->height, 8, 1, 1)) {
    state.SkipWithError("no headless window");
    return;
  }
  const uint64_t shownBefore = FramesPresented();
  // Counted on from run to run of the benchmark, so that no frame is the
  // one a run before left in the window.
  static uint8_t change = 0;
  uint8_t& last = s->pixels[static_cast<size_t>(s->width) * s->height - 1];
  for (auto _ : state) {
    last = ++change;
    BeginSurfaceAccess(s, 1);
    EndSurfaceAccess(s, 1);
    PresentKeptFrame();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * s->width * s->height * 4);
  if (FramesPresented() - shownBefore != static_cast<uint64_t>(state.iterations()))
    state.SkipWithError("not every frame was shown");
}

void Convert(benchmark::State& state) {
  Surface* s = PatternedFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ConvertFrame(state, s);
  FreeSurface(s);
}

void PresentFrame(benchmark::State& state) {
  Surface* s = PatternedFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  PresentFrames(state, s);
  FreeSurface(s);
}

void ConvertGameFrame(benchmark::State& state) {
  const Surface* frame = GameFrame();
  if (!frame) {
    state.SkipWithError("no headless game");
    return;
  }
  ConvertFrame(state, frame);
}

void PresentGameFrame(benchmark::State& state) {
  const Surface* frame = GameFrame();
  if (!frame) {
    state.SkipWithError("no headless game");
    return;
  }
  Surface* s = CreateSurface(frame->width, frame->height);
  std::memcpy(s->pixels, frame->pixels, static_cast<size_t>(frame->width) * frame->height);
  PresentFrames(state, s);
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
BENCHMARK(ConvertGameFrame);
BENCHMARK(PresentFrame)->Args({640, 480})->Args({1280, 1024});
BENCHMARK(PresentGameFrame);
BENCHMARK(CopyRgba)->Args({640, 480})->Args({1280, 1024});
