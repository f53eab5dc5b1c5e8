// A clean game state for the flow tests: a fresh game folder, every table in
// play at its start value, the map places off the map as the start-up leaves
// them, a small map, a battle in June 1985 and the clock seeding off.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "saves/campaign_state.h"
#include "core/game_records.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/hex_map.h"

struct FlowFixture : ::testing::Test {
  TempGameFolder folder;

  void SetUp() override {
    ResetGameTables();
    ClockSeedingOn = 0;
    gScenario.Month = 6;
    gScenario.Year = 85;
    for (LocRec& place : gLoc) place = LocRec{-1, -1, 0, -1, -1, 5, -1, 0, 0, 0, 1};
    gMaxX = 40;
    gMaxY = 30;
  }
  void TearDown() override { ClockSeedingOn = 1; }
};
