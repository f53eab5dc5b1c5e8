// The 21 flag markers of the victory hexes on the map view.
#pragma once

// Stand-in: with toggle set flips the objective-flags preference; nothing is redrawn.
void ShowVictoryFlags(int redrawMode, int toggle);
