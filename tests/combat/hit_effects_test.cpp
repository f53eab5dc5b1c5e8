// What hits do to a unit: armour only shaken, snipers hard to kill,
// casualties thinned by range, destruction, hidden targets told nothing.
#include "combat/hit_effects.h"

#include "fire_fixture.h"

namespace {

// Hits are applied straight through ApplyHitEffects, with no aiming or penetration step before it,
// and the outcome is read from the shared tables gUnit and gLoc and from the printed messages. The
// fourth argument counts hits in hundreds: 200 takes nine men down to seven. Results that depend
// on chance are summed over many seeds and held between loose bounds, while fixed rules are
// checked exactly. Each test builds its own units on top of the one rifle added here.
struct HitEffectsTest : FireFixture {
  int rifle = 0;
  void SetUp() override {
    FireFixture::SetUp();
    rifle = AddWeapon({});
  }
};

TEST_F(HitEffectsTest, ArmourIsOnlyShaken) {
  // A steady crew (morale 200) stays ready under both blows of a close hit.
  const int firer = AddUnit(5, 5, {.weapon = rifle});
  const int near = AddUnit(5, 7, {.side = 1, .unitClass = 12, .men = 4, .morale = 200, .vehicle = true,
                                  .frontArmour = 20});
  const int far = AddUnit(5, 10, {.side = 1, .unitClass = 12, .men = 4, .morale = 200, .vehicle = true,
                                  .frontArmour = 20});
  int shaken[2] = {0, 0};
  // Both tanks get the same seed in each round, so the only thing that can make their totals
  // differ is the range, 2 hexes against 5.
  for (int seed = 0; seed < 100; ++seed) {
    for (int tank : {near, far}) {
      // Suppression and status start afresh for every blow; otherwise the sums would carry over
      // what earlier seeds left behind.
      gUnit[tank].suppression = 0;
      gUnit[tank].status = kStatusReady;
      SeedRandom(static_cast<uint64_t>(seed));
      ApplyHitEffects(tank, 6, 1, 300, firer);
      EXPECT_EQ(+gUnit[tank].men, 4) << "no men lost";
      EXPECT_GT(+gUnit[tank].suppression, 0) << "but shaken";
      shaken[tank == far] += gUnit[tank].suppression;
    }
  }
  // Over 100 seeds a bonus of 10 would come to about 1000, so asking for 300 leaves ample room for
  // chance.
  EXPECT_GT(shaken[0], shaken[1] + 300) << "10 more at 2 hexes or less";
}

TEST_F(HitEffectsTest, SnipersAreHardToKill) {
  const int sniperRifle = AddWeapon({.name = "Sniper rifle", .accuracy = 30});
  int lostToSquad = 0, lostToSniper = 0;
  for (int seed = 0; seed < 300; ++seed) {
    // Rewinding the row count and blanking the three rows rebuilds the same small battlefield for
    // every seed.
    gUnitRowCount = 0;
    for (int i = 0; i < 3; ++i) gUnit[i] = UnitRec{};
    const int squad = AddUnit(5, 5, {.weapon = rifle});
    const int sniper = AddUnit(5, 6, {.unitClass = 45, .weapon = sniperRifle});
    const int target = AddUnit(5, 7, {.side = 1, .unitClass = 45, .men = 2});
    SeedRandom(static_cast<uint64_t>(seed));
    ApplyHitEffects(target, 6, 1, 100, squad);
    lostToSquad += gUnit[target].casualties;
    // The squad's hit may have killed a man, so men, casualties and status are put back before the
    // sniper's shot. The random sequence is not restarted and simply runs on.
    gUnit[target].men = 2;
    gUnit[target].casualties = 0;
    gUnit[target].status = kStatusReady;
    ApplyHitEffects(target, 6, 1, 100, sniper);
    lostToSniper += gUnit[target].casualties;
  }
  // One time in three over 300 seeds is about 100 men, and the bounds 60 and 140 lie evenly around
  // it.
  EXPECT_GT(lostToSquad, 60) << "a sniper hit by a squad's round falls one time in three";
  EXPECT_LT(lostToSquad, 140);
  EXPECT_EQ(lostToSniper, 0) << "a sniper fired at by a sniper is only suppressed";
}

TEST_F(HitEffectsTest, CasualtiesThinOutWithRange) {
  int lostNear = 0, lostFar = 0;
  for (int seed = 0; seed < 200; ++seed) {
    for (int far : {0, 1}) {
      gUnitRowCount = 0;
      for (int i = 0; i < 2; ++i) gUnit[i] = UnitRec{};
      const int firer = AddUnit(5, 5, {.weapon = rifle});
      const int target = AddUnit(5, static_cast<int16_t>(far ? 10 : 7), {.side = 1, .men = 12});
      SeedRandom(static_cast<uint64_t>(seed));
      ApplyHitEffects(target, 6, 1, 300, firer);
      (far ? lostFar : lostNear) += gUnit[target].casualties;
    }
  }
  EXPECT_GT(lostNear, 200) << "three hits at 2 hexes";
  // Saving one casualty in three leaves about 67 percent of the near losses, which falls between
  // the limits of 45 and 85 percent.
  EXPECT_GT(lostFar, lostNear * 45 / 100) << "at 5 hexes each casualty is saved one time in three";
  EXPECT_LT(lostFar, lostNear * 85 / 100);
}

TEST_F(HitEffectsTest, TheLastMenGoAndHiddenUnitsAreToldNothing) {
  struct Case {
    const char* why;
    int unitClass;
    bool vehicle, hidden;
    bool wreck, leavesMap;
  };
  const Case cases[] = {
      {"a truck leaves a burning wreck", 26, true, false, true, false},
      {"a rifle squad leaves the map", 68, false, false, false, true},
      {"a hidden squad is destroyed without a word", 68, false, true, false, true},
  };
  for (const Case& c : cases) {
    // The third case expects no DESTROYED message although the two before it print one, so it
    // relies on this fresh start.
    SetUp();
    const int firer = AddUnit(5, 5, {.weapon = AddWeapon({})});
    const int target = AddUnit(5, 7, {.side = 1, .unitClass = c.unitClass, .men = 1, .vehicle = c.vehicle});
    gLoc[target].hidden = c.hidden ? 1 : 0;
    ApplyHitEffects(target, 6, 1, 100, firer);
    EXPECT_GE(+gUnit[target].status, kStatusDestroyed) << c.why;
    // A unit's wreck has its own location row, 1000 above the row of the unit.
    const int wreck = gLoc[1000 + target].picture1;
    EXPECT_EQ(wreck >= 1467 && wreck <= 1469, c.wreck) << c.why;
    EXPECT_EQ(+gLoc[target].column == -1, c.leavesMap) << c.why;
    EXPECT_EQ(Printed("DESTROYED"), !c.hidden) << c.why;
  }
  SetUp();
  const int firer = AddUnit(5, 5, {.weapon = AddWeapon({})});
  const int hidden = AddUnit(5, 7, {.side = 1, .men = 9});
  gLoc[hidden].hidden = 1;
  ApplyHitEffects(hidden, 6, 1, 200, firer);
  EXPECT_EQ(+gUnit[hidden].men, 7) << "a hidden unit still loses its men";
  EXPECT_FALSE(Printed("CASUALT")) << "but no message shows it";
  // Neither 1000 nor -1 is a unit row. Both calls must change nothing, so the last hit alone takes
  // the squad from 7 men to 6.
  ApplyHitEffects(1000, 6, 1, 200, firer);
  ApplyHitEffects(-1, 6, 1, 200, firer);
  ApplyHitEffects(hidden, 6, 1, 100, -1);
  EXPECT_EQ(+gUnit[hidden].men, 6) << "a hit without a firer";
}

}  // namespace
