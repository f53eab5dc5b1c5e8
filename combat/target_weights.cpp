/*
 * Weighs the forces around a target and checks a unit for loaded anti-radiation weapons.
 * NearbyUnitWeights sums both sides in one pass over the units, with the observer's side deciding
 * which sum a unit joins.
 */
#include "combat/target_weights.h"

#include "combat/line_of_sight.h"
#include "combat/tables.h"
#include "forces/unit_slots.h"
#include "movement/computer_common.h"
#include "oobfiles/weapon_class_codes.h"

NearbyWeights NearbyUnitWeights(int observer, int target) {
  NearbyWeights w;
  if (!InUnitTable(observer) || !InUnitTable(target)) return w;
  const int side = gLoc[observer].ownerSide;
  // Measured from the target, its place looked up once: a distance is the
  // same either way.
  const UnitDistancesFrom distance(target);
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (!o.inPlay || o.unitClass == kClassFortifications || KindOf(o) < kKindGun) continue;
    const bool own = gLoc[i].ownerSide == side;
    // Own units count even when routed, the others only while ready or pinned.
    if (own ? o.status > kStatusRouted : o.status > kStatusPinned) continue;
    // A unit adds 3 within one hex, 2 at 2 or 3, 1 at 4 to 6 and nothing beyond. The target is not
    // skipped, so it can add its own 3.
    const int d = distance.To(i);
    (own ? w.own : w.others) += d <= 1 ? 3 : d <= 3 ? 2 : d <= 6 ? 1 : 0;
  }
  return w;
}

bool HasLoadedArm(int unit) {
  if (!InUnitTable(unit)) return false;
  const UnitRec& u = gUnit[unit];
  for (int k = 0; k < 4; ++k) {
    const int16_t w = u.weapons[k];
    // The range test must come first, because the weapon number is used as an index into
    // WeaponTable.
    if (w >= 0 && w < kWeaponRows && WeaponTable[w].weaponClass == kWeaponAntiRadiation && u.rounds[k][kAmmoHe] > 0)
      return true;
  }
  return false;
}
