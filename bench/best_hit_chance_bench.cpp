// The computer opponent's question "how well can this unit hit that one",
// asked for every enemy pair: 400 units, 200 a side, spread over a 160 x 200
// map of rolling ground and cover, with rifles, machine guns, tank guns and
// anti-tank missiles. The whole sweep has to fit well inside the one second
// a computer turn may take.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "combat/rate_of_fire.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "saves/tables.h"
#include "core/map_objects.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

// Clears the whole row before filling it, so whatever is not set here stays zero, and returns the
// row so that the caller can use it as the weapon's index in a unit's slots. The numbers are
// narrowed to bytes, so each must lie in 0 to 255.
int Weapon(int row, const char* name, int weaponClass, int warhead, int penAp, int penHeat, int accuracy, int range,
           int minimum) {
  WeaponRec& w = WeaponTable[row];
  w = WeaponRec{};
  std::snprintf(w.name, sizeof w.name, "%s", name);
  w.weaponClass = static_cast<uint8_t>(weaponClass);
  w.warhead = static_cast<uint8_t>(warhead);
  w.penetration[kAmmoHe] = 3;
  w.penetration[kAmmoAp] = static_cast<uint8_t>(penAp);
  w.penetration[kAmmoHeat] = static_cast<uint8_t>(penHeat);
  w.kill[kAmmoHe] = 10;
  w.accuracy = static_cast<uint8_t>(accuracy);
  w.range = static_cast<uint8_t>(range);
  w.sabotRange = static_cast<uint8_t>(minimum);
  w.inUse = 1;
  return row;
}

// Builds the same battle on each call: tables are reset first, then map, weapons and units are
// filled in.
void Battlefield() {
  ResetGameTables();
  // Bytes of 255 make signed fields read -1, so no unit has a place until SetObjectHex gives it
  // one.
  std::memset(gLoc, 255, sizeof gLoc);
  gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
  gPref[kPrefMoveShoot] = 1;
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  // The fixed seed makes runs comparable. Map and unit places draw from this one sequence, so an
  // added or removed draw changes everything after it.
  std::mt19937 rng(400);
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      HexRec& h = gBlock[c][r];
      // Blocks of 8 columns by 10 rows step up by 10, with 0 to 4 of roughness on top: column 20,
      // row 35 gives (2 + 3) % 6 * 10 = 50, so a height of 50 to 54.
      h.height = static_cast<int16_t>(((c / 8 + r / 10) % 6) * 10 + rng() % 5);
      const bool wood = rng() % 5 == 0;
      h.flags = wood ? kHexTrees : (rng() % 9 == 0 ? kHexField : 0);
      h.obstacleHeight = static_cast<int16_t>(wood ? 20 : 0);
      h.density = static_cast<int16_t>(wood ? 8 : 1);
    }
  const int rifle = Weapon(1, "Rifle", 1, 1, 0, 0, 20, 8, 0);
  const int mg = Weapon(2, "MG", 3, 1, 1, 0, 22, 15, 0);
  const int gun = Weapon(3, "105mm", 3, 5, 30, 40, 18, 60, 0);
  const int atgm = Weapon(4, "TOW", 13, 5, 0, 90, 40, 30, 2);
  for (int u = 0; u < 400; ++u) {
    UnitRec& unit = gUnit[u];
    unit = UnitRec{};
    std::snprintf(unit.name, sizeof unit.name, "Unit %d", u);
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(u % 2);
    // Neighbouring numbers are on opposite sides but share a role, so both sides get the same mix,
    // 50 units of each role: units 4 and 5 are both tanks.
    const int role = (u / 2) % 4;
    const bool tank = role == 2;
    unit.unitClass = static_cast<uint8_t>(tank ? 12 : role == 3 ? 8 : 68);
    unit.vehicle = unit.crewed = tank ? 1 : 0;
    unit.men = static_cast<uint8_t>(tank ? 4 : 9);
    unit.experience = 70;
    unit.morale = 60;
    unit.rateOfFire = 8;
    unit.size = static_cast<uint8_t>(tank ? 4 : 2);
    unit.speed = 6;
    unit.rangeFinder = static_cast<uint8_t>(tank ? 20 : 0);
    unit.fireControl = static_cast<uint8_t>(tank ? 10 : 0);
    // Zero is a valid unit number, so the links must be -1 to mean none.
    unit.leader = unit.carrier = unit.nextPassenger = unit.orderWord = -1;
    for (int s = 0; s < 4; ++s) unit.weapons[s] = -1;
    const int first = role == 0 ? rifle : role == 1 ? mg : role == 2 ? gun : atgm;
    unit.weapons[0] = static_cast<int16_t>(first);
    unit.slotActive[0] = 1;
    unit.rounds[0][kAmmoHe] = 30;
    // Only tanks get armour-piercing rounds and only the missile units get HEAT, on top of the
    // high-explosive rounds that all carry.
    unit.rounds[0][kAmmoAp] = static_cast<uint8_t>(tank ? 20 : 0);
    unit.rounds[0][kAmmoHeat] = static_cast<uint8_t>(role == 3 ? 6 : 0);
    if (tank) {
      unit.weapons[1] = static_cast<int16_t>(mg);
      unit.slotActive[1] = 1;
      unit.rounds[1][kAmmoHe] = 50;
      for (auto& row : unit.armour) row[0] = row[1] = row[2] = row[3] = 25;
    }
    LocRec& place = gLoc[u];
    place.picture2 = -1;
    place.hidden = 0;
    place.ownerSide = unit.side;
    // Two fronts 20 to 60 hexes apart across the map.
    const int column = 20 + static_cast<int>(rng() % 120);
    const int row = unit.side == 0 ? 60 + static_cast<int>(rng() % 30) : 100 + static_cast<int>(rng() % 30);
    SetObjectHex(u, static_cast<int16_t>(column), static_cast<int16_t>(row));
  }
  gUnitRowCount = 400;
}

// The battlefield is set up once, outside the timed loop, so only the sweep is measured.
void BestHitChanceOverEveryEnemyPair(benchmark::State& state) {
  Battlefield();
  for (auto _ : state) {
    long sum = 0;
    for (int a = 0; a < 400; ++a)
      for (int b = 0; b < 400; ++b)
        if (gUnit[a].side != gUnit[b].side) sum += BestHitChance(a, b);
    // Uses the sum, so the compiler cannot drop the calls whose results go into it.
    benchmark::DoNotOptimize(sum);
  }
  // Each pair is asked in both directions: 400 shooters times 200 enemies.
  state.counters["pairs"] = 80000;
}
BENCHMARK(BestHitChanceOverEveryEnemyPair)->Unit(benchmark::kMillisecond);

}  // namespace
