// The end of both sides' turns on a full battlefield: a generated 160 x 200
// map of north German farmland, 500 units a side in 40 formations each
// (squads, tanks, guns, a battery and engineers, some broken, some still to
// arrive), screen updates off so that only the rules are timed.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "combat/tables.h"
#include "farmland_battle.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/side_turn_end.h"
#include "saves/tables.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/random.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

// Sets the battle's rules on top of the generated map. CurrentTurn 12 matters to PlaceForces,
// which gives some units a later arrival turn.
void GenerateBattle() {
  GenerateFarmlandBattle(3, 0);
  gScenario.Nation[0] = 44;
  gScenario.Nation[1] = 11;
  gScenario.TurnCount = 30;
  gScenario.CurrentTurn = 12;
  gScenario.TimedObjectiveValue = 5;
  gPref[kPrefMorale] = 1;
  gPref[kPrefCommand] = 1;
  gPref[kPrefMines] = 1;
  gPref[kPrefRout0] = gPref[kPrefRout1] = 100;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
}

// The classes of a formation of 12: a headquarters, squads, tanks, a gun, an
// engineer section and, in every tenth, an off-map battery.
int ClassOf(int place, int formation) {
  // The order of the tests counts: place 11 must be caught before the test for 8 and above, or it
  // would become a tank. Places 8 to 10 are tanks and 1 to 6 fall through to squads.
  if (place == 0) return 55;
  if (place == 11) return formation % 10 == 0 ? 10 : 20;
  if (place >= 8) return 59;
  if (place == 7) return 6;
  return 68;
}

void PlaceForces() {
  std::memset(gLoc, 255, sizeof gLoc);
  std::mt19937 rng(5);
  for (int u = 0; u < kUnitRows; ++u) {
    UnitRec& unit = gUnit[u];
    const int side = u & 1;
    // Each side fills its formations in blocks of 12, even numbers for side 0 and odd for side 1.
    // Row 25 gives 25 / 2 = 12, so formation 12 / 12 * 2 + 1 = 3 and place 0, its headquarters.
    const int formation = u / 2 / 12 * 2 + side;
    const int place = u / 2 % 12;
    const int unitClass = ClassOf(place, formation);
    const bool vehicle = unitClass == 59;
    unit = UnitRec{};
    std::snprintf(unit.name, sizeof unit.name, "Unit %d", u);
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(side);
    unit.unitClass = static_cast<uint8_t>(unitClass);
    unit.vehicle = unit.crewed = vehicle;
    unit.men = vehicle ? 4 : 9;
    unit.speed = vehicle ? 20 : 6;
    unit.experience = static_cast<uint8_t>(50 + rng() % 50);
    unit.morale = 60;
    unit.vision = 0;
    unit.radio = rng() % 2;
    unit.commandLink = 2;
    unit.formation = static_cast<uint16_t>(formation);
    unit.place = static_cast<uint8_t>(place);
    unit.leader = static_cast<int16_t>(u);
    unit.carrier = -1;
    unit.nextPassenger = -1;
    unit.crewLink = -1;
    unit.orderWord = -1;
    unit.typeRow = -1;
    for (int s = 0; s < 4; ++s) unit.weapons[s] = -1;
    unit.hexesMoved = static_cast<uint8_t>(rng() % 4);
    unit.suppression = static_cast<uint8_t>(rng() % 40);
    if (u % 17 == 0) unit.status = kStatusRetreating;
    // This test comes second and overrides the one before it, so a row divisible by both 17 and
    // 29, such as 0 or 493, is routed.
    if (u % 29 == 0) unit.status = kStatusRouted;
    // Turn 20 lies after the current turn 12, so these units have not arrived yet.
    if (u % 41 == 0) unit.reinforcementTurn = 20;
    gLeader[u].rally = static_cast<uint8_t>(rng() % 80);
    gLeader[u].command[0] = gLeader[u].command[1] = gLeader[u].command[2] = static_cast<uint8_t>(rng() % 80);
    LocRec& at = gLoc[u];
    at.picture1 = 1000;
    at.picture2 = -1;
    at.ownerSide = static_cast<int16_t>(side);
    at.hidden = 1;
    // An off-map battery keeps the -1 position from the fill above. Leaving the loop here also
    // skips two random draws, so moving this test would shift the hexes of all later units.
    if (unitClass == 10) {
      unit.offMap = 1;
      unit.offMapType = 1;
      continue;
    }
    const int16_t column = static_cast<int16_t>(side == 0 ? 5 + rng() % 90 : 65 + rng() % 90);
    const int16_t row = static_cast<int16_t>(5 + rng() % 190);
    SetObjectHex(u, column, row);
  }
  // The head is the row at place 0, the reverse of the numbering above: formation 3 gives 3 / 2 *
  // 24 + 1 = 25. With 1000 rows each side has 41 full formations and one of 8 units, hence 84.
  for (int f = 0; f < kFormationRows && f < 84; ++f) {
    FormationRec& form = gForm[f];
    form.inUse = 1;
    form.side = static_cast<int16_t>(f & 1);
    form.head = static_cast<int16_t>(f / 2 * 24 + (f & 1));
    form.commander = form.head;
    form.referenceUnit = form.head;
  }
  RecountUnits(-1);
}

// Ending a turn changes units, locations and leaders, so copies taken after placement are written
// back and the random source is reseeded before each timed pair of turns. Without that, later
// iterations would time a different battle.
void EndBothTurns(benchmark::State& state) {
  GenerateBattle();
  PlaceForces();
  UsePresenter(QuietPresenter());
  std::vector<UnitRec> units(gUnit, gUnit + kUnitRows);
  std::vector<LocRec> places(gLoc, gLoc + kLocRows);
  std::vector<LeaderRec> leaders(gLeader, gLeader + kLeaderRows);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(gUnit, units.data(), sizeof gUnit);
    std::memcpy(gLoc, places.data(), sizeof gLoc);
    std::memcpy(gLeader, leaders.data(), sizeof gLeader);
    SeedRandom(3);
    state.ResumeTiming();
    EndSideTurn(0);
    EndSideTurn(1);
  }
  // The presenter is shared by the whole process, so the screen one is put back for benchmarks
  // that run later.
  UsePresenter(ScreenPresenter());
}
BENCHMARK(EndBothTurns)->Unit(benchmark::kMillisecond);

}  // namespace
