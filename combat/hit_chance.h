// The chance that one shot of a weapon hits a unit.
#pragma once

#include <cstdint>

// Percent 1..99; 0 when the weapon cannot engage the target; negative for a
// firer or target outside 0..999 or a weapon row outside 0..499.
// Stand-in: 50 while the target is within the weapon's range, 0 beyond it.
int16_t HitChance(int firer, int weaponRow, int target, int range, int slot);
