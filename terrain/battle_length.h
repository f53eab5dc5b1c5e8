// How many turns a generated battle gets on top of its turn count: more on a
// large map, more when a side defends or delays, a few more for river
// crossings, beach landings, the jungle and winter, plus the battle
// location's own extra turns; never more than a total of 85.
#pragma once

#include <cstdint>

constexpr int kMaxBattleTurns = 85;

// The turns to add to TurnCount of the scenario record for a battle at map
// region `region` (a code outside 0..349 adds no regional turns). With
// TurnCount already above 85 the result is negative and brings the total back
// to 85.
int16_t ComputeBattleTurns(int16_t region);
