// The home map edges: the side each army enters the battle from.
#pragma once

#include "location/tables.h"  // MapSidesFixed

// HomeEdge of both players (0 left, 1 right) from the pair of nations, so
// that the map reads roughly as geography would have it: an eastern army
// starts on the right, a western one on the left. The two edges always
// differ. Outside any rule player 1 keeps its edge.
void SetMapEdges();
