// A small battlefield for the combat and movement tests: a cleared 30 x 30
// map of plain ground, no units, the seen flags and combat flags at their
// start values, the preferences the rules read switched to their defaults,
// screen updates off (messages are captured, waits return at once) and no
// queued random draws. Units are put on the map field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "movement/occupancy.h"
#include "combat/tables.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "screens/tables.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "core/random.h"
#include "forces/figure_sets.h"
#include "shell/text.h"
#include "core/hex_map.h"

// What a test unit is made of; the rest of the row is zero, links -1.
struct UnitSpec {
  int side = 0;
  int unitClass = 68;  // rifle squad
  int men = 9;
  int morale = 60;
  int experience = 60;
  int vision = 0;
  int moveClass = 0;
  int speed = 6;
  bool vehicle = false;
  int size = 2;
};

inline void ResetBattlefield(int columns = 30, int rows = 30) {
  ResetGameTables();
  std::memset(gLoc, 255, sizeof gLoc);
  gMaxX = columns;
  gMaxY = rows;
  GroundCover = 1;
  ClearMap();
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  gScenario.Year = 80;
  gScenario.Month = 6;
  gScenario.Season = 1;
  gScenario.Climate = 1;
  gScenario.Mission[0] = gScenario.Mission[1] = 1;
  gScenario.CurrentTurn = 5;
  gScenario.Visibility = 20;
  gScenario.HomeEdge[0] = 0;
  gScenario.HomeEdge[1] = 1;
  gPref[kPrefMoveRadius] = 1;  // reach shading on
  gPref[kPrefBreak] = 1;       // breakdowns on
  gPref[kPrefMorale] = 1;
  gPref[kPrefMines] = 1;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
  gPref[kPrefTankTough0] = gPref[kPrefTankTough1] = 100;
  gPref[kPrefInfantryTough0] = gPref[kPrefInfantryTough1] = 100;
  gPref[kPrefHiddenFire] = 1;  // hidden units may fire unseen
  PlayerControl = 2;
  SideFigureSet[0] = 0;
  SideFigureSet[1] = 2;
}

// A unit in play on a hex (-1, -1 off the map); its row.
inline int AddTestUnit(int16_t column, int16_t row, const UnitSpec& spec = {}) {
  int r = 0;
  while (r < kUnitRows && gUnit[r].inPlay) ++r;
  UnitRec& u = gUnit[r];
  u = UnitRec{};
  std::snprintf(u.name, sizeof u.name, "Unit %d", r);
  u.inPlay = 1;
  u.core = 1;
  u.side = static_cast<uint8_t>(spec.side);
  u.unitClass = static_cast<uint8_t>(spec.unitClass);
  u.men = static_cast<uint8_t>(spec.men);
  u.morale = static_cast<uint8_t>(spec.morale);
  u.experience = static_cast<uint8_t>(spec.experience);
  u.vision = static_cast<uint8_t>(spec.vision);
  u.moveClass = static_cast<uint8_t>(spec.moveClass);
  u.speed = static_cast<uint8_t>(spec.speed);
  u.vehicle = spec.vehicle ? 1 : 0;
  u.crewed = spec.vehicle ? 1 : 0;
  u.size = static_cast<uint8_t>(spec.size);
  u.cost = 50;
  u.nextPassenger = u.carrier = u.crewLink = u.leader = u.orderWord = u.spotter = u.typeRow = -1;
  for (int i = 0; i < 4; ++i) u.weapons[i] = u.reservedWeaponRows[i] = -1;
  u.lastStepDirection = 9;
  u.formation = 0;
  LocRec& p = gLoc[r];
  p = LocRec{};
  p.column = p.row = -1;
  p.picture1 = 1000;
  p.picture2 = -1;
  p.direction1 = 0;
  p.direction2 = -1;
  p.ownerSide = static_cast<int16_t>(spec.side);
  SetObjectHex(r, column, row);
  RecountUnits(-1);
  return r;
}

// Loads a passenger into a carrier by the chain's links (no load rules).
inline void CarryTestUnit(int carrier, int passenger) {
  gUnit[passenger].carrier = static_cast<int16_t>(carrier);
  gUnit[passenger].nextPassenger = gUnit[carrier].nextPassenger;
  gUnit[carrier].nextPassenger = static_cast<int16_t>(passenger);
  ClearObjectHex(passenger);
}

// A weapon of the cache, filled by hand.
inline int AddTestWeapon(int row, int weaponClass, int warhead, int range = 10, int heKill = 5) {
  WeaponRec& w = WeaponTable[row];
  w = WeaponRec{};
  std::snprintf(w.name, sizeof w.name, "Weapon %d", row);
  w.weaponClass = static_cast<uint8_t>(weaponClass);
  w.warhead = static_cast<uint8_t>(warhead);
  w.range = static_cast<uint8_t>(range);
  w.kill[kAmmoHe] = static_cast<uint8_t>(heKill);
  w.accuracy = 20;
  w.inUse = 1;
  return row;
}

struct BattleFixture : ::testing::Test {
  static inline std::vector<std::string> printed;
  static void Capture(const PaneRec*, int, int, const uint8_t*, const char* text) { printed.emplace_back(text); }

  void SetUp() override {
    ResetBattlefield();
    UsePresenter(QuietPresenter());
    printed.clear();
    TextState.hook = Capture;
    QueueRandomValues(nullptr, 0);
    SeedRandom(12345);
  }
  void TearDown() override {
    TextState.hook = nullptr;
    UsePresenter(ScreenPresenter());
    QueueRandomValues(nullptr, 0);
  }

  static void Queue(std::initializer_list<int32_t> values) {
    QueueRandomValues(values.begin(), static_cast<int>(values.size()));
  }
  static bool Printed(const std::string& text) {
    for (const std::string& p : printed)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
  static int PrintedCount(const std::string& text) {
    int n = 0;
    for (const std::string& p : printed)
      if (p.find(text) != std::string::npos) ++n;
    return n;
  }
};
