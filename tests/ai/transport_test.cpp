// The computer's transports and who stays put: withdrawing an empty
// transport (with the animation preference and the evading flag always given
// back), choosing infantry to carry, pairing a carrier with a foot unit and
// loading it, the obstacle markers on a unit's way, and the stay rules of the
// movement passes.
#include "ai/transport_moves.h"

#include <initializer_list>

#include "movement/computer_common.h"
#include "ai/deploy_helpers.h"
#include "ai/movement_passes.h"
#include "ai/tables.h"
#include "ai_fixture.h"
#include "saves/tables.h"
#include "core/map_objects.h"

namespace {

struct TransportTest : AiFixture {
  int rifle = 0, f0 = 0, f1 = 0;
  void SetUp() override {
    AiFixture::SetUp();
    rifle = AddWeapon({});
    f0 = AddFormation(0);
    f1 = AddFormation(1);
  }
  int Carrier(int formation, int16_t column, int16_t row, int unitClass = 25) {
    const int c = AddMember(formation, column, row, {.unitClass = unitClass, .men = 2, .speed = 8, .vehicle = true, .frontArmour = 10});
    gUnit[c].liftCapacity = 12;
    return c;
  }
};

// Side 1 withdraws towards the right edge. An armed carrier backs off only
// from enemies within 5 hexes and at most 3 hexes; an unarmed truck from 20,
// at most 6 when forced; in the last quarter of the battle neither goes.
TEST_F(TransportTest, EmptyTransportsWithdrawFromCloseEnemies) {
  const int apc = Carrier(f1, 18, 4);
  Arm(apc, 0, rifle, {50});
  const int truck = Carrier(f1, 18, 14, 27);
  gUnit[truck].speed = 30;
  const int near = AddMember(f0, 14, 4, {.weapon = rifle});
  AddMember(f0, 4, 14, {.weapon = rifle});
  gPref[kPrefAnimation] = 0;
  WithdrawTransport(apc, 1);
  EXPECT_GT(+gLoc[apc].column, 18);
  EXPECT_LE(+gLoc[apc].column, 21) << "three hexes at most";
  WithdrawTransport(truck, 1);
  EXPECT_GT(+gLoc[truck].column, 21) << "an unarmed truck runs from 14 hexes";
  EXPECT_LE(+gLoc[truck].column, 24);
  EXPECT_EQ(gPref[kPrefAnimation], 0) << "the animation preference is given back";
  EXPECT_EQ(+EvadingFlag, 0);
  // An armed transport stays for an enemy 6 hexes off.
  gLoc[near].column = static_cast<int16_t>(gLoc[apc].column - 6);
  gUnit[apc].movementUsed = 0;
  const int16_t was = gLoc[apc].column;
  WithdrawTransport(apc, 1);
  EXPECT_EQ(+gLoc[apc].column, was);
  gScenario.CurrentTurn = 16;  // above 20 x 0.76
  gUnit[truck].movementUsed = 0;
  const int16_t truckWas = gLoc[truck].column;
  WithdrawTransport(truck, 1);
  EXPECT_EQ(+gLoc[truck].column, truckWas);
}

// The carrier's own formation first; a nearer foot unit of another formation
// replaces it in the second pass; infantry with an enemy within 19 hexes is
// never picked.
TEST_F(TransportTest, TransportsPickTheNearestSafeInfantry) {
  const int other = AddFormation(1);
  const int apc = Carrier(f1, 25, 10);
  const int own = AddMember(f1, 25, 16, {.men = 8});
  EXPECT_EQ(FindInfantryToCarry(apc, f1), own);
  const int nearer = AddMember(other, 25, 12, {.men = 8});
  EXPECT_EQ(FindInfantryToCarry(apc, f1), nearer);
  AddMember(f0, 5, 12, {.weapon = rifle});  // 20 hexes from the nearer one, 20 or more from the others
  EXPECT_EQ(FindInfantryToCarry(apc, f1), nearer);
  gLoc[nearer].column = 24;  // now 19
  EXPECT_EQ(FindInfantryToCarry(apc, f1), own);
  gForm[f1].orders = 99;  // infantry of a held formation stays
  gForm[other].orders = 99;
  EXPECT_EQ(FindInfantryToCarry(apc, f1), -1);
}

// A carrier pairs with the nearest free foot unit, its own formation's
// first (a stranger must be strictly nearer); within a hex it loads it, and
// at turn 0 the next foot units of that formation follow while they fit.
TEST_F(TransportTest, ACarrierPairsAndLoadsItsFootUnits) {
  const int apc = Carrier(f1, 25, 10);
  const int a = AddMember(f1, 25, 14, {.men = 7});
  const int b = AddMember(f1, 25, 15, {.men = 7});
  const int stranger = AddMember(AddFormation(1), 25, 6, {.men = 7});
  PairCarrier(apc, 1);
  EXPECT_EQ(TransportPartner(gUnit[apc]), a) << "its own formation before a stranger as near";
  EXPECT_EQ(TransportPartner(gUnit[a]), apc);
  EXPECT_FALSE(IsCarried(gUnit[a])) << "4 hexes apart: no loading";
  for (int u : {apc, a}) SetTransportPartner(gUnit[u], -1);
  gLoc[stranger].row = 8;
  PairCarrier(apc, 1);
  EXPECT_EQ(TransportPartner(gUnit[apc]), stranger) << "a stranger 2 hexes off is nearer";
  // At turn 0 every candidate counts as next to it: the first foot unit of
  // its formation boards, and b after it while the lift lasts.
  for (int u : {apc, stranger}) SetTransportPartner(gUnit[u], -1);
  gScenario.CurrentTurn = 0;
  PairCarrier(apc, 1);
  EXPECT_EQ(+gUnit[a].carrier, apc);
  EXPECT_EQ(+gUnit[b].carrier, -1) << "7 + 7 men are more than the lift of 12";
  EXPECT_FALSE(IsCarried(gUnit[stranger]));
  // An armoured car carries nobody: nothing happens.
  const int car = Carrier(f1, 20, 10, 11);
  PairCarrier(car, 1);
  EXPECT_EQ(TransportPartner(gUnit[car]), -1);
}

// The nearest mine, wire or fire marker that lies nearer the objective (the
// victory hex at 15, 10) than the unit does; a visible one counts half its
// distance.
TEST_F(TransportTest, OnlyMarkersTowardsTheObjectiveCount) {
  for (int i = 0; i < 2; ++i) SetVictoryHex(i == 0 ? 0 : 2, 0, 0, 0, 222);
  const int apc = Carrier(f1, 25, 10);
  EXPECT_EQ(NearestHexMarkerOnWay(apc), 999);
  constexpr int kMarker = 5221;
  gLoc[kMarker].hidden = 1;
  SetObjectHex(kMarker, 27, 10);  // behind the carrier
  EXPECT_EQ(NearestHexMarkerOnWay(apc), 999);
  SetObjectHex(kMarker + 1, 20, 10);
  gLoc[kMarker + 1].hidden = 1;
  const int hiddenDistance = NearestHexMarkerOnWay(apc);
  EXPECT_LT(hiddenDistance, 999);
  gLoc[kMarker + 1].hidden = 0;
  EXPECT_EQ(NearestHexMarkerOnWay(apc), hiddenDistance / 2);
}

// Who stays put through a whole run of movement passes without an enemy in
// sight: a held formation and the rocket launcher; an armoured car and a free
// truck drive on, and a tank too, after waiting through the first passes (were
// that wait a halt for the turn, a computer side's tanks would never advance).
TEST_F(TransportTest, TheStayRulesKeepHeldFormationsInPlaceWhileArmourWaitsForTheLaterPasses) {
  struct Case {
    const char* what;
    int unitClass;
    int reaction;
    bool moves;
  };
  const Case cases[] = {
      {"a free truck", 27, 0, true},          {"a held truck", 27, 99, false},
      {"an armoured car", 11, 0, true},       {"a medium tank", 13, 0, true},
      {"a rocket launcher", 137, 0, false},
  };
  int units[5];
  int16_t row = 3;
  for (int k = 0; k < 5; ++k) {
    const int f = AddFormation(1);
    gForm[f].orders = static_cast<uint8_t>(cases[k].reaction);
    units[k] = AddMember(f, 24, row, {.unitClass = cases[k].unitClass, .men = 3, .speed = 12, .vehicle = true});
    Arm(units[k], 0, rifle, {50});
    row = static_cast<int16_t>(row + 3);
  }
  ActiveSide = 1;
  ComputerMovementPasses(1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(+gLoc[units[k]].column != 24, cases[k].moves) << cases[k].what;
}

}  // namespace
