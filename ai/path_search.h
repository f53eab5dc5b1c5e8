// The cheapest route of a unit between two hexes.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// The cheapest route of the unit from the start hex to the target: the
// number of steps written to PathSteps, -1 when there is no route.
// Stand-in: no route is ever found (-1).
int16_t FindPath(int unit, int budget, int startColumn, int startRow, int targetColumn, int targetRow);
