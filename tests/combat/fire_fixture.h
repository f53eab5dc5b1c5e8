// The fire tests' range: the small battlefield of the map-rule tests with
// the preferences the fire rules read at their usual values (ammunition
// counted, moving costs shots, hit preference 100) and a fixed seed. Weapons
// and units are made field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "../support/battle_fixture.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"

struct FireWeaponSpec {
  const char* name = "Rifle";
  int weaponClass = 1;
  int warhead = 1;
  int pen[4] = {0, 0, 0, 0};  // HE, AP, SABOT, HEAT
  int heKill = 6;
  int apKill = 0;
  int accuracy = 20;
  int range = 8;
  int sabotRange = 0;
};

struct FireUnitSpec {
  int side = 0;
  int unitClass = 68;  // rifle squad
  int men = 10;
  int experience = 60;
  int morale = 60;
  int rof = 8;
  int speed = 6;
  bool vehicle = false;
  int size = 2;
  int weapon = -1;     // weapon row of slot 0
  int rounds[4] = {50, 0, 0, 0};
  int frontArmour = 0;  // AP and HE value of every steel row
  int heatArmour = 0;
  int vision = 20;
};

struct FireFixture : BattleFixture {
  void SetUp() override {
    BattleFixture::SetUp();
    gPref[kPrefAmmo] = 1;
    gPref[kPrefMoveShoot] = 1;
    gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
    SeedRandom(20);
  }

  static int AddWeapon(const FireWeaponSpec& s) {
    int row = 1;
    while (row < kWeaponRows && WeaponTable[row].inUse) ++row;
    WeaponRec& w = WeaponTable[row];
    w = WeaponRec{};
    w.key = 12000 + row;
    std::snprintf(w.name, sizeof w.name, "%s", s.name);
    w.weaponClass = static_cast<uint8_t>(s.weaponClass);
    w.warhead = static_cast<uint8_t>(s.warhead);
    for (int k = 0; k < 4; ++k) w.penetration[k] = static_cast<uint8_t>(s.pen[k]);
    w.kill[kAmmoHe] = static_cast<uint8_t>(s.heKill);
    w.kill[kAmmoAp] = w.kill[kAmmoSabot] = static_cast<uint8_t>(s.apKill);
    w.kill[kAmmoHeat] = static_cast<uint8_t>(s.warhead);
    w.accuracy = static_cast<uint8_t>(s.accuracy);
    w.range = static_cast<uint8_t>(s.range);
    w.sabotRange = static_cast<uint8_t>(s.sabotRange);
    w.inUse = 1;
    return row;
  }

  // A unit in play on a hex (-1, -1 off the map) facing east; its row.
  static int AddUnit(int16_t column, int16_t row, const FireUnitSpec& s) {
    const int r = AddTestUnit(column, row,
                              {.side = s.side, .unitClass = s.unitClass, .men = s.men, .morale = s.morale,
                               .experience = s.experience, .vision = s.vision, .speed = s.speed,
                               .vehicle = s.vehicle, .size = s.size});
    UnitRec& u = gUnit[r];
    u.rateOfFire = static_cast<uint8_t>(s.rof);
    u.missionColumn = u.missionRow = 255;
    if (s.weapon >= 0) {
      u.weapons[0] = static_cast<int16_t>(s.weapon);
      u.slotActive[0] = 1;
      for (int k = 0; k < 4; ++k) u.rounds[0][k] = static_cast<uint8_t>(s.rounds[k]);
    }
    for (int a = 0; a < 8; ++a) {
      u.armour[a][kAmmoHe] = u.armour[a][kAmmoAp] = u.armour[a][kAmmoSabot] = static_cast<uint8_t>(s.frontArmour);
      u.armour[a][kAmmoHeat] = static_cast<uint8_t>(s.heatArmour);
    }
    gLoc[r].direction2 = 0;
    return r;
  }

  // Gives a unit's slot a weapon and rounds.
  static void Arm(int unit, int slot, int weapon, std::initializer_list<int> rounds) {
    UnitRec& u = gUnit[unit];
    u.weapons[slot] = static_cast<int16_t>(weapon);
    u.slotActive[slot] = 1;
    int k = 0;
    for (int n : rounds) u.rounds[slot][k++] = static_cast<uint8_t>(n);
  }
};

// Two rifle squads 4 hexes apart, side 0's aimed at side 1's.
struct SquadsFixture : FireFixture {
  int rifle = 0, squad = 0, enemy = 0;
  void SetUp() override {
    FireFixture::SetUp();
    rifle = AddWeapon({});
    squad = AddUnit(5, 5, {.weapon = rifle});
    enemy = AddUnit(5, 9, {.side = 1, .weapon = rifle});
    gUnit[squad].orderWord = static_cast<int16_t>(enemy);
  }
};
