// The state every location check starts from: the reset tables in play, a
// 100 x 100 open map, no campaign map, the battle summary box replaced by a
// counter and the random generator seeded.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "flow/tables.h"
#include "game/game_tables.h"
#include "location/battle_location.h"
#include "location/location_picker.h"
#include "location/map_edges.h"
#include "location/tables.h"
#include "saves/campaign_state.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/random.h"
#include "core/settings.h"
#include "shell/tables.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

inline int gSummaryBoxes = 0;

class LocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSettings_ = gSettings;
    ResetState();
  }
  // Back to the start state, for the cases of a table.
  void ResetState() {
    QueueRandomValues(nullptr, 0);
    ResetGameTables();
    MapEditorLocationRules = 0;
    gScenario.CampaignRegion = kNoCampaignMap;
    gScenario.Month = 6;
    gScenario.Year = 85;
    gMaxX = 100;
    gMaxY = 100;
    std::memset(gBlock, 0, sizeof gBlock);
    gSummaryBoxes = 0;
    BattleSummaryBox = [](int) { ++gSummaryBoxes; };
    SeedRandom(1);
  }
  void TearDown() override {
    QueueRandomValues(nullptr, 0);
    BattleSummaryBox = ShowBattleSummary;
    MapEditorLocationRules = 0;
    gSettings = savedSettings_;
    ResetGameTables();
  }

  // The next draws are these values (R(n) gives v mod n, F(n) v mod n + 1).
  static void Queue(std::initializer_list<int32_t> values) {
    const std::vector<int32_t> v(values);
    QueueRandomValues(v.data(), static_cast<int>(v.size()));
  }
  static std::string Override() { return LocationNameOverride; }

  void SetBattle(int a, int b, int month, int year) {
    gScenario.Nation[0] = static_cast<uint8_t>(a);
    gScenario.Nation[1] = static_cast<uint8_t>(b);
    gScenario.Month = static_cast<uint8_t>(month);
    gScenario.Year = static_cast<uint8_t>(year);
  }

 private:
  GameSettingsRec savedSettings_{};
};
