// Penetration arrives with direct fire; until then rounds do nothing and the
// expected penetration is the weapon's plain value.
#include "combat/penetration.h"

#include "combat/fire_classes.h"

void ResolvePenetration(int, int, int, int, int, int) {}

int16_t ExpectedPenetration(int weaponRow, int, int kind) {
  if (!IsWeaponRow(weaponRow) || kind < 0 || kind > 3) return 0;
  return WeaponTable[weaponRow].penetration[kind];
}

void BailOutSurvivors(int, int) {}
