// The suppression rules proper are still to come: until then suppression does
// not change a unit's status and panic does not spread.
#include "combat/suppression.h"

#include <algorithm>

#include "forces/unit_tables.h"
#include "shell/random.h"

namespace {

constexpr int kDemolitionClass = 134;

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

}  // namespace

void AddSuppression(int unit, int amount) {
  if (!ValidUnit(unit)) return;
  UnitRec& u = gUnit[unit];
  if (u.unitClass == kDemolitionClass || u.status > kStatusRouted) return;
  const int steady = RandomBelow(300);
  if (steady < u.morale) amount /= 2;
  u.suppression = static_cast<uint8_t>(std::clamp(u.suppression + amount, 0, 99));
}

void SpreadPanic(int) {}

int MenKilledByHit(int unit, int, int, int hitPercent) {
  if (!ValidUnit(unit)) return 0;
  return std::clamp(hitPercent / 100, 0, static_cast<int>(gUnit[unit].men));
}
