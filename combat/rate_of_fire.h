// The best hit chance a unit has against a target.
#pragma once

#include <cstdint>

// The best HitChance of the unit's usable slots against a unit target; 0 for
// a target that is not a unit row or when no slot can engage it.
// Stand-in: the best HitChance over the slots holding a weapon, at the units' distance.
int16_t BestHitChance(int unit, int target);
