// The priority target hexes that a side marks for its support fire (gPri).
#pragma once

// True when an entry in use of the side's ten priority targets is the hex.
// Stand-in: exactly that test, until the mission screens exist.
bool IsPriorityTarget(int side, int column, int row);
