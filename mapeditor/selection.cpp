/*
 * Picks a rectangle of hexes with the cursor and carries its contents through one shared paste
 * buffer. The anchor has to be set before the opposite corner can complete the zone; a copy needs
 * a complete zone, and a paste needs a buffer that a copy or cut has filled. Copy and paste both
 * finish by rebuilding the transitions, the border and the line tiles of the live map, after their
 * last change to its hexes.
 */
#include "mapeditor/selection.h"

#include <algorithm>

#include "mapeditor/clearing_tools.h"
#include "mapeditor/editor_notice.h"
#include "mapeditor/tables.h"
#include "forces/unit_helpers.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/line_tiles.h"
#include "terrain/streams_roads.h"

namespace {

constexpr uint32_t kParityNoticeMs = 2000;

// Hexes off the map are ignored, so callers need not check their corners before the array is
// indexed.
void MarkHex(int x, int y) {
  if (OnMap(x, y)) gBlock[x][y].mark = 1;
}

bool CornerSet(int16_t column, int16_t row) { return column >= 0 && row >= 0; }

// Takes the hex record whole, its mark included; a new map layer has to be added here and in
// CopyCellToHex alike.
void CopyHexToCell(int x, int y, PasteCellRec& c) {
  c.terrain = gTerrain[x][y];
  c.terId = gTerId[x][y];
  c.river = gRiver[x][y];
  c.road = gRoad[x][y];
  c.paved = gPaved[x][y];
  c.field = gField[x][y];
  c.smoke = gSmoke[x][y];
  c.hex = gBlock[x][y];
  c.edge = gEdge[x][y];
}

void CopyCellToHex(const PasteCellRec& c, int x, int y) {
  gTerrain[x][y] = c.terrain;
  gTerId[x][y] = c.terId;
  gRiver[x][y] = c.river;
  gRoad[x][y] = c.road;
  gPaved[x][y] = c.paved;
  gField[x][y] = c.field;
  gSmoke[x][y] = c.smoke;
  gBlock[x][y] = c.hex;
  gEdge[x][y] = c.edge;
}

}  // namespace

void ResetSelectionZone() {
  SelectionZoneRec& z = SelectionZone;
  z.anchorCol = z.anchorRow = -1;
  z.cornerCol = z.cornerRow = -1;
  ClearHexMarks();
  z.selecting = 0;
  z.complete = 0;
}

void SetSelectionAnchor() {
  SelectionZoneRec& z = SelectionZone;
  z.anchorCol = CursorHex.col;
  z.anchorRow = CursorHex.row;
  z.cornerCol = z.cornerRow = -1;
  ClearHexMarks();
  MarkHex(z.anchorCol, z.anchorRow);
  z.selecting = 1;
  z.complete = 0;
}

// Can be called again as the cursor moves: each call clears the old marks and rebuilds the
// rectangle. With the anchor at 8, 3 and the cursor at 5, 6 the loops cover columns 5..8 and rows
// 3..6, 16 hexes.
void MarkSelectionZone() {
  SelectionZoneRec& z = SelectionZone;
  // Dropped first, so that each early return below leaves no complete zone behind.
  z.complete = 0;
  if (!CornerSet(z.anchorCol, z.anchorRow) || !z.selecting) return;
  z.cornerCol = CursorHex.col;
  z.cornerRow = CursorHex.row;
  ClearHexMarks();
  MarkHex(z.anchorCol, z.anchorRow);
  MarkHex(z.cornerCol, z.cornerRow);
  if (z.anchorCol == z.cornerCol && z.anchorRow == z.cornerRow) return;
  const int x0 = std::min(z.anchorCol, z.cornerCol), x1 = std::max(z.anchorCol, z.cornerCol);
  const int y0 = std::min(z.anchorRow, z.cornerRow), y1 = std::max(z.anchorRow, z.cornerRow);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) MarkHex(x, y);
  z.selecting = 1;
  z.complete = 1;
}

// Moves the cursor because MarkSelectionZone takes its second corner from there. That function
// also requires selecting to be 1, which is not set here, so the editor must already be selecting.
void SelectWholeMap() {
  SelectionZone.anchorCol = 0;
  SelectionZone.anchorRow = 0;
  CursorHex.col = static_cast<int16_t>(ClampMapColumns(gMaxX) - 1);
  CursorHex.row = static_cast<int16_t>(ClampMapRows(gMaxY) - 1);
  MarkSelectionZone();
}

bool CopySelectionToBuffer(uint8_t cut) {
  if (!SelectionZone.complete) return false;
  // Reached only with a complete zone, so a refused copy keeps the block already in the buffer.
  ClearMapPasteBuffer();
  // The bounds below treat the anchor as top left and the corner as bottom right; unordered
  // corners could give an empty loop and a width below 1.
  OrderSelectionCorners();
  const SelectionZoneRec& z = SelectionZone;
  // Corners come from the cursor, which stays on the map; clipping keeps a
  // zone of a map that has since become smaller inside the buffer.
  const int x0 = std::max<int>(z.anchorCol, 0), y0 = std::max<int>(z.anchorRow, 0);
  const int x1 = std::min<int>(z.cornerCol, kMapColumns - 1), y1 = std::min<int>(z.cornerRow, kMapRows - 1);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      // The cell has to be taken before the cut levels the hex, or the buffer would hold the
      // cleared ground.
      CopyHexToCell(x, y, MapPasteCells[x - x0][y - y0]);
      if (cut) LevelHexGround(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
  }
  // A cut leaves nothing standing on the cleared hexes: the objects go in
  // one pass over the places, as ClearHexToGround would take them hex by hex.
  if (cut) RemoveRectDamage(x0, y0, x1, y1);
  // Both ends are included: columns 5..8 give a width of 4.
  MapPasteBuffer.width = static_cast<int16_t>(x1 - x0 + 1);
  MapPasteBuffer.height = static_cast<int16_t>(y1 - y0 + 1);
  MapPasteBuffer.filled = 1;
  BuildTerrainTransitions();
  ResetMapBorder();
  RelinkLineTiles();
  MapPasteBuffer.rowParity = (z.anchorRow & 1) ? 1 : 0;
  EditorNotice(MapPasteBuffer.rowParity ? "Y hex was ODD - can only paste to an ODD Y hex\n"
                                        : "Y hex was EVEN - can only paste to an EVEN Y hex\n",
               kParityNoticeMs);
  return true;
}

// The row is a copy, so the shift for parity does not reach the caller. A block copied from an odd
// row and aimed at row 10 lands with its top at row 11, and the object removal below uses the
// shifted row too.
void PasteBufferAtCursor(int16_t column, int16_t row) {
  if (!MapPasteBuffer.filled) return;
  if ((row & 1) != MapPasteBuffer.rowParity) {
    ++row;
    EditorNotice("Y hex was out of synch - Target Y incremented\n", kParityNoticeMs);
  }
  const int width = MapPasteBuffer.width, height = MapPasteBuffer.height;
  for (int bx = 0; bx < width && bx < kMapColumns; ++bx)
    for (int by = 0; by < height && by < kMapRows; ++by) {
      const int x = column + bx, y = row + by;
      if (x >= 0 && y >= 0 && x < ClampMapColumns(gMaxX) && y < ClampMapRows(gMaxY))
        CopyCellToHex(MapPasteCells[bx][by], x, y);
    }
  // Map objects are not part of the buffer: whatever stood on a target hex
  // goes, in one pass over the places for the whole block.
  if (width > 0 && height > 0) RemoveRectDamage(column, row, column + width - 1, row + height - 1);
  BuildTerrainTransitions();
  ResetMapBorder();
  RelinkLineTiles();
  RelinkRoads();
}

// Unfilled cells still hold usable ground, each with its own random variant, but filled at 0 is
// what makes a paste do nothing.
void ClearMapPasteBuffer() {
  for (int x = 0; x < kMapColumns; ++x)
    for (int y = 0; y < kMapRows; ++y) {
      PasteCellRec& c = MapPasteCells[x][y];
      c.terrain = RandomVariantTile(GroundCover);
      c.terId = GroundCover;
      c.river = c.road = c.paved = c.field = c.smoke = kNoTile;
      c.hex.height = c.hex.obstacleHeight = c.hex.density = 0;
      c.hex.smokeLevel = 0;
      c.hex.mark = 0;
      c.hex.flags = 0;
      c.hex.mapTextSlot = 0;
    }
  MapPasteBuffer.width = MapPasteBuffer.height = -1;
  MapPasteBuffer.rowParity = 0;
  MapPasteBuffer.filled = 0;
}
