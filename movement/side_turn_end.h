// The fixed sequence of passes that ends each side's turn: the other side's
// plotted missions land, counter-battery fire, surrender, retreat, engineers,
// scoring and a final spotting pass.
#pragma once

// Stand-in: flies the side's air transports and lands its paratroopers, runs the unit checks of the turn's end (TurnEndUnitChecks) and lands the other side's plotted missions; nothing else.
void EndSideTurn(int side);
