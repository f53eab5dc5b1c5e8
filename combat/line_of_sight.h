// How far apart two units or a unit and a hex are, and whether a unit sees
// another unit or a hex.
//
// A hex target of LineOfSight is passed as negative numbers: the target
// argument is minus the column, the third argument minus the row. A target
// of 0 or more is a unit row.
#pragma once

#include <cstdint>

// Distance in hexes (HexDistance).
int16_t RangeInHexes(int16_t column1, int16_t row1, int16_t column2, int16_t row2);
// Distance between two units, a carried unit measured from its carrier's hex
// (one link only); 0 when either row is outside 0..999; 100 when both stand
// off the map.
int16_t UnitDistance(int unitA, int unitB);
// Hexes the unit can see.
// Stand-in: the unit's vision value, at least 1; 0 for a row outside 0..999.
int16_t SightRange(int unit);
// 0 when observer and target share a hex; their distance when the observer
// sees the target; 999 when it does not, or when the observer or the target
// unit row lies outside 0..999.
// Stand-in: sight is open: the distance between the units (or to the hex)
// when within the third argument's range.
int16_t LineOfSight(int observer, int target, int third);
