// The fixed sequence of passes that ends each side's turn: the other side's
// plotted missions land, counter-battery fire, surrender, retreat, engineers,
// scoring and a final spotting pass.
#pragma once

// Stand-in: runs the unit checks of the turn's end (TurnEndUnitChecks) alone.
void EndSideTurn(int side);
