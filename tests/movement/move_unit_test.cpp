// One step of MoveUnitIntoHex: the bookkeeping of a plain step, dear hexes,
// turning back, swerving, bogging, collapsing buildings, wire, victory hexes,
// launches that cannot be had and turret alignment.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "forces/nation_tables.h"
#include "movement/move_unit.h"
#include "core/hex_geometry.h"

namespace {

using MoveUnitTest = BattleFixture;

constexpr UnitSpec kTank{.unitClass = 59, .men = 4, .moveClass = 3, .speed = 20, .vehicle = true, .size = 3};

// The target is five hexes away, yet one call moves the unit a single hex, to column 11, and
// charges the 2 points of clear ground for foot.
TEST_F(MoveUnitTest, APlainStep) {
  const int u = AddTestUnit(10, 10);
  // An order and a mission column are set beforehand so that their cancelling can be seen.
  gUnit[u].orderWord = 1001;
  gUnit[u].missionColumn = 14;
  Queue({});
  EXPECT_EQ(MoveUnitIntoHex(15, 10, u, 2, 0, 0, 0), 1);
  EXPECT_EQ(QueuedRandomValues(), 0);
  EXPECT_EQ(+gLoc[u].column, 11);
  EXPECT_EQ(+gLoc[u].row, 10);
  EXPECT_EQ(+gUnit[u].movementUsed, 2);
  EXPECT_EQ(+gUnit[u].hexesMoved, 1);
  EXPECT_EQ(+gUnit[u].lastStepDirection, 0);
  EXPECT_EQ(+gLoc[u].direction1, 0);
  EXPECT_EQ(+gUnit[u].orderWord, -1) << "a move cancels the plotted mission";
  EXPECT_EQ(+gUnit[u].missionColumn, 0);
  // Row 1000 is not a unit row, so the call is refused with 0.
  EXPECT_EQ(MoveUnitIntoHex(15, 10, 1000, 2, 0, 0, 0), 0);
}

TEST_F(MoveUnitTest, DearHexesAndTurningBack) {
  const int tank = AddTestUnit(10, 10, kTank);
  gBlock[11][10].flags = kHexStream;  // 18 for tracks
  EXPECT_EQ(MoveUnitIntoHex(14, 10, tank, 3, 0, 0, 0), 0) << "dearer than 9 and not the target";
  EXPECT_EQ(+gLoc[tank].column, 10);
  // With the speed cut from 20 to 10, the cost of 18 exceeds the whole allowance. The refused
  // attempt above moved nothing, so this still counts as the first step, and the full 18 is
  // charged.
  gUnit[tank].speed = 10;
  EXPECT_EQ(MoveUnitIntoHex(11, 10, tank, 3, 0, 0, 0), 1) << "the target itself, beyond the allowance on a first step";
  EXPECT_EQ(+gUnit[tank].movementUsed, 18);

  const int squad = AddTestUnit(10, 20);
  // Directions run from 0 to 5 with 0 as east, so the opposite of a step is 3 further on: after a
  // step west (3), going east (0) would be turning back.
  gUnit[squad].lastStepDirection = 3;  // it came from the east
  EXPECT_EQ(MoveUnitIntoHex(14, 20, squad, 3, 0, 0, 0), 0) << "never straight back";
  EXPECT_EQ(MoveUnitIntoHex(11, 20, squad, 3, 0, 0, 0), 1) << "unless that hex is the target";
}

TEST_F(MoveUnitTest, SwervesRoundADearHex) {
  const int truck = AddTestUnit(10, 10, {.unitClass = 23, .moveClass = 1, .speed = 20, .vehicle = true});
  gBlock[11][10].flags = kHexField;  // 4 for wheels, above the first limit of 3
  Queue({0});                         // the coin: south-east first
  EXPECT_EQ(MoveUnitIntoHex(15, 10, truck, 1, 0, 0, 0), 1);
  int16_t c, r;
  // The expected hex is computed with HexStep because the column offset of a diagonal step depends
  // on the row's parity.
  HexStep(1, 1, 10, 10, &c, &r);
  EXPECT_EQ(+gLoc[truck].column, c);
  EXPECT_EQ(+gLoc[truck].row, r);
  // Nothing may be left over: the swerve uses exactly one random value, the coin.
  EXPECT_EQ(QueuedRandomValues(), 0);
}

TEST_F(MoveUnitTest, BoggingInMud) {
  // Base (3 + 1 + 7) x 100, x 1.5 for a crew roll above its experience, x 1.3
  // and x 1.33 for mud, x 0.5 for the first hex: 1426 / 60 = 23 per cent.
  const int tank = AddTestUnit(10, 10, {.unitClass = 59, .men = 4, .experience = 50, .moveClass = 3, .speed = 20,
                                        .vehicle = true, .size = 3});
  gBlock[11][10].flags = kHexMud;
  // The 99 is above the experience of 50 and brings in the factor 1.5; the resulting 1 lies within
  // the 23 per cent, so the tank bogs. The step itself still succeeds and returns 1.
  Queue({99, 0});  // crew roll, then random 1..100 = 1
  EXPECT_EQ(MoveUnitIntoHex(11, 10, tank, 2, 0, 0, 0), 1);
  EXPECT_EQ(+gUnit[tank].speed, 0);
  EXPECT_EQ(+gUnit[tank].movementUsed, 0);
  EXPECT_TRUE(Printed("IMMOBILISED"));
  EXPECT_TRUE(Printed(">>> Stuck in the mud <<<"));

  // The computer's ready vehicle: x 0.15, then the reprieve (random(100) 0).
  ResetBattlefield();
  // The messages of the first half would otherwise still be there and make the check for no
  // IMMOBILISED fail.
  printed.clear();
  PlayerControl = 0;
  const int other = AddTestUnit(10, 10, {.unitClass = 59, .men = 4, .experience = 50, .moveClass = 3, .speed = 20,
                                         .vehicle = true, .size = 3});
  gBlock[11][10].flags = kHexMud;
  // With the factor 0.15 the chance falls from 23 to about 3 per cent. A roll of 1 would still bog
  // the tank, so it is the third value, the reprieve, that saves its speed.
  Queue({99, 0, 0});
  EXPECT_EQ(MoveUnitIntoHex(11, 10, other, 2, 0, 0, 0), 1);
  EXPECT_EQ(+gUnit[other].speed, 20);
  EXPECT_FALSE(Printed("IMMOBILISED"));
}

TEST_F(MoveUnitTest, ABuildingCollapsesUnderAVehicle) {
  const int truck = AddTestUnit(10, 10, {.unitClass = 23, .moveClass = 1, .speed = 30, .vehicle = true});
  gBlock[11][10].flags = kHexStoneBuilding;
  gPaved[11][10] = 29 * kFramesPerTileSet + 3;
  // Damage chance, rubble kind, no fire, then random(20) 0 below the cost 18.
  Queue({50, 0, 99, 0});
  // The truck does enter the hex, so the result is 1, but it loses its speed there and its wreck
  // row is placed on the same hex.
  EXPECT_EQ(MoveUnitIntoHex(11, 10, truck, 2, 0, 0, 0), 1);
  EXPECT_TRUE(gBlock[11][10].flags & kHexRough);
  EXPECT_FALSE(gBlock[11][10].flags & kHexStoneBuilding);
  EXPECT_EQ(+gUnit[truck].speed, 0);
  EXPECT_EQ(+gLoc[WreckRow(truck)].column, 11);
  EXPECT_EQ(+gLoc[WreckRow(truck)].picture1, 1483);
  EXPECT_TRUE(Printed(">>>> Structure Collapses <<<<<"));
}

TEST_F(MoveUnitTest, WireKillsTheLastManOnHisWayOut) {
  const int squad = AddTestUnit(10, 10, {.men = 1});
  // Both hexes have wire because leaving a wired hex is dangerous too: the only man falls on the
  // way out and never reaches column 11.
  gWire[10][10] = gWire[11][10] = 1;
  // Suppression 5 (no halving), a casualty (random(100) 0 < 12), no extra
  // losses, the second suppression, and no panic around.
  Queue({0, 299, 0, 249, 0, 299, 0});
  // A result of 1 means that the step was used up, not that the unit arrived.
  EXPECT_EQ(MoveUnitIntoHex(11, 10, squad, 2, 0, 0, 0), 1) << "the step is spent";
  EXPECT_EQ(+gUnit[squad].men, 0);
  EXPECT_EQ(+gUnit[squad].status, kStatusDestroyed);
  EXPECT_NE(+gLoc[squad].column, 11) << "it never got into the hex";
  EXPECT_TRUE(Printed("1 CASUALTY CROSSING WIRE (1)"));
  EXPECT_TRUE(Printed("DESTROYED"));
}

TEST_F(MoveUnitTest, TakingAVictoryHex) {
  gScenario.VictoryHexColumn[3] = 11;
  gScenario.VictoryHexRow[3] = 10;
  gScenario.VictoryHexOwner[3] = 1;
  const int squad = AddTestUnit(10, 10);
  // The undo record names this squad beforehand; taking the hex must reset it to -1, so that the
  // capture can't be taken back.
  UndoMoveRecord.UndoUnit = static_cast<int16_t>(squad);
  EXPECT_EQ(MoveUnitIntoHex(11, 10, squad, 2, 0, 0, 0), 1);
  EXPECT_EQ(gScenario.VictoryHexOwner[3], 0);
  EXPECT_EQ(UndoMoveRecord.UndoUnit, -1);
  // Each victory hex has its flag in the place table at the same offset, here 3, from the first
  // flag row.
  const LocRec& flag = gLoc[kLocVictoryFlagFirst + 3];
  EXPECT_EQ(+flag.column, 11);
  EXPECT_EQ(+flag.picture1, NationPictureIndex(12, 3) + 9500);
  EXPECT_EQ(+flag.ownerSide, 2);

  const int enemy = AddTestUnit(11, 10, {.side = 1});
  // Called directly, without a move: the enemy already stands on the hex, and its side becomes the
  // owner.
  CaptureVictoryHex(enemy);
  EXPECT_EQ(gScenario.VictoryHexOwner[3], 1);
}

// Side 0 is filled up to kUnitsPerSide before the step, leaving no row for the launch. The refusal
// must come before anything is altered: the river kit, the hex and both ends of the passenger
// link, nextPassenger and carrier, have to stay as they were.
TEST_F(MoveUnitTest, ALaunchWithoutAFreeRowChangesNothing) {
  const int carrier = AddTestUnit(10, 10, {.unitClass = 48, .men = 3, .moveClass = 1, .speed = 10, .vehicle = true});
  gUnit[carrier].riverKit = 1;
  const int squad = AddTestUnit(-1, -1);
  CarryTestUnit(carrier, squad);
  while (RecountUnits(0) < kUnitsPerSide) AddTestUnit(-1, -1);
  gBlock[11][10].flags = kHexWater;
  gBlock[11][10].height = -2;
  EXPECT_EQ(MoveUnitIntoHex(11, 10, carrier, 2, 0, 0, 0), 0);
  EXPECT_EQ(+gUnit[carrier].riverKit, 1);
  EXPECT_EQ(+gUnit[carrier].nextPassenger, squad);
  EXPECT_EQ(+gUnit[squad].carrier, carrier);
  EXPECT_EQ(+gLoc[carrier].column, 10);
}

TEST_F(MoveUnitTest, TurretsFollowTheirTargetOnlyForUnitRows) {
  PlayerControl = 0;
  const int tank = AddTestUnit(10, 10, kTank);
  gUnit[tank].stabiliser = 2;
  gLoc[tank].picture2 = 5012;
  gLoc[tank].direction1 = 2;
  const int target = AddTestUnit(10, 4, {.side = 1});
  // The order word doubles as the target's unit row, which AlignTurret uses to find the hex to
  // point at.
  gUnit[tank].orderWord = static_cast<int16_t>(target);
  AlignTurret(tank, tank);
  EXPECT_EQ(+gLoc[tank].direction2, HexDirections(nullptr, 10, 10, 10, 4));
  EXPECT_EQ(+gUnit[tank].turretFacing, HexBearing(10, 10, 10, 4));
  // 1000 is an order, not a unit row.
  gUnit[tank].orderWord = 1000;
  AlignTurret(tank, tank);
  // Without a target the turret returns to the hull's direction, set to 2 above.
  EXPECT_EQ(+gLoc[tank].direction2, 2);
  EXPECT_EQ(+gUnit[tank].turretFacing, 117);
  // A human side's turret is left as it is.
  PlayerControl = 1;
  // The order is still 1000, so a computer's turret would swing back to 2; staying at 5 shows that
  // the human side's turret was skipped.
  gLoc[tank].direction2 = 5;
  AlignTurret(tank, tank);
  EXPECT_EQ(+gLoc[tank].direction2, 5);
}

}  // namespace
