// Distances between units and the line of sight between a unit and a unit or
// a hex: the same-hex answer, sight range, smoke, ridges and radar.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "combat/line_of_sight.h"

namespace {

struct LineOfSightTest : BattleFixture {
  void SetUp() override {
    BattleFixture::SetUp();
    gMaxX = 60;
    gMaxY = 30;
    ClearMap();
  }
  static void Ridge(int16_t column) {
    for (int16_t r = 0; r < 30; ++r) gBlock[column][r].height = 60;
  }
};

TEST_F(LineOfSightTest, SameHexRangeSmokeRidgeAndRadar) {
  struct Case {
    const char* why;
    int targetDistance;   // columns east of the observer on its row
    bool ridge;           // a ridge two hexes east of the observer
    int smoke;            // smoke level one hex short of the target
    int vision, fireControl;
    bool airborne;        // the target flies at altitude 100
    int expected;         // 999 not seen
  } cases[] = {
      {"same hex is seen whatever the terrain", 0, true, 100, 0, 0, false, 0},
      {"open ground within sight range", 10, false, 0, 0, 0, false, 10},
      {"dense smoke spends the whole budget", 10, false, 100, 0, 0, false, 999},
      {"vision 40 sees through smoke", 10, false, 100, 40, 0, false, 10},
      {"a ridge hides a ground unit", 10, true, 0, 0, 0, false, 999},
      {"one hex beyond sight range is not seen", 21, false, 0, 0, 0, false, 999},
      {"radar does not see a ground unit beyond sight range", 25, false, 0, 0, 100, false, 999},
      {"radar sees an aircraft beyond sight range through smoke", 25, false, 100, 0, 100, true, 25},
      {"but not through a ridge", 25, true, 0, 0, 100, true, 999},
      {"no radar, no aircraft beyond sight range", 25, false, 0, 0, 99, true, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetBattlefield(60, 30);
    const int16_t x0 = 5, y = 10;
    // The target in row 0: the radar rule holds for it as for any row.
    const int target = AddTestUnit(static_cast<int16_t>(x0 + c.targetDistance), y, {.side = 1});
    const int observer = AddTestUnit(x0, y, {.vision = c.vision});
    ASSERT_EQ(target, 0);
    gUnit[observer].fireControl = static_cast<uint8_t>(c.fireControl);
    if (c.airborne) {
      gUnit[target].airborne = 1;
      gLoc[target].altitude = 100;
    }
    if (c.ridge) Ridge(x0 + 2);
    if (c.smoke) gBlock[x0 + c.targetDistance - 1][y].smokeLevel = static_cast<uint8_t>(c.smoke);
    EXPECT_EQ(LineOfSight(observer, target, SightRange(observer)), c.expected);
  }
}

TEST_F(LineOfSightTest, HexTargetsAndRowsOutOfRange) {
  const int observer = AddTestUnit(5, 10);
  gBlock[14][10].smokeLevel = 100;
  EXPECT_EQ(LineOfSight(observer, -12, -10), 7) << "a clear hex";
  EXPECT_EQ(LineOfSight(observer, -15, -10), 999) << "a hex behind smoke";
  gUnit[observer].vision = 40;
  EXPECT_EQ(LineOfSight(observer, -15, -10), 10) << "vision 40 sees a hex through smoke";
  gUnit[observer].fireControl = 100;
  gUnit[observer].vision = 0;
  EXPECT_EQ(LineOfSight(observer, -15, -10), 999) << "radar alone does not pierce smoke to a hex";
  EXPECT_EQ(LineOfSight(1000, 0, 20), 999);
  EXPECT_EQ(LineOfSight(-1, 0, 20), 999);
  EXPECT_EQ(LineOfSight(observer, 1000, 20), 999) << "a target row of 1000 or more";
}

TEST_F(LineOfSightTest, UnitDistanceTakesOneCarrierLink) {
  const int truck = AddTestUnit(10, 10);
  const int ship = AddTestUnit(20, 10);
  const int squad = AddTestUnit(-1, -1);
  const int enemy = AddTestUnit(14, 10, {.side = 1});
  CarryTestUnit(truck, squad);
  EXPECT_EQ(UnitDistance(squad, enemy), 4) << "a passenger counts from its carrier's hex";
  // The truck itself aboard a ship: the squad still counts from the truck,
  // which stands off the map while carried.
  gUnit[truck].carrier = static_cast<int16_t>(ship);
  ClearObjectHex(truck);
  EXPECT_EQ(UnitDistance(truck, enemy), 6);
  EXPECT_EQ(UnitDistance(squad, enemy), RangeInHexes(-1, -1, 14, 10)) << "no chain is followed";
  gUnit[truck].carrier = 1000;  // a damaged link is not followed out of the table
  EXPECT_EQ(UnitDistance(truck, enemy), RangeInHexes(-1, -1, 14, 10));

  const int a = AddTestUnit(-1, -1), b = AddTestUnit(-1, -1);
  EXPECT_EQ(UnitDistance(a, b), 100) << "both off the map";
  EXPECT_EQ(UnitDistance(1000, a), 0);
  EXPECT_EQ(UnitDistance(a, -1), 0);
}

TEST_F(LineOfSightTest, SightRangeHasNoCapButTheBudgetHas) {
  gScenario.Visibility = 12;
  const int u = AddTestUnit(5, 5, {.vision = 45});
  EXPECT_EQ(SightRange(u), 45);
  EXPECT_EQ(SightBudget(u), 30);
  gUnit[u].vision = 3;
  EXPECT_EQ(SightRange(u), 12);
  EXPECT_EQ(SightBudget(u), 13);
}

}  // namespace
