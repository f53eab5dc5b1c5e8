// The hit chance arrives with direct fire; until then every shot in range
// hits one time in two.
#include "combat/hit_chance.h"

#include "combat/fire_classes.h"

int16_t HitChance(int firer, int weaponRow, int target, int range, int) {
  if (!IsUnitRow(firer) || !IsUnitRow(target) || !IsWeaponRow(weaponRow)) return -9;
  return range <= WeaponTable[weaponRow].range ? 50 : 0;
}
