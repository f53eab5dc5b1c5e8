// A clean game state for the computer opponent's purchase and deployment
// tests: every table in play at its start value, the map places off the
// map, a battle in June 1985 on an empty dry map of plain ground and fixed
// random draws.
#pragma once

#include <gtest/gtest.h>

#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "core/random.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "terrain/tables.h"

struct DeployFixture : ::testing::Test {
  TempGameFolder folder;

  void SetUp() override {
    ResetGameTables();
    ForgetLoadedOob();
    ClockSeedingOn = 0;
    SeedRandom(27);
    for (LocRec& place : gLoc) place = LocRec{-1, -1, 0, -1, -1, 5, -1, 0, 0, 0, 1};
    gScenario.Month = 6;
    gScenario.Year = 85;
    gScenario.TurnCount = 30;
    Map(60, 40);
  }
  void TearDown() override {
    ClockSeedingOn = 1;
    ForgetLoadedOob();
  }
  static void Map(int w, int h) {
    gMaxX = w;
    gMaxY = h;
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) {
        gBlock[c][r].height = 10;
        gTerrain[c][r] = kFirstVariantFrame;  // plain ground: a hex without a tile cannot be entered
      }
  }
  // A unit of the side standing on the hex, in formation f.
  static int PlaceUnit(int row, int side, int unitClass, int c, int r, int f = 0);
};

#include "core/map_objects.h"

inline int DeployFixture::PlaceUnit(int row, int side, int unitClass, int c, int r, int f) {
  UnitRec& u = gUnit[row];
  u.inPlay = 1;
  u.side = static_cast<uint8_t>(side);
  u.unitClass = static_cast<uint8_t>(unitClass);
  u.men = 4;
  u.carrier = -1;
  u.nextPassenger = -1;
  u.formation = static_cast<uint16_t>(f);
  for (int i = 0; i < 4; ++i) u.weapons[i] = -1;
  gLoc[row].ownerSide = static_cast<int16_t>(side);
  if (row >= gUnitRowCount) gUnitRowCount = static_cast<int16_t>(row + 1);
  SetObjectHex(row, c, r);
  return row;
}
