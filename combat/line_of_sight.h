// How far apart two units or a unit and a hex are, and whether a unit sees
// another unit or a hex. The hex-by-hex trace over heights, cover and smoke
// is the shell's TraceSightLine; this decides the heights, the budget and the
// smoke rule it gets and what its answer means.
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
// Hexes the unit can see: the larger of the battle's visibility and its own
// vision. 0 for a row outside 0..999.
int16_t SightRange(int unit);
// What a sight line of the unit may spend on smoke and dense cover: the
// larger of visibility + 1 and its vision, at most 30.
int16_t SightBudget(int unit);
// True when the observer's vision is 40 or more, or it has radar (fire
// control 100 or more) and the target is a unit in the air.
bool SeesThroughSmoke(int observer, int target);
// 0 when observer and target share a hex; their distance when the observer
// sees the target; 999 when it does not, or when the observer or the target
// unit row lies outside 0..999. Beyond sight range only a radar observer sees,
// and only a flying unit in play. For a unit target the third argument is
// unused (callers pass the observer's SightRange).
int16_t LineOfSight(int observer, int target, int third);
