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

#include "forces/tables.h"
#include "core/hex_geometry.h"
#include "shell/tables.h"

// Distance in hexes (HexDistance).
int16_t RangeInHexes(int16_t column1, int16_t row1, int16_t column2, int16_t row2);
// Distance between two units, a carried unit measured from its carrier's hex
// (one link only); 0 when either row is outside 0..999; 100 when both stand
// off the map.
int16_t UnitDistance(int unitA, int unitB);
// UnitDistance from one unit to many, for the searches that measure every
// row of the table: the first unit's place is looked up once.
class UnitDistancesFrom {
 public:
  explicit UnitDistancesFrom(int unit) : valid_(unit >= 0 && unit < kUnitRows), from_(valid_ ? &PlaceOf(unit) : nullptr) {}
  int16_t To(int other) const {
    if (!valid_ || other < 0 || other >= kUnitRows) return 0;
    const LocRec& b = PlaceOf(other);
    if (from_->column == -1 && from_->row == -1 && b.column == -1 && b.row == -1) return 100;
    return HexDistance(from_->column, from_->row, b.column, b.row);
  }
  // The place a unit's distances are measured from: its carrier's when it is
  // carried. One link only, and only to a row of the table.
  static const LocRec& PlaceOf(int unit) {
    const int carrier = gUnit[unit].carrier;
    return gLoc[carrier >= 0 && carrier < kUnitRows ? carrier : unit];
  }

 private:
  bool valid_;
  const LocRec* from_;
};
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
