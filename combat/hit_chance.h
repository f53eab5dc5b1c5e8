// The chance that one shot of a weapon hits a unit.
#pragma once

#include <cstdint>

// Percent 1..99; 0 when the weapon cannot engage the target at all; negative
// for a bad row or a refused range.
// Stand-in: 50 for a weapon row within its range of a unit target, else 0.
int16_t HitChance(int firer, int weaponRow, int target, int range, int slot);
