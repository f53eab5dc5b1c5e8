// What the op-fire screens do with a unit's filter: the overwatch marker, the
// map of what a unit cannot see, and the screen on which the player edits one
// unit's filter (the filters' resets and schemes are combat/opfire_filters.h,
// which this brings along).
#pragma once

#include "combat/opfire_filters.h"
#include "screens/tables.h"

// The unit's overwatch marker (gLoc row 3221 + unit, its support-target
// marker) on the hex, owned by the unit's side; taken off the map when the
// column or the row is below 1.
void PlaceOverwatchMarker(int unit, int column, int row);
// Marks every hex of columns 1..width-2 the unit does not see (mark byte 1)
// and unmarks the ones it sees.
void MarkHexesOutOfSight(int unit);

// The op-fire filter screen of the unit; true.
bool OpFireFilterScreen(int unit);
