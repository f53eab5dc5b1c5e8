// The map view in pane 0: which hex lies in which view cell and where a cell
// lies on the screen, the six zoom levels, centring and clamping, scrolling by
// arrow keys and by the mouse at the screen edge, the cursor hex and the
// translation of left and right map clicks into a hex and a unit. Drawing
// lives in map_drawing, the minimap in minimap.
#pragma once

#include <cstdint>

#include "shell/tables.h"

// Older names of the minimap window origin (MinimapOrigin in shell/tables.h).
extern int16_t& MinimapViewX;
extern int16_t& MinimapViewY;

constexpr int kZoomLevels = 6;
constexpr int kZoomFullSize = 4;  // what any level outside 0..5 is taken as
// Per level the twelve points (x, y) of the six edges of a cell's hex outline,
// in pixels from the cell's corner: edge k runs from (e[4k], e[4k+1]) to
// (e[4k+2], e[4k+3]). e[0] is also the column step, e[3] the row step and e[6]
// the shift of odd rows; e[1], e[4] and e[8] also size the view.
extern const uint8_t ZoomGeometry[kZoomLevels][24];
extern const int32_t ZoomScaleTable[kZoomLevels];      // 16.16 fixed point
extern const int16_t ZoomScrollStepTable[kZoomLevels];  // hexes
// The row of ZoomGeometry of the current zoom level.
const uint8_t* CurrentZoomGeometry();




// Origin 0,0, hex rows in pane 0, full-size zoom, the view size from pane 0,
// every map-object place emptied and the cursor back on hex 1, 1.
void ResetMapView();
// Level, scale and scroll step from the tables (outside 0..5: level 4), then
// the view size from pane 0.
void SetZoom(int level);
// The view's size in cells for a pane of width by height pixels.
void ViewCells(int width, int height);
// ViewCells of a PaneTable slot's rectangle.
void ViewCellsFromPane(int pane);

// The hex in a view cell; -1, -1 and false when it is off the map.
bool CellToHex(int cellCol, int cellRow, int16_t* col, int16_t* row);
// The pixel of a cell's corner in the map pane.
void CellToPixel(int cellCol, int cellRow, int* x, int* y);
// CellToHex, and CellToPixel only when the hex exists (x, y untouched
// otherwise).
bool CellToHexAndPixel(int cellCol, int cellRow, int16_t* col, int16_t* row, int* x, int* y);
// The pixel of a cell's centre.
void CellCentrePixel(int cellCol, int cellRow, int* x, int* y);
// The hex of the view under screen point x, y of a pane, and the point's
// height in that hex in per cent of the column step. False (outs untouched)
// outside the pane; false with -1, -1 and 0 when no hex is near.
bool MapPointToHex(int pane, int x, int y, int16_t* col, int16_t* row, int16_t* percent);

// Keeps the view origin on the map (a map smaller than the view can leave it
// negative).
void ClampView();
// Centres the view on a hex, redraws it for the side (UpdatePane with the
// switch) and brings the minimap window to the view origin.
void CentreView(int col, int row, bool update, int side);
// Moves the view, the minimap window with it, then waits ScrollSpeed ms; true
// when the view moved. The caller redraws.
bool Scroll(int dCol, int dRow);
// One scroll step by arrow key or by the mouse at the screen edge; true when
// the view moved.
bool ScrollView();
// Clamps a hex into the map; true when it was outside.
bool ClampHexToMap(int16_t* col, int16_t* row);

// Moves the cursor count hexes in a direction (0 east, then clockwise), kept
// on the map; redraws, or else centres the view on it when asked.
void StepCursor(int direction, bool redraw, bool centre, int count);
// Keep the cursor hex visible: a cursor near the view's edge moves the view
// two hexes, one outside centres it.
void KeepCursorInView();
void KeepCursorWellInView();
void KeepHexInView(int col, int row);

// A left click in the map view: the cursor goes to the hex and PickedUnit to
// the unit under the pointer in the hex's stack; true when it hit the map.
bool ClickMapHex();
// The same for a right click, picking among the units the side can see (any
// unit for a negative side).
bool RightClickMapHex(int side);
