// The blast of a round around its impact: its radius, the rounds that make
// none, the shrink near the firer and the unit on the impact hex.
#include "combat/blast.h"

#include "fire_fixture.h"

namespace {

struct BlastTest : FireFixture {
  // Soft units of morale 0 at 0..4 hexes south of the impact hex (10, 10)
  // and a firer far away; how many hexes out the blast reached (-1 none).
  int Reach(int weapon, int kind, int16_t firerRow = 28, int target = 1004) {
    gUnitRowCount = 0;
    for (int i = 0; i < 8; ++i) gUnit[i] = UnitRec{};
    const int firer = AddUnit(10, firerRow, {.weapon = weapon});
    int units[5];
    for (int d = 0; d < 5; ++d) units[d] = AddUnit(10, static_cast<int16_t>(10 + d), {.side = 1, .men = 30, .morale = 0});
    BlastHex(10, 10, target, firer, weapon, kind);
    int reach = -1;
    for (int d = 0; d < 5; ++d)
      if (gUnit[units[d]].suppression > 0) reach = d;
    return reach;
  }
};

TEST_F(BlastTest, RadiusByWarhead) {
  struct Case {
    int warhead;
    int32_t draw;  // of the radius's 0..4
    int radius;
  };
  const Case cases[] = {{3, 4, 0}, {4, 0, 1}, {7, 4, 1}, {8, 0, 2}, {67, 0, 2}, {68, 0, 2}, {68, 4, 3}, {72, 0, 3}};
  for (const Case& c : cases) {
    const int shell = AddWeapon({.name = "Shell", .weaponClass = 6, .warhead = c.warhead, .heKill = 12, .range = 40});
    Queue({c.draw});
    EXPECT_EQ(Reach(shell, kAmmoHe), c.radius) << "warhead " << c.warhead << ", draw " << c.draw;
    WeaponTable[shell].inUse = 0;
  }
}

TEST_F(BlastTest, RoundsWithoutBlast) {
  const int gun = AddWeapon({.name = "Gun", .weaponClass = 3, .warhead = 8, .pen = {5, 40, 60, 30}, .heKill = 12,
                             .apKill = 10, .range = 40});
  const int minelets = AddWeapon({.name = "Minelets", .weaponClass = 15, .warhead = 8, .heKill = 12});
  EXPECT_EQ(Reach(gun, kAmmoSabot), -1) << "sabot";
  EXPECT_EQ(Reach(gun, kAmmoAp), -1) << "AP without a heavy bombardment";
  EXPECT_EQ(Reach(minelets, kAmmoHe), -1) << "minelets";
  EXPECT_EQ(Reach(gun, kAmmoHeat), 0) << "HEAT of an ordinary gun shakes only the hex it strikes";
  EXPECT_GE(Reach(gun, kAmmoHe), 2);
}

TEST_F(BlastTest, ArtilleryAimedCloseShrinksAwayFromTheFirer) {
  const int shell = AddWeapon({.name = "Shell", .weaponClass = 6, .warhead = 5, .heKill = 12, .range = 40});
  EXPECT_EQ(Reach(shell, kAmmoHe, 28, 3), 1) << "a firer far off";
  EXPECT_EQ(Reach(shell, kAmmoHe, 9, 3), 0) << "a firer a hex away: the blast stays on the impact hex";
  EXPECT_EQ(Reach(shell, kAmmoHe, 9, 1004), 1) << "fire at an area does not shrink";
}

TEST_F(BlastTest, TheUnitOnTheImpactHexIsAlwaysShaken) {
  const int shell = AddWeapon({.name = "Shell", .weaponClass = 6, .warhead = 2, .heKill = 4, .range = 40});
  AreaFireMode = 1;
  for (int seed = 0; seed < 40; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    EXPECT_EQ(Reach(shell, kAmmoHe), 0) << "seed " << seed;
  }
}

}  // namespace
