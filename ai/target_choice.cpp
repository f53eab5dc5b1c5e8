#include "ai/target_choice.h"

#include "combat/line_of_sight.h"
#include "forces/tables.h"
#include "forces/type_caches.h"
#include "forces/unit_tables.h"

bool HasMineletWeapon(int unit) {
  if (unit < 0 || unit >= kUnitRows) return false;
  for (int16_t row : gUnit[unit].weapons) {
    const WeaponRec* w = WeaponAt(row);
    if (w && w->weaponClass == 15) return true;
  }
  return false;
}

int NearbyUnitWeight(int observer, int target, int mode) {
  if (observer < 0 || observer >= kUnitRows || target < 0 || target >= kUnitRows) return 0;
  const int side = gUnit[observer].side;
  int weight = 0;
  for (int i = 0; i < gUnitRowCount; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.unitClass == 0 || ClassKindTable[u.unitClass] <= 2) continue;
    if (mode == 1 ? (u.side != side || u.status >= 4) : (u.side == side || u.status >= 2)) continue;
    const int d = UnitDistance(i, target);
    weight += d < 2 ? 3 : d < 4 ? 2 : d < 7 ? 1 : 0;
  }
  return weight;
}
