// Drawing the map view into its pane (pane 0): terrain tiles and their
// transition overlays, rivers, roads, fields and buildings with their
// shadows, the hex grid, map objects, units with their shadows and labels,
// aircraft, map texts, smoke and the cursor, always in one layer order; the
// armour diagrams of the unit data sheets; and a few line helpers the map
// screens use. The scaled terrain art the view draws at each zoom level is
// made in zoom_art.
#pragma once

#include <cstdint>

#include "shell/tables.h"
#include "core/hex_map.h"


// Shadow offsets by zoom level: tiles, and units on the ground.
extern const int8_t TileShadowX[6], TileShadowY[6];
extern const int8_t UnitShadowX[6], UnitShadowY[6];
// How a map object's direction 0..5 picks its frame: an offset added to the
// picture's frame, and whether it is mirrored left to right.
extern const int8_t ObjectFrameOffset[6];
extern const int8_t ObjectMirrored[6];

// A layer mask that draws every hex whatever its flags.
constexpr uint32_t kAllHexes = 0xFFFFFFFFu;

// The whole view for the side's sight; UpdatePane(0) with the switch.
// Nothing while ScreenUpdatesOn is 0.
void DrawMapView(bool update, int side);
// Forgets what the last redraws kept of the map's own layers, so that the
// next one draws every tile (tests hold the kept layers to drawn ones).
void ForgetKeptMapLayers();
// How the last redraw came by the map's own layers: drawn tile by tile,
// copied from the last redraw of the same view, or moved with a scroll from
// the last redraw with only what the scroll brings in drawn (tests hold the
// short ways to the long one).
enum class MapLayersWay { kDrawn, kCopied, kShifted };
MapLayersWay LastMapLayersWay();

// The tiles of a tile layer on the view cells whose hex flags meet the mask
// (kAllHexes: every hex). Marked hexes are drawn through the current colour
// translation. Art missing at this zoom is built.
void DrawTileLayer(const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask);
// The same tiles as shadows: always through the colour translation, offset by
// the zoom's tile shadow offset, and only from art that is at hand or loads
// from its file (nothing is built for a shadow).
void DrawShadowLayer(const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask);
// The overlays of gEdge, lower height levels first.
void DrawTransitionOverlays();

// One map-object picture (file * 100 + frame) in a view cell; the direction
// picks the frame offset and mirror, the stack spreads pictures down the hex.
void DrawObject(int cellCol, int cellRow, int picture, int direction, int stackIndex, int stackCount);
// One unit picture, stored at frame + 1 of its file, rotated to the facing
// (degrees clockwise from east) and mirrored for facings that point west.
void DrawUnitPicture(int cellCol, int cellRow, int picture, int facing, int stackIndex, int stackCount);
// The same as a shadow, moved by the offsets.
void DrawShadowPicture(int cellCol, int cellRow, int picture, int facing, int stackIndex, int stackCount, int dx,
                       int dy);

void DrawUnits(int side);
void DrawAircraft(int side);
void DrawMapObjects(int side);
void DrawUnitShadows(int side);
void DrawAircraftShadows(int side);
void DrawUnitLabel(int side, int unit);
void DrawMapTexts();
void DrawMapCursor();
void DrawHexGrid();

// The six edges of the zoom's hex outline from a cell corner (pixels), colour 0.
void DrawCellOutline(int x, int y);
// Lines between two hexes' cell centres, in colour 15 or the given colour.
void DrawHexLine(int col1, int row1, int col2, int row2);
void DrawHexLineColour(int col1, int row1, int col2, int row2, int colour);

// Frame n of the current button shape set at 0,0 of a pane.
void DrawButtonFrame(int pane, int frame, bool update);
// A circle of a radius in hexes around a hex on the map view, drawn only
// while CircleDrawOn is set.
void DrawHexCircle(int16_t column, int16_t row, int radius, int colour);

// Armour diagrams of the data sheets, drawn into the current pane: the unit
// type of a slot of the loaded order of battle (tall or wide layout), and a
// unit in play (pictures from its map place or from its icon; armour kind 0
// or 1 for steel, 2 for reactive armour).
void DrawTypeIcon(int x, int y, int slot);
void DrawTypeIconWide(int x, int y, int slot);
void DrawUnitIcon(int x, int y, int unit, bool fromMap, int kind);

// The shape file of a picture code's file number, loaded when missing; nullptr
// when there is none or it is damaged. Files at or past 300 have none.
const void* IconShapeFile(int file);
// Forgets which icon files were found damaged, so that they are read again.
void ForgetDamagedIconFiles();
