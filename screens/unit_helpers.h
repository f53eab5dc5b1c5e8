// What every map screen does with units: centre the view on one, clear the
// hex marks, step through a side's units in formation order, count the
// units on a hex, and keep the last move so that it can be taken back.
#pragma once

#include "screens/battle_screen_links.h"
#include "screens/tables.h"
#include "screens/unit_order.h"

// The previous selectable unit of the unit's owner side, wrapping; the unit
// itself when there is none.
// Stand-in: the previous unit in play of the side in formation and row order, wrapping.
int PreviousUnitInOrder(int unit);
// The first unit (lowest row) standing on the map of the next formation of
// the unit's owner side, wrapping to its lowest formation; the unit itself
// when there is none.
// Stand-in: the lowest row in play of the side's next formation in row order, wrapping.
int NextFormationHeadUnit(int unit);
// Units in play standing on the hex.
// Stand-in: counts the unit rows in play whose place is the hex.
int CountUnitsAtHex(int column, int row);
// Remembers the unit's place, movement, status and bearings for an undo,
// then lets it look for enemies. Nothing for a row outside the units.
// Stand-in: remembers only the unit row.
void SaveMoveForUndo(int unit);
