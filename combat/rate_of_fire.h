// How much a unit may shoot and what shooting costs: the rounds of a slot
// and their use, and the best hit chance a unit has against a target.
#pragma once

#include <cstdint>

// The rounds of one AmmoKind of a slot, or of all four for a negative kind.
// Stand-in: reads the slot's round counts (0 for a slot outside 0..3).
int AmmoCount(int unit, int slot, int kind);
// One round of the kind fewer, while the ammunition preference is on.
// Stand-in: one round fewer while the ammunition preference is on, never below 0.
void SpendAmmo(int unit, int slot, int kind);
// The best HitChance of the unit's usable slots against a unit target; 0 for
// a target that is not a unit row or when no slot can engage it.
// Stand-in: 50 for a unit target with a usable weapon slot, else 0.
int16_t BestHitChance(int unit, int target);
