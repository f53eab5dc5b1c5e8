#include "combat/rate_of_fire.h"

#include <algorithm>

#include "combat/line_of_sight.h"
#include "combat/hit_chance.h"
#include "combat/unit_effects.h"
#include "forces/unit_tables.h"

int16_t BestHitChance(int unit, int target) {
  if (unit < 0 || unit >= kUnitRows || target < 0 || target >= kUnitRows) return 0;
  int16_t best = 0;
  const int range = UnitDistance(unit, target);
  for (int slot = 0; slot < 4; ++slot)
    if (gUnit[unit].weapons[slot] >= 0)
      best = std::max(best, HitChance(unit, gUnit[unit].weapons[slot], target, range, slot));
  return best;
}
