// The map screens' unit helpers still to come answer from the unit table
// alone: formation and row order, places, the undo row.
#include "screens/unit_helpers.h"

#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "shell/map_objects.h"

namespace {

bool OfSide(int unit, int side) { return gUnit[unit].inPlay && gUnit[unit].side == side; }

long OrderKey(int unit) { return static_cast<long>(gUnit[unit].formation) * kUnitRows + unit; }

}  // namespace

int PreviousUnitInOrder(int unit) {
  if (unit < 0 || unit >= kUnitRows) return unit;
  const int side = gLoc[unit].ownerSide;
  const long key = OrderKey(unit);
  int previous = -1, highest = -1;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    if (r == unit || !OfSide(r, side) || gUnit[r].carrier >= 0) continue;
    const long k = OrderKey(r);
    if (k < key && (previous < 0 || k > OrderKey(previous))) previous = r;
    if (highest < 0 || k > OrderKey(highest)) highest = r;
  }
  if (previous >= 0) return previous;
  return highest >= 0 ? highest : unit;
}

int NextFormationHeadUnit(int unit) {
  if (unit < 0 || unit >= kUnitRows) return unit;
  const int side = gLoc[unit].ownerSide;
  const int formation = gUnit[unit].formation;
  int next = -1, first = -1;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    if (!OfSide(r, side) || gLoc[r].column < 0) continue;
    const int f = gUnit[r].formation;
    if (f > formation && (next < 0 || f < gUnit[next].formation)) next = r;
    if (first < 0 || f < gUnit[first].formation) first = r;
  }
  if (next >= 0) return next;
  return first >= 0 ? first : unit;
}

int CountUnitsAtHex(int column, int row) {
  int n = 0;
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gLoc[r].column == column && gLoc[r].row == row) ++n;
  return n;
}

void SaveMoveForUndo(int unit) {
  if (unit >= 0 && unit < UnitRowLimit()) UndoMoveUnit = static_cast<int16_t>(unit);
}
