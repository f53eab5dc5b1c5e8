// The formations in play (the table gForm is in forces/tables.h): taking and
// clearing rows, walking a side's formations and the letters a formation is
// known by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forces/tables.h"


// Takes the first free row for a side (head and reference unit -1, the
// lowest letter number the side does not use) without marking it in use;
// -1 when the side has 200 formations or no row is free.
int CreateFormation(int side);
// Resets a formation row to empty; rows outside 0..399 are ignored.
void ClearFormation(int row);
int CountFormationsOfSide(int side);
// The side's next formation row above `row` (wrapping to its lowest), the
// previous one below it (wrapping to its highest); `row` itself when the side
// has none.
int NextFormationOfSide(int row, int side);
int PrevFormationOfSide(int row, int side);

// "A".."Z", "AA", "AB" ... for the row's letter number; empty for a row not
// in use or outside the table. The text lives in a buffer the next call
// overwrites.
const char* FormationLetterName(int row);
// Each formation's commanding unit becomes its head-quarters unit; when that
// unit left the formation, its first unit in play takes over (state word 10
// again). The formation's units in play are numbered 0, 1, 2 ... in row
// order.
void RelinkFormationHqs();
