// The computer's unit orders: the three enemy searches and what they leave
// in FocusUnit, the pairing of carriers with infantry (row 0 included) and
// the value of a prepared demolition.
#include "ai/unit_orders.h"

#include "movement/computer_common.h"
#include "combat/enemy_searches.h"
#include "ai_fixture.h"
#include "combat/tables.h"

namespace {

struct UnitOrdersTest : AiFixture {
  int rifle = 0;
  void SetUp() override {
    AiFixture::SetUp();
    rifle = AddWeapon({});
  }
};

TEST_F(UnitOrdersTest, EnemySearchesLeaveFocusUnitAsTheyFindIt) {
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  const int squad = AddMember(f1, 20, 10, {.weapon = rifle});
  const int far = AddMember(f0, 10, 10, {.weapon = rifle});
  const int nearA = AddMember(f0, 16, 10, {.weapon = rifle});
  const int nearB = AddMember(f0, 24, 10, {.weapon = rifle});
  // Nothing seen: 0, and FocusUnit stays as it was.
  FocusUnit = 123;
  EXPECT_EQ(NearestSeenEnemy(squad), 0);
  EXPECT_EQ(FocusUnit, 123);
  Sees(squad, far);
  Sees(squad, nearB);
  EXPECT_EQ(NearestSeenEnemy(squad), 2);
  EXPECT_EQ(FocusUnit, nearB);
  // The nearest-enemy searches clear it, whatever they find.
  EXPECT_EQ(NearestEnemy(squad), 4);
  EXPECT_EQ(FocusUnit, -1);
  int16_t out = -2;
  EXPECT_EQ(NearestVisibleEnemy(squad, &out), 4);
  EXPECT_EQ(out, nearA) << "of two at 4 hexes the first row";
  EXPECT_EQ(FocusUnit, -1);
  // Hidden enemies count for the nearest enemy only; unfit ones for neither.
  gLoc[nearA].hidden = gLoc[nearB].hidden = 1;
  EXPECT_EQ(NearestVisibleEnemy(squad, &out), 10);
  EXPECT_EQ(out, far);
  EXPECT_EQ(NearestEnemy(squad), 4);
  gUnit[nearA].status = gUnit[nearB].status = kStatusRetreating;
  EXPECT_EQ(NearestEnemy(squad), 10);
  gUnit[far].inPlay = 0;
  EXPECT_EQ(NearestEnemy(squad), kNoEnemyNear);
  EXPECT_EQ(NearestVisibleEnemy(squad, &out), kNoEnemyNear);
  EXPECT_EQ(out, -1);
}

// Row 0 is a unit like any other: a carrier in row 0 pairs with the rifle
// squad in row 1, the pair keeps while both are fit, and an unfit partner is
// let go.
TEST_F(UnitOrdersTest, CarriersPairWithInfantryRowZeroIncluded) {
  const int f1 = AddFormation(1);
  const int apc = AddMember(f1, 20, 10, {.unitClass = 25, .vehicle = true});
  const int squad = AddMember(f1, 22, 10, {.weapon = rifle});
  ASSERT_EQ(apc, 0);
  PairTransports(1);
  EXPECT_EQ(TransportPartner(gUnit[apc]), squad);
  EXPECT_EQ(TransportPartner(gUnit[squad]), apc);
  PairTransports(1);
  EXPECT_EQ(TransportPartner(gUnit[squad]), apc) << "the pair stays";
  gUnit[squad].status = kStatusPinned;
  PairTransports(1);
  EXPECT_EQ(TransportPartner(gUnit[apc]), -1) << "the carrier's infantry must be ready";
  // A defending side pairs nothing.
  gUnit[squad].status = kStatusReady;
  SetTransportPartner(gUnit[squad], -1);
  gScenario.Mission[1] = kMissionDefend;
  PairTransports(1);
  EXPECT_EQ(TransportPartner(gUnit[apc]), -1);
}

TEST_F(UnitOrdersTest, ADemolitionIsWorthTheEnemiesNextToIt) {
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  const int charge = AddMember(f1, 20, 10, {.unitClass = kClassDemolition, .men = 1});
  const int squad = AddMember(f0, 22, 10, {.men = 6, .weapon = rifle});
  EXPECT_EQ(DemolitionValue(charge), 0) << "2 hexes off";
  gLoc[squad].column = 21;
  // 30 + 6 men, and a soft target adds 3 x 6: 54.
  EXPECT_EQ(DemolitionValue(charge), 54);
  AddMember(f0, 19, 10, {.unitClass = 20, .men = 6});  // an engineer
  EXPECT_EQ(DemolitionValue(charge), 90);
  // Blown from turn 1 with its radio and command link, on a draw below its
  // value.
  gUnit[charge].radio = 1;
  gUnit[charge].commandLink = 1;
  Queue({95});
  DetonateDemolitions(1);
  EXPECT_EQ(+gUnit[charge].inPlay, 1) << "95 is not below 90";
}

// A dash makes at most three hexes towards the target and halts; its line in
// the message pane appears only when the computer plays both sides.
TEST_F(UnitOrdersTest, ADashGoesThreeHexesAndIsAnnouncedOnlyBetweenComputers) {
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  const int car = AddMember(f1, 25, 10, {.unitClass = 11, .men = 3, .speed = 20, .vehicle = true, .weapon = rifle});
  const int enemy = AddMember(f0, 10, 10, {.weapon = rifle});
  gUnit[car].orderWord = static_cast<int16_t>(enemy);
  MoveTowardsTarget(car);
  EXPECT_EQ(+gLoc[car].column, 22);
  EXPECT_EQ(+HaltFlag(gUnit[car]), 1);
  EXPECT_FALSE(Printed("moving towards TARGET"));
  MoveTowardsTarget(car);
  EXPECT_EQ(+gLoc[car].column, 22) << "a halted unit makes no dash";
  HaltFlag(gUnit[car]) = 0;
  gUnit[car].orderWord = static_cast<int16_t>(enemy);  // the enemy out of its sight lost it
  PlayerControl = kControlBothComputer;
  MoveTowardsTarget(car);
  EXPECT_EQ(+gLoc[car].column, 19);
  EXPECT_TRUE(Printed("moving towards TARGET"));
}

// On a river map a vehicle heads for the landing barge with the least
// distance and choosers; the barge it chose counts as at most 2 hexes off,
// and next to an empty barge it boards.
TEST_F(UnitOrdersTest, AVehicleKeepsToItsBargeAndBoardsItAlongside) {
  gWideRiver = 1;
  const int f1 = AddFormation(1);
  const int tank = AddMember(f1, 10, 10, {.unitClass = 13, .men = 4, .vehicle = true});
  const int far = AddMember(f1, 15, 10, {.unitClass = kClassLandingBarge, .men = 2, .vehicle = true});
  const int barge = AddMember(f1, 13, 10, {.unitClass = kClassLandingBarge, .men = 2, .vehicle = true});
  for (int b : {far, barge}) gUnit[b].liftCapacity = 250;  // room for two vehicles
  EXPECT_EQ(LoadOntoBarge(tank), barge);
  EXPECT_EQ(+BargeChoice(gUnit[tank]), barge);
  EXPECT_EQ(+BargeChoice(gUnit[barge]), 1) << "one vehicle chose it";
  // Now 4 hexes off, but counted at 2 plus its one chooser: still better
  // than the other at 5.
  gLoc[tank].column = 9;
  EXPECT_EQ(LoadOntoBarge(tank), barge);
  EXPECT_EQ(+BargeChoice(gUnit[barge]), 1);
  gLoc[tank].column = 12;
  EXPECT_EQ(LoadOntoBarge(tank), 0);
  EXPECT_EQ(+gUnit[tank].carrier, barge);
  EXPECT_EQ(+BargeState(gUnit[tank]), 2);
}

}  // namespace
