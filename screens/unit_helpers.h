// What every map screen does with units: centre the view on one and take the
// last move back (finding, counting and stepping through units is
// forces/unit_helpers.h, keeping the move movement/move_undo.h; this brings
// both along).
#pragma once

#include "forces/unit_helpers.h"
#include "movement/move_undo.h"
#include "screens/tables.h"

// Makes the unit's hex the cursor and centres the view on it (for a unit
// without a place, the place of its PassengerLink unit). Nothing for a hex
// in column or row 0 or beyond the map, or a row outside the units.
void CentreOnUnit(int unit);
// Puts the remembered unit back where SaveMoveForUndo found it (its place,
// status, movement and bearings), with the cursor and the view on it; the
// directions its pictures are drawn in stay as they are.
void UndoLastMove();
