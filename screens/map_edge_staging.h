// Before deployment: each side's home map edge and its units staged along
// it.
#pragma once

// Each side's home edge by the pair of nations (SetMapEdges).
void UpdateMapEdges();
// Until the staging rules exist, every unit in play that stands nowhere and
// is neither carried nor held off the map goes to a hex of the first
// playable column inside its side's home edge, three to a hex, filling the
// rows from the middle out, and every unit still in the fight gets its
// pictures; no landing craft are offered and the side argument is not used.
// Stand-in: stages the units in a column at their home edges with their pictures, no landing craft.
void PlaceUnitsAtMapEdge(int side);
