// Moving one unit one hex towards a target hex.
#pragma once

#include <cstdint>

// Moves the unit one hex towards the target; 1 when it spent its step.
// Stand-in: steps the unit onto the neighbouring hex towards the target when
// it lies on the playable map and the unit is not worse than routed; no
// costs, hazards or spotting.
int MoveUnitIntoHex(int16_t targetColumn, int16_t targetRow, int unit, int directness, int spot, int forced,
                    int reverse);
