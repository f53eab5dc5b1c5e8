// The weapon rules arrive with direct fire.
#include "combat/weapon_rules.h"

#include <algorithm>

#include "combat/fire_classes.h"

bool FirerCanPenetrate(int weaponRow, int, int kind, int, int target) {
  if (!IsWeaponRow(weaponRow) || !IsUnitRow(target) || kind < 0 || kind > 3) return false;
  const UnitRec& t = gUnit[target];
  const int thinnest = std::min(t.armour[1][kind], t.armour[2][kind]);
  return WeaponTable[weaponRow].penetration[kind] > thinnest;
}
