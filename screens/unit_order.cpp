/*
 * Orders units by a key of formation and row, looks one up by its hex, and moves the cursor and
 * view to one, working straight from gUnit and gLoc.
 */
#include "screens/unit_order.h"

#include "forces/passengers.h"
#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "shell/hex_geometry.h"
#include "shell/map_objects.h"
#include "shell/map_view.h"

namespace {

// Formation row first, then unit row: one number that orders the units.
long OrderKey(int unit) { return static_cast<long>(gUnit[unit].formation) * kUnitRows + unit; }

}  // namespace

int NextUnitInOrder(int unit, int side, int) {
  if (unit < 0 || unit >= kUnitRows) return unit;
  const long key = OrderKey(unit);
  int next = -1, lowest = -1;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    if (r == unit || !gUnit[r].inPlay || gUnit[r].side != side) continue;
    const long k = OrderKey(r);
    // One pass tracks both the smallest key above the unit's own and the smallest of all. From
    // formation 2, row 7, with others at formation 1, row 30 and formation 3, row 4, it gives row
    // 4; from row 4 nothing is higher, so it wraps to row 30.
    if (k > key && (next < 0 || k < OrderKey(next))) next = r;
    if (lowest < 0 || k < OrderKey(lowest)) lowest = r;
  }
  if (next >= 0) return next;
  return lowest >= 0 ? lowest : unit;
}

int UnitAtHex(int column, int row) {
  if (HexOffMap(static_cast<int16_t>(column), static_cast<int16_t>(row))) return -1;
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gLoc[r].column == column && gLoc[r].row == row) return r;
  return -1;
}

void CentreOnUnit(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  int at = unit;
  if (gLoc[at].column < 0) at = TopCarrier(unit);
  // With no hex on the carrier either, the cursor and view stay as they were.
  if (at < 0 || gLoc[at].column < 0) return;
  CursorHex.col = gLoc[at].column;
  CursorHex.row = gLoc[at].row;
  CentreView(CursorHex.col, CursorHex.row, true, ActiveSide);
}
