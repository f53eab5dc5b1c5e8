// A fast barrage at the end of a turn: 12 off-map batteries of 6 rounds
// each land their plotted missions with PREF_FAST_ART on, on a generated
// 160 x 200 map with 1000 units in play.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "combat/tables.h"
#include "farmland_battle.h"
#include "core/scenario_record.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/plotted_missions.h"
#include "movement/tables.h"
#include "core/game_records.h"
#include "saves/tables.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/random.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

constexpr int kBatteries = 12;
constexpr int kShellRow = 1;

void Battlefield() {
  GenerateFarmlandBattle(0, 0);
  gScenario.CurrentTurn = 5;
  std::memset(gLoc, 255, sizeof gLoc);
  gPref[kPrefAmmo] = 1;
  gPref[kPrefMorale] = 1;
  gPref[kPrefFastArt] = 1;
  gPref[kPrefArtilleryEffect] = 100;
  WeaponRec& shell = WeaponTable[kShellRow];
  shell = WeaponRec{};
  shell.inUse = 1;
  shell.weaponClass = 7;
  shell.warhead = 8;
  shell.kill[kAmmoHe] = 30;
  shell.penetration[kAmmoHe] = 4;
  shell.range = 230;
}

// Units 0..11 are side 0's batteries off the map, each plotted on a hex of
// side 1's half; the rest stand on the map, side 1's east of the middle.
void PlaceForces() {
  std::mt19937 rng(5);
  for (int u = 0; u < kUnitRows; ++u) {
    UnitRec& unit = gUnit[u];
    unit = UnitRec{};
    const bool battery = u < kBatteries;
    const int side = battery ? 0 : u & 1;
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(side);
    unit.unitClass = battery ? 10 : 68;
    unit.men = 9;
    unit.experience = 100;
    unit.morale = 60;
    unit.size = 2;
    unit.rateOfFire = 6;
    unit.carrier = unit.nextPassenger = unit.spotter = unit.leader = unit.crewLink = -1;
    // The unit record is packed: its weapon slots are set one by one, never
    // through a reference to a member that may sit on an odd address.
    for (int w = 0; w < 4; ++w) unit.weapons[w] = -1;
    LocRec& place = gLoc[u];
    place.picture1 = 1000;
    place.picture2 = -1;
    place.ownerSide = static_cast<int16_t>(side);
    if (battery) {
      unit.offMap = 1;
      unit.weapons[0] = kShellRow;
      unit.slotActive[0] = 1;
      unit.rounds[0][kAmmoHe] = 60;
      unit.orderWord = 1001;
      unit.missionColumn = static_cast<uint8_t>(100 + u * 4);
      unit.missionRow = static_cast<uint8_t>(40 + u * 10);
      continue;
    }
    const int16_t column = static_cast<int16_t>(side == 0 ? 5 + rng() % 70 : 90 + rng() % 65);
    const int16_t row = static_cast<int16_t>(5 + rng() % 190);
    SetObjectHex(u, column, row);
  }
  RecountUnits(-1);
}

void FastBarrage(benchmark::State& state) {
  Battlefield();
  PlaceForces();
  std::vector<UnitRec> units(gUnit, gUnit + kUnitRows);
  std::vector<LocRec> places(gLoc, gLoc + kLocRows);
  int fired = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(units.begin(), units.end(), gUnit);
    std::copy(places.begin(), places.end(), gLoc);
    SeedRandom(9);
    state.ResumeTiming();
    LandPlottedMissions(0);
    state.PauseTiming();
    fired = 0;
    for (int u = 0; u < kBatteries; ++u) fired += 60 - gUnit[u].rounds[0][kAmmoHe];
    state.ResumeTiming();
  }
  state.counters["rounds"] = fired;
}
BENCHMARK(FastBarrage)->Unit(benchmark::kMillisecond);

}  // namespace
