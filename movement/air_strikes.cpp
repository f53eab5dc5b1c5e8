#include "movement/air_strikes.h"

#include "forces/type_caches.h"
#include "forces/unit_tables.h"

bool HasLoadedPgm(int unit) {
  if (unit < 0 || unit >= kUnitRows) return false;
  const UnitRec& u = gUnit[unit];
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = WeaponAt(u.weapons[slot]);
    if (w && w->weaponClass == 17 && u.rounds[slot][0] + u.rounds[slot][1] + u.rounds[slot][2] + u.rounds[slot][3] > 0)
      return true;
  }
  return false;
}
