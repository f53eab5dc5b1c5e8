// The battlefield of the combat and movement tests (battle_fixture.h) with
// the helpers the end-of-turn checks share: a unit put down by side, class
// and hex with the values those checks assume (10 men, morale and experience
// 70, speed 10, engagement range and vision 20), weapons of the cache and
// formations filled by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "battle_fixture.h"

class TurnEndFixture : public BattleFixture {
 protected:
  static int AddUnit(int side, int unitClass, int column, int row) {
    UnitSpec spec;
    spec.side = side;
    spec.unitClass = unitClass;
    spec.men = 10;
    spec.morale = 70;
    spec.experience = 70;
    spec.vision = 20;
    spec.speed = 10;
    const int u = AddTestUnit(static_cast<int16_t>(column), static_cast<int16_t>(row), spec);
    gUnit[u].fireRange = 20;
    gUnit[u].missionColumn = 255;
    gUnit[u].missionRow = 255;
    return u;
  }
  // Weapon row `row` of the cache, in use, with the values given.
  static void SetWeapon(int row, const char* name, int weaponClass, int range, int he, int ap, int heKill) {
    AddTestWeapon(row, weaponClass, 0, range, heKill);
    WeaponRec& w = WeaponTable[row];
    std::snprintf(w.name, sizeof w.name, "%s", name);
    w.key = 12000 + row;
    w.penetration[kAmmoHe] = static_cast<uint8_t>(he);
    w.penetration[kAmmoAp] = static_cast<uint8_t>(ap);
  }
  // Puts the weapon row in the unit's slot with HE and AP rounds.
  static void Arm(int unit, int slot, int weaponRow, int rounds) {
    UnitRec& u = gUnit[unit];
    u.weapons[slot] = static_cast<int16_t>(weaponRow);
    u.slotActive[slot] = 1;
    u.rounds[slot][kAmmoHe] = static_cast<uint8_t>(rounds);
    u.rounds[slot][kAmmoAp] = static_cast<uint8_t>(rounds);
  }
  // A formation in use of the side with the head and commander given.
  static int AddFormation(int row, int side, int head) {
    FormationRec& f = gForm[row];
    f = FormationRec{};
    f.inUse = 1;
    f.side = static_cast<int16_t>(side);
    f.head = static_cast<int16_t>(head);
    f.commander = static_cast<int16_t>(head);
    f.referenceUnit = static_cast<int16_t>(head);
    return row;
  }
  static bool WasPrinted(const std::string& text) { return Printed(text); }
  static bool NothingPrinted() { return printed.empty(); }
};
