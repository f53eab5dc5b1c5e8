#include "ai/target_choice.h"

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
