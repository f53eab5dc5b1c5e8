// A small battlefield for the rule tests of the screens and the computer
// side: every table at its start value, a cleared 12 x 12 map of plain
// ground, screen updates off (texts are captured, waits return at once) and
// no queued random draws. Units are put on the map field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "flow/tables.h"
#include "forces/formation_table.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "shell/map_objects.h"
#include "shell/menus.h"
#include "shell/random.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "terrain/hex_map.h"

struct TestUnit {
  int side = 0;
  int formation = 0;
  int place = 0;
  int16_t column = -1, row = -1;
  int unitClass = 68;  // rifle squad
  int status = 0;
};

struct SmallBattlefield : ::testing::Test {
  static inline std::vector<std::string> printed;
  static void Capture(const PaneRec*, int, int, const uint8_t*, const char* text) { printed.emplace_back(text); }

  void SetUp() override {
    ResetGameTables();
    gMaxX = 12;
    gMaxY = 12;
    ClearMap();
    QueueRandomValues(nullptr, 0);
    SeedRandom(12345);
    ScreenUpdatesOn = 0;
    printed.clear();
    TextState.hook = Capture;
  }
  void TearDown() override {
    TextState.hook = nullptr;
    ScreenUpdatesOn = 1;
    QueueRandomValues(nullptr, 0);
  }

  // A unit in play in the first free row; its row.
  static int Add(const TestUnit& t) {
    int r = 0;
    while (r < kUnitRows && gUnit[r].inPlay) ++r;
    UnitRec& u = gUnit[r];
    u = UnitRec{};
    std::snprintf(u.name, sizeof u.name, "Unit %d", r);
    u.inPlay = 1;
    u.side = static_cast<uint8_t>(t.side);
    u.formation = static_cast<uint16_t>(t.formation);
    u.place = static_cast<uint8_t>(t.place);
    u.unitClass = static_cast<uint8_t>(t.unitClass);
    u.status = static_cast<uint8_t>(t.status);
    u.speed = 6;
    u.nextPassenger = u.carrier = u.crewLink = u.leader = u.orderWord = u.spotter = u.typeRow = -1;
    for (int i = 0; i < 4; ++i) u.weapons[i] = u.reservedWeaponRows[i] = -1;
    LocRec& p = gLoc[r];
    p = LocRec{};
    p.column = p.row = -1;
    p.picture2 = -1;
    p.ownerSide = static_cast<int16_t>(t.side);
    SetObjectHex(r, t.column, t.row);
    RecountUnits(-1);
    return r;
  }
  static void Queue(std::initializer_list<int32_t> values) {
    QueueRandomValues(values.begin(), static_cast<int>(values.size()));
  }
  static bool Printed(const std::string& text) {
    for (const std::string& p : printed)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
};
