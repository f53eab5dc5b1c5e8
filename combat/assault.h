// Close assault by infantry, the effect of a big explosion on the units
// around it, and the engineer class test.
#pragma once

#include <cstdint>

// The effect of a big explosion at a hex on every other unit within 3 hexes.
// Stand-in: does nothing; no unit near the explosion is hurt.
void ExplosionEffects(int16_t column, int16_t row, int source);
// True for the engineer and pioneer classes 20, 36, 37, 140, 141, 145, 166,
// 170, 171, 174, 195 and 250; false for a row outside 0..999.
bool IsEngineer(int unit);
// The unit's men close with the target; mode 1 from the fire command.
// Stand-in: does nothing (no assault is fought) until the assault rules exist.
void InfantryAssault(int unit, int target, int mode);
