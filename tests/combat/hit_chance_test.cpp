// The chance of one shot: the accuracy curve, the size grades, the
// visibility scale and the rules of HitChance that a player would notice.
#include "combat/hit_chance.h"

#include "fire_fixture.h"

namespace {

// Preview mode is switched on after the common setup, so a chance can be asked for repeatedly
// without using random draws. Tests about the moment of firing turn it off again themselves.
struct HitChanceTest : SquadsFixture {
  void SetUp() override {
    SquadsFixture::SetUp();
    HitChancePreview = 1;
  }
  // The range is passed in and not measured, so a test can vary it without moving a unit. The last
  // argument is the weapon slot.
  int Chance(int range = 4) { return HitChance(squad, rifle, enemy, range, 0); }
};

TEST_F(HitChanceTest, AccuracyCurve) {
  const int gun = AddWeapon({.weaponClass = 3, .warhead = 2, .accuracy = 3, .range = 20});
  // For a missile, sabotRange acts as the minimum range. With 3, a shot at 2 hexes is refused, one
  // at 4 is below twice the minimum and gets half, 75, and one at 10 gets the full 150.
  const int atgm = AddWeapon({.weaponClass = 13, .warhead = 3, .accuracy = 30, .range = 30, .sabotRange = 3});
  const int cannon = AddWeapon({.weaponClass = 11, .warhead = 2, .accuracy = 15, .range = 1});
  struct Case {
    const char* why;
    int weapon, range, expected;
  };
  // Results below zero are refusals and not chances: -2 for too far, -3 for too near and -4 for a
  // weapon row that does not exist.
  const Case cases[] = {
      {"accuracy 200 at 2 hexes", rifle, 2, 466},
      {"warhead 1 loses a fifth beyond 4 hexes", rifle, 6, 400},
      {"at the weapon's range", rifle, 8, 370},
      {"beyond its range", rifle, 9, -2},
      {"a poor gun well beyond its accuracy", gun, 10, 152},
      {"a missile inside its minimum range", atgm, 2, -3},
      {"a missile inside twice its minimum range", atgm, 4, 75},
      {"a missile beyond it", atgm, 10, 150},
      {"an aircraft cannon of range 1", cannon, 1, 150},
      {"no weapon row", -1, 2, -4},
      {"a row past the table", 500, 2, -4},
  };
  for (const Case& c : cases) EXPECT_EQ(BaseHitChance(c.weapon, c.range), c.expected) << c.why;
}

TEST_F(HitChanceTest, SizeGradesAndVisibility) {
  const int tank = AddUnit(8, 8, {.side = 1, .vehicle = true});
  struct Case {
    int grade, target, expected;
  };
  // Grade 1 appears twice on purpose: the same grade gives 75 against a squad but 100 against a
  // vehicle.
  const Case sizes[] = {{-9, enemy, 3}, {-3, enemy, 10}, {0, enemy, 50}, {1, enemy, 75},
                        {1, tank, 100}, {2, enemy, 125}, {4, enemy, 210}};
  for (const Case& c : sizes) EXPECT_EQ(SizeFactor(c.grade, c.target), c.expected) << "grade " << c.grade;
  // Visibility 6 and 7 are the two sides of the limit: 40 becomes 30 at 6 and stays 40 at 7. The
  // result is also held between 1 and 99, as the inputs 0 and 150 show.
  gScenario.Visibility = 6;
  EXPECT_EQ(VisibilityHitScale(40), 30) << "visibility 6 costs a quarter";
  EXPECT_EQ(VisibilityHitScale(0), 1);
  gScenario.Visibility = 7;
  EXPECT_EQ(VisibilityHitScale(40), 40);
  EXPECT_EQ(VisibilityHitScale(150), 99);
}

TEST_F(HitChanceTest, RefusedShotsAndRanges) {
  EXPECT_EQ(HitChance(-1, rifle, enemy, 4, 0), -9);
  EXPECT_EQ(HitChance(squad, rifle, 1000, 4, 0), -9) << "a mission code is no unit";
  EXPECT_EQ(HitChance(squad, 500, enemy, 4, 0), -9);
  gUnit[squad].status = kStatusRetreating;
  EXPECT_EQ(Chance(), -9) << "a retreating firer";
  // The status is put back first, since the retreat would otherwise answer -9 to every call that
  // follows.
  gUnit[squad].status = kStatusReady;
  // The kind of round decides which code a shot beyond the range returns, so it is set before each
  // call. Nine hexes is one more than the rifle reaches.
  ShotAmmoKind = kAmmoHe;
  EXPECT_EQ(Chance(9), -20) << "explosive rounds beyond the range";
  ShotAmmoKind = kAmmoAp;
  EXPECT_EQ(Chance(9), -30) << "armour-piercing rounds beyond the range";
  ShotAmmoKind = kAmmoHe;
  ClearObjectHex(enemy);
  EXPECT_EQ(Chance(), -8) << "a target off the map";
  AirAttackFlag = 1;
  EXPECT_NE(Chance(), -8) << "an attack run may strike units off the map";
}

// One condition is changed at a time and undone before the next, and no draws are taken, so each
// difference from the base comes from that condition alone.
TEST_F(HitChanceTest, CloserLargerAndCalmerShotsHitMore) {
  const int base = Chance(4);
  EXPECT_GT(Chance(2), base) << "closer";
  EXPECT_LT(Chance(7), base) << "farther";
  gUnit[enemy].size = 4;
  EXPECT_GT(Chance(4), base) << "a larger target";
  gUnit[enemy].size = 2;
  gUnit[squad].suppression = 30;
  EXPECT_LT(Chance(4), base) << "a suppressed firer";
  gUnit[squad].suppression = 0;
  gBlock[5][9].flags = kHexStoneBuilding;
  EXPECT_LT(Chance(4), base) << "a target in a stone building";
}

TEST_F(HitChanceTest, HitPreferenceAndTheFloorOfShotsAtTheTarget) {
  gPref[kPrefHit0] = 0;
  EXPECT_EQ(Chance(4), 2) << "no hit preference leaves the floor of 2";
  // The floor grows by one for each earlier shot at the target: 2 + 5 = 7.
  gUnit[squad].rangingCount = 5;
  EXPECT_EQ(Chance(4), 7) << "five shots at the same target raise the floor to 7";
  // The preferences are swapped so that using the second one would push the chance down to the
  // floor of 7. A result above it shows that owner side 5 is not treated as side 1.
  gPref[kPrefHit1] = 0;
  gPref[kPrefHit0] = 100;
  gLoc[squad].ownerSide = 5;
  EXPECT_GT(Chance(4), 7) << "an owner side outside 0 and 1 counts at face value";
}

TEST_F(HitChanceTest, APreviewDrawsNothing) {
  const int atgm = AddWeapon({.weaponClass = 13, .warhead = 3, .pen = {0, 0, 0, 40}, .accuracy = 30, .range = 30,
                              .sabotRange = 2});
  const int tank = AddUnit(5, 15, {.side = 1, .unitClass = 12, .vehicle = true, .frontArmour = 10});
  Arm(squad, 1, atgm, {0, 0, 0, 4});
  ShotAmmoKind = kAmmoHeat;
  for (int weapon : {rifle, atgm}) {
    const int target = weapon == rifle ? enemy : tank;
    const int range = weapon == rifle ? 4 : 10;
    SeedRandom(5);
    // The first value after seeding is noted and the seed set again. If the call takes no draw,
    // the next value must be the same one.
    const int32_t first = NextRandom();
    SeedRandom(5);
    const int a = HitChance(squad, weapon, target, range, weapon == rifle ? 0 : 1);
    EXPECT_EQ(NextRandom(), first) << "weapon " << weapon << ": the shown chance took no draw";
    EXPECT_EQ(HitChance(squad, weapon, target, range, weapon == rifle ? 0 : 1), a);
  }
  // The counterpart with the preview off: now the same comparison has to fail, because firing does
  // take a draw.
  HitChancePreview = 0;
  SeedRandom(5);
  const int32_t first = NextRandom();
  SeedRandom(5);
  HitChance(squad, rifle, enemy, 4, 0);
  EXPECT_NE(NextRandom(), first) << "the moment of firing draws the command value";
}

TEST_F(HitChanceTest, ChancesStayInRange) {
  HitChancePreview = 0;
  for (int seed = 1; seed < 200; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    // Cycles through ranges 0 to 8, the rifle's full reach, so none of the calls ends in a refusal
    // for distance.
    const int range = seed % 9;
    const int c = Chance(range);
    EXPECT_GE(c, 1);
    EXPECT_LE(c, 99);
  }
  AirAttackFlag = 1;
  // Extreme experience and ranging push the chance up as far as possible, so that the lower limit
  // of 90 is really put to the test.
  gUnit[squad].experience = 250;
  gUnit[squad].rangingCount = 200;
  for (int seed = 1; seed < 50; ++seed) EXPECT_LE(Chance(1), 90) << "attack runs hit at most 90 %";
}

}  // namespace
