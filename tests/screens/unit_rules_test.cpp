// The unit rules beside the information screen: taking cover, giving up a
// target and the all-round armour test.
#include <gtest/gtest.h>

#include "../support/small_battlefield.h"
#include "combat/target_upkeep.h"
#include "screens/unit_info_screen.h"

namespace {

using UnitInfoRules = SmallBattlefield;

void Queue(std::initializer_list<int32_t> values) {
  QueueRandomValues(values.begin(), static_cast<int>(values.size()));
}

// Cover draws come only when their test is reached: the hex's deep-cover
// roll, the sniper's roll, then the hide roll of 1..200 against the chance
// plus half the experience (30 here).
TEST_F(UnitInfoRules, TakeCoverDrawsOnlyWhatItsTestsReach) {
  struct Case {
    const char* what;
    int unitClass;
    uint32_t hexFlags;
    int status;
    int hidden;
    // The hide and sniper rolls are queued one below the number in the case name, so roll 69 is 68
    // % 200 + 1. The deep-cover draw is named by its raw value, so 51 is queued as 51.
    std::vector<int32_t> draws;  // raw values; RandomFrom1(200) gives value % 200 + 1
    bool hides;
  };
  // The hide roll has to be below the sum: against 15 + 30 = 45 a 44 hides and a 45 misses.
  // Halving rounds down, so 15 becomes 7 and the sum 37, where 36 hides and 38 misses. A pinned
  // unit that is already hidden is not halved, so its 38 is measured against 45.
  const Case cases[] = {
      {"open ground: 15 + 30, roll 44", 68, 0, 0, 0, {43}, true},
      {"open ground: roll 45 misses", 68, 0, 0, 0, {44}, false},
      {"a field: 30 + 30, roll 59", 68, kHexField, 0, 0, {58}, true},
      {"trees, deep roll 51: 40 + 30, roll 69", 68, kHexTrees, 0, 0, {51, 68}, true},
      {"trees, deep roll 50: 30 + 30, roll 69 misses", 68, kHexTrees, 0, 0, {50, 68}, false},
      {"sniper, roll 2 of 3 adds 25: 40 + 30, roll 69", 45, 0, 0, 0, {1, 68}, true},
      {"sniper, roll 1 of 3 adds nothing: roll 69 misses", 45, 0, 0, 0, {0, 68}, false},
      {"motorcycle halves 15 to 7: roll 36", 49, 0, 0, 0, {35}, true},
      {"pinned in the open halves 15 to 7: roll 38 misses", 68, 0, 1, 0, {37}, false},
      {"pinned but hidden keeps 15: roll 38", 68, 0, 1, 1, {37}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    const int u = Add({0, 0, 0, 5, 5, c.unitClass, c.status});
    // Half of 60 is the 30 in each case's sum. With 3 of 6 points used there is room for the cost
    // of 2, which is why movementUsed ends at 5.
    gUnit[u].experience = 60;
    gUnit[u].speed = 6;
    gUnit[u].movementUsed = 3;
    gUnit[u].orderWord = 1001;
    gLoc[u].hidden = static_cast<uint8_t>(c.hidden);
    HexAt(5, 5)->flags = c.hexFlags;
    QueueRandomValues(c.draws.data(), static_cast<int>(c.draws.size()));
    TakeCover(u, 0);
    // An empty queue proves that the planned draws were all taken. The sniper and tree cases fail
    // here if their extra roll is skipped.
    EXPECT_EQ(QueuedRandomValues(), 0);
    EXPECT_TRUE(Printed("Unit 0 takes cover"));
    // The unary plus makes a temporary int, so the macro's reference does not bind to the record's
    // field.
    EXPECT_EQ(+gUnit[u].orderWord, -1);
    EXPECT_EQ(gUnit[u].movementUsed, 5);
    EXPECT_EQ(gLoc[u].hidden, c.hides || c.hidden ? 1 : 0);
  }
}

TEST_F(UnitInfoRules, TakeCoverRefusals) {
  const int tired = Add({0, 0, 0, 5, 5});
  gUnit[tired].speed = 6;
  gUnit[tired].movementUsed = 5;
  gUnit[tired].orderWord = 1001;
  // With 5 of 6 points used, one is left and cover costs two. The three spare values must still be
  // queued after the refusal, which shows that it comes before the first draw.
  Queue({0, 0, 0});
  TakeCover(tired, 0);
  EXPECT_TRUE(Printed("Unit 0 has insufficient MP"));
  EXPECT_EQ(+gUnit[tired].orderWord, 1001);
  EXPECT_EQ(QueuedRandomValues(), 3);
  // Forced, the same unit takes cover.
  TakeCover(tired, 1);
  EXPECT_EQ(+gUnit[tired].orderWord, -1);

  // Emptying the log lets the check below speak for the next two calls alone. Force lifts the
  // movement test, but neither a retreating unit nor a vehicle is moved by it: no message, and the
  // order stays 1001.
  printed.clear();
  const int routed = Add({0, 0, 0, 6, 6, 68, kStatusRetreating});
  gUnit[routed].orderWord = 1001;
  TakeCover(routed, 1);
  UnitSpec tank;
  tank.vehicle = true;
  const int vehicle = AddTestUnit(7, 7, tank);
  gUnit[vehicle].orderWord = 1001;
  TakeCover(vehicle, 1);
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(+gUnit[routed].orderWord, 1001);
  EXPECT_EQ(+gUnit[vehicle].orderWord, 1001);
}

TEST_F(UnitInfoRules, ClearUnitTargetDropsTheMissionAndWithHideTheAimsAtIt) {
  const int u = Add({0, 0, 0, 5, 5});
  const int enemy = Add({1, 0, 0, 8, 8});
  const int other = Add({1, 0, 0, 9, 9});
  UnitRec& r = gUnit[u];
  r.missionColumn = 4;
  r.missionRow = 7;
  r.spotter = 3;
  r.rangingCount = 2;
  r.orderWord = 1002;
  r.speed = 6;
  r.movementUsed = 5;  // one point left: none spent
  // An orderWord holding a unit's index is an aim at that unit. The enemy aims at u and the other
  // unit does not, so the second call must clear the first aim and leave 1001 alone.
  gUnit[enemy].orderWord = static_cast<int16_t>(u);
  gUnit[enemy].rangingCount = 3;
  gUnit[other].orderWord = 1001;
  ClearUnitTarget(u, 0);
  EXPECT_EQ(r.missionColumn, 0);
  EXPECT_EQ(r.missionRow, 0);
  EXPECT_EQ(+r.spotter, -1);
  EXPECT_EQ(r.rangingCount, 0);
  EXPECT_EQ(+r.orderWord, -1);
  EXPECT_EQ(r.movementUsed, 5);
  EXPECT_EQ(gLoc[u].hidden, 0);
  EXPECT_EQ(+gUnit[enemy].orderWord, u);

  // From 0 used, hiding costs two points. The earlier call without hide spent nothing and left the
  // enemy's aim standing.
  r.movementUsed = 0;
  ClearUnitTarget(u, 1);
  EXPECT_EQ(r.movementUsed, 2);
  EXPECT_EQ(gLoc[u].hidden, 1);
  EXPECT_EQ(+gUnit[enemy].orderWord, -1);
  EXPECT_EQ(gUnit[enemy].rangingCount, 0);
  EXPECT_EQ(+gUnit[other].orderWord, 1001);
  ClearUnitTarget(-1, 1);
  ClearUnitTarget(1000, 1);
}

TEST_F(UnitInfoRules, AllRoundArmourNeedsAVehicleWithHullFrontSideAndRear) {
  struct Case {
    bool vehicle;
    int front, side, rear;
    bool expected;
  };
  const Case cases[] = {
      {true, 10, 5, 2, true}, {true, 10, 5, 0, false}, {true, 0, 5, 2, false}, {false, 10, 5, 2, false}};
  for (const Case& c : cases) {
    Reset();
    UnitSpec spec;
    spec.vehicle = c.vehicle;
    const int u = AddTestUnit(3, 3, spec);
    // The first index is the facing: 0 front, 1 side, 3 rear. All three values of a facing are set
    // alike, so a zero in a case empties that whole facing.
    for (int k = 0; k < 3; ++k) {
      gUnit[u].armour[0][k] = static_cast<uint8_t>(c.front);
      gUnit[u].armour[1][k] = static_cast<uint8_t>(c.side);
      gUnit[u].armour[3][k] = static_cast<uint8_t>(c.rear);
    }
    EXPECT_EQ(HasAllRoundArmour(u), c.expected) << c.front << " " << c.side << " " << c.rear;
  }
  EXPECT_FALSE(HasAllRoundArmour(-1));
}

}  // namespace
