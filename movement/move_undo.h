// The last move kept so that a map screen can take it back.
#pragma once

// Remembers the unit's place, movement, status and bearings for an undo
// (UndoMoveRecord, screens/tables.h), then lets it look for enemies. Nothing
// for a row outside the units.
void SaveMoveForUndo(int unit);
