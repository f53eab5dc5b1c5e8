/*
 * Puts the cursor and view on a unit, and takes back one remembered move by copying the saved
 * place, status, movement and bearings into the unit's row. The undo marks reachable hexes only
 * after that copy, so they are worked out from the restored values.
 */
#include "screens/unit_helpers.h"

#include "combat/rate_of_fire.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "core/hex_map.h"

namespace {

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

// A place column or row taken as unsigned: a negative one is beyond every
// map.
bool BelowUnsigned(int value, int limit) { return static_cast<uint16_t>(value) < static_cast<uint32_t>(limit); }

}  // namespace

void CentreOnUnit(int unit) {
  if (!ValidUnit(unit)) return;
  int at = unit;
  const int link = gUnit[unit].nextPassenger;
  if (gLoc[unit].column < 1 && link > 0 && link < kUnitRows) at = link;
  const int c = gLoc[at].column, r = gLoc[at].row;
  if (c < 1 || c > gMaxX - 1 || r < 1 || r > gMaxY - 1) return;
  CursorHex.col = static_cast<int16_t>(c);
  CursorHex.row = static_cast<int16_t>(r);
  CentreView(c, r, false, ActiveSide);
}

void UndoLastMove() {
  const int unit = UndoMoveRecord.UndoUnit;
  // A forgotten move has UndoUnit -1, which reads as 65535 in 16 unsigned bits, so this one test
  // refuses both negative and too large rows.
  if (!BelowUnsigned(unit, UnitRowLimit())) return;
  const UndoMoveRec& m = UndoMoveRecord;
  UnitRec& u = gUnit[unit];
  SetObjectHex(unit, m.Column, m.Row);
  u.status = static_cast<uint8_t>(m.Status);
  u.movementUsed = static_cast<uint8_t>(m.MovementUsed);
  u.hexesMoved = static_cast<uint8_t>(m.HexesMovedThisTurn);
  u.hullFacing = m.HullBearing;
  u.turretFacing = m.TurretBearing;
  CursorHex.col = m.Column;
  CursorHex.row = m.Row;
  MarkReachableHexes(unit);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}
