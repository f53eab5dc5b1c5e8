/*
 * Gives up a unit's target and tests a vehicle's armour; an invalid unit row does nothing or gives
 * false.
 */
#include "screens/fire_screen_links.h"

#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "shell/map_objects.h"

namespace {
bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }
}  // namespace

void ClearUnitTarget(int unit, int hide) {
  if (!ValidUnit(unit)) return;
  gUnit[unit].orderWord = -1;
  gUnit[unit].rangingCount = 0;
  // Without hide, units aiming at this one keep their target word.
  if (!hide) return;
  gLoc[unit].hidden = 1;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i)
    if (gUnit[i].orderWord == unit) gUnit[i].orderWord = -1;
}

bool HasAllRoundArmour(int unit) {
  if (!ValidUnit(unit)) return false;
  const UnitRec& u = gUnit[unit];
  // Armour row 2 is not tested, so a zero there does not matter.
  return u.vehicle && u.armour[0][kAmmoAp] != 0 && u.armour[1][kAmmoAp] != 0 && u.armour[3][kAmmoAp] != 0;
}
