// The computer side's turn as a whole: who acts, what every turn does
// whoever acts, the aggression and the release of held formations.
#include "ai/computer_side.h"

#include <initializer_list>

#include "movement/computer_common.h"
#include "ai/movement_passes.h"
#include "ai_fixture.h"
#include "combat/tables.h"
#include "core/random.h"

namespace {

struct ComputerTurnTest : AiFixture {
  // The victory hexes worth 20, 30 and 50 that the side holds.
  static void Hold(int side, std::initializer_list<int> hexes) {
    for (int i : hexes) gScenario.VictoryHexOwner[i] = static_cast<uint8_t>(side);
  }
};

// Side 1's rifle squad on the right, side 0's on the left: the computer
// advances on the victory hexes.
TEST_F(ComputerTurnTest, TheComputerSideMovesTowardsItsObjective) {
  const int rifle = AddWeapon({});
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  AddMember(f0, 2, 10, {.weapon = rifle});
  const int squad = AddMember(f1, 27, 10, {.weapon = rifle});
  ComputerSideTurn(1);
  EXPECT_LT(+gLoc[squad].column, 27) << "the squad went west towards the victory hexes";
  EXPECT_EQ(+AutoPlayActive, 0);
  EXPECT_EQ(+ActiveSide, 1);
}

// The human side's turn: none of its formations is under computer control,
// so nothing of it moves, but the computer's formations are marked as every
// turn and the turn's globals are set for the side.
TEST_F(ComputerTurnTest, AHumanSideWithoutHandedFormationsOnlyGetsTheMarking) {
  const int rifle = AddWeapon({});
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  gFormCon[f1] = 0;
  const int squad = AddMember(f0, 2, 10, {.weapon = rifle});
  ComputerSideTurn(0);
  EXPECT_EQ(+gLoc[squad].column, 2);
  EXPECT_EQ(+gLoc[squad].row, 10);
  EXPECT_EQ(+gFormCon[f0], 0);
  EXPECT_EQ(+gFormCon[f1], 1) << "the computer's formation is marked in the human side's turn";
  EXPECT_EQ(+ActiveSide, 0);
  EXPECT_EQ(+ViewSide, 0);
  // Past turn 98 the turn does nothing at all.
  gFormCon[f1] = 0;
  gScenario.CurrentTurn = 99;
  ComputerSideTurn(1);
  EXPECT_EQ(+gFormCon[f1], 0);
}

// The aggression from the share of victory value not held (the hexes are
// worth 20, 30 and 50; TurnCount 20), with the draws each case takes.
TEST_F(ComputerTurnTest, AggressionFollowsTheShareOfObjectivesNotHeld) {
  struct Case {
    std::initializer_list<int> held;
    int turn;
    std::initializer_list<int32_t> draws;
    int aggression;
  };
  const Case cases[] = {
      {{2}, 7, {95}, 15},         // 50 per cent from turn 20/3 on: 15 on a draw above 90
      {{2}, 7, {10}, 50},         // else the share itself
      {{2}, 5, {3}, 0},           // before turn 20/3 the 5 per cent draw needs a share above 50
      {{}, 5, {2}, 33},           // nothing held, the 5 per cent draw, the first half of the battle
      {{}, 15, {2, 51}, 33},      // later a second draw above 50 still gives 33
      {{}, 15, {2, 50}, 100},     // otherwise 100
      {{}, 5, {50}, 50},          // 90 per cent or more: half the share
      {{0}, 5, {50, 24}, 50},     // 80 per cent: the 25 per cent draw gives 50 early
      {{0}, 15, {50, 24}, 100},   // and 100 later
      {{0}, 15, {50, 25}, 0},     // a failed draw: nothing
      {{0, 1, 2}, 15, {2}, 0},    // everything held
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) gScenario.VictoryHexOwner[i] = 2;
    Hold(1, c.held);
    gScenario.CurrentTurn = static_cast<uint8_t>(c.turn);
    QueueRandomValues(c.draws.begin(), static_cast<int>(c.draws.size()));
    EXPECT_EQ(TurnAggression(1), c.aggression) << "turn " << c.turn << ", first draw " << *c.draws.begin();
    EXPECT_EQ(QueuedRandomValues(), 0) << "every queued draw was taken, no more";
  }
}

// Screening classes free their formation on an attack mission; 98 is never
// released; the early armour rule raises the working aggression for its own
// unit only.
TEST_F(ComputerTurnTest, ReleaseRulesFreeScreensAndRestoreTheAggressionAfterEachUnit) {
  const int fScouts = AddFormation(1);
  const int fNever = AddFormation(1);
  const int fTanks = AddFormation(1);
  const int fRifles = AddFormation(1);
  for (int f : {fScouts, fNever, fTanks, fRifles}) gForm[f].orders = 99;
  gForm[fNever].orders = 98;
  AddMember(fScouts, 20, 5, {.unitClass = 58});
  AddMember(fNever, 20, 7, {.unitClass = 58});
  AddMember(fTanks, 20, 9, {.unitClass = 13, .vehicle = true});
  AddMember(fRifles, 20, 11, {});
  gScenario.CurrentTurn = 2;
  // The scouts free their formation without a draw (rule 3 then finds it
  // free); the 98 formation draws nothing. The tank: 60 > 50, its formation
  // at 99 before turn 4, so its working aggression is 10, and 50 is not
  // below it. The rifles draw 5 against the turn's 0 again.
  Queue({60, 50, 5});
  ReleaseReactionTurns(1, 0);
  EXPECT_EQ(QueuedRandomValues(), 0);
  EXPECT_EQ(+gForm[fScouts].orders, 0);
  EXPECT_EQ(+gForm[fNever].orders, 98);
  EXPECT_EQ(+gForm[fTanks].orders, 99);
  EXPECT_EQ(+gForm[fRifles].orders, 99) << "5 is below the tank's 10, not below the turn's 0";
  // With the turn's aggression at 100 every held formation but 98 goes free.
  Queue({0, 0, 0});
  ReleaseReactionTurns(1, 100);
  EXPECT_EQ(+gForm[fTanks].orders, 0);
  EXPECT_EQ(+gForm[fRifles].orders, 0);
  EXPECT_EQ(+gForm[fNever].orders, 98);
}

// Late in the battle a formation held at 90 or more is freed only by a
// second draw below 110 less its turn (at least 3).
TEST_F(ComputerTurnTest, LateReleaseOfALongHoldNeedsASecondDraw) {
  const int f = AddFormation(1);
  AddMember(f, 20, 5, {});
  gForm[f].orders = 99;
  gScenario.CurrentTurn = 16;  // above 20 x 0.75
  Queue({0, 11});
  ReleaseReactionTurns(1, 50);
  EXPECT_EQ(+gForm[f].orders, 99) << "11 is not below 110 - 99";
  Queue({0, 10});
  ReleaseReactionTurns(1, 50);
  EXPECT_EQ(+gForm[f].orders, 0);
}

// At turn 1 of a generated battle the free formations get a reaction turn by
// mission: Defend holds for the computer's choice, Delay mostly too, or until
// a turn from TurnCount x 0.555 (TurnCount 20).
TEST_F(ComputerTurnTest, OpeningReactionTurnsFollowTheMission) {
  struct Case {
    int mission;
    std::initializer_list<int32_t> draws;
    int reaction;
  };
  const Case cases[] = {
      {kMissionAdvance, {}, 0},
      {kMissionDefend, {}, 99},
      {kMissionDelay, {70}, 99},
      // 3 - 1 + 11.1 is 13, above 20 x 0.075: 20 x 0.75.
      {kMissionDelay, {71, 3, 1}, 15},
  };
  gScenario.CurrentTurn = 1;
  for (const Case& c : cases) {
    const int f = AddFormation(1);
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission);
    QueueRandomValues(c.draws.begin(), static_cast<int>(c.draws.size()));
    SetOpeningReactionTurns(1);
    EXPECT_EQ(+gForm[f].orders, c.reaction) << "mission " << c.mission;
    EXPECT_EQ(QueuedRandomValues(), 0);
    gForm[f].orders = 77;  // held: the next case leaves it alone
  }
  // A designed scenario outside a campaign keeps its formations free.
  const int f = AddFormation(1);
  gScenario.IsScenario = 1;
  gScenario.Mission[1] = kMissionDefend;
  SetOpeningReactionTurns(1);
  EXPECT_EQ(+gForm[f].orders, 0);
}

// A side with nothing to do still runs its six movement passes; a unit
// plotted for a mission neither takes a target in the fire or movement
// passes nor moves: it keeps its mission, hex and delay for the landing pass
// even with an enemy in sight.
TEST_F(ComputerTurnTest, SixPassesRunWithNothingToDoAndPlottedUnitsStay) {
  EXPECT_EQ(ComputerMovementPasses(1), 6);
  const int rifle = AddWeapon({});
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  const int enemy = AddMember(f0, 20, 10, {.weapon = rifle});
  const int mortar = AddMember(f1, 21, 10, {.unitClass = 5, .weapon = rifle});
  const int squad = AddMember(f1, 20, 11, {.weapon = rifle});
  UnitRec& m = gUnit[mortar];
  m.orderWord = kOrderBombard;
  m.missionColumn = 25;
  m.missionRow = 12;
  m.missionDelay = 3;
  Sees(mortar, enemy);
  ActiveSide = 1;
  ComputerFirePass(1, false);
  EXPECT_EQ(+m.orderWord, kOrderBombard);
  EXPECT_EQ(+gUnit[squad].orderWord, enemy) << "the squad next to the enemy takes it as its target";
  ComputerMovementPasses(1);
  EXPECT_EQ(+m.orderWord, kOrderBombard);
  EXPECT_EQ(+m.missionColumn, 25);
  EXPECT_EQ(+m.missionRow, 12);
  EXPECT_EQ(+m.missionDelay, 3);
  EXPECT_EQ(+gLoc[mortar].column, 21);
  EXPECT_EQ(+gLoc[mortar].row, 10);
}

// From pass 8 armour fires at the nearest enemy it sees only when its own
// latest target choice found it worth a shot, whatever the unit before it
// scored. A loaded carrier on deep water keeps the passes going (its
// passengers cannot get out there) and scores its own target well; the tank
// cannot hurt the heavy tank it sees, so its own choice scores 0.
TEST_F(ComputerTurnTest, ArmourFiresOnlyOnItsOwnWorthwhileTargetChoice) {
  const int rifle = AddWeapon({});
  const int gun = AddWeapon({.name = "37mm", .weaponClass = 3, .warhead = 2, .pen = {2, 3, 0, 0}, .accuracy = 30,
                             .range = 20});
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  const int carrier = AddMember(f1, 20, 4, {.unitClass = 25, .men = 2, .vehicle = true, .weapon = rifle,
                                            .frontArmour = 10});
  gUnit[carrier].swimSpeed = 5;
  gBlock[20][4].flags |= kHexWater;
  gBlock[20][4].height = -5;
  const int riders = AddMember(f1, 20, 4, {.weapon = rifle});
  CarryTestUnit(carrier, riders);
  const int tank = AddMember(f1, 20, 14, {.unitClass = 13, .men = 4, .vehicle = true, .weapon = gun,
                                          .rounds = {20, 20, 0, 0}, .frontArmour = 40});
  const int near = AddMember(f0, 18, 4, {.weapon = rifle});
  const int heavy = AddMember(f0, 15, 14, {.unitClass = 14, .men = 4, .vehicle = true, .frontArmour = 250,
                                           .heatArmour = 250});
  Sees(carrier, near);
  Sees(tank, heavy);
  ActiveSide = 1;
  EXPECT_EQ(ComputerMovementPasses(1), 50) << "the carrier acts in every pass";
  EXPECT_EQ(+gUnit[tank].orderWord, heavy);
  EXPECT_EQ(+gUnit[tank].rounds[0][kAmmoAp], 20) << "no shot at a tank it cannot hurt";
  EXPECT_EQ(+gUnit[tank].rounds[0][kAmmoHe], 20);
}

}  // namespace
