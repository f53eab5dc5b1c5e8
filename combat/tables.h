// The combat tables in play. Each comment gives the value at start;
// ResetCombatTables puts every table back to it.
#pragma once

#include <cstdint>

// Seen flags: [observer unit][target unit], 1 = seen. Saved games carry it
// whole; all 0 at start.
extern uint8_t gLosList[1000][1000];
static_assert(sizeof(gLosList) == 1000000);

// Every table above back to its value at start.
void ResetCombatTables();
