// The end of a side's turn on a small battlefield: what carries into the
// next turn, what is reset, the markers of wrecks and abandoned vehicles,
// overrun vehicles, and the obstacles a unit discovers.
#include <gtest/gtest.h>

#include "../support/turn_end_fixture.h"
#include "flow/tables.h"
#include "core/unit_classes.h"
#include "movement/obstacles.h"
#include "movement/side_turn_end.h"
#include "core/hex_map.h"

namespace {

constexpr int kTank = 12, kEngineer = 20, kBattery = 10, kFortification = 0, kRifles = 1;

class SideTurnEnd : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    gScenario.CurrentTurn = 3;
    gScenario.TurnCount = 30;
    SetWeapon(1, "Gun", 6, 20, 10, 20, 10);
  }
  static int Mine(int row, int side, int column, int hexRow) {
    LocRec& m = gLoc[row];
    m = LocRec{};
    m.column = -1;
    m.row = -1;
    SetObjectHex(row, column, hexRow);
    m.ownerSide = static_cast<int16_t>(side);
    m.hidden = 1;
    m.direction2 = 30;
    gMine[column][hexRow] = 1;
    return row;
  }
};

TEST_F(SideTurnEnd, OneSmallBattle) {
  // Side 0 ends its turn with a ready tank standing on an abandoned enemy
  // vehicle, and a fortification of its own in ruins.
  const int tank = AddUnit(0, kTank, 5, 5);
  const int overrun = AddUnit(1, kTank, 5, 5);
  gUnit[overrun].status = kStatusAbandoned;
  const int fort = AddUnit(0, kFortification, 8, 8);
  gUnit[fort].status = kStatusDestroyed;
  // Side 1 moves next: an abandoned vehicle alone, one whose crew is still
  // linked, a gun that fired in the enemy's turn, a battery on a plotted
  // bombardment, missions on their way, and an engineer that has not moved.
  const int empty = AddUnit(1, kTank, 12, 12);
  gUnit[empty].status = kStatusAbandoned;
  const int crewed = AddUnit(1, kTank, 14, 12);
  gUnit[crewed].status = kStatusAbandoned;
  const int crew = AddUnit(1, 54, 14, 13);
  gUnit[crewed].crewLink = static_cast<int16_t>(crew);
  gUnit[crew].crewLink = static_cast<int16_t>(crewed);
  const int gun = AddUnit(1, 6, 15, 3);
  Arm(gun, 0, 1, 20);
  gUnit[gun].rateOfFire = 20;
  gUnit[gun].shotsThisTurn[0] = 7;
  gUnit[gun].movementUsed = 6;
  gUnit[gun].lastStepDirection = 2;
  gUnit[gun].missionDelay = 10;
  const int battery = AddUnit(1, kBattery, 15, 15);
  Arm(battery, 0, 1, 20);
  gUnit[battery].rateOfFire = 20;
  gUnit[battery].shotsThisTurn[0] = 4;
  gUnit[battery].orderWord = kPlottedBombardment;
  gUnit[battery].missionColumn = 15;
  gUnit[battery].missionRow = 10;
  gUnit[battery].missionDelay = 6;  // still on its way: this landing pass leaves it
  const int engineer = AddUnit(1, kEngineer, 3, 10);
  gUnit[engineer].hexesMoved = 0;
  const int near = Mine(5221, 0, 6, 10);  // 3 hexes away: found for certain
  const int far = Mine(5222, 0, 7, 10);   // 4 hexes away: beyond reach
  const int own = Mine(5223, 1, 4, 10);   // the side's own mines are not news
  // A reinforcement that has not come yet.
  const int waiting = AddUnit(1, kRifles, 2, 2);
  gUnit[waiting].reinforcementTurn = 9;

  EndSideTurn(0);

  EXPECT_EQ(+gUnit[overrun].status, kStatusDestroyed);
  EXPECT_EQ(+gLoc[1000 + overrun].column, 5);
  EXPECT_EQ(+gLoc[1000 + empty].picture1, kWreckMarkerPicture);
  EXPECT_EQ(+gLoc[1000 + empty].column, 12);
  EXPECT_EQ(+gLoc[1000 + empty].ownerSide, 2);
  EXPECT_EQ(+gLoc[1000 + crewed].column, -1) << "no marker while the crew is linked";
  EXPECT_TRUE(gLoc[1000 + fort].picture1 == kRubblePicture || gLoc[1000 + fort].picture1 == kRubblePicture + 1);
  EXPECT_EQ(+gLoc[1000 + fort].picture2, kWreckMarkerPicture);
  EXPECT_EQ(+gUnit[tank].status, kStatusReady);

  EXPECT_EQ(+gUnit[gun].shotsThisTurn[0], 3) << "half of the 7 shots spent in the enemy's turn";
  EXPECT_EQ(+gUnit[battery].shotsThisTurn[0], 0) << "a plotted bombardment starts afresh";
  EXPECT_EQ(+gUnit[gun].missionDelay, 4);
  EXPECT_EQ(+gUnit[battery].missionDelay, 0);
  EXPECT_EQ(+gUnit[gun].movementUsed, 0);
  EXPECT_EQ(+gUnit[gun].lastStepDirection, 9);

  EXPECT_EQ(gMineDetect[6][10], 1);
  EXPECT_EQ(+gLoc[near].hidden, 0);
  EXPECT_EQ(gMineDetect[7][10], 0);
  EXPECT_EQ(+gLoc[far].hidden, 1);
  EXPECT_EQ(+gLoc[own].hidden, 1);

  EXPECT_EQ(+gUnit[waiting].offMap, 1);
  EXPECT_EQ(CursorMarkOff, 0);
}

// The side that moves next gets its per-turn state reset; the side that has
// just moved keeps its own.
TEST_F(SideTurnEnd, OnlyTheOtherSideStartsAfresh) {
  const int mover = AddUnit(0, kRifles, 4, 4);
  gUnit[mover].movementUsed = 5;
  gUnit[mover].hexesMoved = 3;
  const int next = AddUnit(1, kRifles, 16, 16);
  gUnit[next].movementUsed = 5;
  gUnit[next].hexesMoved = 3;
  EndSideTurn(0);
  EXPECT_EQ(+gUnit[mover].movementUsed, 5);
  EXPECT_EQ(+gUnit[next].movementUsed, 0);
  EXPECT_EQ(+gUnit[next].hexesMoved, 0);
  EXPECT_EQ(+gUnit[next].spotMark, 3) << "the largest move of the turn just past";
}

// An aircraft back at its base is ready again once its delay has run out.
TEST_F(SideTurnEnd, AircraftBackAtBaseIsReady) {
  const int plane = AddUnit(1, 44, -1, -1);
  gUnit[plane].offMap = 1;
  gUnit[plane].status = kStatusRetreating;
  gUnit[plane].missionDelay = 5;
  StartSideTurn(1);
  EXPECT_EQ(+gUnit[plane].status, kStatusReady);
}

// Digging in: infantry on an infantry entrenchment, a vehicle on a vehicle
// entrenchment, anything on a trench; not a unit that moved.
TEST_F(SideTurnEnd, DiggingIn) {
  gBlock[3][3].flags = kHexInfantryEntrenched;
  gBlock[4][4].flags = kHexVehicleEntrenched;
  gBlock[5][5].flags = kHexTrench;
  gBlock[6][6].flags = kHexInfantryEntrenched;
  const int squad = AddUnit(0, kRifles, 3, 3);
  gUnit[squad].experience = 0;  // never forgets its move
  const int tankOnFoxholes = AddUnit(0, kTank, 3, 3);
  const int tank = AddUnit(0, kTank, 4, 4);
  const int inTrench = AddUnit(0, kTank, 5, 5);
  const int moved = AddUnit(0, kRifles, 6, 6);
  gUnit[moved].experience = 0;
  gUnit[moved].hexesMoved = 2;
  StartSideTurn(0);
  EXPECT_EQ(+gUnit[squad].dugIn, 1);
  EXPECT_EQ(+gUnit[tankOnFoxholes].dugIn, 0);
  EXPECT_EQ(+gUnit[tank].dugIn, 1);
  EXPECT_EQ(+gUnit[inTrench].dugIn, 1);
  EXPECT_EQ(+gUnit[moved].dugIn, 0);
}

TEST_F(SideTurnEnd, AUnitThatMovedFarFindsNothing) {
  const int engineer = AddUnit(1, kEngineer, 3, 10);
  gUnit[engineer].hexesMoved = 21;
  Mine(5221, 0, 4, 10);
  DetectHiddenObstacles(engineer);
  EXPECT_EQ(gMineDetect[4][10], 0);
  gUnit[engineer].hexesMoved = 0;
  DetectHiddenObstacles(engineer);
  EXPECT_EQ(gMineDetect[4][10], 1);
}

// A hidden enemy charge next to an unmoved engineer is found one time in
// two (chance 100 halved); none is found two hexes away.
TEST_F(SideTurnEnd, EngineersFindChargesBesideThem) {
  const int engineer = AddUnit(1, kEngineer, 3, 10);
  const int beside = AddUnit(0, 134, 4, 10);
  const int away = AddUnit(0, 134, 5, 10);
  gLoc[beside].hidden = 1;
  gLoc[away].hidden = 1;
  Queue({49, 0});
  DetectHiddenObstacles(engineer);
  EXPECT_EQ(+gLoc[beside].hidden, 0);
  EXPECT_EQ(+gLoc[away].hidden, 1);
}

}  // namespace
