// Row 198 of the weapon cache is the weapon of big explosions, order-of-
// battle weapon slot 198 (the standard bomb): no unit's weapon is ever put
// there, and the first explosion fills it from a nation's file.
#include <gtest/gtest.h>

#include "combat/assault.h"
#include "forces_fixture.h"

namespace {

using ExplosionWeapon = ForcesFixture;

TEST_F(ExplosionWeapon, NoUnitsWeaponTakesRow198) {
  for (int r = 0; r < kExplosionWeaponRow; ++r) {
    WeaponTable[r].inUse = 1;
    WeaponTable[r].key = TypeKey(60, r);
  }
  EXPECT_EQ(CacheWeapon(12, kRifle), kExplosionWeaponRow + 1);
}

TEST_F(ExplosionWeapon, TheFirstExplosionFillsItAndItStays) {
  ObatBuilder us = UsArmyOob();
  us.SetWeapon(kExplosionWeaponSlot, {"1000lb Bomb", 11, 0, 48, 8, 96, 0, 0, 1, 1});
  us.WriteTo(folder, 12);
  ForgetLoadedOob();
  ASSERT_EQ(ExplosionWeaponRow(), kExplosionWeaponRow);
  const WeaponRec& bomb = WeaponTable[kExplosionWeaponRow];
  EXPECT_STREQ(bomb.name, "1000lb Bomb");
  EXPECT_EQ(bomb.warhead, 48);
  EXPECT_EQ(bomb.inUse, 1);
  ReleaseWeapon(kExplosionWeaponRow);
  EXPECT_EQ(bomb.inUse, 1) << "no unit's release frees it";
  EXPECT_EQ(CacheWeapon(12, kExplosionWeaponSlot), kExplosionWeaponRow) << "a unit carrying the bomb shares it";
}

// A chain of blasts looks for missing files once; the next chain looks
// again, and takes the weapon from a file that has come since.
TEST_F(ExplosionWeapon, ABlastAfterTheFilesCameFillsIt) {
  gScenario.Nation[0] = 30;
  gScenario.Nation[1] = 31;
  ForgetLoadedOob();
  const WeaponRec& bomb = WeaponTable[kExplosionWeaponRow];
  ExplosionEffects(5, 5, -1);
  ExplosionEffects(6, 5, -1);
  EXPECT_EQ(bomb.inUse, 0) << "no file of either nation";
  ObatBuilder oob = UsArmyOob();
  oob.SetWeapon(kExplosionWeaponSlot, {"1000lb Bomb", 11, 0, 48, 8, 96, 0, 0, 1, 1});
  oob.WriteTo(folder, 31);
  ExplosionEffects(5, 5, -1);
  EXPECT_EQ(bomb.inUse, 1);
  EXPECT_STREQ(bomb.name, "1000lb Bomb");
}

}  // namespace
