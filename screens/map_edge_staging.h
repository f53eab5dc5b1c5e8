// Before deployment: each side's home map edge and its units staged along
// it.
#pragma once

// Stand-in: player 1's home edge is the left, player 2's the right.
void UpdateMapEdges();
// Stand-in: every unit in play that stands nowhere and is neither carried nor
// held off the map goes to a hex of the first playable column inside its
// side's home edge, filling the rows from the middle out; no landing craft
// are offered. The side argument is not used.
void PlaceUnitsAtMapEdge(int side);
