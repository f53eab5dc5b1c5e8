// The rate-of-fire rules arrive with direct fire; until then these read and
// spend the round counts plainly.
#include "combat/rate_of_fire.h"

#include "combat/fire_classes.h"
#include "saves/tables.h"

int AmmoCount(int unit, int slot, int kind) {
  if (!IsUnitRow(unit) || slot < 0 || slot > 3) return 0;
  const UnitRec& u = gUnit[unit];
  if (kind >= 0) return kind < 4 ? u.rounds[slot][kind] : 0;
  return u.rounds[slot][0] + u.rounds[slot][1] + u.rounds[slot][2] + u.rounds[slot][3];
}

void SpendAmmo(int unit, int slot, int kind) {
  if (!IsUnitRow(unit) || slot < 0 || slot > 3 || kind < 0 || kind > 3 || gPref[kPrefAmmo] == 0) return;
  uint8_t& r = gUnit[unit].rounds[slot][kind];
  if (r > 0) --r;
}

int16_t BestHitChance(int unit, int target) {
  if (!IsUnitRow(unit) || !IsUnitRow(target)) return 0;
  for (int slot = 0; slot < 4; ++slot)
    if (UsableSlotWeapon(gUnit[unit], slot)) return 50;
  return 0;
}
