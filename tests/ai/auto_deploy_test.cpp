// The automatic deployment of a side and its finishing passes.
#include <gtest/gtest.h>

#include <string>

#include "ai/auto_deploy.h"
#include "ai/computer_purchase.h"
#include "ai/deployment_passes.h"
#include "movement/occupancy.h"
#include "deploy_fixture.h"
#include "forces/unit_slots.h"
#include "platform/gamepath.h"
#include "screens/map_edge_staging.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"

namespace {

using AutoDeploy = DeployFixture;

// A river two columns wide down the map.
void River(int column) {
  for (int c = column; c < column + 2; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      gBlock[c][r].flags = kHexWater;
      gTerId[c][r] = 40;
      gBlock[c][r].height = -5;
    }
}

TEST_F(AutoDeploy, EveryUnitEndsOnDryPlayableGround) {
  struct Case {
    int mission, homeEdge;
  } cases[] = {{kMissionDefend, 1}, {kMissionAssault, 1}, {kMissionDelay, 0}, {kMissionAdvance, 0}};
  for (const Case& c : cases) {
    SetUp();
    SetGameFolderRoot(VARN_STARTER_TEMPLATE);
    River(34);
    River(12);
    gScenario.Nation[0] = 11;
    gScenario.Nation[1] = 12;
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission);
    gScenario.Mission[0] = kMissionAdvance;
    gScenario.HomeEdge[1] = static_cast<uint8_t>(c.homeEdge);
    gScenario.HomeEdge[0] = static_cast<uint8_t>(1 - c.homeEdge);
    for (int v = 0; v < 21; ++v) {
      gScenario.VictoryHexValue[v] = 20;
      gScenario.VictoryHexColumn[v] = static_cast<uint8_t>(20 + v);
      gScenario.VictoryHexRow[v] = static_cast<uint8_t>(5 + v);
    }
    PlayerControl = kControlSide1Computer;
    gAllowed = 5000;
    ComputerPurchase(1, 12);
    gMineBuy2[1] = gMineBuy;
    PlaceUnitsAtMapEdge(-1);
    AutoDeploySide(1);
    const std::string what = "mission " + std::to_string(c.mission) + ", home edge " + std::to_string(c.homeEdge);
    EXPECT_EQ(ActiveSide, 1);
    EXPECT_GE(DeployRowMin[1], 1) << what;
    EXPECT_LE(DeployRowMax[1], gMaxY - 1) << what;
    int placed = 0;
    for (int u = 0; u < gUnitRowCount; ++u) {
      const UnitRec& x = gUnit[u];
      if (!x.inPlay || x.side != 1 || x.carrier >= 0 || x.offMap || x.offMapType) continue;
      const int16_t col = gLoc[u].column, row = gLoc[u].row;
      EXPECT_FALSE(HexOffMap(col, row)) << what << ": unit " << u << " at " << col << "," << row;
      if (!HexOffMap(col, row) && x.swimSpeed == 0 && !x.airborne) {
        EXPECT_EQ(gBlock[col][row].flags & kHexWater, 0u) << what << ": unit " << u << " in the water";
      }
      ++placed;
    }
    EXPECT_GT(placed, 5) << what;
    const int hq = FirstUnitOfSide(1);
    ASSERT_GE(hq, 0);
    if (gUnit[hq].carrier < 0) {
      if (c.homeEdge == 1)
        EXPECT_GE(+gLoc[hq].column, static_cast<int>(0.85 * gMaxX)) << what << ": the HQ near home";
      else
        EXPECT_LE(+gLoc[hq].column, static_cast<int>(0.15 * gMaxX)) << what << ": the HQ near home";
    }
    for (int u = 0; u < kUnitRows; ++u)
      if (gUnit[u].offMap) {
        EXPECT_LT(+gLoc[u].column, 0) << what << ": units off the map have no place";
      }
  }
}

TEST_F(AutoDeploy, ADefenderLaysItsObstaclesFirst) {
  SetGameFolderRoot(VARN_STARTER_TEMPLATE);
  gScenario.Nation[0] = 11;
  gScenario.Nation[1] = 12;
  gScenario.Mission[1] = kMissionDefend;
  gScenario.HomeEdge[1] = 1;
  PlayerControl = kControlSide1Computer;
  gAllowed = 3000;
  ComputerPurchase(1, 12);
  PlaceUnitsAtMapEdge(-1);
  gMineBuy2[1] = 80;
  AutoDeploySide(1);
  EXPECT_LE(gMineBuy2[1], 0);
  for (int u = 0; u < gUnitRowCount; ++u) {
    if (!gUnit[u].inPlay || gUnit[u].side != 1 || gLoc[u].column < 0) continue;
    EXPECT_EQ(gMine[gLoc[u].column][gLoc[u].row], 0) << "unit " << u << " left on a mine";
  }
}

TEST_F(AutoDeploy, TheBandFitsAShortMap) {
  // A map of fewer than 26 rows has no room for the 26-row band of a beach
  // assault: the whole playable height serves.
  Map(40, 20);
  gBeach = 1;
  gScenario.Mission[0] = kMissionAssault;
  AutoDeploySide(0);
  EXPECT_EQ(DeployRowMin[0], 1);
  EXPECT_EQ(DeployRowMax[0], 18);
  Map(40, 60);
  for (int i = 0; i < 20; ++i) {
    AutoDeploySide(0);
    EXPECT_GE(DeployRowMin[0], 1);
    EXPECT_EQ(DeployRowMax[0] - DeployRowMin[0], 25);
    EXPECT_LE(DeployRowMax[0], 59);
  }
}

TEST_F(AutoDeploy, HexSuitsUnit) {
  const int foot = PlaceUnit(0, 0, 1, 5, 5);
  const int tank = PlaceUnit(1, 0, 13, 5, 5);
  gUnit[tank].vehicle = 1;
  const int swimmer = PlaceUnit(2, 0, 26, 5, 5);
  gUnit[swimmer].vehicle = 1;
  gUnit[swimmer].swimSpeed = 4;
  const int heli = PlaceUnit(3, 0, 53, 5, 5);
  gUnit[heli].airborne = 1;
  gBlock[10][10].flags = kHexWater;
  gBlock[11][10].flags = kHexStoneBuilding;
  gBlock[12][10].flags = kHexStream;
  gMine[13][10] = 1;
  struct Case {
    int unit, c, r;
    bool suits;
    bool assault;
    const char* why;
  } cases[] = {
      {foot, 20, 20, true, false, "open ground"},    {foot, 10, 10, false, false, "water"},
      {foot, 11, 10, true, false, "a building"},     {tank, 11, 10, false, false, "a vehicle in a building"},
      {tank, 12, 10, false, false, "a vehicle on a stream"}, {foot, 13, 10, false, false, "a mine"},
      {swimmer, 10, 10, false, false, "a swimmer that does not assault"},
      {swimmer, 10, 10, true, true, "an assaulting swimmer"},
      {heli, 10, 10, true, false, "in the air"},     {heli, 0, 10, false, false, "off the playable map"},
  };
  for (const Case& c : cases) {
    gScenario.Mission[0] = c.assault ? kMissionAssault : kMissionDefend;
    EXPECT_EQ(HexSuitsUnit(static_cast<int16_t>(c.c), static_cast<int16_t>(c.r), c.unit), c.suits) << c.why;
  }
}

TEST_F(AutoDeploy, UnitsWalkOutOfWaterWithinThePlayableMap) {
  // Home edge right, water up to the map's edge: the walk stops at the last
  // playable column instead of walking off the map.
  for (int c = 50; c < 60; ++c)
    for (int r = 0; r < 40; ++r) gBlock[c][r].flags = kHexWater;
  gBlock[55][12].flags = kHexWater | kHexStoneBridge;
  gScenario.HomeEdge[0] = 1;
  const int u = PlaceUnit(0, 0, 1, 52, 10);
  const int onBridge = PlaceUnit(1, 0, 1, 55, 12);
  const int dry = PlaceUnit(2, 0, 1, 45, 10);
  MoveUnitsOutOfWater(0);
  EXPECT_EQ(+gLoc[u].column, 58);
  EXPECT_EQ(+gLoc[onBridge].column, 55) << "a bridge carries it";
  EXPECT_EQ(+gLoc[dry].column, 45);
}

TEST_F(AutoDeploy, ADemolitionChargeWithNowhereToGoStays) {
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) gBlock[c][r].flags = kHexWater;
  const int charge = PlaceUnit(7, 0, 134, 3, 3);
  gScenario.Mission[0] = kMissionAssault;
  PlaceDemolitions(0);
  EXPECT_EQ(+gLoc[charge].column, 3);
  EXPECT_EQ(+gLoc[charge].row, 3);
  EXPECT_FALSE(DemolitionAtHex(charge, 3, 3)) << "the unit itself does not count";
}

TEST_F(AutoDeploy, ACrowdedHexLosesUnitsToItsFirstDryNeighbour) {
  gBlock[21][20].flags = kHexWater;
  for (int i = 0; i < 3; ++i) PlaceUnit(i, 0, 1, 20, 20);
  SpreadCrowdedHexes(0);
  int16_t ec, er;
  HexStep(0, 1, 20, 20, &ec, &er);
  int16_t sc, sr;
  HexStep(1, 1, 20, 20, &sc, &sr);
  EXPECT_EQ(+gLoc[0].column, sc) << "east is water: the south-east neighbour takes it";
  EXPECT_EQ(+gLoc[0].row, sr);
  EXPECT_EQ(+gLoc[1].column, 20);
  EXPECT_EQ(+gLoc[2].column, 20);
}

TEST_F(AutoDeploy, APlatoonHeldBackArrivesWholeOrNotAtAll) {
  gForm[3].inUse = 1;
  gForm[3].side = 0;
  PlaceUnit(10, 0, 13, 20, 20, 3);
  PlaceUnit(11, 0, 1, 20, 21, 3);
  EXPECT_TRUE(IsMechanisedPlatoon(3, 0));
  EXPECT_FALSE(IsMechanisedPlatoon(3, 1));
  EXPECT_TRUE(SetFormationArrival(3, 1, 20, 12, 0));
  EXPECT_EQ(gUnit[10].reinforcementTurn, 12);
  EXPECT_EQ(gUnit[11].reinforcementTurn, 12);
  EXPECT_EQ(gUnit[11].entryColumn, 1);
  EXPECT_EQ(gUnit[11].reinforcementChance, 100);
  EXPECT_FALSE(SetFormationArrival(3, 1, 20, 15, 0)) << "already given a turn";
  EXPECT_EQ(gUnit[10].reinforcementTurn, 12);
}

}  // namespace

namespace {

TEST_F(AutoDeploy, RearAreasUseTheMapFractionsInDouble) {
  // On a 90-column map the rear band of a right-hand side starts at
  // trunc(0.7 x 90) = 62 (63 if the product were taken in float): only hex
  // 62, 5 of the band is left free, so the unit stands there or nowhere.
  Map(90, 60);
  gScenario.HomeEdge[1] = 1;
  gScenario.Mission[1] = kMissionAssault;
  gForm[4].inUse = 1;
  gForm[4].side = 1;
  gForm[4].head = 30;
  PlaceUnit(30, 1, 1, 80, 30, 4);
  for (int c = 0; c < 90; ++c)
    for (int r = 0; r < 60; ++r) OccupancyGrid[c * kMapRows + r] = 1;
  OccupancyGrid[62 * kMapRows + 5] = 0;
  const int32_t draws[] = {0, 0};  // the reaction turn, then the top band
  QueueRandomValues(draws, 2);
  PlaceRearFormation(4, 0);
  EXPECT_EQ(+gLoc[30].column, 62);
  EXPECT_EQ(+gLoc[30].row, 5);
  EXPECT_EQ(+gLoc[30].direction1, 2) << "the top band faces south-west from the right";
}

TEST_F(AutoDeploy, TheForwardLimitBringsUnitsOffTheBorderRows) {
  // A defender from the left edge: units left on the top and bottom border
  // rows (where staging on a small map runs out of rows) come to the column
  // behind the forward limit, on the nearest playable row, not along the
  // border, where they would stand outside every stack and never move.
  gScenario.HomeEdge[0] = 0;
  gScenario.Mission[0] = kMissionDefend;
  gForm[0].inUse = 1;
  gForm[0].side = 0;
  PlaceUnit(0, 0, 55, 3, 20);  // the headquarters
  const int top = PlaceUnit(1, 0, 1, 0, 0), bottom = PlaceUnit(2, 0, 1, 1, 39), inside = PlaceUnit(3, 0, 1, 40, 7);
  PlaceHqAndHoldLine(0, -1);
  struct Case {
    int unit, column, row;
  } cases[] = {{top, 29, 1}, {bottom, 29, 38}, {inside, 29, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(+gLoc[c.unit].column, c.column) << c.unit;
    EXPECT_EQ(+gLoc[c.unit].row, c.row) << c.unit;
    EXPECT_EQ(gLoc[c.unit].stackCount, 1) << c.unit;
  }
}

TEST_F(AutoDeploy, ARearBandNarrowedAtItsEdgeStaysOffTheBorderColumn) {
  // A left-hand side's top band starts at column 3; the head takes 3, 5 and
  // the band narrows to three columns either side of it. Column 0 is priced
  // as its ground and is the cheapest hex left, but a unit put on the border
  // could never move: the second unit takes the field at 4, 6.
  gScenario.HomeEdge[0] = 0;
  gScenario.Mission[0] = kMissionAssault;
  gForm[4].inUse = 1;
  gForm[4].side = 0;
  gForm[4].head = 30;
  PlaceUnit(30, 0, 1, 30, 30, 4);
  PlaceUnit(31, 0, 1, 31, 30, 4);
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) OccupancyGrid[c * kMapRows + r] = 1;
  OccupancyGrid[3 * kMapRows + 5] = 0;
  OccupancyGrid[0 * kMapRows + 5] = 0;
  OccupancyGrid[4 * kMapRows + 6] = 0;
  gBlock[4][6].flags = kHexField;
  const int32_t draws[] = {0, 0};  // the reaction turn, then the top band
  QueueRandomValues(draws, 2);
  PlaceRearFormation(4, 0);
  EXPECT_EQ(+gLoc[30].column, 3);
  EXPECT_EQ(+gLoc[30].row, 5);
  EXPECT_EQ(+gLoc[31].column, 4);
  EXPECT_EQ(+gLoc[31].row, 6);
}

}  // namespace

namespace {

TEST_F(AutoDeploy, TheForwardOutpostStandsOnTheRouteTowardsTheEnemy) {
  // A defender with its home edge right; its outpost formation (row 2: not
  // the side's first formation, led by infantry) goes out along the route
  // from victory hex 0 towards the left edge, short of 0.6 x W no more.
  ActiveSide = 1;
  gScenario.HomeEdge[1] = 1;
  gScenario.Mission[1] = kMissionDefend;
  gScenario.VictoryHexColumn[0] = 40;
  gScenario.VictoryHexRow[0] = 20;
  for (int f : {1, 2}) {
    gForm[f].inUse = 1;
    gForm[f].side = 1;
  }
  gForm[1].head = 40;
  gForm[2].head = 41;
  PlaceUnit(40, 1, 55, 55, 20, 1);
  for (int u = 41; u < 44; ++u) {
    PlaceUnit(u, 1, 1, 57, static_cast<int>(10 + u - 41), 2);
    gUnit[u].speed = 4;
  }
  PlaceForwardOutpost();
  for (int u = 41; u < 44; ++u) {
    EXPECT_LT(+gLoc[u].column, 57) << "unit " << u << " went out";
    EXPECT_GE(+gLoc[u].column, 35) << "unit " << u << " near the route";
    EXPECT_EQ(gLoc[u].hidden, 1) << "unseen by the enemy";
  }
  EXPECT_EQ(+gLoc[40].column, 55) << "the first formation stays";
}

}  // namespace
