// The values of movement that outlive one call: the reachability flood's
// results and the hex it measures road slopes from, and the bogging divisor.
// None of them is saved.
#pragma once

#include <cstdint>

// While set (only during MarkReachableHexes), the uphill test of road hexes
// measures from this hex instead of from the unit's place. Clear at start.
struct ProbeFromHexRec {
  uint8_t on = 0;
  int16_t column = 0;
  int16_t row = 0;
};
extern ProbeFromHexRec ProbeFromHex;
// Movement points left on arriving at each hex in the last reachability
// flood, [column][row]; -1 where the flood did not arrive (all 0 before the
// first flood).
extern int16_t ReachBudget[160][200];
// Hexes the last flood marked reachable (0 at start).
extern int32_t ReachableCount;
// The bogging chance is divided by it (60).
extern int16_t BogDivisor;

void ResetMovementTables();
