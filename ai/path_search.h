// The cheapest route of a unit between two hexes.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// The cheapest route of the unit from the start hex to the target, priced by
// HexEntryCost: the number of steps written to PathSteps, 0 when start and
// target are the same hex, -1 when there is no route.
// Stand-in: the straight line of hexes to the target, -1 when it leaves the playable map.
int16_t FindPath(int unit, int budget, int startColumn, int startRow, int targetColumn, int targetRow);
