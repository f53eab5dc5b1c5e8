#include "shell/minimap.h"

#include <vector>

#include "flow/tables.h"
#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "movement/tables.h"
#include "platform/gfx.h"
#include "core/game_records.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/screen_trace.h"
#include "shell/sound.h"
#include "shell/tables.h"
#include "shell/input_state.h"
#include "core/hex_map.h"

namespace {

constexpr int kVictoryHexes = 21;
constexpr int kWinter = 2;

constexpr int kColourVictory = 13;
constexpr int kColourOutline = 15;
constexpr int kColourEnemy = 15;
constexpr int kColourOwnSelected = 10;
constexpr int kColourOwn = 14;

const PaneRec* WindowPane() { return PaneTable[kPaneMinimap].pane; }

// The window pane when it has pixels to draw in, else nullptr.
const PaneRec* DrawableWindow() {
  const PaneRec* pane = WindowPane();
  return pane && pane->surface && pane->surface->pixels ? pane : nullptr;
}

// Marks go straight into the back buffer's pixels at their hex's place
// relative to the window's origin. Anything outside the 100 by 80 window (an
// unused victory hex at column 222, a unit right of or below the window) is
// left out: written anyway it would land on the panes beside pane 7, or past
// the end of the buffer from the screen's bottom-right corner.
void WindowPixel(const MinimapOriginRec& origin, int hexCol, int hexRow, int colour) {
  const int x = hexCol - origin.col, y = hexRow - origin.row;
  if (x < 0 || y < 0 || x >= kMinimapWidth || y >= kMinimapHeight) return;
  const PaneRec* pane = DrawableWindow();
  if (!pane) return;
  Surface& s = *pane->surface;
  const int sx = pane->x0 + x, sy = pane->y0 + y;
  if (sx < 0 || sy < 0 || sx >= s.width || sy >= s.height) return;
  s.pixels[sy * s.width + sx] = static_cast<uint8_t>(colour);
}

void ClampOrigin() {
  // Upper bound first, so a map narrower than the window starts at 0.
  if (MinimapOrigin.col > gMaxX - kMinimapWidth) MinimapOrigin.col = static_cast<int16_t>(gMaxX - kMinimapWidth);
  if (MinimapOrigin.col < 0) MinimapOrigin.col = 0;
  if (MinimapOrigin.row > gMaxY - kMinimapHeight) MinimapOrigin.row = static_cast<int16_t>(gMaxY - kMinimapHeight);
  if (MinimapOrigin.row < 0) MinimapOrigin.row = 0;
}

void PaintTerrain(const MinimapOriginRec& origin) {
  if (!MinimapPane) return;
  FillPane(MinimapPane, 0);
  for (int x = 0; x < gMaxX && x < kMapColumns; ++x)
    for (int y = 0; y < gMaxY && y < kMapRows; ++y) WritePixel(MinimapPane, x, y, MinimapHexColour(x, y));
  if (const PaneRec* pane = WindowPane()) CopyPane(MinimapPane, origin.col, origin.row, pane, 0, 0, -1);
}

// What the minimap shows over the terrain, as it stands when the minimap is
// asked for: the window's origin, the victory marks, the map view's outline
// and the unit marks, painted in that order.
struct OverlayRec {
  enum Shape : uint8_t { kPixel, kPair, kBlock };  // one pixel, two across, 2 by 2
  struct Mark {
    int16_t col, row;
    uint8_t colour;
    Shape shape;
  };
  MinimapOriginRec origin;
  int outline[4] = {};  // x0, y0, x1, y1 in the window
  std::vector<Mark> marks;
  size_t victoryMarks = 0;  // the first ones, under the outline
};

void CollectOverlay(int side, OverlayRec* o) {
  o->origin = MinimapOrigin;
  o->marks.clear();
  if (gPref[kPrefObjectiveFlags] == 1)
    for (int k = 0; k < kVictoryHexes; ++k)
      o->marks.push_back({gScenario.VictoryHexColumn[k], gScenario.VictoryHexRow[k], kColourVictory, OverlayRec::kBlock});
  o->victoryMarks = o->marks.size();
  const MapViewStateRec& v = MapViewState;
  o->outline[0] = v.originCol - MinimapOrigin.col;
  o->outline[1] = v.originRow - MinimapOrigin.row;
  o->outline[2] = o->outline[0] + v.width;
  o->outline[3] = o->outline[1] + v.height;
  // With no window to draw in (a headless turn end) the marks would all be
  // left out: the walk over every unit row is skipped, as it is asked for
  // every hit and every step of a flight.
  if (!DrawableWindow()) return;
  if (side != 0 && side != 1) return;
  // While the air operations run the computer's side is never the one shown.
  if (AirOperationsActive && (PlayerControl == 0 || PlayerControl == 1) && side == PlayerControl) side = 1 - side;
  for (int u = 0; u < gUnitRowCount && u < kUnitRows; ++u) {
    const UnitRec& unit = gUnit[u];
    const LocRec& place = gLoc[u];
    if (!unit.inPlay || place.column < 0 || place.row < 0 || unit.status > 3) continue;
    const bool own = place.ownerSide == side;
    if (!own && place.hidden) continue;
    if (place.column < MinimapOrigin.col || place.row < MinimapOrigin.row) continue;
    if (!own)
      o->marks.push_back({place.column, place.row, kColourEnemy, OverlayRec::kPair});
    else if (SelectedFormation >= 0 && unit.formation == static_cast<uint16_t>(SelectedFormation))
      o->marks.push_back({place.column, place.row, kColourOwnSelected, OverlayRec::kBlock});
    else
      o->marks.push_back({place.column, place.row, kColourOwn, OverlayRec::kPixel});
  }
}

void PaintMark(const MinimapOriginRec& origin, const OverlayRec::Mark& m) {
  WindowPixel(origin, m.col, m.row, m.colour);
  if (m.shape == OverlayRec::kPixel) return;
  WindowPixel(origin, m.col + 1, m.row, m.colour);
  if (m.shape == OverlayRec::kPair) return;
  WindowPixel(origin, m.col, m.row + 1, m.colour);
  WindowPixel(origin, m.col + 1, m.row + 1, m.colour);
}

void PaintOverlay(const OverlayRec& o) {
  for (size_t i = 0; i < o.victoryMarks; ++i) PaintMark(o.origin, o.marks[i]);
  if (const PaneRec* pane = WindowPane()) {
    const int x0 = o.outline[0], y0 = o.outline[1], x1 = o.outline[2], y1 = o.outline[3];
    DrawLine(pane, x0, y0, x1, y0, 0, kColourOutline);
    DrawLine(pane, x1, y0, x1, y1, 0, kColourOutline);
    DrawLine(pane, x1, y1, x0, y1, 0, kColourOutline);
    DrawLine(pane, x0, y1, x0, y0, 0, kColourOutline);
  }
  for (size_t i = o.victoryMarks; i < o.marks.size(); ++i) PaintMark(o.origin, o.marks[i]);
}

// The minimap asked for while screen updates were off: the marks as they
// stood then, over the terrain painted now (painting it is the whole cost,
// and the terrain seldom changes in between).
OverlayRec gOwedOverlay;
// The last painting's marks, their room kept from one painting to the next.
OverlayRec gOverlay;

void DrawOwedMinimap(int) {
  PaintTerrain(gOwedOverlay.origin);
  PaintOverlay(gOwedOverlay);
}

}  // namespace

int MinimapHexColour(int x, int y) {
  if (!InMapArray(x, y)) return 0;
  const HexRec& hex = gBlock[x][y];
  const uint32_t f = hex.flags;
  const int h = hex.height, t = gTerId[x][y];
  const bool even = x % 2 == 0 && y % 2 == 0;
  // Each rule that applies overrides the ones before it.
  int c = 24;
  if (f & kHexSwamp) c = 212;
  if (f & kHexHedgerow) c = 59;
  if (f & kHexSlope) c = 34;
  if (f & kHexField) c = t >= 230 && t <= 245 ? 100 : 96;
  if (f & kHexMud) c = 140;
  if (f & kHexRough) c = 30;
  if (h >= 10) c = 25;
  if (f & kHexTallGrass) c = 178;
  static constexpr int kHeightColours[][2] = {{20, 32}, {30, 33}, {40, 35}, {50, 36},
                                              {60, 37}, {70, 38}, {80, 39}, {90, 43}};
  for (const auto& band : kHeightColours)
    if (h >= band[0]) c = band[1];
  if (f & (kHexStream | kHexWater)) c = 127;
  if ((f & kHexStream) && h == -1) c = 240;
  if ((f & kHexWater) && h == -1) c = 230;
  if (gScenario.Season == kWinter && gScenario.Month < 3 && t == 431) c = 9;
  if (f & kHexVolcanicSand) c = 191;
  if (f & kHexPavedClear) c = 6;
  if (t == 483) c = 5;
  if (t == 482) c = 35;
  if (t == 450) c = 31;
  if (t == 466) c = 19;
  if (f & (kHexStoneBuilding | kHexWoodenBuilding)) c = 4;
  if ((f & kHexWinterClear) && even) c = 78;
  if (f & kHexGrass) c = 31;
  if ((f & kHexReserved) && even) c = 8;
  if ((f & kHexSnowdrifts) && even) c = 10;
  if ((f & kHexSoftSand) && even) c = 20;
  if (f & kHexImpassable) c = 89;
  if ((f & kHexTrees) && even) c = 210;
  if (f & (kHexStoneBridge | kHexPavedRoad)) c = 3;
  if (f & (kHexWoodenBridge | kHexSecondaryRoad)) c = 146;
  if (f & kHexTrench) c = 148;
  if (f & (kHexRailway | kHexTramline)) c = 1;
  return c;
}

void DrawMinimap(int side, bool update) {
  TraceScreen("minimap %d,%d update %d side %d", MinimapOrigin.col, MinimapOrigin.row, update ? 1 : 0, side);
  ClampOrigin();
  // Nobody sees a minimap painted while screen updates are off: its marks are
  // noted and it is painted the moment they come back. The update still
  // services the window's messages, as it always did.
  if (!ScreenUpdatesOn) {
    CollectOverlay(side, &gOwedOverlay);
    DrawWhenShown(DrawOwedMinimap, side);
    if (update) UpdatePane(kPaneMinimap);
    return;
  }
  OverlayRec& overlay = gOverlay;
  CollectOverlay(side, &overlay);
  PaintTerrain(overlay.origin);
  PaintOverlay(overlay);
  if (update) UpdatePane(kPaneMinimap);
}

bool MinimapClick(int side, bool setCursor) {
  if (!InputState.leftClick) return false;
  const PaneSlotRec& p = PaneTable[kPaneMinimap];
  const int x = InputState.mouseX, y = InputState.mouseY;
  if (x < p.x0 || x >= p.x1 || y < p.y0 || y >= p.y1) return false;
  InterfaceClick();
  const int col = MinimapOrigin.col + (x - p.x0), row = MinimapOrigin.row + (y - p.y0);
  if (setCursor) {
    CursorHex.col = static_cast<int16_t>(col);
    CursorHex.row = static_cast<int16_t>(row);
    LastMapClick = {CursorHex.col, CursorHex.row, -1};
    PickedUnit = -1;
  }
  CentreView(col, row, false, side);
  return true;
}

void EraseRect(int pane, int x0, int y0, int x1, int y1) {
  if (pane < 0 || pane >= kPaneCount || !PaneTable[pane].pane) return;
  const PaneRec* p = PaneTable[pane].pane;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (ReadPixel(p, x, y) > 0) WritePixel(p, x, y, 0);
}

void DimRect(int pane, int x0, int y0, int x1, int y1) {
  if (pane < 0 || pane >= kPaneCount || !PaneTable[pane].pane) return;
  const PaneRec* p = PaneTable[pane].pane;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int c = ReadPixel(p, x, y);
      if (c < 0) continue;  // outside the pane
      if (c <= 15)
        WritePixel(p, x, y, c + 128);
      else if (c <= 127)
        WritePixel(p, x, y, c + 112);
      else if (c >= 240)
        WritePixel(p, x, y, c - 64);
    }
  }
}

void ResetMinimapCache() {
  gOwedOverlay = OverlayRec{};
  gOverlay = OverlayRec{};
}
