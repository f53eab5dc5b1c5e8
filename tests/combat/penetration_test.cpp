// Penetration at range, the warhead's reliability, reactive armour, side
// toughness, hits from above and the choice of rounds against armour.
#include "combat/penetration.h"

#include <cstdio>
#include <set>

#include "combat/ammo_choice.h"
#include "fire_fixture.h"

namespace {

// Penetration is tested in layers: the expected value, the value rolled with its spread and duds,
// the full resolution against a target's armour, and the choice of round that builds on these.
// Weapon values are listed in the order HE, AP, sabot, HEAT. Where one roll matters, the draws are
// queued in the order the code takes them; elsewhere seeds are fixed or looped over. Resolved hits
// are read back from the printed report, so LastPenArm depends on its exact wording.
struct PenetrationTest : FireFixture {
  int gun = 0, heat = 0;
  void SetUp() override {
    FireFixture::SetUp();
    gun = AddWeapon({.name = "105mm", .weaponClass = 3, .warhead = 5, .pen = {6, 30, 45, 40}, .heKill = 20,
                     .apKill = 12, .accuracy = 18, .range = 60, .sabotRange = 0});
    heat = AddWeapon({.name = "Bazooka", .weaponClass = 3, .warhead = 5, .pen = {0, 0, 0, 40}, .range = 6});
  }
  // The "Pen p Arm a" line of the last report, or -1, -1.
  static std::pair<int, int> LastPenArm() {
    std::pair<int, int> last{-1, -1};
    for (const std::string& p : printed) {
      int pen = 0, arm = 0;
      // sscanf returns 2 only when both numbers were read, so other messages are skipped. Each
      // later match replaces the earlier one, which leaves the last report.
      if (std::sscanf(p.c_str(), "Pen %d Arm %d", &pen, &arm) == 2) last = {pen, arm};
    }
    return last;
  }
};

TEST_F(PenetrationTest, ExpectedPenetrationByKindAndRange) {
  // Fired at 25 hexes the missile still gives its full 60, because its range is counted as a
  // single hex.
  const int missile = AddWeapon({.weaponClass = 13, .warhead = 3, .pen = {0, 0, 0, 60}, .range = 30});
  // The 222 in the AP place is a mark and not a penetration; the lookup must return the HEAT value
  // of 14 instead.
  const int canister = AddWeapon({.weaponClass = 2, .warhead = 2, .pen = {0, 222, 0, 14}, .range = 10});
  struct Case {
    const char* why;
    int weapon, range, kind, expected;
  };
  // The three AP rows show a third of the value staying and the other two thirds fading evenly
  // with range: (30 + 60) / 3 = 30, (30 + 30) / 3 = 20 and (30 + 0) / 3 = 10.
  const Case cases[] = {
      {"AP at the muzzle: (p + 2p) / 3", gun, 0, kAmmoAp, 30},
      {"AP at half range", gun, 30, kAmmoAp, 20},
      {"AP at full range", gun, 60, kAmmoAp, 10},
      {"a gun without sabot range fires no sabot", gun, 10, kAmmoSabot, 0},
      {"HEAT keeps its value at every range", gun, 50, kAmmoHeat, 40},
      {"HE at 10 hexes", gun, 10, kAmmoHe, 6},
      {"a missile counts every range as one hex", missile, 25, kAmmoHeat, 60},
      {"the 222 mark stands for the HEAT value", canister, 3, kAmmoAp, 14},
      {"no weapon", -1, 3, kAmmoAp, 0},
      {"no kind", gun, 3, 4, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpectedPenetration(c.weapon, c.range, c.kind), c.expected) << c.why;
}

TEST_F(PenetrationTest, HeatWarheadsFailMoreOftenInEarlyYears) {
  // Two spread draws of 0, then the reliability roll.
  gScenario.Year = 65;
  Queue({0, 0, 0});
  // In 1965 a reliability roll of 0 is a dud at once, so three draws are enough; in 1975 the same
  // roll leads to a fourth.
  EXPECT_EQ(PenetrationAtRange(heat, 3, kAmmoHeat), 0) << "a dud in 1965";
  gScenario.Year = 75;
  Queue({0, 0, 0, 10});
  EXPECT_EQ(PenetrationAtRange(heat, 3, kAmmoHeat), 0) << "a dud in 1975 one time in three";
  Queue({0, 0, 0, 50});
  // The fourth draw of 50 avoids the dud, and 40 / 5 leaves 8.
  EXPECT_EQ(PenetrationAtRange(heat, 3, kAmmoHeat), 8) << "otherwise a weak jet of a fifth";
  Queue({0, 0, 50});
  EXPECT_EQ(PenetrationAtRange(heat, 3, kAmmoHeat), 40) << "a sound warhead";
  Queue({0, 0, 99, 2});
  // The roll of 99 counts as 100 and brings one more draw. Its 2 adds 3 points to the 40, within
  // the warhead's 5.
  EXPECT_EQ(PenetrationAtRange(heat, 3, kAmmoHeat), 43) << "a roll of 100 adds up to the warhead";
  EXPECT_EQ(PenetrationAtRange(-1, 3, kAmmoHeat), 0);
  EXPECT_EQ(PenetrationAtRange(500, 3, kAmmoHeat), 0);
}

TEST_F(PenetrationTest, ReactiveArmourSpendsItsCharges) {
  for (uint8_t start : {13, 3}) {
    SetUp();
    const int atgm = AddWeapon({.name = "TOW", .weaponClass = 13, .warhead = 5, .pen = {0, 0, 0, 90}, .range = 30});
    const int firer = AddUnit(5, 5, {.unitClass = 8, .weapon = atgm, .rounds = {0, 0, 0, 50}});
    const int tank = AddUnit(5, 15, {.side = 1, .unitClass = 12, .men = 4, .vehicle = true, .size = 4,
                                     .frontArmour = 250, .heatArmour = 250});
    for (uint8_t& e : gUnit[tank].era) e = start;
    // Rows starting at 13 step down through 12 and 11 and then drop to 0, never showing 10. Rows
    // starting at 3 simply count down.
    const std::set<int> allowed = start == 13 ? std::set<int>{13, 12, 11, 0} : std::set<int>{3, 2, 1, 0};
    int spent = 0;
    // Firing stops early once the tank is abandoned or worse, since its cells no longer matter
    // then.
    for (int shot = 0; shot < 60 && gUnit[tank].status < kStatusAbandoned; ++shot) {
      SeedRandom(static_cast<uint64_t>(100 + shot));
      // Copied before each shot so that every one of the nine rows can be checked for never
      // gaining charges.
      const uint8_t before[9] = {gUnit[tank].era[0], gUnit[tank].era[1], gUnit[tank].era[2], gUnit[tank].era[3],
                                 gUnit[tank].era[4], gUnit[tank].era[5], gUnit[tank].era[6], gUnit[tank].era[7],
                                 gUnit[tank].era[8]};
      ResolvePenetration(tank, atgm, 10, kAmmoHeat, firer, 60);
      for (int row = 0; row < 9; ++row) {
        const int v = gUnit[tank].era[row];
        EXPECT_TRUE(allowed.count(v)) << "start " << int{start} << " row " << row << " holds " << v;
        EXPECT_LE(v, before[row]) << "charges only go";
        // A drop from 11 to 0 adds 11 here, so the sum shows that cells were used but does not
        // count them.
        spent += before[row] - v;
      }
    }
    EXPECT_GT(spent, 0) << "start " << int{start} << ": the cells were used";
  }
}

TEST_F(PenetrationTest, TankToughnessScalesTheArmourOfItsSide) {
  const int firer = AddUnit(5, 5, {.unitClass = 12, .vehicle = true, .weapon = gun, .rounds = {0, 20, 0, 0}});
  const int tank = AddUnit(5, 15, {.side = 1, .unitClass = 12, .men = 4, .vehicle = true, .size = 4,
                                   .frontArmour = 40, .heatArmour = 60});
  gLoc[tank].picture2 = 1001;
  std::pair<int, int> seen[2];
  for (int i = 0; i < 2; ++i) {
    // The setting is a percentage for side 1, the tank's side: 100 leaves the armour as it is and
    // 200 doubles it.
    gPref[kPrefTankTough1] = i == 0 ? 100 : 200;
    gUnit[tank].status = kStatusReady;
    // Old reports are dropped so that LastPenArm can only find the line of this shot.
    printed.clear();
    // The same seed in both runs repeats the same draws, which leaves toughness as the only
    // difference.
    SeedRandom(7);
    ResolvePenetration(tank, gun, 10, kAmmoAp, firer, 60);
    seen[i] = LastPenArm();
  }
  // An armour of 0 would pass the doubling check below without proving anything, so it is ruled
  // out first.
  ASSERT_GT(seen[0].second, 0) << "the hit was reported";
  EXPECT_EQ(seen[1].first, seen[0].first) << "the same shot";
  EXPECT_EQ(seen[1].second, 2 * seen[0].second) << "toughness 200 doubles the armour";
}

TEST_F(PenetrationTest, HitsFromAbove) {
  const int bomb = AddWeapon({.name = "Bomb", .weaponClass = 6, .warhead = 8, .pen = {20, 0, 0, 0}, .heKill = 30});
  const int firer = AddUnit(5, 5, {.unitClass = 9, .weapon = bomb});
  const int jet = AddUnit(5, 15, {.side = 1, .unitClass = 44, .men = 1, .vehicle = true});
  gUnit[jet].airborne = 1;
  // The whole record is saved and later compared byte by byte, so a change to any field of the jet
  // would be noticed.
  const UnitRec before = gUnit[jet];
  for (int seed = 0; seed < 50; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    // The last argument is -1 here, where the other tests pass 60; this is what makes it a hit
    // from above.
    ResolvePenetration(jet, bomb, 99, kAmmoHe, firer, -1);
  }
  EXPECT_EQ(std::memcmp(&before, &gUnit[jet], sizeof before), 0) << "a fighter-bomber is never hit from above";
  EXPECT_TRUE(printed.empty());

  const int helicopter = AddUnit(5, 16, {.side = 1, .unitClass = 53, .men = 2, .vehicle = true});
  gUnit[helicopter].airborne = 1;
  int resolved = 0;
  for (int seed = 0; seed < 300; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    printed.clear();
    // Earlier hits may have cost the helicopter men or its ready status, so both are restored to
    // give every seed the same target.
    gUnit[helicopter].status = kStatusReady;
    gUnit[helicopter].men = 2;
    ResolvePenetration(helicopter, bomb, 99, kAmmoHe, firer, -1);
    // A hit that comes to nothing prints nothing, so any message counts as a resolved one.
    resolved += printed.empty() ? 0 : 1;
  }
  // One in three of 300 seeds is about 100, and the bounds allow 40 either way.
  EXPECT_GT(resolved, 60) << "about one hit in three resolves";
  EXPECT_LT(resolved, 140);
}

TEST_F(PenetrationTest, RoundsChosenAgainstArmour) {
  const int heOnly = AddWeapon({.name = "Howitzer", .weaponClass = 3, .warhead = 6, .pen = {8, 0, 0, 0}, .range = 40});
  const int apGun = AddWeapon({.name = "90mm", .weaponClass = 3, .warhead = 2, .pen = {0, 60, 90, 0}, .range = 40,
                               .sabotRange = 40});
  const int hesh = AddWeapon({.name = "L7 HESH", .weaponClass = 26, .warhead = 5, .pen = {6, 30, 0, 50}, .range = 40});
  const int sam = AddWeapon({.name = "SA-7", .weaponClass = 12, .warhead = 2, .pen = {10, 0, 0, 0}, .range = 30});
  const int firer = AddUnit(5, 5, {.unitClass = 12, .vehicle = true, .weapon = heOnly, .rounds = {10, 0, 0, 0}});
  // Each slot gets a different weapon with only the rounds it needs, so one firer can serve all
  // the cases below.
  Arm(firer, 1, apGun, {0, 10, 10, 0});
  Arm(firer, 2, hesh, {0, 0, 0, 10});
  Arm(firer, 3, sam, {10, 0, 0, 0});
  const int squad = AddUnit(5, 6, {.side = 1});
  const int tank = AddUnit(5, 4, {.side = 1, .unitClass = 12, .men = 4, .vehicle = true, .size = 4});
  UnitRec& t = gUnit[tank];
  for (int row = 0; row < 9; ++row) t.armour[row][kAmmoHe] = t.armour[row][kAmmoAp] = t.armour[row][kAmmoSabot] = 40;
  // Row 3 is the rear. It is cut from 40 to 10 so that the facing alone can change which round is
  // chosen.
  t.armour[3][kAmmoHe] = t.armour[3][kAmmoAp] = t.armour[3][kAmmoSabot] = 10;
  const int fort = AddUnit(6, 5, {.side = 1, .unitClass = 0, .men = 5});
  // Starts at 7, a value the call would not give, so the 0 expected below must have been written
  // by it.
  uint8_t penetrates = 7;
  EXPECT_EQ(ChooseAmmoKind(firer, 0, squad, &penetrates, -1), kAmmoHe) << "a howitzer at infantry";
  EXPECT_EQ(penetrates, 0);
  EXPECT_EQ(ChooseAmmoKind(firer, 1, tank, &penetrates, 3), kAmmoAp) << "the rear: AP does the job, sabot is saved";
  EXPECT_EQ(penetrates, 1);
  // Weapon, target and rounds are the same as for the rear shot. Only the armour row differs, and
  // its 40 in place of 10 moves the choice from AP to sabot.
  EXPECT_EQ(ChooseAmmoKind(firer, 1, tank, &penetrates, 0), kAmmoSabot) << "the front needs sabot";
  // The HESH gun carries rounds only in the HEAT place, so that is the kind returned. The null
  // pointer shows that the penetration answer is optional.
  EXPECT_EQ(ChooseAmmoKind(firer, 2, fort, nullptr, -1), kAmmoHeat) << "HESH at a fortification";
  EXPECT_EQ(ChooseAmmoKind(firer, 3, tank, nullptr, -1), kNoAmmoKind) << "a SAM at a tank on the ground";
  // The rounds of slot 1 are still there, so the refusal below comes from the missing weapon
  // alone.
  gUnit[firer].weapons[1] = -1;
  EXPECT_EQ(ChooseAmmoKind(firer, 1, tank, nullptr, -1), kNoAmmoKind) << "an empty slot";
  // 1001 is no unit row but stands for a hex, so there is no armour to look up and the HE rounds
  // are chosen.
  EXPECT_EQ(ChooseAmmoKind(firer, 0, 1001, nullptr, -1), kAmmoHe) << "a hex target with HE rounds";
}

}  // namespace
