// What every map screen does with units.
#pragma once

// Remembers the unit's place, movement, status and bearings for an undo.
// Stand-in: remembers nothing (no move can be taken back yet).
void SaveMoveForUndo(int unit);
