// What a computer unit shoots at and where it heads: the target scores of
// the kinds of enemy, the ties, the objectives, and the helpers the fire
// planning shares. Hit chances are taken as the screens show them (no draws
// of the moment of firing), so that equal shots score equally.
#include "ai/target_choice.h"
#include "combat/target_weights.h"

#include "movement/computer_common.h"
#include "ai_fixture.h"
#include "screens/tables.h"

namespace {

struct TargetChoiceTest : AiFixture {
  int rifle = 0, gun = 0, atgm = 0;
  void SetUp() override {
    AiFixture::SetUp();
    HitChancePreview = 1;
    rifle = AddWeapon({.name = "Rifle", .range = 8});
    gun = AddWeapon({.name = "105mm", .weaponClass = 3, .warhead = 5, .pen = {6, 30, 45, 40}, .heKill = 20,
                     .apKill = 12, .accuracy = 18, .range = 60, .sabotRange = 40});
    atgm = AddWeapon({.name = "TOW", .weaponClass = 13, .warhead = 5, .pen = {0, 0, 0, 90}, .accuracy = 40,
                      .range = 30, .sabotRange = 2});
  }
  int Tank(int16_t column, int16_t row, int side, int armour) {
    const int t = AddUnit(column, row, {.side = side, .unitClass = 12, .men = 4, .rof = 6, .vehicle = true,
                                        .size = 4, .weapon = gun, .rounds = {10, 10, 10, 0},
                                        .frontArmour = armour, .heatArmour = armour});
    gUnit[t].crewed = 1;
    gLoc[t].picture2 = 1001;
    return t;
  }
  int Squad(int16_t column, int16_t row, int side) { return AddUnit(column, row, {.side = side, .weapon = rifle}); }
};

TEST_F(TargetChoiceTest, ArmourIsChosenOnlyWhereTheGunGetsThrough) {
  const int tank = Tank(5, 10, 0, 0);
  const int thick = Tank(10, 10, 1, 250);
  const int thin = Tank(10, 11, 1, 5);
  Sees(tank, thick);
  Sees(tank, thin);
  const int score = ChooseFireTarget(tank, 8);
  EXPECT_EQ(+gUnit[tank].orderWord, thin);
  EXPECT_GT(score, 50) << "a tank against a tank it can penetrate gains 50";
  // Alone, the tank the gun cannot hurt still scores 0 and is still chosen.
  gLosList[tank][thin] = 0;
  EXPECT_EQ(ChooseFireTarget(tank, 8), 0);
  EXPECT_EQ(+gUnit[tank].orderWord, thick);
}

TEST_F(TargetChoiceTest, MissileCarriersComeFirstAndTiesGoToTheFirstRow) {
  const int squad = Squad(5, 10, 0);
  const int a = Squad(9, 10, 1);
  const int b = Squad(8, 11, 1);
  const int c = Squad(9, 9, 1);
  for (int e : {a, b, c}) Sees(squad, e);
  // Infantry against infantry within 6 hexes draws for a bonus of 25 above
  // 60: none here, then the last squad's.
  Queue({0, 0, 0});
  const int tie = ChooseFireTarget(squad, 8);
  EXPECT_EQ(+gUnit[squad].orderWord, a) << "a and b at 4 hexes score alike: the first row";
  Queue({0, 0, 98});
  EXPECT_EQ(ChooseFireTarget(squad, 8), tie + 25 - 4) << "c, 5 hexes off, hits less often but won the draw";
  EXPECT_EQ(+gUnit[squad].orderWord, c);
  Arm(c, 1, atgm, {0, 0, 0, 2});
  Queue({0, 0, 0});
  ChooseFireTarget(squad, 8);
  EXPECT_EQ(+gUnit[squad].orderWord, c) << "a missile team is worth 25 more";
}

TEST_F(TargetChoiceTest, CrewsAndEmptyTrucksFarOffAreLeftAlone) {
  const int squad = Squad(5, 10, 0);
  const int crew = AddUnit(8, 10, {.side = 1, .unitClass = kClassCrew, .men = 3});
  Sees(squad, crew);
  EXPECT_EQ(ChooseFireTarget(squad, 8), -1) << "a crew 3 hexes off";
  EXPECT_EQ(+gUnit[squad].orderWord, -1);
  SetObjectHex(crew, 7, 10);
  EXPECT_GE(ChooseFireTarget(squad, 8), 0) << "at 2 hexes it is a target";
  const int truck = AddUnit(9, 12, {.side = 1, .unitClass = 27, .men = 2, .vehicle = true, .size = 4});
  gLosList[squad][crew] = 0;
  Sees(squad, truck);
  EXPECT_EQ(ChooseFireTarget(squad, 7), -1) << "an empty unarmed truck before pass 8";
  EXPECT_GE(ChooseFireTarget(squad, 8), 0);
}

TEST_F(TargetChoiceTest, ObjectivesAreTheNearestVictoryHexNotHeld) {
  const int squad = Squad(20, 14, 1);
  gScenario.Mission[1] = kMissionDefend;  // no early-turn limits
  EXPECT_EQ(ChooseUnitObjective(squad), 2);
  gScenario.VictoryHexOwner[2] = 1;
  EXPECT_EQ(ChooseUnitObjective(squad), 1) << "a hex the side holds is no objective";
  for (int i = 0; i < 3; ++i) gScenario.VictoryHexOwner[i] = 1;
  EXPECT_EQ(ChooseUnitObjective(squad), kNoObjective);
  gUnit[squad].unitClass = 203;
  EXPECT_EQ(ChooseUnitObjective(squad), kUseGoalHex) << "a helicopter keeps to its goal hex";
}

TEST_F(TargetChoiceTest, AnExpiredGoalIsClearedAndTheObjectiveTaken) {
  const int squad = Squad(25, 10, 1);
  UnitRec& u = gUnit[squad];
  GoalColumn(u) = 5;
  GoalRow(u) = 10;
  GoalTurn(u) = 3;  // before the current turn 4
  gScenario.Mission[1] = kMissionDefend;
  EXPECT_EQ(ChooseUnitObjective(squad), 1);
  EXPECT_EQ(GoalColumn(u) + GoalRow(u) + GoalTurn(u), 0);
  // A goal still ahead, with the objective more than 20 hexes off, holds.
  SetObjectHex(squad, 28, 10);
  for (int i = 0; i < 3; ++i) gScenario.VictoryHexColumn[i] = 2;
  GoalColumn(u) = 5;
  GoalRow(u) = 10;
  GoalTurn(u) = 9;
  EXPECT_EQ(ChooseUnitObjective(squad), kNoObjective);
  EXPECT_EQ(+GoalTurn(u), 9);
}

TEST_F(TargetChoiceTest, NearbyWeightCountsSoftUnitsByDistance) {
  const int observer = Squad(2, 2, 0);
  const int target = Squad(10, 10, 1);
  Squad(11, 10, 1);               // 1 hex: 3
  Squad(13, 10, 1);               // 3 hexes: 2
  Tank(10, 11, 1, 10);            // a tank does not count
  Squad(10, 10, 0);               // of the observer's side: counts in own
  EXPECT_EQ(NearbyUnitWeights(observer, target).others, 3 + 3 + 2) << "the target itself counts at 0 hexes";
  EXPECT_EQ(NearbyUnitWeights(observer, target).own, 3 + 0) << "its own side, the observer 11 hexes off";
}

TEST_F(TargetChoiceTest, WeaponTestsReadOnlyRowsThatHoldAWeapon) {
  const int arm = AddWeapon({.name = "HARM", .weaponClass = 16});
  const int squad = Squad(5, 5, 0);
  EXPECT_FALSE(HasLoadedArm(squad));
  Arm(squad, 2, arm, {0});
  EXPECT_FALSE(HasLoadedArm(squad)) << "no rounds left";
  gUnit[squad].rounds[2][0] = 1;
  EXPECT_TRUE(HasLoadedArm(squad));
  gUnit[squad].weapons[1] = -7;  // any negative row is an empty slot
  EXPECT_FALSE(HasMissileWeapon(squad));
  EXPECT_FALSE(HasLoadedArm(-1));
}

}  // namespace
