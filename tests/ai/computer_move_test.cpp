// One movement decision of a computer unit: a leader with a long way ahead
// lays its formation's way-points and walks them, units without a
// commanding unit still head for their objective, a crew without its
// vehicle stays; and when a formation has reached its way-point.
#include "ai/computer_move.h"

#include <initializer_list>

#include "movement/computer_common.h"
#include "ai/way_points.h"
#include "ai_fixture.h"
#include "combat/tables.h"
#include "screens/tables.h"
#include "movement/crews.h"
#include "core/hex_map.h"

namespace {

struct ComputerMoveTest : AiFixture {
  int rifle = 0;
  void SetUp() override {
    AiFixture::SetUp();
    rifle = AddWeapon({});
  }
  // A 100-column map of plain ground, the one objective near side 0's edge.
  void WideMap() {
    gMaxX = 100;
    ClearMap();
    for (int i = 1; i < 3; ++i) SetVictoryHex(i, 0, 0, 0, 222);
    SetVictoryHex(0, 4, 10, 50, 0);
  }
};

// The leader is 94 columns from its goal column: it takes the half-way
// column 50, and the route there is 47 hexes long; the way-points go 15, 25
// and 35 hexes along it. In turns 3 and 5 it waits; in turn 4 it walks
// towards the first way-point.
TEST_F(ComputerMoveTest, ALeaderWithALongWayLaysWayPointsAndWalksThem) {
  WideMap();
  const int f = AddFormation(1);
  const int leader = AddMember(f, 97, 10, {.speed = 20, .weapon = rifle});
  gScenario.CurrentTurn = 3;
  EXPECT_EQ(ComputerMoveUnit(leader), 0);
  EXPECT_EQ(+gLoc[leader].column, 97);
  const WayPointRec expected[] = {{82, 10}, {72, 10}, {62, 10}, {-1, -1}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(gWay[f][k].column, expected[k].column) << "way-point " << k;
    EXPECT_EQ(gWay[f][k].row, expected[k].row) << "way-point " << k;
  }
  gScenario.CurrentTurn = 4;
  EXPECT_EQ(ComputerMoveUnit(leader), 1);
  EXPECT_LT(+gLoc[leader].column, 97);
  EXPECT_GE(+gLoc[leader].column, 82);
  // Within 4 hexes of the way-point the unit stops and the route moves on.
  gLoc[leader].column = 84;
  EXPECT_EQ(ComputerMoveUnit(leader), 0);
  EXPECT_EQ(gWay[f][0].column, 72) << "the leader stood within reach of the first way-point";
}

// A formation whose commanding unit is gone: its units go for the objective
// by themselves; a unit with an order above 1000 and a crew whose vehicle
// was not abandoned do not move.
TEST_F(ComputerMoveTest, UnitsWithoutALeaderGoOnAndBusyUnitsStay) {
  const int f = AddFormation(1);
  const int squad = AddMember(f, 25, 10, {.weapon = rifle});
  const int busy = AddMember(f, 25, 12, {.weapon = rifle});
  const int crew = AddMember(f, 25, 14, {.unitClass = kClassCrew, .men = 3});
  const int tank = AddMember(f, 26, 14, {.unitClass = 13, .men = 0, .vehicle = true});
  gForm[f].head = -1;
  gScenario.CurrentTurn = 8;  // a turn in which units follow their leader
  gUnit[busy].orderWord = kOrderAreaAttack;
  gUnit[crew].oobSlot = kCrewOobSlot;
  gUnit[crew].crewLink = static_cast<int16_t>(tank);
  gUnit[tank].status = kStatusDestroyed;
  EXPECT_EQ(ComputerMoveUnit(squad), 1);
  EXPECT_EQ(+gLoc[squad].column, 24);
  EXPECT_EQ(ComputerMoveUnit(busy), 0);
  EXPECT_EQ(ComputerMoveUnit(crew), 0);
  EXPECT_EQ(+gUnit[crew].suppression, 99);
  EXPECT_EQ(+gLoc[crew].column, 25);
}

struct WayPointReachTest : AiFixture {};

// Whether the formation has reached its first way-point at 15, 10: Reach is
// 4 and 4 more for each counted unit within 4 hexes; a unit on a field hex
// reaches it at once; units that do not count are carried ones, slow ones,
// destroyed ones and ones off the map.
TEST_F(WayPointReachTest, TheGoalDropsWhenEveryCountedUnitIsWithinReach) {
  struct Place {
    int16_t column, row;
    int speed = 6;
    bool field = false;
  };
  struct Case {
    const char* what;
    std::initializer_list<Place> units;
    bool dropped;
  };
  const Case cases[] = {
      {"2 and 8 hexes off", {{17, 10}, {23, 10}}, true},
      {"2 and 9 hexes off", {{17, 10}, {24, 10}}, false},
      {"9 hexes off, the other on a field", {{17, 10, 6, true}, {24, 10}}, true},
      {"far off but too slow to count", {{28, 10, 5}}, true},
      {"off the map and not carried", {{-1, -1}}, true},
      {"off the map beside one far unit", {{-1, -1}, {24, 10}}, false},
  };
  for (const Case& c : cases) {
    ResetBattlefield(30, 20);
    PlayerControl = kControlSide1Computer;
    ActiveSide = 1;
    const int f = AddFormation(1);
    for (const Place& p : c.units) {
      AddMember(f, p.column, p.row, {.speed = p.speed});
      if (p.field) gBlock[p.column][p.row].flags |= kHexField;
    }
    gWay[f][0] = {15, 10};
    gWay[f][1] = {12, 8};
    AdvanceFormationWayPoint(f);
    const WayPointRec want = c.dropped ? WayPointRec{12, 8} : WayPointRec{15, 10};
    EXPECT_EQ(gWay[f][0].column, want.column) << c.what;
    EXPECT_EQ(gWay[f][0].row, want.row) << c.what;
  }
}

TEST_F(WayPointReachTest, ARouteShrinksByOneWayPointAndAnEmptyOneStays) {
  const int f = AddFormation(1);
  ActiveSide = 1;
  for (int k = 0; k < kWayPointsPerFormation; ++k) gWay[f][k] = {static_cast<int16_t>(1 + k % 20), 3};
  AdvanceFormationWayPoint(f);  // no unit counts: dropped at once
  for (int k = 0; k < kWayPointsPerFormation - 1; ++k) EXPECT_EQ(gWay[f][k].column, 1 + (k + 1) % 20) << k;
  EXPECT_EQ(gWay[f][kWayPointsPerFormation - 1].column, -1);
  EXPECT_EQ(gWay[f][kWayPointsPerFormation - 1].row, -1);
  for (WayPointRec first : {WayPointRec{0, 5}, WayPointRec{5, 0}, WayPointRec{-1, -1}}) {
    gWay[f][0] = first;
    gWay[f][1] = {7, 7};
    AdvanceFormationWayPoint(f);
    EXPECT_EQ(gWay[f][0].column, first.column);
    EXPECT_EQ(gWay[f][1].column, 7);
  }
}

}  // namespace
