// The cheapest route of a unit between two hexes.
#pragma once

#include <cstdint>

// The route of the last successful FindPath: step 0 is the last hex of the
// route, step n-1 (n the result) the hex next to the start; the start itself
// is not stored.
struct PathStepRec {
  int16_t column;
  int16_t row;
};
constexpr int kPathStepLimit = 260;
extern PathStepRec PathSteps[kPathStepLimit];

// The number of steps written to PathSteps, 0 when start and target are the
// same hex, -1 when there is no route.
// Stand-in: the straight line of hexes to the target, -1 when it leaves the playable map.
int16_t FindPath(int unit, int budget, int startColumn, int startRow, int targetColumn, int targetRow);
