// Two helpers of the computer's deployment that its side turn calls too:
// pairing a transport with a foot unit, and the nearest obstacle marker on a
// unit's way to its objective.
#pragma once

#include <cstdint>

// Pairs a transport (of a carrying class fit for the map) with the nearest
// free foot unit of its side, its own formation's first; at turn 0, or when
// they stand within a hex, the foot unit boards, and at turn 0 the following
// foot units of its formation after it as well.
void PairCarrier(int carrier, int side);
// The straight-line distance from the unit to the nearest mine, wire or fire
// marker that lies nearer the unit's objective than the unit does (halved
// for a marker the unit can see); 999 when none.
uint16_t NearestHexMarkerOnWay(int unit);
