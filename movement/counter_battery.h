// Counter-battery fire at the end of a side's turn: the side's idle off-map
// batteries hunt the enemy off-map artillery that fired this turn.
#pragma once

#include <cstdint>

void CounterBatteryFire(int side);
// The counter-battery rating 0..6 of a nation's artillery in the battle
// year; nations outside 0..99 take the common row.
int CounterBatteryRating(int nation, int year);

// The rating table: a row per nation code, a column per era band.
constexpr int kCounterBatteryBands = 8;
extern const uint8_t CounterBatteryRatings[100][kCounterBatteryBands];
