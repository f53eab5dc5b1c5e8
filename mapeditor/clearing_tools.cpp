#include "mapeditor/clearing_tools.h"

#include <algorithm>
#include <cstdio>

#include "mapeditor/editor_notice.h"
#include "mapeditor/tables.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "shell/menus.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/line_tiles.h"
#include "terrain/streams_roads.h"

namespace {

// The whole-map passes after the map changed in many places.
void RebuildAfterClearing(bool roads) {
  BuildTerrainTransitions();
  ResetMapBorder();
  RelinkLineTiles();
  if (roads) RelinkRoads();
}

// Every on-map hex of the zone, column by column.
template <typename Fn>
void ForEachZoneHex(Fn fn) {
  const SelectionZoneRec& z = SelectionZone;
  for (int x = z.anchorCol; x <= z.cornerCol; ++x)
    for (int y = z.anchorRow; y <= z.cornerRow; ++y)
      if (OnMap(x, y)) fn(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void TakeObjectOff(LocRec& place) { place.column = place.row = -1; }

}  // namespace

void ClearRoughUnderObject(int16_t column, int16_t row, int locRow) {
  if (!OnMap(column, row) || locRow < 0 || locRow >= kLocRows) return;
  HexRec& h = gBlock[column][row];
  const int16_t picture = gLoc[locRow].picture1;
  if (h.flags != 0 && picture >= kRoughObjectFirstPicture && picture <= kRoughObjectLastPicture) h.flags &= ~kHexRough;
}

bool RemoveRectDamage(int x0, int y0, int x1, int y1) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  // Only hexes of the map count; a rectangle wholly off it changes nothing.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, ClampMapColumns(gMaxX) - 1);
  y1 = std::min(y1, ClampMapRows(gMaxY) - 1);
  if (x0 > x1 || y0 > y1) return false;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) gBlock[x][y].flags &= ~kHexHole;
  // The places are walked once for the whole rectangle: each hex's own
  // objects are the only ones that touch it, so the order of the hexes does
  // not matter.
  bool removed = false;
  for (int r = kFirstDamageLocRow; r < kLocRows; ++r) {
    LocRec& place = gLoc[r];
    const int x = place.column, y = place.row;
    if (x < x0 || x > x1 || y < y0 || y > y1) continue;
    TakeObjectOff(place);
    gSmoke[x][y] = kNoTile;
    gBlock[x][y].smokeLevel = 0;
    ClearRoughUnderObject(static_cast<int16_t>(x), static_cast<int16_t>(y), r);
    removed = true;
  }
  return removed;
}

uint8_t RemoveHexDamage(int16_t column, int16_t row) {
  return RemoveRectDamage(column, row, column, row) ? 1 : 0;
}

void LevelHexGround(int16_t column, int16_t row) {
  if (!OnMap(column, row)) return;
  gTerrain[column][row] = RandomVariantTile(GroundCover);
  gTerId[column][row] = GroundCover;
  gRiver[column][row] = gRoad[column][row] = gPaved[column][row] = gField[column][row] = gSmoke[column][row] = kNoTile;
  HexRec& h = gBlock[column][row];
  h.height = h.density = h.obstacleHeight = 0;
  h.smokeLevel = 0;
  h.mark = 0;
  h.flags = 0;
  h.mapTextSlot = 0;
}

void ClearHexToGround(int16_t column, int16_t row) {
  if (!OnMap(column, row)) return;
  LevelHexGround(column, row);
  RemoveHexDamage(column, row);
}

void OrderSelectionCorners() {
  SelectionZoneRec& z = SelectionZone;
  if (z.anchorCol > z.cornerCol) std::swap(z.anchorCol, z.cornerCol);
  if (z.anchorRow > z.cornerRow) std::swap(z.anchorRow, z.cornerRow);
}

void RemoveSelectionDamage() {
  if (!SelectionZone.complete) return;
  OrderSelectionCorners();
  const SelectionZoneRec& z = SelectionZone;
  RemoveRectDamage(z.anchorCol, z.anchorRow, z.cornerCol, z.cornerRow);
  RelinkLineTiles();
}

void ClearSelectionTerrain() {
  if (!SelectionZone.complete) return;
  OrderSelectionCorners();
  ForEachZoneHex([](int16_t x, int16_t y) {
    HexRec& h = gBlock[x][y];
    h.flags = 0;
    h.height = RandomBelow(3);
    h.obstacleHeight = h.density = 0;
    h.smokeLevel = 0;
    gRiver[x][y] = gRoad[x][y] = gPaved[x][y] = gField[x][y] = gSmoke[x][y] = kNoTile;
    gTerrain[x][y] = RandomVariantTile(GroundCover);
    gTerId[x][y] = GroundCover;
  });
  // The objects of the zone go off the map in one pass over the places.
  const SelectionZoneRec& z = SelectionZone;
  for (int r = kFirstDamageLocRow; r < kLocRows; ++r) {
    LocRec& place = gLoc[r];
    if (place.column >= z.anchorCol && place.column <= z.cornerCol && place.row >= z.anchorRow &&
        place.row <= z.cornerRow && OnMap(place.column, place.row))
      place.column = -1;
  }
  RebuildAfterClearing(false);
}

void RemoveAllDamage() {
  const int w = ClampMapColumns(gMaxX), h = ClampMapRows(gMaxY);
  char line[64];
  // The progress lines are shown once a column and once a thousand places:
  // drawing one for each of 32,000 hexes would only slow the search down.
  for (int x = 0; x < w; ++x) {
    std::snprintf(line, sizeof line, "Checking hex %3.3d,%3.3d", x, 0);
    EditorNotice(line, 0, 2, 2);
    RemoveRectDamage(x, 0, x, h - 1);
  }
  for (int r = kLocWreckFirst; r < kLocRows; ++r) {
    if (r % 1000 == 0) {
      std::snprintf(line, sizeof line, "Checking for surplus trenches %5.5d of %5.5d", r - kLocWreckFirst,
                    kLocRows - kLocWreckFirst);
      EditorNotice(line, 0, 2, 2);
    }
    gLoc[r].column = -1;
    gLoc[r].stackIndex = 0;
    gLoc[r].stackCount = 1;
  }
  RebuildAfterClearing(true);
  EditorNotice("Task completed!", 2000, 2, 2);
}
