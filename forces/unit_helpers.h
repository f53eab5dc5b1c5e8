// What the rules and the screens both ask of units on the map: find and
// count the units on a hex, clear the hex marks, and step through a side's
// units in formation order.
#pragma once

// Every hex's mark byte back to 0 (nothing is shown darkened).
void ClearHexMarks();
// The next selectable unit of the side after the given one in (formation,
// place) order, wrapping to the first formation; the given unit when there
// is none. -1 stands before every unit. With includeAll every unit in play
// of the side is selectable; in the scenario editor every uncarried one;
// otherwise uncarried units still in the fight, on the map and present.
int NextUnitInOrder(int unit, int side, bool includeAll);
// The previous selectable unit of the unit's owner side, wrapping; the unit
// itself when there is none.
int PreviousUnitInOrder(int unit);
// The first unit (lowest row) standing on the map of the next formation of
// the unit's owner side, wrapping to its lowest formation; the unit itself
// when there is none.
int NextFormationHeadUnit(int unit);
// Units in play standing on the hex, and those of them not hidden.
int CountUnitsAtHex(int column, int row);
int CountVisibleUnitsAtHex(int column, int row);
// The lowest unit row in play standing on the hex, -1 when none or when the
// hex lies beyond the map.
int UnitAtHex(int column, int row);
