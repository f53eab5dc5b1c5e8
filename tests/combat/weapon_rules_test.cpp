// Soft targets, which slot suits a target, whether a firer can beat a unit's
// armour, reach and sight, and the name test.
#include "combat/weapon_rules.h"

#include "combat/fire_classes.h"
#include "combat/rate_of_fire.h"
#include "forces/cost_rules.h"
#include "fire_fixture.h"

namespace {

struct WeaponRulesTest : FireFixture {};

TEST_F(WeaponRulesTest, SoftTargets) {
  const int truck = AddUnit(5, 5, {.unitClass = 26, .vehicle = true});
  const int armoured = AddUnit(6, 5, {.unitClass = 26, .vehicle = true, .frontArmour = 3});
  const int fort = AddUnit(7, 5, {.unitClass = 0});
  const int squad = AddUnit(8, 5, {.unitClass = 68, .frontArmour = 3});
  struct Case {
    const char* why;
    int unit;
    bool soft;
  };
  // The squad has the same frontal armour 3 as the second truck but stays soft, so armour makes
  // the difference only for the class outside the list. The three values without a unit row must
  // count as soft and not serve as an index.
  const Case cases[] = {
      {"a truck class outside the soft list without side armour", truck, true},
      {"the same class with hull-side armour 3", armoured, false},
      {"a fortification", fort, false},
      {"a class of the soft list, whatever its armour", squad, true},
      {"no target (-1) reads no unit row", -1, true},
      {"1000 is no unit row either", 1000, true},
      {"a mission code", 1004, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSoftTarget(c.unit), c.soft) << c.why;
}

TEST_F(WeaponRulesTest, WhichSlotsFitATarget) {
  const int rifle = AddWeapon({});
  // Only the last column, the HEAT one, has any penetration. Slot 1 gets 6 rounds of that kind
  // below, two more than the 4 held back for armour.
  const int atgm = AddWeapon({.weaponClass = 13, .warhead = 3, .pen = {0, 0, 0, 50}, .heKill = 5, .range = 30});
  const int firer = AddUnit(5, 5, {.weapon = rifle, .rounds = {20, 0, 0, 0}});
  Arm(firer, 1, atgm, {0, 0, 0, 6});
  const int squad = AddUnit(5, 9, {.side = 1});
  const int tank = AddUnit(5, 12, {.side = 1, .unitClass = 12, .vehicle = true, .frontArmour = 20});
  // Smoke rounds are counted for the whole unit and not per slot, so the same 2 rounds stand
  // behind the checks of slot 1 and of slot 0.
  gUnit[firer].smokeRounds = 2;
  EXPECT_TRUE(WeaponFitsTarget(firer, squad, 0)) << "HE rounds against a soft target";
  EXPECT_TRUE(WeaponFitsTarget(firer, squad, 1)) << "more than 4 HEAT rounds against infantry";
  EXPECT_TRUE(WeaponFitsTarget(firer, tank, 1)) << "HEAT against armour";
  EXPECT_TRUE(WeaponFitsTarget(firer, tank, 0)) << "any round against armour";
  EXPECT_TRUE(WeaponFitsTarget(firer, 1002, 1)) << "a smoke mission with smoke rounds";
  EXPECT_FALSE(WeaponFitsTarget(firer, 1003, 1)) << "a smoke screen needs slot 0 or a big warhead";
  EXPECT_TRUE(WeaponFitsTarget(firer, 1003, 0));
  EXPECT_TRUE(WeaponFitsTarget(firer, 1001, 0)) << "a barrage with HE rounds";
  EXPECT_FALSE(WeaponFitsTarget(firer, 1001, 1));
  EXPECT_FALSE(WeaponFitsTarget(firer, 1006, 0)) << "the second kind needs AP rounds";
  // With its HE gone, slot 0 can fit the next target only through HEAT, and 5 is the smallest
  // count above 4. The barrage check needs the HE, so it has to come before this line.
  gUnit[firer].rounds[0][kAmmoHe] = 0;
  gUnit[firer].rounds[0][kAmmoHeat] = 5;
  EXPECT_TRUE(WeaponFitsTarget(firer, 1004, 0)) << "area fire from slot 0 with more than 4 HEAT rounds";
  gUnit[firer].rounds[1][kAmmoHeat] = 4;
  EXPECT_FALSE(WeaponFitsTarget(firer, squad, 1)) << "4 HEAT rounds are kept for armour";
  EXPECT_FALSE(WeaponFitsTarget(firer, squad, 2)) << "an empty slot";
  EXPECT_FALSE(WeaponFitsTarget(firer, 1005, 0));
}

TEST_F(WeaponRulesTest, TopArmourCountsOnlyWellAbove) {
  const int gun = AddWeapon({.weaponClass = 3, .warhead = 2, .pen = {0, 0, 0, 12}, .range = 20});
  const int firer = AddUnit(5, 5, {.weapon = gun, .rounds = {0, 0, 0, 10}});
  const int tank = AddUnit(5, 9, {.side = 1, .unitClass = 12, .vehicle = true});
  // Rows 0 to 7 get armour 40 and row 8, the top, gets 2. The gun's HEAT penetration of 12 lies
  // far from both, so the outcome hangs on whether the top row is used and not on the luck of a
  // draw.
  for (int row = 0; row < 8; ++row) gUnit[tank].armour[row][kAmmoHeat] = 40;
  gUnit[tank].armour[8][kAmmoHeat] = 2;
  gBlock[5][9].height = 0;
  for (int above : {9, 10}) {
    gBlock[5][5].height = static_cast<int16_t>(above);
    int beaten = 0;
    // Reseeding makes the 40 trials repeatable, and an exact count of 0 or 40 catches even one
    // seed that goes the other way.
    for (int seed = 0; seed < 40; ++seed) {
      SeedRandom(static_cast<uint64_t>(seed));
      beaten += FirerCanPenetrate(gun, 4, kAmmoHeat, firer, tank) ? 1 : 0;
    }
    if (above == 9)
      EXPECT_EQ(beaten, 0) << "9 height units above: the thick sides only";
    else
      EXPECT_EQ(beaten, 40) << "10 above: the thin top counts";
  }
}

TEST_F(WeaponRulesTest, ReachAndNames) {
  const int rifle = AddWeapon({.range = 8});
  const int firer = AddUnit(5, 5, {.weapon = rifle});
  const int near = AddUnit(5, 9, {.side = 1});
  const int far = AddUnit(5, 20, {.side = 1});
  EXPECT_EQ(FireReachTest(firer, firer, 0), 0) << "its own hex";
  EXPECT_EQ(FireReachTest(firer, near, 0), 4);
  EXPECT_EQ(FireReachTest(firer, far, 0), 999) << "beyond every weapon's range";
  // Both numbers are negated, so -5 and -8 stand for column 5, row 8, three rows from the firer at
  // (5,5).
  EXPECT_EQ(FireReachTest(firer, -5, -8), 3) << "a hex given by its negatives";
  EXPECT_EQ(FireReachTest(firer, 1000, 0), 999);
  EXPECT_EQ(FireReachTest(1000, near, 0), 999);
  // (5,7) lies midway between the firer and the near squad. The same pair gave 4 on level ground
  // above, so only the lost sight can turn the answer into 999.
  gBlock[5][7].height = 200;
  EXPECT_EQ(FireReachTest(firer, near, 0), 999) << "a hill in between";

  EXPECT_TRUE(NameContains("M47 DRAGON", "dragon")) << "capitals";
  EXPECT_TRUE(NameContains("Dragon", "DRAGON"));
  EXPECT_FALSE(NameContains("Milan", "dragon"));
  char unterminated[16];
  std::memset(unterminated, 'x', sizeof unterminated);
  // Passing the length 16 makes std::string copy just those characters and add the terminator that
  // the array lacks. The temporary lives until the statement ends, so its pointer holds for the
  // call.
  EXPECT_FALSE(NameContains(std::string(unterminated, 16).c_str(), "dragon"));
}

TEST_F(WeaponRulesTest, OpFireFilterWidensTowardsItsAttacker) {
  const int rifle = AddWeapon({});
  const int gun = AddWeapon({.weaponClass = 3, .warhead = 4, .pen = {5, 60, 0, 0}, .range = 40});
  const int unit = AddUnit(5, 5, {.side = 1, .unitClass = 12, .vehicle = true, .frontArmour = 10});
  const int squad = AddUnit(5, 9, {.weapon = rifle});
  const int tank = AddUnit(5, 20, {.unitClass = 12, .vehicle = true, .weapon = gun, .frontArmour = 25});
  OpFireFilterRec& f = OpFireFilters[unit];
  WidenOpFireFilter(unit, squad, 4, rifle);
  EXPECT_EQ(f.InfEngagementRange, 0) << "a filter that is off is left alone";
  f = OpFireFilterRec{};
  f.Filtered = 1;
  f.InfEngagementRange = 2;
  // The minimum starts above the tank's 25 and the maximum below it, so both limits have to move:
  // 30 comes down to 25 and 5 goes up to 25.
  f.AFVArmourMin = 30;
  f.AFVArmourMax = 5;
  WidenOpFireFilter(unit, squad, 4, rifle);
  EXPECT_EQ(f.InfEngagementRange, 5) << "one beyond the distance of the attack";
  // An attack from 3 hexes would ask for 4, less than the 5 already there.
  WidenOpFireFilter(unit, squad, 3, rifle);
  EXPECT_EQ(f.InfEngagementRange, 5) << "never narrowed";
  ShotAmmoKind = kAmmoAp;
  WidenOpFireFilter(unit, tank, 15, gun);
  EXPECT_EQ(f.AFVEngagementRange, 16);
  EXPECT_EQ(f.AFVArmourMax, 25) << "the attacker's hull front";
  EXPECT_EQ(f.AFVArmourMin, 25);
  f.AAAHold = 1;
  gUnit[squad].airborne = 1;
  WidenOpFireFilter(unit, squad, 4, rifle);
  EXPECT_EQ(f.AAAHold, 0) << "a flying attacker lifts the anti-aircraft hold";
}

}  // namespace

namespace {

// The fire rules' attack-run aircraft and the purchase rules' strike aircraft
// are two different sets; each caller must get its own, whatever the linker
// keeps.
TEST(ClassSets, AttackRunsAndPurchaseStrikeAircraftStayApart) {
  for (int c : {44, 223, 253, 62, 215, 214}) {
    EXPECT_TRUE(IsAttackRunClass(c)) << c;
    EXPECT_TRUE(IsStrikeAircraftClass(c)) << c;
  }
  // If both names ended up as one function, one of the two opposite expectations would fail for
  // these classes. The six classes above lie in both sets and could not show that.
  for (int c : {50, 203, 221, 222}) {
    EXPECT_FALSE(IsAttackRunClass(c)) << "a helicopter or transport flies no attack run: " << c;
    EXPECT_TRUE(IsStrikeAircraftClass(c)) << c;
  }
}

}  // namespace
