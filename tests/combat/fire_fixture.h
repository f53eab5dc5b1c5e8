// A small range for the fire tests: the reset tables, a plain 30 x 30 map, no
// units, the preferences the fire rules read at their usual values, screen
// updates off (messages are captured, waits return at once) and a fixed
// seed. Weapons and units are made field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/tables.h"
#include "flow/tables.h"
#include "forces/type_caches.h"
#include "forces/unit_tables.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "shell/map_objects.h"
#include "shell/menus.h"
#include "shell/random.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "terrain/hex_map.h"

struct WeaponSpec {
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

struct UnitSpec {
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

struct FireFixture : ::testing::Test {
  static inline std::vector<std::string> printed;

  static void Capture(const PaneRec*, int, int, const uint8_t*, const char* text) { printed.emplace_back(text); }

  void SetUp() override {
    ResetGameTables();
    std::memset(gLoc, 255, sizeof gLoc);
    gMaxX = 30;
    gMaxY = 30;
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    gScenario.Year = 80;
    gScenario.Month = 6;
    gScenario.Season = 1;
    gScenario.Visibility = 20;
    gScenario.HomeEdge[0] = 0;
    gScenario.HomeEdge[1] = 1;
    gPref[kPrefAmmo] = 1;
    gPref[kPrefMoveShoot] = 1;
    gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
    gPref[kPrefTankTough0] = gPref[kPrefTankTough1] = 100;
    gPref[kPrefInfantryTough0] = gPref[kPrefInfantryTough1] = 100;
    ScreenUpdatesOn = 0;
    printed.clear();
    TextState.hook = Capture;
    SeedRandom(20);
  }
  void TearDown() override {
    TextState.hook = nullptr;
    ScreenUpdatesOn = 1;
    QueueRandomValues(nullptr, 0);
  }

  static void Queue(std::initializer_list<int32_t> values) {
    QueueRandomValues(values.begin(), static_cast<int>(values.size()));
  }

  static int AddWeapon(const WeaponSpec& s) {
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

  // A unit in play on a hex (-1, -1 off the map); its row.
  static int AddUnit(int16_t column, int16_t row, const UnitSpec& s) {
    int r = 0;
    while (r < kUnitRows && gUnit[r].inPlay) ++r;
    UnitRec& u = gUnit[r];
    u = UnitRec{};
    std::snprintf(u.name, sizeof u.name, "Unit %d", r);
    u.inPlay = 1;
    u.side = static_cast<uint8_t>(s.side);
    u.unitClass = static_cast<uint8_t>(s.unitClass);
    u.men = static_cast<uint8_t>(s.men);
    u.experience = static_cast<uint8_t>(s.experience);
    u.morale = static_cast<uint8_t>(s.morale);
    u.rateOfFire = static_cast<uint8_t>(s.rof);
    u.speed = static_cast<uint8_t>(s.speed);
    u.vehicle = s.vehicle ? 1 : 0;
    u.crewed = s.vehicle ? 1 : 0;
    u.size = static_cast<uint8_t>(s.size);
    u.vision = static_cast<uint8_t>(s.vision);
    u.cost = 50;
    u.nextPassenger = u.carrier = u.crewLink = u.leader = u.orderWord = u.spotter = u.typeRow = -1;
    for (int i = 0; i < 4; ++i) u.weapons[i] = u.reservedWeaponRows[i] = -1;
    u.lastStepDirection = 9;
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
    LocRec& place = gLoc[r];
    place.altitude = 0;
    place.picture1 = 1000;
    place.picture2 = -1;
    place.direction1 = place.direction2 = 0;
    place.hidden = 0;
    place.ownerSide = static_cast<int16_t>(s.side);
    SetObjectHex(r, column, row);
    if (r >= gUnitRowCount) gUnitRowCount = static_cast<int16_t>(r + 1);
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

  static bool PrintedContains(const std::string& text) {
    for (const std::string& p : printed)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
};
