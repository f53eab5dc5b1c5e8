// Taking, releasing, counting and walking the rows of gUnit.
#pragma once

constexpr int kUnitsPerSide = 500;

// The first free row (not in play) for a side, cleared with every row
// reference -1 and the side set, but not yet in play: CreateUnit does that,
// and until then the next call hands the same row out again. -1 when the side
// has 500 units in play or no row is free.
int AllocUnitSlot(int side);
// AllocUnitSlot for a caller that knows the side's units in play (count)
// and that every row below `from` is in play: a purchase taking rows one
// after another walks the table once instead of once a unit.
int AllocUnitSlotFrom(int side, int count, int from);
// Takes a unit out of play: off the map, its weapon and type cache rows
// released when no other unit uses them, its leader released.
void RemoveUnit(int row);
// Units in play of a side (of both sides for a negative side); brings
// gUnitRowCount up to date on the way.
int RecountUnits(int side);
// The lowest row below gUnitRowCount in play for the side, else -1.
int FirstUnitOfSide(int side);
// The next row of the side after `row` (never `row` itself), going round to 0
// with wrap; -1 when there is none. The walk makes at most one pass, so a
// start row outside the table ends too.
int NextUnitOfSide(int side, int row, bool wrap);
// gUnitRowCount held to 0..1000, for walks that index the table.
int UnitRowLimit();
