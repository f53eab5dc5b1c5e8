// One computer side turn of side 1 with 400 units in play, 200 a side made
// from the starter U.S. Army and Russian orders of battle, in two facing
// bands on a generated 160 x 200 map; side 1 is the computer
// (PlayerControl 1, so no message pauses) and screen updates are off from
// the set-up on, so the turn's waits return at once and the set-up's
// spotting shows nothing. The game runs headless, on SDL's dummy drivers,
// over a copy of the starter folder that the test build writes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/computer_side.h"
#include "movement/path_search.h"
#include "bench_game.h"
#include "ai/tables.h"
#include "combat/spotting.h"
#include "combat/tables.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "platform/gamepath.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/random.h"
#include "core/settings.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"
#include "terrain/tables.h"
#include "tests/support/headless_shell.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPerSide = 200;
constexpr int kPerFormation = 20;

// Starter slots: rifle squads, a tank, a carrier and a truck (U.S. Army,
// nation 12) and rifle squads, a tank and a carrier (Russia, nation 11),
// all in service in 1988.
constexpr int kUsSlots[] = {7, 7, 7, 38, 44, 7, 7, 38, 94, 7};
constexpr int kRuSlots[] = {6, 6, 6, 104, 46, 6, 6, 104, 46, 6};

// The tables a turn changes, kept to start every run from the same battle,
// in the order Take keeps them.
struct Snapshot {
  std::vector<std::vector<uint8_t>> tables;
  template <typename T>
  void Keep(const T& table) {
    const auto* p = reinterpret_cast<const uint8_t*>(&table);
    tables.emplace_back(p, p + sizeof table);
  }
  template <typename T>
  size_t Give(T& table, size_t at) const {
    std::memcpy(&table, tables[at].data(), sizeof table);
    return at + 1;
  }
};

Snapshot Take() {
  Snapshot s;
  s.Keep(gUnit);
  s.Keep(gLoc);
  s.Keep(gForm);
  s.Keep(gFormCon);
  s.Keep(gWay);
  s.Keep(gLosList);
  s.Keep(gBlock);
  s.Keep(gSmoke);
  s.Keep(gScenario);
  return s;
}

void Restore(const Snapshot& s) {
  size_t at = 0;
  at = s.Give(gUnit, at);
  at = s.Give(gLoc, at);
  at = s.Give(gForm, at);
  at = s.Give(gFormCon, at);
  at = s.Give(gWay, at);
  at = s.Give(gLosList, at);
  at = s.Give(gBlock, at);
  at = s.Give(gSmoke, at);
  s.Give(gScenario, at);
}

struct TurnWorld {
  fs::path folder;
  Snapshot start;
  std::string error;
  bool started = false;

  ~TurnWorld() {
    if (!started) return;
    StopHeadlessShell();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

bool StartHeadless(TurnWorld& w) {
#ifndef VARN_STARTER_TEMPLATE
  w.error = "the starter folder is written only by a build with the tests";
  return false;
#else
  w.folder = fs::temp_directory_path() / ("varn-computer-turn-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::copy(VARN_STARTER_TEMPLATE, w.folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    w.error = "cannot copy the starter folder: " + ec.message();
    return false;
  }
  SetGameFolderRoot(w.folder.string());
  std::strcpy(GameFolder, w.folder.c_str());
  BenchHeadlessDrivers();
  if (!StartHeadlessShell("computer turn bench", false)) {
    w.error = "no window layer";
    return false;
  }
  w.started = true;
  return true;
#endif
}

void GenerateBattle() {
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  gScenario = {};
  gScenario.MapRegionCode = 0;
  gScenario.Season = 1;
  gScenario.Climate = 2;
  gScenario.Month = 6;
  gScenario.Year = 88;
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  gScenario.Mission[0] = kMissionDefend;
  gScenario.Mission[1] = kMissionAdvance;
  gScenario.HomeEdge[0] = 0;
  gScenario.HomeEdge[1] = 1;
  gScenario.Visibility = 20;
  gScenario.TurnCount = 20;
  gScenario.CurrentTurn = 5;
  for (int i = 0; i < 21; ++i) gScenario.VictoryHexOwner[i] = 222;
  for (int i = 0; i < 5; ++i) {
    gScenario.VictoryHexColumn[i] = 78;
    gScenario.VictoryHexRow[i] = static_cast<uint8_t>(30 + 35 * i);
    gScenario.VictoryHexValue[i] = 20;
    gScenario.VictoryHexOwner[i] = 2;
  }
  SeedRandom(2026);
  GenerateMapForRegion(0);
  std::memset(gPref, 0, sizeof gPref);
  gPref[kPrefMorale] = 1;
  gPref[kPrefAmmo] = 1;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
  gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
  PlayerControl = kControlSide1Computer;
}

// Side 0's band at columns 62..71, side 1's at 84..93, ten formations of 20
// a side, every formation free to move.
bool PlaceForces(std::string* error) {
  std::memset(gUnit, 0, sizeof gUnit);
  std::memset(gLoc, 255, sizeof gLoc);
  std::memset(gForm, 0, sizeof gForm);
  gUnitRowCount = 0;
  for (int side = 0; side < 2; ++side) {
    ForgetLoadedOob();
    if (!LoadOobFile(gScenario.Nation[side])) {
      *error = "no starter order of battle for nation " + std::to_string(gScenario.Nation[side]);
      return false;
    }
    for (int k = 0; k < kPerSide; ++k) {
      const int unit = AllocUnitSlot(side);
      const int slot = side == 0 ? kUsSlots[k % 10] : kRuSlots[k % 10];
      if (unit < 0 || CreateUnit(unit, slot, side, true) < 0) {
        *error = "cannot create the unit of slot " + std::to_string(slot);
        return false;
      }
      UnitRec& u = gUnit[unit];
      // The starter order of battle keeps its move classes one lower than
      // the unit type rule reads them.
      u.moveClass = ClassLocomotionTable[u.unitClass];
      u.vehicle = u.moveClass != 0;
      u.crewed = u.vehicle;
      const int f = side * 20 + k / kPerFormation;
      FormationRec& form = gForm[f];
      if (!form.inUse) {
        form.inUse = 1;
        form.side = static_cast<int16_t>(side);
        form.head = static_cast<int16_t>(unit);
        form.commander = -1;
        form.orders = 0;
      }
      u.formation = static_cast<uint16_t>(f);
      u.place = static_cast<uint8_t>(k % kPerFormation);
      gFormCon[f] = side == 1 ? 1 : 0;
      gLoc[unit].hidden = 0;
      gLoc[unit].direction1 = gLoc[unit].direction2 = static_cast<int16_t>(side == 0 ? 0 : 3);
      const int16_t column = static_cast<int16_t>((side == 0 ? 62 : 84) + k % 10);
      const int16_t row = static_cast<int16_t>(5 + (k / 10) * 9);
      SetObjectHex(unit, column, row);
    }
  }
  for (WayPointRec* way = &gWay[0][0]; way < &gWay[0][0] + 400 * kWayPointsPerFormation; ++way) *way = {-1, -1};
  ActiveSide = 1;
  for (int u = 0; u < UnitRowLimit(); ++u) SpottingPass(u, 1, 0);
  return true;
}

void BM_ComputerSideTurn(benchmark::State& state) {
  TurnWorld world;
  if (!StartHeadless(world)) {
    state.SkipWithError(world.error.c_str());
    return;
  }
  UsePresenter(QuietPresenter());
  GenerateBattle();
  std::string error;
  if (!PlaceForces(&error)) {
    UsePresenter(ScreenPresenter());
    state.SkipWithError(error.c_str());
    return;
  }
  world.start = Take();
  // Nothing of a turn played unseen reaches the window.
  const uint64_t shownBefore = FramesPresented();
  for (auto _ : state) {
    state.PauseTiming();
    Restore(world.start);
    ForgetRememberedSearches();
    SeedRandom(88);
    state.ResumeTiming();
    ComputerSideTurn(1);
  }
  state.counters["frames_presented_per_turn"] =
      static_cast<double>(FramesPresented() - shownBefore) / static_cast<double>(state.iterations());
  UsePresenter(ScreenPresenter());
  // How much of side 1 the last turn moved, to show the turn did its work.
  int moved = 0;
  for (int u = 0; u < UnitRowLimit(); ++u) {
    if (gUnit[u].side != 1) continue;
    const LocRec& was = reinterpret_cast<const LocRec*>(world.start.tables[1].data())[u];
    moved += gLoc[u].column != was.column || gLoc[u].row != was.row;
  }
  state.counters["side1_moved"] = moved;
  // What one such turn should take at most, beside what it took.
  state.counters["goal_ms"] = 150;
}
BENCHMARK(BM_ComputerSideTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
