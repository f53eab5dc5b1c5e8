/*
 * Converts between view cells, pane pixels and map hexes, and moves the view and the cursor over
 * the map. MapViewState holds the shared origin, size and zoom that the conversions read on each
 * call, so SetZoom keeps scale, step and size in agreement. A click goes from MapPointToHex to
 * CursorHex, and from there to PickedUnit by way of gLoc. Code that moves the origin runs
 * ClampView before drawing; Scroll leaves the drawing to its caller.
 */
#include "shell/map_view.h"

#include <cstring>

#include "movement/occupancy.h"
#include "platform/scaled_shapes.h"
#include "core/unit_classes.h"
#include "core/data_files.h"
#include "core/hex_geometry.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/sound.h"
#include "shell/input_state.h"
#include "shell/waits.h"
#include "core/hex_map.h"

int16_t& MinimapViewX = MinimapOrigin.col;
int16_t& MinimapViewY = MinimapOrigin.row;

const uint8_t ZoomGeometry[kZoomLevels][24] = {
    {11, 3, 11, 7, 11, 7, 6, 10, 5, 10, 0, 7, 0, 7, 0, 3, 0, 3, 5, 0, 6, 0, 11, 3},
    {23, 5, 23, 18, 23, 18, 12, 23, 11, 23, 0, 18, 0, 18, 0, 5, 0, 5, 11, 0, 12, 0, 23, 5},
    {35, 8, 35, 27, 35, 27, 18, 35, 17, 35, 0, 27, 0, 27, 0, 8, 0, 8, 17, 0, 18, 0, 35, 8},
    {47, 11, 47, 36, 47, 36, 24, 47, 23, 47, 0, 36, 0, 36, 0, 11, 0, 11, 23, 0, 24, 0, 47, 11},
    {52, 13, 52, 44, 52, 44, 26, 56, 26, 56, 0, 44, 0, 44, 0, 13, 0, 13, 26, 0, 26, 0, 52, 13},
    {78, 20, 78, 66, 78, 66, 39, 84, 39, 84, 0, 66, 0, 66, 0, 20, 0, 20, 39, 0, 39, 0, 78, 20},
};
// The zoom levels' terrain art is scaled by these same factors.
static_assert(kZoomLevels == kTileArtZoomLevels && kZoomFullSize == kTileArtFullSizeZoom);
const int32_t ZoomScaleTable[kZoomLevels] = {kTileArtScale[0], kTileArtScale[1], kTileArtScale[2],
                                             kTileArtScale[3], kTileArtScale[4], kTileArtScale[5]};
// Small hexes take bigger steps, so a scroll covers a comparable distance on the screen: 16
// columns of 11 pixels are 176 at level 0, 2 columns of 52 are 104 at level 4.
const int16_t ZoomScrollStepTable[kZoomLevels] = {16, 8, 4, 2, 2, 2};

namespace {

// The entries of the outline that double as the view's steps.
int ColumnStep() { return CurrentZoomGeometry()[0]; }
int RowStep() { return CurrentZoomGeometry()[3]; }
int OddRowShift() { return CurrentZoomGeometry()[6]; }

int16_t Clamp16(int v, int lo, int hi) { return static_cast<int16_t>(v < lo ? lo : (v > hi ? hi : v)); }

bool PointInPane(int pane, int x, int y) {
  const PaneSlotRec& p = PaneTable[pane];
  return x >= p.x0 && x < p.x1 && y >= p.y0 && y < p.y1;
}

// Keeps the hex within the inner margins of the view: a hex near the edge
// shifts the view two hexes; one outside centres the view on it.
void KeepInView(int c, int r, int lowMargin, int highMargin, int redrawSide, int centreSide) {
  MapViewStateRec& v = MapViewState;
  const bool inside = c >= v.originCol + lowMargin && c < v.originCol + v.width - highMargin &&
                      r >= v.originRow + lowMargin && r < v.originRow + v.height - highMargin;
  if (!inside) {
    CentreView(c, r, true, centreSide);
    return;
  }
  // With width 10, origin column 20 and no margins, hex 21 (a = 1) moves the origin to 18 and hex
  // 29 (a = 9) moves it to 22, before ClampView limits the result.
  const int a = c - v.originCol, b = r - v.originRow;
  if (a < 2) v.originCol = static_cast<int16_t>(v.originCol - 2);
  if (a > v.width - 2) v.originCol = static_cast<int16_t>(v.originCol + 2);
  if (b < 2) v.originRow = static_cast<int16_t>(v.originRow - 2);
  if (b > v.height - 2) v.originRow = static_cast<int16_t>(v.originRow + 2);
  ClampView();
  DrawMapView(true, redrawSide);
}

// Which picks a click allows: the left click honours ActiveSide and the
// shift key, the right click a given side (any unit for a negative side).
struct PickRule {
  bool left;
  int side;
};

bool UnitPickable(int u, const PickRule& rule) {
  const LocRec& place = gLoc[u];
  if (!gUnit[u].inPlay) return false;
  // With shift held no unit passes, here or in the fallback of ClickMapHex, so a click on a new
  // spot selects the hex and leaves PickedUnit at -1.
  if (rule.left) return (place.hidden == 0 || place.ownerSide == ActiveSide) && !ShiftModifierHeld();
  return rule.side < 0 || place.hidden == 0 || place.ownerSide == rule.side;
}

// The first unit on the hex whose share of the stack's height covers the per
// cent, or -1.
int16_t PickFromStack(int c, int r, int percent, const PickRule& rule) {
  for (int u = 0; u < gUnitRowCount && u < kUnitRows; ++u) {
    const LocRec& place = gLoc[u];
    if (place.column != c || place.row != r || !UnitPickable(u, rule)) continue;
    const int count = place.stackCount > 0 ? place.stackCount : 1;
    // In a stack of three, index 1 answers to 33..65. The percent can exceed 99, as 54 pixels down
    // a hex at level 4 give 103, and then no unit matches.
    const int low = place.stackIndex * 100 / count, high = (place.stackIndex + 1) * 100 / count;
    if (percent >= low && percent < high) return static_cast<int16_t>(u);
  }
  return -1;
}

// The click translation both buttons share; true when the click hit a hex.
bool ClickToHex(int x, int y, const PickRule& rule) {
  int16_t c, r, percent;
  if (!MapPointToHex(0, x, y, &c, &r, &percent)) return false;
  CursorHex.col = c;
  CursorHex.row = r;
  InterfaceClick();
  // A repeat of the same hex and percent leaves PickedUnit as it stands; the pick is worked out
  // afresh only when the spot differs from the last click.
  if (c != LastMapClick.col || r != LastMapClick.row || percent != LastMapClick.percent) {
    LastMapClick = {c, r, percent};
    PickedUnit = PickFromStack(c, r, percent, rule);
  }
  return true;
}

}  // namespace

const uint8_t* CurrentZoomGeometry() {
  const int level = MapViewState.zoomLevel;
  return ZoomGeometry[level >= 0 && level < kZoomLevels ? level : kZoomFullSize];
}

void ResetMapView() {
  MapViewState.originCol = MapViewState.originRow = 0;
  MapViewState.gridMode = 1;
  MapViewState.mapPane = kPaneMapView;
  // -1 falls to the full-size level. The pane's rectangle must be in PaneTable by now, since the
  // view size is taken from it.
  SetZoom(-1);
  ViewCellsFromPane(kPaneMapView);
  // Bytes of 255 make the 16-bit fields -1, so column reads as off the map and picture1 as none;
  // the byte fields, hidden among them, become 255.
  std::memset(gLoc, 255, sizeof gLoc);
  CursorHex.col = CursorHex.row = 1;
  CursorHex.hidden = 0;
  CursorHex.picture = static_cast<int16_t>(TerrainTypeTable[0][kTtTileSet] * kFramesPerTileSet + 1);
}

void SetZoom(int level) {
  if (level < 0 || level >= kZoomLevels) level = kZoomFullSize;
  MapViewState.zoomLevel = static_cast<int16_t>(level);
  MapViewState.zoomScale = ZoomScaleTable[level];
  MapViewState.scrollStep = ZoomScrollStepTable[level];
  // The cell size changed with the level, so the number of cells that fit is worked out again,
  // after zoomLevel is set.
  ViewCellsFromPane(kPaneMapView);
}

void ViewCells(int width, int height) {
  const uint8_t* e = CurrentZoomGeometry();
  // The sloped part of the hex and the shift of odd rows are taken off before dividing, so only
  // whole cells count: 800 by 600 at level 4 gives (600 - 13) / 44 = 13 rows and (800 - 26) / 52 =
  // 14 columns.
  MapViewState.height = static_cast<int16_t>((height - e[1]) / e[3]);
  MapViewState.width = static_cast<int16_t>((width - e[8]) / e[4]);
}

void ViewCellsFromPane(int pane) {
  if (pane < 0 || pane >= kPaneCount) return;
  const PaneSlotRec& p = PaneTable[pane];
  ViewCells(p.x1 - p.x0, p.y1 - p.y0);
}

bool CellToHex(int cellCol, int cellRow, int16_t* col, int16_t* row) {
  const int16_t c = static_cast<int16_t>(cellCol + MapViewState.originCol);
  const int16_t r = static_cast<int16_t>(cellRow + MapViewState.originRow);
  // Taken as unsigned, so a negative hex is off the map as well.
  if (static_cast<uint16_t>(c) >= gMaxX || static_cast<uint16_t>(r) >= gMaxY) {
    *col = *row = -1;
    return false;
  }
  *col = c;
  *row = r;
  return true;
}

// The map row, not the cell row, decides the shift, so the pattern holds when the origin moves by
// an odd number. At level 4 with origin row 3, cell (2, 0) lies in row 3 and gets x 130, cell (2,
// 1) in row 4 gets x 104.
void CellToPixel(int cellCol, int cellRow, int* x, int* y) {
  *y = cellRow * RowStep();
  // The remainder keeps the sign of the row, as the drawing has always had it.
  *x = cellCol * ColumnStep() + OddRowShift() * ((cellRow + MapViewState.originRow) % 2);
}

bool CellToHexAndPixel(int cellCol, int cellRow, int16_t* col, int16_t* row, int* x, int* y) {
  if (!CellToHex(cellCol, cellRow, col, row)) return false;
  CellToPixel(cellCol, cellRow, x, y);
  return true;
}

void CellCentrePixel(int cellCol, int cellRow, int* x, int* y) {
  const uint8_t* e = CurrentZoomGeometry();
  CellToPixel(cellCol, cellRow, x, y);
  *x += (e[0] + 1) / 2;
  *y += (e[2] + 1) / 2;
}

bool MapPointToHex(int pane, int x, int y, int16_t* col, int16_t* row, int16_t* percent) {
  if (pane < 0 || pane >= kPaneCount || !PointInPane(pane, x, y)) return false;
  const int dx = x - PaneTable[pane].x0, dy = y - PaneTable[pane].y0;
  const int e0 = ColumnStep(), half = e0 / 2;
  // The division ignores the row shift and the interlocking rows, so it is only a guess; the
  // nearest centre among the 5 by 5 cells around it decides. At level 4 with origin 0, 0, point
  // 30, 46 guesses row 1, but row 0's centre at 26, 26 is nearer than row 1's at 52, 70, so row 0
  // wins with percent 46 * 100 / 52 = 88.
  const int guessCol = dx / e0, guessRow = dy / RowStep();
  int best = 999, bestCol = -1, bestRow = -1, bestY = 0;
  for (int cc = guessCol - 2; cc <= guessCol + 2; ++cc) {
    for (int cr = guessRow - 2; cr <= guessRow + 2; ++cr) {
      int16_t c, r;
      int px, py;
      if (!CellToHexAndPixel(cc, cr, &c, &r, &px, &py)) continue;
      const int d = IntDistance(dx, dy, px + half, py + half);
      if (d < best) {
        best = d;
        bestCol = c;
        bestRow = r;
        bestY = py;
      }
    }
  }
  if (bestCol < 0) {
    *col = *row = -1;
    *percent = 0;
    return false;
  }
  *col = static_cast<int16_t>(bestCol);
  *row = static_cast<int16_t>(bestRow);
  *percent = static_cast<int16_t>((dy - bestY) * 100 / e0);
  return true;
}

void ClampView() {
  MapViewStateRec& v = MapViewState;
  if (v.originCol < 0) v.originCol = 0;
  // The upper limit is applied after the lower one and so wins on a small map. On a map 100
  // columns wide with a view of 14, origin 86 becomes 85.
  if (v.originCol + v.width >= gMaxX) v.originCol = static_cast<int16_t>(gMaxX - v.width - 1);
  if (v.originRow < 0) v.originRow = 0;
  if (v.originRow + v.height >= gMaxY) v.originRow = static_cast<int16_t>(gMaxY - v.height - 1);
}

void CentreView(int col, int row, bool update, int side) {
  MapViewStateRec& v = MapViewState;
  v.originCol = static_cast<int16_t>(col - v.width / 2);
  v.originRow = static_cast<int16_t>(row - v.height / 2);
  ClampView();
  DrawMapView(update, side);
  MinimapOrigin.col = v.originCol;
  MinimapOrigin.row = v.originRow;
  DrawMinimap(side, true);
}

bool Scroll(int dCol, int dRow) {
  MapViewStateRec& v = MapViewState;
  const int16_t oldCol = v.originCol, oldRow = v.originRow;
  v.originCol = static_cast<int16_t>(v.originCol + dCol);
  v.originRow = static_cast<int16_t>(v.originRow + dRow);
  ClampView();
  bool moved = false;
  // ClampView may have taken back some or all of the step. At the map's edge nothing changes, the
  // minimap stays and the result is false.
  if (v.originCol != oldCol || v.originRow != oldRow) {
    // The minimap window follows by the step asked for, within the map.
    if (dRow != 0 && gMaxY > kMinimapHeight)
      MinimapOrigin.row = Clamp16(MinimapOrigin.row + dRow, 0, gMaxY - kMinimapHeight);
    if (dCol != 0 && gMaxX > kMinimapWidth)
      MinimapOrigin.col = Clamp16(MinimapOrigin.col + dCol, 0, gMaxX - kMinimapWidth);
    moved = true;
  }
  // The pause paces held keys and a resting mouse, whether or not it moved.
  MapViewWait(static_cast<uint32_t>(gSettings.ScrollSpeed > 0 ? gSettings.ScrollSpeed : 0));
  return moved;
}

bool ScrollView() {
  InputStateRec& in = InputState;
  if (in.upArrows > 0 || in.downArrows > 0 || in.leftArrows > 0 || in.rightArrows > 0) {
    // The zoom may have changed the step since the last scroll.
    SetZoom(MapViewState.zoomLevel);
    const int s = MapViewState.scrollStep;
    bool moved;
    if (in.upArrows > 0)
      moved = Scroll(0, -s);
    else if (in.downArrows > 0)
      moved = Scroll(0, s);
    else if (in.leftArrows > 0)
      moved = Scroll(-s, 0);
    else
      moved = Scroll(s, 0);
    // The four counts are dropped after one step, so presses do not pile up; with several down, up
    // wins over down, left and right.
    in.upArrows = in.downArrows = in.leftArrows = in.rightArrows = 0;
    return moved;
  }
  if (PointInPane(kPaneMinimap, in.mouseX, in.mouseY)) return false;
  SetZoom(MapViewState.zoomLevel);
  const int s = MapViewState.scrollStep;
  const int zone = gSettings.ScrollSensitivity;
  const int x = in.mouseX, y = in.mouseY;
  // any holds back the vertical tests once a sideways scroll has moved the view. With the mouse in
  // the top left corner and the map already at its left end, the first Scroll returns false and
  // the view goes up instead.
  bool last = false, any = false;
  if (x <= zone) any |= last = Scroll(-s, 0);
  if (x >= gScreen.width - zone) any |= last = Scroll(s, 0);
  if (!any && y <= zone) any |= last = Scroll(0, -s);
  if (!any && y >= gScreen.height - zone) last = Scroll(0, s);
  return last;
}

bool ClampHexToMap(int16_t* col, int16_t* row) {
  const int16_t c = Clamp16(*col, 0, gMaxX - 1), r = Clamp16(*row, 0, gMaxY - 1);
  const bool clamped = c != *col || r != *row;
  *col = c;
  *row = r;
  return clamped;
}

void StepCursor(int direction, bool redraw, bool centre, int count) {
  int16_t c, r;
  HexStep(direction, count, CursorHex.col, CursorHex.row, &c, &r);
  ClampHexToMap(&c, &r);
  CursorHex.col = c;
  CursorHex.row = r;
  if (redraw)
    DrawMapView(true, ActiveSide);
  else if (centre)
    CentreView(CursorHex.col, CursorHex.row, true, ViewSide);
}

void KeepCursorInView() { KeepInView(CursorHex.col, CursorHex.row, 0, 0, ViewSide, ViewSide); }

// The margins make outer cells count as outside: in a view 14 wide, cells 1 to 11 are inside,
// while 0, 12 and 13 centre the view.
void KeepCursorWellInView() { KeepInView(CursorHex.col, CursorHex.row, 1, 2, ViewSide, ViewSide); }

void KeepHexInView(int col, int row) { KeepInView(col, row, 1, 2, ViewSide, ActiveSide); }

bool ClickMapHex() {
  if (!InputState.leftClick) return false;
  const PickRule rule{true, ActiveSide};
  const bool hit = ClickToHex(InputState.mouseX, InputState.mouseY, rule);
  ResetInput();
  if (!hit) return false;
  // A click that found no unit by its height in the stack still takes the
  // first unit of an occupied hex.
  if (PickedUnit < 0) {
    const int c = CursorHex.col, r = CursorHex.row;
    // The grid is laid out column by column. A zero entry spares the search through the units.
    if (OccupancyGrid[c * kMapRows + r] != 0 && !HexOffMap(c, r)) {
      for (int u = 0; u < gUnitRowCount && u < kUnitRows; ++u) {
        if (gLoc[u].column == c && gLoc[u].row == r && UnitPickable(u, rule)) {
          PickedUnit = static_cast<int16_t>(u);
          break;
        }
      }
    }
  }
  return true;
}

bool RightClickMapHex(int side) {
  if (!InputState.rightClick) return false;
  const bool hit = ClickToHex(InputState.mouseX, InputState.mouseY, PickRule{false, side});
  ResetInput();
  return hit;
}
