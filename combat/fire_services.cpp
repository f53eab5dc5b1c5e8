// The fire rules proper are still to come: until then a hit changes nothing
// and each weapon fires at the unit's rate less the shots it has fired this
// turn.
#include "combat/fire_services.h"

#include <algorithm>

#include "forces/unit_tables.h"

namespace {
bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }
}  // namespace

void ApplyHitEffects(int, int, int, int, int) {}

void CountShotsFired(int unit, int slot, int shots, int mark) {
  if (!ValidUnit(unit)) return;
  UnitRec& u = gUnit[unit];
  for (int s = 0; s < 4; ++s)
    if (slot == -1 || slot == s) u.shotsThisTurn[s] = static_cast<int8_t>(std::min(u.shotsThisTurn[s] + shots, 127));
  if (mark) u.hasFired = 1;
}

int RateOfFire(int unit, int slot, int) {
  if (!ValidUnit(unit) || slot < 0 || slot > 3) return 0;
  const UnitRec& u = gUnit[unit];
  int rounds = 0;
  for (int k = 0; k < 4; ++k) rounds += u.rounds[slot][k];
  if (rounds == 0) return 0;
  return std::max(0, u.rateOfFire - u.shotsThisTurn[slot]);
}
