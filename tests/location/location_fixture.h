// The state every location check starts from: the scenario record, the
// location overrides and the generator switches they leave, the map size and
// the random generator; the battle summary box is replaced by a counter.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "flow/battle_state.h"
#include "flow/scenario.h"
#include "location/battle_location.h"
#include "location/location_picker.h"
#include "location/map_edges.h"
#include "saves/campaign_state.h"
#include "screens/priority_targets.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"
#include "terrain/hex_map.h"

inline int gSummaryBoxes = 0;

class LocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScenario_ = gScenario;
    savedSettings_ = gSettings;
    savedTerrain_ = RegionTerrainTable;
    ResetState();
  }
  // Back to the start state, for the cases of a table.
  void ResetState() {
    QueueRandomValues(nullptr, 0);
    gScenario = ScenarioRec{};
    gScenario.CampaignRegion = kNoCampaignMap;
    gScenario.Month = 6;
    gScenario.Year = 85;
    gCamp = 0;
    gCampNum = 0;
    ScenarioEditorActive = 0;
    WaterCondition = 0;
    PlayerControl = 2;
    MapSidesFixed = 0;
    MapEditorLocationRules = 0;
    EditorVisibilitySetting = 0;
    gWideRiver = gBeach = 0;
    WideRiverRandomCourse = 0;
    LocUrbanisationKept = -1;
    ResetLocationOverrides();
    LocNoPaddies = LocFallowFields = 0;
    AltBuildingStyle = 0;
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
    gScenario = savedScenario_;
    gSettings = savedSettings_;
    RegionTerrainTable = savedTerrain_;
    gCamp = 0;
    gCampNum = 0;
    MapEditorLocationRules = 0;
    gWideRiver = gBeach = 0;
    LocUrbanisationKept = -1;
    ResetLocationOverrides();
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
  ScenarioRec savedScenario_{};
  GameSettingsRec savedSettings_{};
  std::array<RegionTerrainRow, kRegionCount> savedTerrain_{};
};
