// The sight rules proper are still to come: until then sight is open within
// a unit's vision.
#include "combat/line_of_sight.h"

#include <algorithm>
#include <cstdlib>

#include "forces/unit_tables.h"
#include "shell/hex_geometry.h"
#include "shell/map_objects.h"

namespace {

bool UnitRow(int row) { return row >= 0 && row < kUnitRows; }

int PlacedUnit(int unit) {
  const int carrier = gUnit[unit].carrier;
  return UnitRow(carrier) ? carrier : unit;
}

}  // namespace

int16_t RangeInHexes(int16_t column1, int16_t row1, int16_t column2, int16_t row2) {
  return HexDistance(column1, row1, column2, row2);
}

int16_t UnitDistance(int unitA, int unitB) {
  if (!UnitRow(unitA) || !UnitRow(unitB)) return 0;
  const LocRec& a = gLoc[PlacedUnit(unitA)];
  const LocRec& b = gLoc[PlacedUnit(unitB)];
  if (a.column == -1 && a.row == -1 && b.column == -1 && b.row == -1) return 100;
  return RangeInHexes(a.column, a.row, b.column, b.row);
}

int16_t SightRange(int unit) { return UnitRow(unit) ? std::max<int16_t>(gUnit[unit].vision, 1) : 0; }

int16_t LineOfSight(int observer, int target, int third) {
  if (!UnitRow(observer) || target >= kUnitRows) return 999;
  const LocRec& from = gLoc[observer];
  const bool hexTarget = target < 0;
  const int16_t column = static_cast<int16_t>(hexTarget ? std::abs(target) : gLoc[target].column);
  const int16_t row = static_cast<int16_t>(hexTarget ? std::abs(third) : gLoc[target].row);
  const int16_t d = RangeInHexes(from.column, from.row, column, row);
  if (d == 0) return 0;
  const int range = hexTarget ? SightRange(observer) : third;
  return d <= range ? d : 999;
}
