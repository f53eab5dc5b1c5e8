// The priority target hexes that a side marks for its support fire (the
// gPri table of screens/tables.h): how many a side may have, marking and
// unmarking the cursor hex, and the test the fire rules use.
#pragma once

// How many entries the side may use, 0..10: by its mission against the
// other's, with more for its observers; 10 in the scenario editor.
int PriorityTargetAllowance(int side);
// Marks or unmarks the cursor hex among the side's allowed entries, then
// shows the support-target markers again.
void TogglePriorityTarget(int side);
// True when one of the side's ten entries is in use and holds the hex,
// whatever the allowance now is.
bool IsPriorityTarget(int side, int column, int row);
