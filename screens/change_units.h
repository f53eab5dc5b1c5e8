// Changing where a side's units come from: re-creating a bought unit as
// another type of its nation's order of battle, and buying from an allied
// or captured nation's order of battle.
#pragma once

#include <cstdint>

extern const int16_t KindToChangePage[8];

// Whether unit slot s of the loaded order of battle passes the class rules
// for becoming the new type of the unit, on the given page of the editor's
// change screen (the page only matters in the scenario editor).
bool ChangeClassAllowed(int unit, int slot, int page);
// The class rules, the nation, the service dates and (outside the editor)
// the price against the campaign points.
bool ChangeTypeListed(int unit, int slot, int page);
// The price of a change: the type's cost for the side at base quality.
int ChangePrice(int slot, int side);

void ChangeUnitMenu(int unit);
void ChangeOneUnit(int unit, int slot, int side);
void ChangeAllUnitsOfType(int unit, int slot, int side);

// The nation chosen (the side's nation at entry after EXIT); the side's
// Nation holds it.
int AlliedCapturedScreen(int side);
// The code of a nation-grid button id (2..93), -1 for none; and the place of
// a code's button.
int NationGridCode(int id);
bool NationGridPlace(int code, int* x, int* y);
// The grid cell of a code, x = 50 + 45 x column (the set-up and nation pick
// screens' grid, where Uruguay keeps its column).
bool NationGridCell(int code, int* x, int* y);
// The flag grids' own list of service periods (Croatia only from 6/1991):
// false when the code's nation does not exist at the battle date.
bool NationFlagShownAtDate(int code);
// The same list over a span of months: true when the nation exists from
// m1/y1 to m2/y2, both included.
bool NationFlagShownOverSpan(int code, int m1, int y1, int m2, int y2);
extern const char* const NationGridHelp[92];
