/*
 * Answers from the unit table alone: four slots are scanned, and an out-of-range row or unknown
 * weapon counts as no.
 */
#include "ai/air_weapons.h"

#include "forces/type_caches.h"
#include "forces/unit_tables.h"

bool HasLoadedArm(int unit) {
  if (unit < 0 || unit >= kUnitRows) return false;
  const UnitRec& u = gUnit[unit];
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = WeaponAt(u.weapons[slot]);
    if (w && w->weaponClass == 16 && u.rounds[slot][0] > 0) return true;
  }
  return false;
}
