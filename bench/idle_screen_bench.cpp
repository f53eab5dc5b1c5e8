// The orders map left alone, as a player who looks at it and touches
// nothing: the game headless in the 1280 by 1024 layout with a battle of
// 200 units, the palette cycling and the heartbeat timers running as in the
// game, and the processor time it takes over a wall second (every thread of
// the process, from getrusage) as a share of one core, beside its limit.
// A window timer marks the start and the end of the second and then ends the
// turn with q and y, as a player would.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "bench_game.h"
#include "flow/tables.h"
#include "saves/tables.h"
#include "screens/orders_map.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/settings.h"

namespace {

constexpr uintptr_t kProbeTimer = 31;
constexpr double kLimit = 0.05;  // of one core

double ProcessorSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct ProbeRec {
  int ticks = 0;
  double cpuFrom = 0, wallFrom = 0, cpu = 0, wall = 0;
} gProbe;

void TypeKey(int key, int character) {
  PostWindowMessage(kMsgKeyDown, static_cast<uintptr_t>(key), 0);
  PostWindowMessage(kMsgChar, static_cast<uintptr_t>(character), 0);
}

// Once a second: the first tick (the screen drawn and settled) starts the
// measured second, the second ends it and asks to end the turn, the next
// ones answer yes.
void ProbeTick(WindowHandle, uint32_t, uintptr_t, uint32_t) {
  ProbeRec& p = gProbe;
  switch (p.ticks++) {
    case 0:
      p.cpuFrom = ProcessorSeconds();
      p.wallFrom = WallSeconds();
      break;
    case 1:
      p.cpu = ProcessorSeconds() - p.cpuFrom;
      p.wall = WallSeconds() - p.wallFrom;
      TypeKey('Q', 'q');
      break;
    default:
      TypeKey('Y', 'y');
      break;
  }
}

void OrdersMapLeftIdle(benchmark::State& state) {
  if (!StartBenchGame()) {
    state.SkipWithError("no headless game");
    return;
  }
  SetWindowProcedure(MainWindowProc);
  MakeBenchBattle(200);
  gScenario.Phase = 3;
  PlayerControl = 2;
  ViewSide = 0;
  gPref[kPrefAnimation] = 0;
  StartPaletteCycling();
  StartHeartbeatTimer();
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    gProbe = ProbeRec{};
    InputState = InputStateRec{};
    SetWindowTimer(gMainWindow, kProbeTimer, 1000, ProbeTick);
    OrdersMapScreen(0);
    KillWindowTimer(gMainWindow, kProbeTimer);
    state.SetIterationTime(gProbe.wall);
    cpu += gProbe.cpu;
    wall += gProbe.wall;
  }
  StopPaletteCycling();
  state.counters["core_share"] = wall > 0 ? cpu / wall : 0;
  state.counters["limit"] = kLimit;
}
BENCHMARK(OrdersMapLeftIdle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
