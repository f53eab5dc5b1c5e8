#include "movement/move_undo.h"

#include <cstdint>

#include "combat/spotting.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/map_objects.h"
#include "screens/tables.h"

namespace {

// A place column or row taken as unsigned: a negative one is beyond every
// map.
bool BelowUnsigned(int value, int limit) { return static_cast<uint16_t>(value) < static_cast<uint32_t>(limit); }

}  // namespace

void SaveMoveForUndo(int unit) {
  if (!BelowUnsigned(unit, UnitRowLimit())) return;
  const UnitRec& u = gUnit[unit];
  UndoMoveRecord = {static_cast<int16_t>(unit), gLoc[unit].column, gLoc[unit].row, u.movementUsed, u.status,
                    u.hexesMoved, u.hullFacing, u.turretFacing};
  SpottingPass(unit, 3, 1);
}
