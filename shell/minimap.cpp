#include "shell/minimap.h"

#include "flow/tables.h"
#include "flow/scenario.h"
#include "forces/unit_tables.h"
#include "movement/tables.h"
#include "platform/gfx.h"
#include "saves/game_tables.h"
#include "shell/map_drawing.h"
#include "shell/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "terrain/hex_map.h"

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
// relative to MinimapOrigin. Anything outside the 100 by 80 window (an unused
// victory hex at column 222, a unit right of or below the window) is left
// out: written anyway it would land on the panes beside pane 7, or past the
// end of the buffer from the screen's bottom-right corner.
void WindowPixel(int hexCol, int hexRow, int colour) {
  const int x = hexCol - MinimapOrigin.col, y = hexRow - MinimapOrigin.row;
  if (x < 0 || y < 0 || x >= kMinimapWidth || y >= kMinimapHeight) return;
  const PaneRec* pane = DrawableWindow();
  if (!pane) return;
  Surface& s = *pane->surface;
  const int sx = pane->x0 + x, sy = pane->y0 + y;
  if (sx < 0 || sy < 0 || sx >= s.width || sy >= s.height) return;
  s.pixels[sy * s.width + sx] = static_cast<uint8_t>(colour);
}

void WindowBlock(int hexCol, int hexRow, int colour) {
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) WindowPixel(hexCol + dx, hexRow + dy, colour);
}

void ClampOrigin() {
  // Upper bound first, so a map narrower than the window starts at 0.
  if (MinimapOrigin.col > gMaxX - kMinimapWidth) MinimapOrigin.col = static_cast<int16_t>(gMaxX - kMinimapWidth);
  if (MinimapOrigin.col < 0) MinimapOrigin.col = 0;
  if (MinimapOrigin.row > gMaxY - kMinimapHeight) MinimapOrigin.row = static_cast<int16_t>(gMaxY - kMinimapHeight);
  if (MinimapOrigin.row < 0) MinimapOrigin.row = 0;
}

void DrawTerrain() {
  if (!MinimapPane) return;
  FillPane(MinimapPane, 0);
  for (int x = 0; x < gMaxX && x < kMapColumns; ++x)
    for (int y = 0; y < gMaxY && y < kMapRows; ++y) WritePixel(MinimapPane, x, y, MinimapHexColour(x, y));
  if (const PaneRec* pane = WindowPane()) CopyPane(MinimapPane, MinimapOrigin.col, MinimapOrigin.row, pane, 0, 0, -1);
}

void DrawVictoryHexes() {
  if (gPref[kPrefObjectiveFlags] != 1) return;
  for (int k = 0; k < kVictoryHexes; ++k)
    WindowBlock(gScenario.VictoryHexColumn[k], gScenario.VictoryHexRow[k], kColourVictory);
}

void DrawViewOutline() {
  const PaneRec* pane = WindowPane();
  if (!pane) return;
  const MapViewStateRec& v = MapViewState;
  const int x0 = v.originCol - MinimapOrigin.col, y0 = v.originRow - MinimapOrigin.row;
  const int x1 = x0 + v.width, y1 = y0 + v.height;
  DrawLine(pane, x0, y0, x1, y0, 0, kColourOutline);
  DrawLine(pane, x1, y0, x1, y1, 0, kColourOutline);
  DrawLine(pane, x1, y1, x0, y1, 0, kColourOutline);
  DrawLine(pane, x0, y1, x0, y0, 0, kColourOutline);
}

void DrawUnitMarks(int side) {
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
    if (!own) {
      WindowPixel(place.column, place.row, kColourEnemy);
      WindowPixel(place.column + 1, place.row, kColourEnemy);
    } else if (SelectedFormation >= 0 && unit.formation == static_cast<uint16_t>(SelectedFormation)) {
      WindowBlock(place.column, place.row, kColourOwnSelected);
    } else {
      WindowPixel(place.column, place.row, kColourOwn);
    }
  }
}

// The minimap asked for while screen updates were off.
void DrawOwedMinimap(int side) { DrawMinimap(side, false); }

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
  ClampOrigin();
  // Repainting the whole map for nobody to see is the minimap's whole cost:
  // it is painted once when the screen updates come back. The update still
  // services the window's messages, as it always did.
  if (!ScreenUpdatesOn) {
    DrawWhenShown(DrawOwedMinimap, side);
    if (update) UpdatePane(kPaneMinimap);
    return;
  }
  DrawTerrain();
  DrawVictoryHexes();
  DrawViewOutline();
  DrawUnitMarks(side);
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
