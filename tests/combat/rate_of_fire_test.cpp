// The shots a slot may fire, what firing books against the unit and the
// rounds it uses.
#include "combat/rate_of_fire.h"

#include "fire_fixture.h"

namespace {

// Each test puts a unit and its weapon into the fixture's global tables, adjusts the few record
// fields a rule depends on, and compares the result with numbers worked out by hand. Together they
// follow a shot through its stages: how many shots the slot has, the rounds taken from it, then
// the shots counted and the movement charged to the unit. The unit table, the preferences and
// RoundFired are shared globals, so the tests that loop over cases reset the unit or the whole
// fixture first. Fields written directly to gUnit must be set after AddUnit has filled the row.
struct RateOfFireTest : FireFixture {};

// The losses come off the finished rate, not off the rating. With rating 20, warhead 1 and
// experience 130, 20 / 2 = 10 and 130 / 25 = 5 make 15; the cut and the two experience steps turn
// that into 8. Suppression 40 then costs 40 / 5 = 8 and leaves 0. Taken off the 15 before the cut,
// it would still leave shots.
TEST_F(RateOfFireTest, ShotsFollowRatingWarheadExperienceAndState) {
  struct Case {
    const char* why;
    int rof, warhead, experience, weaponClass;
    int suppression, status, damage, men, fireCount;
    bool armoured;  // hull front, side and rear armour
    int expected;
  };
  const Case cases[] = {
      {"8 / 2 = 4, + 60 / 25", 8, 2, 60, 1, 0, 0, 0, 10, 0, false, 6},
      {"warhead 1 counts as 2; 15 is cut to 6, + 1 at 100 and 125", 20, 1, 130, 1, 0, 0, 0, 10, 0, false, 8},
      {"at least 2 before the cut", 1, 8, 0, 1, 0, 0, 0, 10, 0, false, 2},
      {"suppression 40 costs 8 shots of an unarmoured unit", 20, 1, 130, 3, 40, 1, 0, 10, 0, false, 0},
      {"a pinned armoured vehicle's main gun keeps its shots", 20, 2, 130, 3, 40, 1, 0, 10, 0, true, 8},
      {"its light flak loses suppression / 5", 20, 1, 130, 4, 40, 1, 0, 10, 0, true, 0},
      {"its light flak when ready keeps them", 20, 1, 130, 4, 40, 0, 0, 10, 0, true, 8},
      {"damage 2 costs 1; damage reaching men 2 more, at least 1", 12, 2, 0, 3, 0, 0, 2, 2, 0, false, 3},
      {"shots already counted come off", 8, 2, 60, 1, 0, 0, 0, 10, 4, false, 2},
  };
  for (const Case& c : cases) {
    // The fixture is set up again for every case, so the weapon and the damaged or suppressed unit
    // of one case do not carry over into the next.
    SetUp();
    const int w = AddWeapon({.weaponClass = c.weaponClass, .warhead = c.warhead});
    const int u = AddUnit(5, 5, {.men = c.men, .experience = c.experience, .rof = c.rof, .vehicle = c.armoured,
                                 .weapon = w, .frontArmour = c.armoured ? 5 : 0});
    gUnit[u].suppression = static_cast<uint8_t>(c.suppression);
    gUnit[u].status = static_cast<uint8_t>(c.status);
    gUnit[u].damage = static_cast<uint16_t>(c.damage);
    gUnit[u].fireCount = static_cast<uint8_t>(c.fireCount);
    EXPECT_EQ(RateOfFire(u, 0, 0), c.expected) << c.why;
  }
}

// The movement penalty is a share of the rate, and the fraction left is dropped. Speed 6 with 3
// points used is one half, so a rate of 6 loses 6 x 0.5 / 2 = 1.5 and 4.5 becomes 4; with a
// stabiliser it loses 6 x 0.5 / 3 = 1 and stays at 5. Missile shots follow the hexes moved
// instead, which is why those cases leave movementUsed at 0.
TEST_F(RateOfFireTest, MovementOrdersAndMissiles) {
  const int atgm = AddWeapon({.weaponClass = 13, .warhead = 3, .range = 30, .sabotRange = 2});
  const int rocket = AddWeapon({.weaponClass = 3, .warhead = 4, .range = 40});
  const int rifle = AddWeapon({});
  struct Case {
    const char* why;
    int weapon, unitClass, hexesMoved, stabiliser, movementUsed, speed, order;
    bool vehicle;
    int expected;
  };
  const Case cases[] = {
      {"an ATGM team that moved a hex has no missile shots", atgm, 8, 1, 0, 0, 6, -1, false, 0},
      {"a stabilised vehicle after 2 hexes with stabiliser 2: 2 - 1 - 1", atgm, 12, 2, 2, 0, 6, -1, true, 0},
      {"a stabilised vehicle after 1 hex with stabiliser 2: 2 - 1", atgm, 12, 1, 2, 0, 6, -1, true, 1},
      {"a still team keeps two missile shots", atgm, 8, 0, 0, 0, 6, -1, false, 2},
      {"a rocket launcher on its barrage triples its 4", rocket, 137, 0, 0, 0, 0, 1001, false, 12},
      {"other classes on a barrage fire one more", rocket, 9, 0, 0, 0, 0, 1001, false, 5},
      {"half its speed used without a stabiliser: 6 - 6 x 0.5 / 2", rifle, 68, 3, 0, 3, 6, -1, false, 4},
      {"the same with a stabiliser: 6 - 6 x 0.5 / 3", rifle, 68, 3, 1, 3, 6, -1, false, 5},
  };
  for (const Case& c : cases) {
    // Only the unit table is emptied here, not the whole fixture, because the three weapon indexes
    // taken before the loop must stay valid for all cases.
    gUnit[0] = UnitRec{};
    gUnitRowCount = 0;
    const int u = AddUnit(5, 5, {.unitClass = c.unitClass, .rof = 8, .speed = c.speed, .vehicle = c.vehicle,
                                 .weapon = c.weapon, .rounds = {20, 20, 0, 20}});
    UnitRec& r = gUnit[u];
    r.hexesMoved = static_cast<uint8_t>(c.hexesMoved);
    r.stabiliser = static_cast<uint8_t>(c.stabiliser);
    r.movementUsed = static_cast<uint8_t>(c.movementUsed);
    r.orderWord = static_cast<int16_t>(c.order);
    EXPECT_EQ(RateOfFire(u, 0, 0), c.expected) << c.why;
    // A third argument of 1 leaves the movement penalty out. Both rifle cases must then give the
    // same 6, which shows that the 4 and the 5 come from the penalty alone.
    if (c.movementUsed > 0) {
      EXPECT_EQ(RateOfFire(u, 0, 1), 6) << c.why << ": without the movement penalty";
    }
    gUnit[u].inPlay = 0;
  }
}

// One unit is carried through all the steps. Each state that stops fire is undone before the next
// is set, so a 0 can be put down to a single cause; the 6 reached with smoke rounds is the rate
// those states take away.
TEST_F(RateOfFireTest, EmptyBrokenOrAbsentSlotsFireNothing) {
  const int w = AddWeapon({});
  const int u = AddUnit(5, 5, {.weapon = w, .rounds = {0, 0, 0, 0}});
  EXPECT_EQ(RateOfFire(u, 0, 0), 0) << "no rounds";
  gUnit[u].smokeRounds = 3;
  EXPECT_EQ(RateOfFire(u, 0, 0), 6) << "smoke rounds count as rounds of the first slot";
  EXPECT_EQ(RateOfFire(u, 1, 0), 0) << "an empty slot";
  gUnit[u].slotKnockedOut[0] = 1;
  EXPECT_EQ(RateOfFire(u, 0, 0), 0) << "a knocked-out weapon";
  gUnit[u].slotKnockedOut[0] = 0;
  gUnit[u].status = kStatusRetreating;
  EXPECT_EQ(RateOfFire(u, 0, 0), 0) << "a retreating unit";
  gUnit[u].status = kStatusReady;
  gUnit[u].landingState = 5;
  EXPECT_EQ(RateOfFire(u, 0, 0), 0) << "a unit landing";
  // A row or slot that does not exist is answered with 0. Slots run from 0 to 3, so 4 is the first
  // one past the end.
  EXPECT_EQ(RateOfFire(-1, 0, 0), 0);
  EXPECT_EQ(RateOfFire(1000, 0, 0), 0);
  EXPECT_EQ(RateOfFire(u, 4, 0), 0);
}

TEST_F(RateOfFireTest, AmmunitionIsSpentOnlyWithThePreferenceOn) {
  const int w = AddWeapon({});
  const int u = AddUnit(5, 5, {.weapon = w, .rounds = {2, 1, 0, 3}});
  // Kind -1 asks for the sum over all kinds, here 2 + 1 + 0 + 3 = 6, while a kind past the last
  // one, such as 4, counts as 0.
  EXPECT_EQ(AmmoCount(u, 0, -1), 6);
  EXPECT_EQ(AmmoCount(u, 0, kAmmoHeat), 3);
  EXPECT_EQ(AmmoCount(u, 0, 4), 0);
  gPref[kPrefAmmo] = 0;
  SpendAmmo(u, 0, kAmmoHe);
  EXPECT_EQ(AmmoCount(u, 0, kAmmoHe), 2) << "ammunition never runs out with the preference off";
  gPref[kPrefAmmo] = 1;
  SpendAmmo(u, 0, kAmmoHe);
  SpendAmmo(u, 0, kAmmoSabot);
  // An unknown kind of round and a slot past the last must spend nothing. The HE count shows it:
  // it goes from 2 to 1 for the one valid HE shot and no further.
  SpendAmmo(u, 0, 9);
  SpendAmmo(u, 4, kAmmoHe);
  EXPECT_EQ(AmmoCount(u, 0, kAmmoHe), 1);
  EXPECT_EQ(AmmoCount(u, 0, kAmmoSabot), 0) << "an empty count stays 0";
}

TEST_F(RateOfFireTest, CountingShotsChargesTheFirstAttackOnly) {
  const int w = AddWeapon({});
  const int u = AddUnit(5, 5, {.speed = 4, .weapon = w});
  CountShotsFired(u, 4, 2, 1);
  // The unary plus widens the small record field to int, so a failed check prints a number and not
  // a character.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(+gUnit[u].shotsThisTurn[s], 2);
  EXPECT_EQ(+gUnit[u].hasFired, 0) << "slot 4 marks nothing";
  EXPECT_EQ(+gUnit[u].fireCount, 0);
  CountShotsFired(u, -1, 1, 1);
  EXPECT_EQ(+gUnit[u].shotsThisTurn[3], 3) << "a negative slot counts for all four too";

  // RoundFired separates the first attack of a fire command from later ones. At 0 the call marks
  // the unit as having fired, raises fireCount and charges movement; at 1 only the slot's shots
  // grow. Slot 0 therefore ends at 2 + 1 + 1 + 1 = 5 while fireCount stays at 1.
  RoundFired = 0;
  CountShotsFired(u, 0, 1, 1);
  EXPECT_EQ(+gUnit[u].hasFired, 1);
  EXPECT_EQ(+gUnit[u].fireCount, 1);
  EXPECT_EQ(+gUnit[u].fireMovementCharge, 2) << "speed 1..4 pays 2 points for firing";
  EXPECT_EQ(+gUnit[u].movementUsed, 2);
  RoundFired = 1;
  CountShotsFired(u, 0, 1, 1);
  EXPECT_EQ(+gUnit[u].fireCount, 1) << "later attacks of a command are not counted again";
  EXPECT_EQ(+gUnit[u].shotsThisTurn[0], 5);
}

TEST_F(RateOfFireTest, FireMovementBySpeed) {
  const int w = AddWeapon({.warhead = 2});
  struct Case {
    int speed, rof, experience, expected;
  };
  // Speed 7 and up pays half its speed, shared out over the base rate in
  // rounded steps; a fast unit with a high rate still pays at least a point
  // a step.
  const Case cases[] = {{0, 8, 60, 1}, {3, 8, 60, 2}, {6, 8, 60, 3}, {10, 8, 60, 5}, {7, 36, 150, 3}, {20, 4, 0, 10}};
  for (const Case& c : cases) {
    gUnit[0] = UnitRec{};
    gUnitRowCount = 0;
    const int u = AddUnit(5, 5, {.experience = c.experience, .rof = c.rof, .speed = c.speed, .weapon = w});
    // The charge is recorded in its own field and also added to the movement used. The record
    // starts blank, so both must show the same number.
    ChargeFireMovement(u, 0);
    EXPECT_EQ(+gUnit[u].fireMovementCharge, c.expected) << "speed " << c.speed;
    EXPECT_EQ(+gUnit[u].movementUsed, c.expected) << "speed " << c.speed;
    gUnit[u].inPlay = 0;
  }
  gPref[kPrefMoveShoot] = 0;
  // The last case left 10 points in both fields of row 0, so they are cleared before the check
  // that expects 0.
  gUnit[0].fireMovementCharge = gUnit[0].movementUsed = 0;
  ChargeFireMovement(0, 0);
  EXPECT_EQ(+gUnit[0].movementUsed, 0) << "firing costs no movement with the preference off";
}

}  // namespace
