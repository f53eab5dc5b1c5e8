/*
 * Checks the rules that turn quality, mission and formation contents into costs and limits. Each
 * test starts from the fixture's reset tables and U.S. order of battle, changes unit rows,
 * preferences or the nation file directly, and then calls the rule functions. The scaling factors
 * and rounding checked first return in the adjusted costs and point values. Steps within a test
 * build on each other, so their order matters.
 */
#include "forces/cost_rules.h"

#include "forces_fixture.h"

namespace {

using CostRules = ForcesFixture;

TEST_F(CostRules, QualityScalingAtItsEdges) {
  struct Case {
    int morale, experience, cost, scaled;
  };
  // Experience and morale give separate factors, and only the final product is rounded: experience
  // 43 gives 0.9 and morale 95 gives 1.05, so 200 x 0.945 is exactly 189.
  const Case cases[] = {
      {70, 70, 100, 100},
      {40, 30, 100, 70},    // 88 x 0.8 = 70.4, below the cost: down
      {95, 100, 100, 115},  // 109 x 1.05 = 114.45, above the cost: up
      {30, 10, 1, 1},       // never below 1
      {70, 118, 100, 115}, {70, 200, 100, 115},  // 118 costs as much as anything above
      {70, 117, 100, 114}, {70, 39, 100, 88}, {70, 40, 100, 89},
      {41, 70, 200, 170}, {90, 70, 200, 210}, {89, 70, 200, 205},
      // Products that come out whole stay whole: the factors are decimal
      // values, not their nearest floats (1.07f x 100 lies just above 107).
      {75, 92, 100, 107}, {75, 95, 100, 108}, {40, 86, 100, 84}, {40, 86, 25, 21},
      {95, 43, 200, 189}, {75, 95, 25, 27},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleCostByQuality(c.morale, c.experience, c.cost), c.scaled)
        << c.morale << " " << c.experience << " " << c.cost;
}

TEST_F(CostRules, AdjustedCostAndBaseValuesFollowThePreference) {
  int band = -1;
  // U.S. Army in 1980: experience 75, morale 77 -> 1.01 x 1.0.
  EXPECT_EQ(AdjustedUnitCost(100, 0, 0, 0, &band), 101);
  EXPECT_EQ(band, 11);
  // With the preference off, experience is side 0's troop quality: 85 gives 1.05, while morale 77
  // still gives 1.0.
  gPref[kPrefCountryExp] = 0;
  gPref[kPrefTroopQuality0] = 85;
  EXPECT_EQ(AdjustedUnitCost(100, 0, 0, 0, &band), 105);
  EXPECT_EQ(band, 0) << "the nation tables are not used";
  EXPECT_EQ(NationBaseExperience(0), 85);
  EXPECT_EQ(NationBaseMorale(0), 77) << "morale always comes from the nation";
  gPref[kPrefCountryExp] = 1;
  EXPECT_EQ(NationBaseExperience(0), 75);
}

// Fills the row directly instead of through CreateUnit, so no points are spent and no leader is
// made. Morale, experience and formation keep what the row held.
void Buy(int row, int side, int unitClass, int cost) {
  gUnit[row].inPlay = 1;
  gUnit[row].side = static_cast<uint8_t>(side);
  gUnit[row].unitClass = static_cast<uint8_t>(unitClass);
  gUnit[row].cost = static_cast<uint16_t>(cost);
  RecountUnits(-1);
}

TEST_F(CostRules, ArtilleryLimitsByMission) {
  int32_t penalty = -1;
  EXPECT_EQ(ArtilleryPercent(0), 0);
  EXPECT_FALSE(ArtilleryOverLimit(0, &penalty)) << "no force, no limit";
  Buy(0, 0, 13, 840);
  Buy(1, 0, 5, 160);  // a mortar: 16 %
  struct Case {
    int mine, theirs;
    bool over;
    int32_t penalty;
  };
  // The limit depends on both missions: advancing (1) allows 30 % against a delay (2) but only 20
  // % against another advance.
  const Case cases[] = {
      {3, 1, true, 5},    // defence: 15 %, half of 160 - 150
      {2, 1, true, 5},    // delay: 15 %
      {1, 2, false, 0},   // advancing against a delay: 30 %
      {1, 1, false, 0},   // meeting engagement: 20 %
      {0, 3, false, 0},   // assault: no limit
  };
  for (const Case& c : cases) {
    gScenario.Mission[0] = static_cast<uint8_t>(c.mine);
    gScenario.Mission[1] = static_cast<uint8_t>(c.theirs);
    EXPECT_EQ(ArtilleryOverLimit(0, &penalty), c.over) << c.mine;
    // The variable carries over between cases, so a 0 after the earlier 5 shows that the call
    // clears the penalty when the force is within its limit.
    EXPECT_EQ(penalty, c.penalty) << c.mine;
  }
  // The force is now worth 1400, with 560 of artillery against a limit of 280.
  Buy(2, 0, 155, 400);  // off-map artillery: 40 %, over a meeting engagement's 20 %
  gScenario.Mission[0] = gScenario.Mission[1] = 1;
  EXPECT_EQ(ArtilleryPercent(0), 40);
  EXPECT_TRUE(ArtilleryOverLimit(0, &penalty));
  EXPECT_EQ(penalty, (560 - 280) / 2);
  // An open rebuild menu lifts the limit, even at 40 %. The flag is a global, so it is put back.
  RebuildMenuOpen = 1;
  EXPECT_FALSE(ArtilleryOverLimit(0, &penalty));
  RebuildMenuOpen = 0;
}

TEST_F(CostRules, FormationMemberTests) {
  ObatBuilder b = UsArmyOob();
  ObatBuilder::Unit heli{"AH-1 Cobra", 203, 12, 2, 3, 40, 300};
  b.SetUnit(60, heli);
  ObatBuilder::Unit arty{"Off-map 155", 155, 12, 0, 0, 0, 200};
  b.SetUnit(61, arty);
  // The 0 in the middle matters: the helicopter and aircraft tests look past it into formation 6,
  // the strike aircraft test stops there.
  b.SetFormationMembers(5, {kMbtSlot, 0, 1000 + 6});  // a tank and formation 6
  b.SetFormationMembers(6, {60});
  b.SetFormationMembers(7, {61, 61});
  b.SetFormationMembers(8, {});
  b.WriteTo(folder, 12);
  ASSERT_TRUE(LoadOobFile(12));
  EXPECT_TRUE(FormationHasHelicopter(5));
  EXPECT_TRUE(FormationHasAircraft(5));
  EXPECT_FALSE(FormationHasHelicopter(7));
  EXPECT_TRUE(FormationAllOffMap(7));
  EXPECT_FALSE(FormationAllOffMap(5));
  EXPECT_TRUE(FormationAllOffMap(8)) << "no members";
  EXPECT_FALSE(FormationHasStrikeAircraft(5, false)) << "the members end at the first empty one";
  b.SetFormationMembers(5, {kMbtSlot, 1000 + 6});
  b.WriteTo(folder, 12);
  // File 12 is already loaded, so it is forgotten first to have the rewritten one read.
  ForgetLoadedOob();
  ASSERT_TRUE(LoadOobFile(12));
  EXPECT_TRUE(FormationHasStrikeAircraft(5, false));
  EXPECT_FALSE(FormationHasStrikeAircraft(5, true));
  EXPECT_FALSE(FormationHasHelicopter(1000)) << "a slot beyond the file";
}

TEST_F(CostRules, PointValueAndSamePlaceInNextFormation) {
  Buy(0, 0, 13, 100);
  gUnit[0].morale = 95;
  gUnit[0].experience = 100;
  EXPECT_EQ(UnitPointValue(0, true), 115);
  gSpecialBattle = 4;
  // The special battle multiplies the value after rounding: 5 x 115 is 575, where 5 x 114.45 would
  // give 573.
  EXPECT_EQ(UnitPointValue(0, true), 575);
  EXPECT_EQ(UnitPointValue(0, false), 115);

  // Formation 1: rows 1, 2; formation 2: rows 3, 4 (side 0).
  const int formation[] = {0, 1, 1, 2, 2};
  for (int r = 1; r <= 4; ++r) {
    Buy(r, 0, 1, 10);
    gUnit[r].formation = static_cast<uint16_t>(formation[r]);
  }
  EXPECT_EQ(SamePlaceInNextFormation(2, 3, 1), 4) << "second of formation 1 -> second of formation 2";
  EXPECT_EQ(SamePlaceInNextFormation(3, 1, 1), -1) << "b before a";
  EXPECT_EQ(SamePlaceInNextFormation(1, 3, 3), 1) << "a of another formation than c";
  EXPECT_EQ(SamePlaceInNextFormation(1, 3, 1), 3);
  // c's formation is the side's last: the walk ends instead of reading before
  // the table.
  Buy(5, 1, 1, 10);
  gUnit[5].formation = 3;
  EXPECT_EQ(SamePlaceInNextFormation(3, 5, 3), -1);
}

}  // namespace
