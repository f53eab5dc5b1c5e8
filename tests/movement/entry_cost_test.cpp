// What entering a hex costs each kind of unit, and the reach shading the
// flood of those costs gives.
#include <gtest/gtest.h>

#include <functional>

#include "../support/battle_fixture.h"
#include "movement/entry_cost.h"
#include "shell/hex_geometry.h"

namespace {

struct EntryCostTest : BattleFixture {
  // The hex east of the unit at 10,10 (even row), and the unit itself.
  static constexpr int16_t kX = 11, kY = 10;
};

TEST_F(EntryCostTest, CostsByTerrainUnitAndSide) {
  struct Case {
    const char* why;
    UnitSpec unit;
    std::function<void(int unit)> setup;
    int probe;
    int expected;  // kImpassable: at or above it
  } cases[] = {
      {"foot on clear ground", {}, [](int) {}, 1, 2},
      {"wheels in a field", {.moveClass = 1, .vehicle = true}, [](int) { gBlock[kX][kY].flags = kHexField; }, 1, 4},
      {"a barge on land", {.unitClass = 41, .moveClass = 4, .vehicle = true}, [](int) {}, 1, kImpassable},
      {"a barge in woods does not wrap round to a small cost", {.unitClass = 41, .moveClass = 4, .vehicle = true},
       [](int) { gBlock[kX][kY].flags = kHexTrees; }, 1, kImpassable},
      {"foot into wire: 12 on top of the ground", {}, [](int) { gWire[kX][kY] = 1; }, 1, 14},
      {"raiders into wire", {.unitClass = 83}, [](int) { gWire[kX][kY] = 1; }, 1, 6},
      {"wire replaces the computer's demolition surcharge", {},
       [](int) {
         PlayerControl = 0;
         gWire[kX][kY] = 1;
         const int charge = AddTestUnit(kX, kY, {.side = 0, .unitClass = 134});
         gLoc[charge].hidden = 0;
       },
       1, 14},
      {"a known demolition costs the computer 20 more", {},
       [](int) {
         PlayerControl = 0;
         AddTestUnit(kX, kY, {.side = 0, .unitClass = 134});
       },
       1, 22},
      {"a tracked vehicle of weight 20 in wire", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int u) {
         gUnit[u].loadCost = 20;
         gWire[kX][kY] = 1;
       },
       1, 17},
      {"a halftrack pays 5 more", {.unitClass = 24, .moveClass = 3, .vehicle = true},
       [](int u) {
         gUnit[u].loadCost = 20;
         gWire[kX][kY] = 1;
       },
       1, 22},
      {"cavalry may not cross wire", {.unitClass = 3}, [](int) { gWire[kX][kY] = 1; }, 1, kImpassable},
      {"no ground tile: a wall even for aircraft", {.unitClass = 44, .moveClass = 7},
       [](int) { gTerrain[kX][kY] = 0; }, 1, kImpassable},
      {"aircraft pay 1 whatever lies below", {.unitClass = 44, .moveClass = 7},
       [](int) {
         gWire[kX][kY] = 1;
         gMineDetect[kX][kY] = 1;
         gBlock[kX][kY].flags = kHexStoneBuilding;
       },
       1, 1},
      {"dragon's teeth stop vehicles", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) { gDragon[kX][kY] = 1; }, 1, kImpassable},
      {"and not foot units", {}, [](int) { gDragon[kX][kY] = 1; }, 1, 2},
      {"a tracked vehicle at a ford", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) {
         gBlock[kX][kY].flags = kHexStream;
         gBlock[kX][kY].height = -1;
       },
       1, 9},
      {"foot at a ford", {},
       [](int) {
         gBlock[kX][kY].flags = kHexStream;
         gBlock[kX][kY].height = -1;
       },
       1, 3},
      {"a boat at a ford: halved to 1, at least 2", {.unitClass = 42, .moveClass = 5, .vehicle = true},
       [](int) {
         gBlock[kX][kY].flags = kHexStream;
         gBlock[kX][kY].height = -1;
       },
       1, 2},
      {"a frozen stream costs the clear row (and the winter 1)", {},
       [](int) {
         gScenario.Season = 2;
         gScenario.Month = 1;
         gBlock[kX][kY].flags = kHexStream;
       },
       1, 3},
      {"known mines", {}, [](int) { gMineDetect[kX][kY] = 1; }, 1, 10},
      {"known mines cost a hovercraft nothing", {.unitClass = 239, .moveClass = 6, .vehicle = true},
       [](int) { gMineDetect[kX][kY] = 1; }, 1, 2},
      {"a defender knows its own mines", {},
       [](int) {
         gScenario.Mission[0] = 3;
         gMine[kX][kY] = 1;
       },
       1, 10},
      {"crowding by the computer", {},
       [](int) {
         PlayerControl = 3;
         OccupancyGrid[kX * kMapRows + kY] = 4;
       },
       1, 12},
      {"a unit not ready pays 1 more", {}, [](int u) { gUnit[u].status = kStatusPinned; }, 1, 3},
      {"deep water without swimming", {}, [](int) {
         gBlock[kX][kY].flags = kHexWater;
         gBlock[kX][kY].height = -2;
       },
       1, kImpassable},
      {"boats make deep water passable when measuring", {},
       [](int u) {
         gUnit[u].riverKit = 1;
         gBlock[kX][kY].flags = kHexWater;
         gBlock[kX][kY].height = -2;
       },
       0, 2},
      {"but not when moving", {},
       [](int u) {
         gUnit[u].riverKit = 1;
         gBlock[kX][kY].flags = kHexWater;
         gBlock[kX][kY].height = -2;
       },
       1, kImpassable},
      {"a road uphill in winter", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) {
         gScenario.Season = 2;
         gBlock[kX][kY].flags = kHexSecondaryRoad | kHexSlope;
         gBlock[kX][kY].height = 10;
       },
       1, 3},
      {"woods for a vehicle", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) { gBlock[kX][kY].flags = kHexTrees; }, 1, 6},
      {"mud for wheels", {.moveClass = 1, .vehicle = true}, [](int) { gBlock[kX][kY].flags = kHexMud; }, 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetBattlefield();
    std::memset(OccupancyGrid, 0, sizeof OccupancyGrid);
    const int u = AddTestUnit(10, 10, c.unit);
    c.setup(u);
    const int cost = HexEntryCost(kX, kY, u, c.probe);
    if (c.expected == kImpassable)
      EXPECT_GE(cost, kImpassable);
    else
      EXPECT_EQ(cost, c.expected);
  }
}

TEST_F(EntryCostTest, TheMapEdgeIsAWall) {
  const int u = AddTestUnit(1, 1);
  EXPECT_GE(HexEntryCost(5, 0, u, 1), kImpassable) << "row 0";
  EXPECT_GE(HexEntryCost(5, static_cast<int16_t>(gMaxY - 1), u, 1), kImpassable) << "the last row";
  EXPECT_GE(HexEntryCost(0, 5, u, 1), kImpassable) << "column 0";
  EXPECT_GE(HexEntryCost(static_cast<int16_t>(gMaxX - 1), 5, u, 1), kImpassable) << "the last column";
  EXPECT_GE(HexEntryCost(-1, 5, u, 1), kImpassable);
  EXPECT_GE(HexEntryCost(5, 5, 1000, 1), kImpassable);
  EXPECT_EQ(HexEntryCost(5, 5, u, 1), 2);
}

using ReachTest = BattleFixture;

TEST_F(ReachTest, FirstStepBeyondTheAllowanceButNeverIntoAWall) {
  // A foot unit of speed 3 that has not moved: the stream east (6) is shown
  // reachable, the impassable hex north-east (a wall for wheels, 5 for foot)
  // is measured with the foot rules.
  const int u = AddTestUnit(10, 10, {.speed = 3});
  gBlock[11][10].flags = kHexStream;
  int16_t c, r;
  HexStep(5, 1, 10, 10, &c, &r);
  gBlock[c][r].flags = kHexImpassable;
  MarkReachableHexes(u);
  EXPECT_EQ(+gBlock[11][10].mark, 0);
  EXPECT_EQ(ReachBudget[11][10], 0);
  EXPECT_EQ(+gBlock[9][10].mark, 0) << "clear ground west costs 2";
  EXPECT_EQ(ReachBudget[9][10], 1);
  EXPECT_EQ(+gBlock[12][10].mark, 1) << "nothing beyond the stream";
  EXPECT_GT(ReachableCount, 0);

  // A unit that has moved gets no such allowance.
  gUnit[u].movementUsed = 1;
  MarkReachableHexes(u);
  EXPECT_EQ(+gBlock[11][10].mark, 1);
  EXPECT_EQ(+gBlock[9][10].mark, 0);
}

TEST_F(ReachTest, ACrowdedWallIsStillAWall) {
  // A pinned barge afloat that could also move on land: every land hex costs
  // 19999 + 1, which is no first step either.
  for (int16_t x = 0; x < gMaxX; ++x)
    for (int16_t y = 0; y < gMaxY; ++y)
      if (x < 11) {
        gBlock[x][y].flags = kHexWater;
        gBlock[x][y].height = -2;
      }
  const int barge = AddTestUnit(10, 10, {.unitClass = 41, .moveClass = 4, .speed = 3, .vehicle = true});
  gUnit[barge].swimSpeed = 3;
  gUnit[barge].status = kStatusPinned;
  ASSERT_GT(HexEntryCost(11, 10, barge, 0), kImpassable);
  MarkReachableHexes(barge);
  EXPECT_EQ(+gBlock[9][10].mark, 0) << "water";
  EXPECT_EQ(+gBlock[11][10].mark, 1) << "land next to it";
}

TEST_F(ReachTest, ShadingOffAircraftAndADeepFlood) {
  const int u = AddTestUnit(10, 10);
  gBlock[3][3].mark = 1;
  gPref[kPrefMoveRadius] = 0;
  MarkReachableHexes(u);
  EXPECT_EQ(+gBlock[3][3].mark, 0) << "with the move radius off the marks are cleared";
  gPref[kPrefMoveRadius] = 1;

  const int plane = AddTestUnit(15, 15, {.unitClass = 44, .speed = 4});
  MarkReachableHexes(plane);
  EXPECT_EQ(+gBlock[19][15].mark, 0);
  EXPECT_EQ(+gBlock[20][15].mark, 1);

  // Roads everywhere and a huge allowance: the depth-first flood goes deeper
  // than its stack and ends there (the sanitisers catch an overrun).
  ResetBattlefield(160, 200);
  for (int16_t x = 0; x < 160; ++x)
    for (int16_t y = 0; y < 200; ++y) gBlock[x][y].flags = kHexSecondaryRoad;
  const int fast = AddTestUnit(80, 100, {.unitClass = 59, .moveClass = 3, .speed = 250, .vehicle = true});
  MarkReachableHexes(fast);
  EXPECT_GE(ReachableCount, 221);
  EXPECT_FALSE(ProbeFromHex.on);
}

}  // namespace
