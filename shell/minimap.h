// The minimap in pane 7: a 100 by 80 window of the map at one pixel per hex
// with terrain colours, victory hexes, the map view's outline and the units.
// The whole map is painted on MinimapSurface (pixel x, y is hex x, y) and the
// window copied into pane 7. A click in it centres the map view there.
#pragma once

#include <cstdint>

#include "shell/tables.h"

constexpr int kMinimapWidth = 100;  // hexes (pixels) across pane 7
constexpr int kMinimapHeight = 80;



// The terrain colour of a hex on the minimap.
int MinimapHexColour(int col, int row);
// Repaints the minimap for the side's sight (side 2 or above: no units);
// UpdatePane(7) with the switch. While ScreenUpdatesOn is 0 it is painted
// when the updates come back (DrawWhenShown, screen.h), with the marks and
// the window's origin as they were when it was asked for.
void DrawMinimap(int side, bool update);
// A left click inside the minimap centres the view on the hex clicked (and,
// with the switch, makes it the cursor and forgets the last pick); true when
// the click fell inside.
bool MinimapClick(int side, bool setCursor);

// Pixels of the inclusive rectangle of a PaneTable slot: EraseRect sets every
// non-zero one to 0; DimRect moves colours 0..15 up by 128, 16..127 up by 112
// and 240..255 down by 64 (128..239 stay).
void EraseRect(int pane, int x0, int y0, int x1, int y1);
void DimRect(int pane, int x0, int y0, int x1, int y1);
