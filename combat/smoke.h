// Smoke on hexes: the smoke level and smoke tile of a hex, the thinning and
// drift with the wind at the end of each side's turn, a vehicle's smoke
// dischargers and a unit's smoke rounds fired at a hex. Levels: 0 clear,
// 1..100 smoke, 101 burning, 102 burning wreck; smoke never changes a level
// above 100.
#pragma once

#include <cstdint>

// Adds smoke to a hex (0 refreshes its tile); nothing outside columns
// 1..width-2 and rows 0..height-1 or on a burning hex.
void AddSmoke(int16_t column, int16_t row, int amount);
// The end-of-turn pass: smoke thins and, on about one hex in four, drifts
// downwind; burning hexes put out smoke every turn.
void ThinAndDriftSmoke();
// A vehicle throws smoke on the three hexes ahead of its turret (or hull)
// with one discharger charge.
void FireSmokeDischargers(int unit);
// One smoke round from a weapon slot at a hex.
void SmokeFire(int unit, int slot, int16_t column, int16_t row);
