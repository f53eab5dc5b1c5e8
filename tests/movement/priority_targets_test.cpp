// The priority target hexes: a side's allowance and marking the cursor hex.
#include <gtest/gtest.h>

#include "../support/small_battlefield.h"
#include "movement/priority_targets.h"

namespace {

using PriorityTargets = SmallBattlefield;

// Each row of the table sets up a fresh battlefield and asks for side 0's allowance only, so an
// observer given side 1 must leave the result alone.
TEST_F(PriorityTargets, AllowanceByMissionsObserversAndDate) {
  struct Observer {
    int unitClass, ew, rangeFinder, side;
  };
  struct Case {
    const char* what;
    // The year is held as two digits: 85 stands for 1985.
    int mission0, mission1, year;
    std::vector<Observer> observers;
    bool editor;
    int allowance;
  };
  // Defending alone gives 4, and two observers in 1985 bring it to 8. The editor row has the
  // missions of the first row, which give 1, yet expects the full 10.
  const Case cases[] = {
      {"equal missions, no observers", 1, 1, 60, {}, false, 1},
      {"assault", 0, 3, 60, {}, false, 5},
      {"advance", 1, 3, 60, {}, false, 3},
      {"delay", 2, 0, 60, {}, false, 2},
      {"defend", 3, 0, 60, {}, false, 4},
      {"defend with two observers in 1985", 3, 0, 85, {{63, 0, 0, 0}, {57, 0, 0, 0}}, false, 8},
      {"equal missions, an observer in 1969", 1, 1, 69, {{229, 0, 0, 0}}, false, 1},
      {"GPS and laser observer", 1, 1, 60, {{243, 15, 20, 0}}, false, 4},
      {"the other side's observer and a rifle squad count nothing", 1, 1, 80, {{63, 0, 0, 1}, {68, 15, 30, 0}},
       false, 1},
      {"held to 10", 0, 1, 85, {{63, 15, 20, 0}, {63, 15, 20, 0}}, false, 10},
      {"the scenario editor", 1, 1, 60, {}, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    gScenario.Mission[0] = static_cast<uint8_t>(c.mission0);
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission1);
    gScenario.Year = static_cast<uint8_t>(c.year);
    ScenarioEditorActive = c.editor;
    for (const Observer& o : c.observers) {
      const int u = Add({o.side, 0, 0, 2, 2, o.unitClass});
      gUnit[u].electronicWarfare = static_cast<uint8_t>(o.ew);
      gUnit[u].rangeFinder = static_cast<uint8_t>(o.rangeFinder);
    }
    EXPECT_EQ(PriorityTargetAllowance(0), c.allowance);
    // The flag is global and the last row sets it, so it is cleared here before another test can
    // see it.
    ScenarioEditorActive = 0;
  }
}

TEST_F(PriorityTargets, TogglingWithinTheAllowance) {
  gScenario.Mission[0] = 2;  // delay against advance: two entries
  gScenario.Mission[1] = 1;
  // The toggle takes its hex from the global cursor, which must therefore be set before the call.
  auto toggleAt = [](int16_t column, int16_t row) {
    CursorHex.col = column;
    CursorHex.row = row;
    TogglePriorityTarget(0);
  };
  toggleAt(3, 4);
  EXPECT_EQ(gPri[0][0].used, 1);
  EXPECT_TRUE(IsPriorityTarget(0, 3, 4));
  EXPECT_FALSE(IsPriorityTarget(1, 3, 4));
  toggleAt(3, 4);
  EXPECT_EQ(gPri[0][0].used, 0);
  EXPECT_EQ(gPri[0][0].column, 3) << "an unmarked entry keeps its hex";
  // The hex is still stored in the entry, so the lookup has to check the used mark as well as the
  // coordinates.
  EXPECT_FALSE(IsPriorityTarget(0, 3, 4));
  // Entry 0 is free again, so 5,5 and 6,6 together fill the allowance of two.
  toggleAt(5, 5);
  toggleAt(6, 6);
  toggleAt(7, 7);  // both allowed entries are used: nothing changes
  EXPECT_TRUE(IsPriorityTarget(0, 5, 5));
  EXPECT_TRUE(IsPriorityTarget(0, 6, 6));
  EXPECT_FALSE(IsPriorityTarget(0, 7, 7));
  EXPECT_EQ(gPri[0][2].used, 0);
  // An entry beyond the allowance still counts but cannot be unmarked.
  gPri[0][5] = {1, 0, 9, 9};
  toggleAt(9, 9);
  EXPECT_TRUE(IsPriorityTarget(0, 9, 9));
  EXPECT_EQ(gPri[0][5].used, 1);
  // A side number other than 0 or 1 gets a plain no.
  EXPECT_FALSE(IsPriorityTarget(2, 9, 9));
}

}  // namespace
