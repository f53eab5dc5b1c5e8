// Single generator passes run on small prepared maps: where the hill ridges
// may rise and when the roadside dressing is forbidden.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/scenario_record.h"
#include "core/random.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "terrain/generator_passes.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

class GeneratorPassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTables();
    gScenario.Season = gen::kSummer;
    gScenario.Climate = 2;
    gScenario.Month = 6;
    gScenario.Year = 85;
    gMaxX = 60;
    gMaxY = 60;
    ClearMap();
  }

  std::vector<uint8_t> Snapshot() const {
    const auto* p = reinterpret_cast<const uint8_t*>(gBlock);
    return std::vector<uint8_t>(p, p + sizeof gBlock);
  }
};

int HighestHex() {
  int highest = -32768;
  for (int x = 0; x < gMaxX; ++x)
    for (int y = 0; y < gMaxY; ++y) highest = std::max<int>(highest, gBlock[x][y].height);
  return highest;
}

// The first three ridges stand by the anchor, but only after the site search
// every ridge makes: with no low hex anywhere the search runs the ridges out
// and nothing rises, not even by the anchor.
TEST_F(GeneratorPassesTest, EveryRidgeNeedsALowSiteFirst) {
  gScenario.VictoryHexColumn[0] = 30;
  gScenario.VictoryHexRow[0] = 30;

  SeedRandom(77);
  GenerateHills(2, 5, 3);
  EXPECT_GT(HighestHex(), 0) << "on level ground the ridges rise";

  ClearMap();
  for (int x = 0; x < gMaxX; ++x)
    for (int y = 0; y < gMaxY; ++y) gBlock[x][y].height = -1;
  SeedRandom(77);
  GenerateHills(2, 5, 3);
  EXPECT_EQ(HighestHex(), -1) << "no site is low enough, so no ridge is raised";
}

// Road Code 255 and a location's 255 both forbid the dressing; a location
// above 0 forces it even where the region has none.
TEST_F(GeneratorPassesTest, RoadsideDressingFollowsTheRoadCodes) {
  struct Case {
    uint8_t roadCode;
    int16_t locRoadside;
    bool dressed;
  };
  const Case cases[] = {
      {255, -1, false}, {3, 255, false}, {0, -1, false}, {3, -1, true}, {0, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "road code " << int(c.roadCode) << ", location " << c.locRoadside);
    ClearMap();
    for (int x = 5; x < 55; ++x) gBlock[x][30].flags |= kHexPavedRoad;
    GenRoadCode = c.roadCode;
    GenTerrainModCode = 0;
    LocRoadsideCode = c.locRoadside;
    const std::vector<uint8_t> before = Snapshot();
    SeedRandom(5);
    ApplyTerrainModifier();
    EXPECT_EQ(Snapshot() != before, c.dressed);
  }
}

}  // namespace
