// The clean-up of a side between user campaign battles and the walk through
// the units in play.
#include "movement/auto_save.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/unit_classes.h"
#include "core/game_records.h"
#include "core/map_objects.h"

namespace {

// Clears only the unit rows and the row count. The place table keeps its contents, so a test that
// reads it has to set the places itself.
struct UnitWalk : ::testing::Test {
  void SetUp() override {
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitRowCount = 0;
  }
  // The count is given apart from the rows because it is a bound, not a tally: rows 1, 4 and 7
  // need a count of 8.
  void InPlay(std::initializer_list<int> rows, int count) {
    for (int r : rows) gUnit[r].inPlay = 1;
    gUnitRowCount = static_cast<int16_t>(count);
  }
};

// The starting row needn't be in play: 5 leads to 7, and -1 starts the walk from the beginning.
// From 7, the last one, the walk wraps to 1 or, without wrapping, ends with -1.
TEST_F(UnitWalk, NextUnitInUse) {
  InPlay({1, 4, 7}, 8);
  struct Case {
    int row;
    bool wrap;
    int next;
  } cases[] = {{1, false, 4}, {4, true, 7}, {7, true, 1}, {7, false, -1}, {-1, false, 1}, {5, false, 7}};
  for (const Case& c : cases) EXPECT_EQ(NextUnitInUse(c.row, c.wrap), c.next) << c.row << " " << c.wrap;
  // Called by hand to empty the table between the three situations of this test.
  SetUp();
  InPlay({3}, 4);
  EXPECT_EQ(NextUnitInUse(3, true), 3) << "the only unit, after a full wrap";
  EXPECT_EQ(NextUnitInUse(3, false), -1);
  SetUp();
  EXPECT_EQ(NextUnitInUse(0, true), -1) << "no unit in play";
}

// Between campaign battles a side's crews and destroyed units leave the map
// and lose their battle state; a routed crew comes back ready.
TEST_F(UnitWalk, CrewsAndLossesAreRemoved) {
  // The last two rows are the counter-examples: a routed unit of class 59 is neither a crew nor a
  // loss, and a routed crew of side 1 isn't on the side being cleaned up.
  struct Case {
    uint8_t side, unitClass, status;
    bool removed;
    uint8_t statusAfter;
  } cases[] = {
      {0, 54, kStatusRouted, true, kStatusReady},
      {0, 59, kStatusDestroyed, true, kStatusDestroyed},
      {0, 59, kStatusRouted, false, kStatusRouted},
      {1, 54, kStatusRouted, false, kStatusRouted},
  };
  for (int i = 0; i < 4; ++i) {
    UnitRec& u = gUnit[i];
    u.inPlay = 1;
    u.side = cases[i].side;
    u.unitClass = cases[i].unitClass;
    u.status = cases[i].status;
    // These starting values differ from the cleared ones, so both a missing reset and an unwanted
    // one show up.
    u.orderWord = 5;
    u.suppression = 40;
    u.dugIn = 1;
    SetObjectHex(i, 3, 3 + i);
  }
  gUnitRowCount = 4;
  RemoveCrewsAndLosses(0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const UnitRec& u = gUnit[i];
    EXPECT_EQ(int{gLoc[i].column} == -1, cases[i].removed);
    EXPECT_EQ(u.offMap == 1, cases[i].removed);
    EXPECT_EQ(int{u.orderWord}, cases[i].removed ? -1 : 5);
    EXPECT_EQ(+u.suppression, cases[i].removed ? 0 : 40);
    EXPECT_EQ(+u.status, cases[i].statusAfter);
  }
}

}  // namespace
