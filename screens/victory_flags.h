// The flag markers of the 21 victory hexes on the map screens.
#pragma once

// With toggle the objective-flags preference flips first. While it is on,
// each victory hex gets its flag marker (gLoc row 2000 + entry): the emblem
// of its owner's nation, side 1's that of nation 100 when both sides have
// the same nation, or the neutral flag; while it is off every flag comes off
// the map and the hex marks are cleared. The view is centred on the cursor
// again, redrawn with redraw.
void ShowVictoryFlags(bool redraw, bool toggle);
// The flag markers of the 21 victory hexes put on their hexes as above,
// without touching the view.
void PlaceVictoryFlagMarkers();
