// Smoke on hexes: the smoke level and smoke tile of a hex, a vehicle's smoke
// dischargers and a unit's smoke rounds fired at a hex.
#pragma once

#include <cstdint>

// Adds smoke to a hex.
// Stand-in: raises the level of a hex of the playable map, at most 100, and
// leaves a burning hex as it is; no tile is drawn.
void AddSmoke(int16_t column, int16_t row, int amount);
// A vehicle throws smoke ahead of its turret with one discharger charge.
// Stand-in: uses the charge only.
void FireSmokeDischargers(int unit);
// One smoke round from a weapon slot at a hex.
// Stand-in: smoke 50 on the hex and one smoke round spent.
void SmokeFire(int unit, int slot, int16_t column, int16_t row);
