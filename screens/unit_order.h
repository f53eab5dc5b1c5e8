// Walking a side's units in the order the battle screens list them, finding
// the unit on a hex and centring the map view on a unit.
#pragma once

// The next unit in play of the side after the given one in formation and
// row order, wrapping to the first formation; the given row when there is no
// other.
int NextUnitInOrder(int unit, int side, int includeAll);
// The first unit in play standing on the hex in row order; -1 when none or
// when the hex lies outside the map.
int UnitAtHex(int column, int row);
// Makes the unit's hex (its carrier's when it has none) the cursor hex and
// centres the map view on it.
void CentreOnUnit(int unit);
