// A full end-of-turn spotting pass (every one of 1000 units, 500 a side,
// looks at every enemy) and the reach shading of a fast vehicle and of a
// foot unit, on a generated 160 x 200 map of north German farmland.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "combat/tables.h"
#include "combat/spotting.h"
#include "core/scenario_record.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

// Seeds the game's own random source just before the map is generated, so every run times the same
// ground. Clearing gScenario first keeps settings of an earlier benchmark in the same process from
// leaking in.
void GenerateFarmland() {
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  gScenario = {};
  gScenario.MapRegionCode = 0;
  gScenario.Season = 1;
  gScenario.Climate = 2;
  gScenario.Month = 6;
  gScenario.Year = 85;
  gScenario.Mission[0] = 3;
  gScenario.Mission[1] = 0;
  gScenario.Visibility = 20;
  gScenario.CurrentTurn = 5;
  SeedRandom(77);
  GenerateMapForRegion(0);
  std::memset(gPref, 0, sizeof gPref);
  gPref[kPrefMoveRadius] = 1;
  gPref[kPrefMorale] = 1;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
  gPref[kPrefHiddenFire] = 1;
}

// Side 0 in the western half, side 1 in the eastern, overlapping in the
// middle; squads, tanks and a few observers, all hidden.
void PlaceForces() {
  std::memset(gUnit, 0, sizeof gUnit);
  // Bytes of 255 make every int16_t field of a location read -1, so rows that get no unit stand on
  // no valid hex.
  std::memset(gLoc, 255, sizeof gLoc);
  ResetCombatTables();
  std::mt19937 rng(5);
  for (int u = 0; u < kUnitRows; ++u) {
    UnitRec& unit = gUnit[u];
    // Odd and even rows alternate sides. As 5 is odd, the tanks at rows 0, 5, 10, 15 fall to both
    // sides in turn.
    const int side = u & 1;
    const bool tank = u % 5 == 0;
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(side);
    unit.unitClass = tank ? 59 : 68;
    unit.vehicle = tank;
    unit.crewed = tank;
    unit.men = tank ? 4 : 9;
    unit.experience = static_cast<uint8_t>(50 + rng() % 40);
    unit.morale = 60;
    unit.size = tank ? 4 : 2;
    unit.vision = u % 50 == 0 ? 40 : 0;
    unit.hullFacing = static_cast<int16_t>(side == 0 ? 0 : 180);
    unit.turretFacing = unit.hullFacing;
    // Zero would be a valid unit row, so the cleared record has to be given -1 to mean no carrier
    // and no passenger.
    unit.carrier = unit.nextPassenger = -1;
    unit.hexesMoved = static_cast<uint8_t>(rng() % 3);
    // Side 0 gets columns 5 to 94 and side 1 columns 65 to 154, so the two mix in columns 65 to
    // 94.
    const int16_t column = static_cast<int16_t>(side == 0 ? 5 + rng() % 90 : 65 + rng() % 90);
    const int16_t row = static_cast<int16_t>(5 + rng() % 190);
    LocRec& place = gLoc[u];
    place.picture1 = 1000;
    place.picture2 = tank ? 5012 : -1;
    place.ownerSide = static_cast<int16_t>(side);
    place.hidden = 1;
    SetObjectHex(u, column, row);
  }
  RecountUnits(-1);
}

// Spotting can clear hidden flags, so the flags saved after placement are put back, outside the
// timed part, before each pass.
void FullSpottingPass(benchmark::State& state) {
  GenerateFarmland();
  PlaceForces();
  std::vector<uint8_t> hidden(kLocRows);
  for (int r = 0; r < kLocRows; ++r) hidden[r] = gLoc[r].hidden;
  int64_t seen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int r = 0; r < kLocRows; ++r) gLoc[r].hidden = hidden[r];
    state.ResumeTiming();
    for (int u = 0; u < kUnitRows; ++u) SpottingPass(u, kSpotTurnEnd, 0);
    state.PauseTiming();
    // Restarting the sum in each iteration makes the counter show the pairs of the last pass and
    // not a total over all iterations.
    seen = 0;
    for (int o = 0; o < kUnitRows; ++o)
      for (int t = 0; t < kUnitRows; ++t) seen += gLosList[o][t];
    state.ResumeTiming();
  }
  state.counters["seen pairs"] = static_cast<double>(seen);
}
BENCHMARK(FullSpottingPass)->Unit(benchmark::kMillisecond);

// Borrows row 0, which PlaceForces made a tank, and overwrites its class, movement class and speed
// for either case: 40 points for the vehicle, 6 on foot. It starts from the middle of the map, so
// the reach is not cut off by an edge on one side.
void ReachShading(benchmark::State& state) {
  GenerateFarmland();
  PlaceForces();
  const bool fast = state.range(0) == 1;
  UnitRec& unit = gUnit[0];
  unit.unitClass = fast ? 23 : 68;
  unit.moveClass = fast ? 1 : 0;
  unit.vehicle = fast;
  unit.speed = fast ? 40 : 6;
  unit.movementUsed = 0;
  unit.status = kStatusReady;
  SetObjectHex(0, 80, 100);
  for (auto _ : state) MarkReachableHexes(0);
  state.counters["reachable"] = static_cast<double>(ReachableCount);
}
BENCHMARK(ReachShading)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
