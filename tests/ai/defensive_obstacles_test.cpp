// The obstacles of a defending computer side: the placement test, the
// markers of mines, teeth and wire, and the whole laying within its stock.
#include <gtest/gtest.h>

#include "ai/defensive_obstacles.h"
#include "movement/occupancy.h"
#include "deploy_fixture.h"
#include "movement/obstacles.h"
#include "core/hex_map.h"

namespace {

// The fixture adds a defending computer side to the clean 60 by 40 map: side 1 is active, holds
// home edge 1 and has the defend mission. The tests call the placement and laying functions
// directly, then read the shared tables those functions change: the layers gMine, gWire and
// gDragon, the marker rows of gLoc and the stock in gMineBuy2[1].
struct Obstacles : DeployFixture {
  void SetUp() override {
    DeployFixture::SetUp();
    ActiveSide = 1;
    gScenario.HomeEdge[1] = 1;
    gScenario.Mission[1] = kMissionDefend;
  }
  // Adds up the cells, so the result is a number of hexes only while a layer holds 0 or 1. It
  // scans the full array rather than gMaxX by gMaxY, so an obstacle laid outside the current map
  // is counted too.
  static int CountLayer(uint8_t (&layer)[kMapColumns][kMapRows]) {
    int n = 0;
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) n += layer[c][r];
    return n;
  }
};

TEST_F(Obstacles, HexOkForPlacement) {
  gBlock[10][10].flags = kHexWater;
  gBlock[11][10].flags = kHexWater | kHexWoodenBridge;
  gBlock[12][10].flags = kHexWater | kHexSecondaryRoad;
  gBlock[13][10].flags = kHexStoneBuilding;
  gBlock[14][10].flags = kHexWoodenBuilding;
  gMine[15][10] = 1;
  gWire[16][10] = 1;
  PlaceUnit(0, 0, 1, 17, 10);
  // Built after PlaceUnit, so that the grid can include the unit at 17, 10.
  BuildOccupancyGrid(1);
  // On the 60 by 40 map the outermost lines are refused: column 0, column 59 and row 39. That
  // leaves 58, 38, or gMaxX - 2 and gMaxY - 2, as the last hex accepted.
  struct Case {
    int c, r;
    bool ok;
    const char* why;
  } cases[] = {
      {20, 20, true, "open ground"},      {10, 10, false, "water"},
      {11, 10, true, "a bridge"},         {12, 10, true, "a road over water"},
      {13, 10, false, "stone building"},  {14, 10, false, "wooden building"},
      {15, 10, false, "a mine"},          {16, 10, false, "wire"},
      {17, 10, false, "a unit"},          {0, 10, false, "the border column"},
      {59, 10, false, "the right border"}, {58, 39, false, "the bottom border"},
      {58, 38, true, "the last playable hex"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HexOkForPlacement(static_cast<int16_t>(c.c), static_cast<int16_t>(c.r)), c.ok) << c.why;
}

TEST_F(Obstacles, MineMarkersGrowInStrengthToTheirCap) {
  const int row = LayMineMarker(20, 20, 1, 40);
  ASSERT_GE(row, kFirstObstacleRow);
  EXPECT_EQ(+gLoc[row].direction2, 10);
  EXPECT_EQ(+gLoc[row].picture1, 1426);
  EXPECT_EQ(+gLoc[row].hidden, 1);
  EXPECT_EQ(+gLoc[row].ownerSide, 1);
  EXPECT_EQ(LayMineMarker(20, 20, 1, 40), row) << "the hex's own marker takes the second mine";
  EXPECT_EQ(+gLoc[row].direction2, 20);
  EXPECT_EQ(+gLoc[row].picture1, 1427);
  // Seven mines at 10 each would make 70, but the strength stops at 40. The picture follows the
  // strength, 1426 for 10 and one more for each further 10, so it stops at 1429.
  for (int i = 0; i < 5; ++i) LayMineMarker(20, 20, 1, 40);
  EXPECT_EQ(+gLoc[row].direction2, 40);
  EXPECT_EQ(+gLoc[row].picture1, 1429);
  // The layer stays a flag of 1 however many mines the marker has taken.
  EXPECT_EQ(gMine[20][20], 1);
}

TEST_F(Obstacles, AFireMarkerOnTheHexIsNoMinefield) {
  // The fire marker shares the hex and sits in the first obstacle row. A search by hex alone would
  // pick it and add to its 35; the mine has to open a row of its own at strength 10.
  gLoc[kFirstObstacleRow].column = 21, gLoc[kFirstObstacleRow].row = 20;
  gLoc[kFirstObstacleRow].picture1 = 1500;
  gLoc[kFirstObstacleRow].direction2 = 35;
  const int row = LayMineMarker(21, 20, 1, 40);
  EXPECT_NE(row, kFirstObstacleRow);
  EXPECT_EQ(+gLoc[kFirstObstacleRow].picture1, 1500);
  EXPECT_EQ(+gLoc[row].direction2, 10);
}

TEST_F(Obstacles, WireGoesOnlyWhereNothingElseIs) {
  gMineBuy2[1] = 5;
  LayMineMarker(30, 10, 1, 40);
  EXPECT_FALSE(TryPlaceWire(30, 10)) << "a mined hex";
  ASSERT_TRUE(TryPlaceWire(31, 10));
  EXPECT_EQ(gWire[31][10], 1);
  // Only the wire that was really placed is paid for: 5 becomes 4, while the refusals on the mined
  // hex and on the wired hex cost nothing.
  EXPECT_EQ(gMineBuy2[1], 4);
  EXPECT_FALSE(TryPlaceWire(31, 10)) << "wire twice";
  EXPECT_EQ(gMineBuy2[1], 4);
}

TEST_F(Obstacles, TheWholeStockIsLaidAndTheWalksEnd) {
  struct Case {
    int stock, width, height;
    bool beach, water;
    const char* why;
  } cases[] = {
      {19, 60, 40, false, false, "too few for belts"},
      {75, 100, 80, false, false, "belts of 60 with an extra of 15"},
      {150, 100, 80, false, false, "wire lines as well"},
      {80, 60, 40, true, false, "teeth on a beach map"},
      {60, 60, 40, false, true, "a map under water"},
      {40, 20, 12, false, false, "a tiny map"},
  };
  for (const Case& c : cases) {
    // Clears what the case before laid, so that the counts belong to this case. It also puts the
    // map back to 60 by 40, which is why Map comes after it.
    SetUp();
    Map(c.width, c.height);
    gBeach = c.beach ? 1 : 0;
    if (c.water)
      for (int x = 0; x < c.width; ++x)
        for (int y = 0; y < c.height; ++y) gBlock[x][y].flags = kHexWater;
    gScenario.VictoryHexValue[3] = 50;
    gScenario.VictoryHexColumn[3] = static_cast<uint8_t>(c.width / 2);
    gScenario.VictoryHexRow[3] = static_cast<uint8_t>(c.height / 2);
    gMineBuy2[1] = static_cast<int16_t>(c.stock);
    LayDefensiveObstacles();
    // Zero or less, because the last line may overdraw the stock. The map under water must get
    // here too, although it offers no hex to lay on: a walk that waited for a good hex would never
    // return.
    EXPECT_LE(gMineBuy2[1], 0) << c.why << ": the last line spends what is left";
    const int laid = CountLayer(gMine) + CountLayer(gDragon) + CountLayer(gWire);
    if (!c.water) {
      EXPECT_GT(laid, 0) << c.why;
    }
    if (c.beach) {
      EXPECT_GT(CountLayer(gDragon), 0) << c.why;
    }
    EXPECT_EQ(gMine[0][0], 0) << c.why << ": unused victory entries get no mines";
  }
}

TEST_F(Obstacles, NothingIsLaidInTheEditorOrWithoutStock) {
  gMineBuy2[1] = 100;
  ScenarioEditorActive = 1;
  LayDefensiveObstacles();
  EXPECT_EQ(gMineBuy2[1], 100);
  ScenarioEditorActive = 0;
  gMineBuy2[1] = 0;
  LayDefensiveObstacles();
  // The tables are not reset between the two calls, so this count also shows that the editor call
  // laid no mines.
  EXPECT_EQ(CountLayer(gMine), 0);
}

}  // namespace
