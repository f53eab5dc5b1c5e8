#include "combat/hit_chance.h"

#include "forces/type_caches.h"
#include "forces/unit_tables.h"

int16_t HitChance(int firer, int weaponRow, int target, int range, int) {
  if (firer < 0 || firer >= kUnitRows || target < 0 || target >= kUnitRows) return -9;
  const WeaponRec* w = WeaponAt(weaponRow);
  if (!w) return -9;
  return range <= w->range ? 50 : 0;
}
