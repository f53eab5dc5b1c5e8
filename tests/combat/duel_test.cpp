// Seeded duels through the fire command, a few hundred shots each, held to
// broad bounds that follow from the rules.
#include <cstring>

#include "combat/fire_command.h"
#include "fire_fixture.h"

namespace {

// Holds one weapon of each sort that the duels need, and the Duel loop that repeats a single fire
// command under changing seeds. Since the seeds are fixed, the totals repeat from run to run, and
// the broad bounds leave room for changes to the rules.
struct DuelTest : FireFixture {
  int rifle = 0, gun = 0, atgm = 0, sam = 0;
  void SetUp() override {
    FireFixture::SetUp();
    rifle = AddWeapon({.name = "Rifle", .weaponClass = 1, .warhead = 1, .heKill = 6, .accuracy = 20, .range = 8});
    gun = AddWeapon({.name = "105mm", .weaponClass = 3, .warhead = 5, .pen = {6, 30, 45, 40}, .heKill = 20,
                     .apKill = 12, .accuracy = 18, .range = 60, .sabotRange = 40});
    atgm = AddWeapon({.name = "TOW", .weaponClass = 13, .warhead = 5, .pen = {0, 0, 0, 90}, .accuracy = 40,
                      .range = 30, .sabotRange = 2});
    sam = AddWeapon({.name = "SA-7", .weaponClass = 12, .warhead = 3, .pen = {10, 0, 0, 20}, .heKill = 10,
                     .accuracy = 40, .range = 40});
  }
  // The one armour value goes into all eight facings and for every kind of round, so the result
  // does not depend on the side that is hit. The gun has ten rounds each of HE, AP and sabot but
  // none of HEAT.
  int Tank(int16_t column, int16_t row, int side, int armour) {
    const int t = AddUnit(column, row, {.side = side, .unitClass = 12, .men = 4, .rof = 6, .vehicle = true, .size = 4,
                                        .weapon = gun, .rounds = {10, 10, 10, 0}, .frontArmour = armour,
                                        .heatArmour = armour});
    gLoc[t].picture2 = 1001;
    gUnit[t].survivability = 3;
    gUnit[t].fireControl = 10;
    gUnit[t].rangeFinder = 20;
    return t;
  }

  struct Tally {
    int attacks = 0, menLost = 0, destroyed = 0, worstMenLost = 0;
  };
  // The firer attacks the target once per trial, both put back as they were
  // before each; check runs after every shot.
  template <typename Check>
  Tally Duel(int firer, int target, int trials, Check check) {
    // The order is written before the copies are taken, so every restore also gives the firer its
    // target back. A fire command can clear it, and later trials would then have nothing to shoot
    // at.
    gUnit[firer].orderWord = static_cast<int16_t>(target);
    const UnitRec firerBefore = gUnit[firer], targetBefore = gUnit[target];
    const LocRec firerPlace = gLoc[firer], targetPlace = gLoc[target];
    Tally t;
    for (int trial = 0; trial < trials; ++trial) {
      gUnit[firer] = firerBefore;
      gUnit[target] = targetBefore;
      // Only column and row come back from the saved places. The other fields of gLoc carry over
      // from trial to trial, which is why hidden is cleared separately.
      SetObjectHex(firer, firerPlace.column, firerPlace.row);
      SetObjectHex(target, targetPlace.column, targetPlace.row);
      gLoc[target].hidden = 0;
      FireInterrupted = 0;
      // Launch smoke and dischargers of the last trial would hide the target.
      for (int c = 0; c < gMaxX; ++c)
        for (int r = 0; r < gMaxY; ++r) gBlock[c][r].smokeLevel = 0;
      // A seed for each trial makes the shots differ from one another, yet a failure reported for
      // trial 17 can be repeated alone with seed 1017.
      SeedRandom(static_cast<uint64_t>(1000 + trial));
      const int code = FireAtTarget(firer, -1) - 1;
      // The command may also end in a refusal or another code. Such a trial still counts towards
      // the number of trials but not as an attack.
      t.attacks += code == kFireGunAttack || code == kFireHardAttack ? 1 : 0;
      const int lost = targetBefore.men - gUnit[target].men;
      EXPECT_GE(lost, 0) << "trial " << trial << ": men never come back";
      t.menLost += lost;
      t.worstMenLost = std::max(t.worstMenLost, lost);
      t.destroyed += gUnit[target].status >= kStatusDestroyed ? 1 : 0;
      // Called while the result of the shot still stands. The next trial restores the firer and
      // the target only; a check that watches a third unit has to put that one back itself.
      check(trial);
    }
    return t;
  }
};

TEST_F(DuelTest, RifleSquadsAtFourHexes) {
  const int a = AddUnit(5, 5, {.men = 10, .weapon = rifle});
  const int b = AddUnit(5, 9, {.side = 1, .men = 10, .weapon = rifle});
  const Tally t = Duel(a, b, 300, [](int) {});
  EXPECT_EQ(t.attacks, 300);
  // Over 300 volleys the two bounds mean an average between 0.1 and 3 men lost per volley.
  EXPECT_GT(t.menLost, 30) << "squads in the open lose men to rifle fire";
  EXPECT_LT(t.menLost, 900) << "but at most a few a volley";
  EXPECT_LE(t.worstMenLost, 10);
}

TEST_F(DuelTest, ARifleSquadNeverPenetratesATank) {
  // The rifle is made without any penetration values, so they stay 0 against armour 30 on every
  // facing.
  const int squad = AddUnit(5, 5, {.men = 10, .weapon = rifle});
  const int tank = Tank(5, 9, 1, 30);
  const Tally t = Duel(squad, tank, 300, [&](int trial) {
    EXPECT_EQ(+gUnit[tank].damage, 0) << "trial " << trial;
    EXPECT_EQ(+gUnit[tank].speed, 6) << "trial " << trial << ": never immobilised";
  });
  EXPECT_EQ(t.menLost, 0);
  EXPECT_EQ(t.destroyed, 0);
}

TEST_F(DuelTest, TankAgainstTankWithReactiveArmour) {
  const int a = Tank(5, 5, 0, 40);
  const int b = Tank(5, 15, 1, 20);
  for (uint8_t& e : gUnit[b].era) e = 13;
  const Tally t = Duel(a, b, 300, [&](int trial) {
    // The reactive armour is back at 13 before each trial, so the values allowed here are those
    // that one fire command can leave, not the wear of several.
    for (uint8_t e : gUnit[b].era) EXPECT_TRUE(e == 13 || e == 12 || e == 11 || e == 0) << "trial " << trial;
  });
  // Up to 49 of the 300 trials may end with some other code than an attack.
  EXPECT_GT(t.attacks, 250);
  EXPECT_GT(t.destroyed, 0) << "a 105 mm gun kills a thinly armoured tank now and then";
  EXPECT_LT(t.destroyed, 300);
}

TEST_F(DuelTest, AMissileAgainstADefendedTank) {
  // Only HEAT rounds are loaded, the one kind for which the missile has penetration. The tank is
  // 12 hexes away, well beyond the minimum range of 2 and inside the maximum of 30.
  const int team = AddUnit(5, 5, {.unitClass = 8, .men = 3, .rof = 4, .weapon = atgm, .rounds = {0, 0, 0, 10}});
  const int tank = Tank(5, 17, 1, 30);
  gUnit[tank].electronicWarfare = 4;
  int defended = 0;
  Duel(team, tank, 200, [&](int trial) {
    // One command may use up at most one of the four charges, and the count is 4 again before the
    // next trial.
    EXPECT_TRUE(gUnit[tank].electronicWarfare == 3 || gUnit[tank].electronicWarfare == 4) << "trial " << trial;
    defended += gUnit[tank].electronicWarfare == 3 ? 1 : 0;
  });
  // Nine in ten of 200 would be about 180, so 100 leaves a wide margin for chance and for trials
  // without a launch.
  EXPECT_GT(defended, 100) << "VIRSS reacts to nine missiles in ten";
}

TEST_F(DuelTest, ASamAgainstAHelicopter) {
  const int site = AddUnit(5, 5, {.unitClass = 22, .men = 3, .rof = 4, .weapon = sam, .rounds = {10, 0, 0, 0}});
  const int helicopter = AddUnit(5, 15, {.side = 1, .unitClass = 53, .men = 2, .speed = 10, .vehicle = true});
  gUnit[helicopter].airborne = 1;
  gUnit[helicopter].flightLevel = 1;
  gUnit[helicopter].armour[0][0] = 8;
  int damaged = 0;
  // Damage is reset with the target each time, so this counts the trials that did harm and not the
  // points of damage.
  const Tally t = Duel(site, helicopter, 200, [&](int) { damaged += gUnit[helicopter].damage > 0 ? 1 : 0; });
  EXPECT_GT(t.attacks, 150);
  EXPECT_GT(damaged, 5);
  EXPECT_LT(damaged, 150);
}

TEST_F(DuelTest, ABlastAmongInfantry) {
  const int tank = Tank(5, 5, 0, 40);
  const int target = AddUnit(5, 15, {.side = 1, .men = 10, .morale = 40});
  const int beside = AddUnit(6, 15, {.side = 1, .men = 10, .morale = 40});
  // The neighbour is neither firer nor target, so Duel does not restore it. Without this copy, put
  // back after each check, suppression from one blast could be counted again in later trials.
  const UnitRec besideBefore = gUnit[beside];
  int shaken = 0;
  Duel(tank, target, 200, [&](int) {
    shaken += gUnit[beside].suppression > 0 ? 1 : 0;
    gUnit[beside] = besideBefore;
  });
  EXPECT_GT(shaken, 100) << "the blast of a 105 mm round shakes the next hex";
}

}  // namespace
