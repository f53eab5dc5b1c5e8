// A clean game state for the flow tests: a fresh game folder, the scenario
// record, the per-battle values, the units, formations and map places
// emptied, the clock seeding off and no queued random values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "../support/temp_folder.h"
#include "flow/battle_state.h"
#include "flow/scenario.h"
#include "forces/formation_table.h"
#include "forces/unit_tables.h"
#include "saves/campaign_state.h"
#include "saves/game_tables.h"
#include "shell/map_objects.h"
#include "shell/random.h"
#include "terrain/hex_map.h"

struct FlowFixture : ::testing::Test {
  TempGameFolder folder;

  void SetUp() override {
    ClockSeedingOn = 0;
    QueueRandomValues(nullptr, 0);
    SeedRandom(11);
    gScenario = ScenarioRec{};
    gScenario.Month = 6;
    gScenario.Year = 85;
    ResetBattleState();
    std::memset(gEmail, 0, sizeof gEmail);
    gPBEMMode = 0;
    CurrentPbemSlot = 0;
    gCamp = 0;
    gCampNum = 0;
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitRowCount = 0;
    std::memset(gForm, 0, sizeof gForm);
    for (LocRec& place : gLoc) place = LocRec{-1, -1, 0, -1, -1, 5, -1, 0, 0, 0, 1};
    gMaxX = 40;
    gMaxY = 30;
  }
  void TearDown() override {
    QueueRandomValues(nullptr, 0);
    ClockSeedingOn = 1;
  }
};
