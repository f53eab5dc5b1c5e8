/*
 * Draws formation routes on the map and runs the menu that edits one of them. WayPointsMenu holds
 * its state in a WayMenuState and, on each pass, handles one of a menu command, a key or map
 * input. Way-points are written directly into gWay, and DrawWayPoints then rescans the route to
 * find the index the next click will fill. CursorHex is shared with the rest of the map code, and
 * Draw centres the view on it, so the cursor must be set before Draw is called.
 */
#include "screens/way_points.h"

#include "flow/tables.h"
#include "movement/passengers.h"
#include "forces/tables.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/orders_map.h"
#include "screens/panel_buttons.h"
#include "screens/tables.h"
#include "screens/unit_helpers.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"

namespace {

enum WayPointId : int16_t { kWayZoomIn = 2, kWayZoomOut = 3, kWayFindHq = 7, kWayClearAll = 9, kWayReturn = 10 };

constexpr PanelButton kWayPointButtons[] = {
    {kWayZoomIn, 4, 20, 300, '+', "Zoom the Map\n"},
    {kWayZoomOut, 36, 20, 305, '-', "Unzoom the Map\n"},
    {kWayFindHq, 4, 50, 455, 'f', "Go to the Formation HQ Unit\n"},
    {kWayReturn, 36, 50, 440, 'q', "Return to the HQ Menu\n"},
};
// "Clear All Way-Points" takes its picture from the standard buttons.
constexpr PanelButton kClearAllButton = {kWayClearAll, 68, 20, 40, 'c', "Clear All Way-Points\n"};

constexpr int kLastWayPoint = kWayPointsPerFormation - 1;
constexpr int kOwnRouteColour = 14;

bool IsFormationRow(int f) { return f >= 0 && f < kFormationRows; }

// The hex a route starts from: its commanding unit's, or the carrier's.
bool RouteStart(int formation, int16_t* column, int16_t* row) {
  int head = gForm[formation].head;
  // On failure the outputs are left untouched, so the caller must check the result before using
  // them.
  if (head < 0 || head >= kUnitRows || !gUnit[head].inPlay) return false;
  if (gUnit[head].carrier >= 0) head = TopCarrier(head);
  if (head < 0) return false;
  *column = gLoc[head].column;
  *row = gLoc[head].row;
  return true;
}

// Draws one route; gives 1 + the index of its last valid way-point.
int DrawRoute(int formation, int colour) {
  int16_t column = 0, row = 0;
  const bool start = RouteStart(formation, &column, &row);
  int next = 0;
  for (int j = 0; j < kWayPointsPerFormation; ++j) {
    const WayPointRec& w = gWay[formation][j];
    // Unset entries are skipped and the line joins the valid points on either side. Points at
    // indexes 0, 1 and 4 give a result of 5, not 3. Without a start hex no lines are drawn, but
    // the result is still worked out.
    if (!ValidWayPoint(w.column, w.row)) continue;
    if (start) DrawHexLineColour(column, row, w.column, w.row, colour);
    column = w.column;
    row = w.row;
    next = j + 1;
  }
  return next;
}

struct WayMenuState {
  int16_t formation;
  int16_t head = -1;  // the commanding unit, its carrier when carried
  int16_t next = 0;   // the index the next click stores
  int16_t lastColumn = 0, lastRow = 0;
  bool redraw = true;
  bool done = false;
};

void Draw(WayMenuState& s) { s.next = DrawWayPoints(CursorHex.col, CursorHex.row, s.formation); }

// Sets the hex from which the guide line to the cursor is drawn: the way-point before the next
// index, or else the commanding unit's hex. With neither, the previous values stay, which is why
// WayPointsMenu fills them in first.
void LastPointOrHead(WayMenuState& s) {
  if (s.next > 0 && ValidWayPoint(gWay[s.formation][s.next - 1].column, gWay[s.formation][s.next - 1].row)) {
    s.lastColumn = gWay[s.formation][s.next - 1].column;
    s.lastRow = gWay[s.formation][s.next - 1].row;
  } else if (s.head >= 0) {
    s.lastColumn = gLoc[s.head].column;
    s.lastRow = gLoc[s.head].row;
  }
}

// Rewrites entry 9 of text table 0, which stays in force for later text until the next call.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

void Redraw(WayMenuState& s) {
  LayoutScreen();
  UseShapeFile("newbut.shp");
  SetInfoLinePane(1, 2, gScreen.offsetX + 534, 16);
  SetCurrentPane(kPaneRightPanel);
  BeginMenu(&OrdersMenu);
  OpenMenu(&OrdersMenu, 4, 1, -1, "   WAY-POINTS");
  AddPanelButtons(&OrdersMenu, kWayPointButtons, 2);
  // Frame 40 of the menu's own picture-item set: the icon fits the panel's
  // third column at 68, where the list button of menubut1.shp would not.
  AddPictureItem(&OrdersMenu, kClearAllButton.id, kClearAllButton.x, kClearAllButton.y, CurrentShapeSet(),
                 kClearAllButton.frame, kClearAllButton.key);
  AddHelpText(kClearAllButton.id, "%s", kClearAllButton.help);
  AddPanelButtons(&OrdersMenu, kWayPointButtons + 2, 2);
  DrawMinimap(ActiveSide, true);
  UpdateScreen();
  ClearMessagePane();
  DrawBattleHeader();
  Ink(13);
  // The index counts from 0 but the player's numbering from 1, so index 0 shows as way-point 1.
  PrintAt(14, 14, "MOVE CURSOR TO WAY-POINT %d", s.next + 1);
  Ink(10);
  UpdateScreen();
  s.redraw = false;
}

void Zoom(WayMenuState& s, int step) {
  const int level = MapViewState.zoomLevel + step;
  // A step beyond levels 0 to 5 leaves the zoom alone, yet the view is still redrawn.
  if (level >= 0 && level <= 5) SetZoom(level);
  Draw(s);
  CentreView(CursorHex.col, CursorHex.row, true, ActiveSide);
}

void Command(WayMenuState& s, int id) {
  switch (id) {
    case kWayZoomIn: Zoom(s, 1); break;
    case kWayZoomOut: Zoom(s, -1); break;
    case kWayClearAll:
      // A column and row of -1 fail ValidWayPoint, which is what marks an entry as unset.
      for (WayPointRec& w : gWay[s.formation]) w = {-1, -1};
      CentreOnUnit(s.head);
      s.next = 0;
      // CentreOnUnit has just moved the cursor to the commanding unit, so the guide line starts
      // there again. Without such a unit it starts from the current cursor hex.
      s.lastColumn = CursorHex.col;
      s.lastRow = CursorHex.row;
      break;
    case kWayFindHq:
      CentreOnUnit(s.head);
      Draw(s);
      if (s.next > 0) {
        s.lastColumn = gWay[s.formation][s.next - 1].column;
        s.lastRow = gWay[s.formation][s.next - 1].row;
      }
      break;
    case kWayReturn:
    // Returns at once, so the panel is not redrawn on the way out.
    case kEscapeId: s.done = true; return;
    default: return;
  }
  s.redraw = true;
}

// The digit keys step the cursor one hex (6 east, then clockwise: 3, 1, 4,
// 7, 9); the letters move it ten rows or columns.
bool CursorKey(WayMenuState& s, int key) {
  static constexpr char kSteps[] = {'6', '3', '1', '4', '7', '9'};
  for (int d = 0; d < 6; ++d)
    if (key == kSteps[d]) {
      StepCursor(d, false, true, 1);
      // Draw repaints the view, so the guide line has to be drawn after it or it would be lost.
      Draw(s);
      DrawHexLine(s.lastColumn, s.lastRow, CursorHex.col, CursorHex.row);
      UpdateScreen();
      return true;
    }
  int16_t& col = CursorHex.col;
  int16_t& row = CursorHex.row;
  switch (key) {
    case '8': if (row > 0) --row; break;
    case '2': if (row < gMaxY - 1) ++row; break;
    // The ten-hex jumps stop at the map's edge: row 12 goes to 2 and row 7 to 0. Downwards, with
    // gMaxY at 100, row 95 goes to 99.
    case 'i': row = static_cast<int16_t>(row <= 9 ? 0 : row - 10); break;
    case 'm': row = static_cast<int16_t>(row + 10 > gMaxY - 1 ? gMaxY - 1 : row + 10); break;
    case 'j': col = static_cast<int16_t>(col <= 9 ? 0 : col - 10); break;
    case 'k': col = static_cast<int16_t>(col + 10 > gMaxX - 1 ? gMaxX - 1 : col + 10); break;
    default: return false;
  }
  Draw(s);
  return true;
}

void StoreClick(WayMenuState& s) {
  if (!ValidWayPoint(CursorHex.col, CursorHex.row)) return;
  // Draw recomputes the next index after the store, so filling index 3 normally moves it to 4. On
  // a full route the index stays at the last entry, and further clicks replace that one.
  gWay[s.formation][s.next] = {CursorHex.col, CursorHex.row};
  Draw(s);
  s.lastColumn = CursorHex.col;
  s.lastRow = CursorHex.row;
  s.redraw = true;
}

void MapInput(WayMenuState& s) {
  if (ScrollView()) {
    const auto& v = MapViewState;
    // Draw centres on the cursor, so the cursor is moved to the middle of the scrolled view first;
    // otherwise the view would jump back. An origin column of 10 and a width of 20 give column 20.
    CursorHex.col = static_cast<int16_t>(v.originCol + v.width / 2);
    CursorHex.row = static_cast<int16_t>(v.originRow + v.height / 2);
    ClampView();
    Draw(s);
    return;
  }
  if (MinimapClick(ActiveSide, false)) {
    DrawMinimap(ActiveSide, true);
    Draw(s);
    return;
  }
  if (ClickMapHex()) StoreClick(s);
}

}  // namespace

// The outermost ring of hexes is excluded: with gMaxX at 100, columns 1 to 98 are valid.
bool ValidWayPoint(int column, int row) { return column >= 1 && column <= gMaxX - 2 && row >= 1 && row <= gMaxY - 2; }

int16_t DrawWayPoints(int16_t column, int16_t row, int16_t formation) {
  CentreView(column, row, true, ViewSide);
  if (!IsFormationRow(formation)) return 0;
  const int side = gForm[formation].side;
  const int seasonColour = gScenario.Season == 1 ? 9 : 1;
  for (int f = 0; f < kFormationRows; ++f)
    if (gForm[f].inUse && gForm[f].side == side) DrawRoute(f, seasonColour);
  // The loop above may already have drawn this route in the season's colour; drawing it last puts
  // its own colour on top.
  int next = DrawRoute(formation, kOwnRouteColour);
  // The result is used as an index into gWay, so a full route must not give one past the end.
  if (next > kLastWayPoint) next = kLastWayPoint;
  UpdateScreen();
  return static_cast<int16_t>(next);
}

void WayPointsMenu(int16_t formation) {
  if (!IsFormationRow(formation)) return;
  WayMenuState s{formation};
  LayoutScreen();
  ClearScreen(0);
  ClearHexMarks();
  if (IsMenuActive(&OrdersMenu)) CloseMenu(&OrdersMenu);
  BeginMenu(&OrdersMenu);
  if (gScreen.offsetX == 0) DrawButtonFrame(kPaneWholeScreen, 5, false);
  int16_t head = gForm[formation].head;
  if (head >= 0 && head < kUnitRows && gUnit[head].inPlay) s.head = static_cast<int16_t>(TopCarrier(head));
  int16_t column = CursorHex.col, row = CursorHex.row;
  if (s.head >= 0) {
    column = gLoc[s.head].column;
    row = gLoc[s.head].row;
  }
  // This first call is needed for the next index, which LastPointOrHead reads. The second call
  // below then centres the view on the hex it found.
  s.next = DrawWayPoints(column, row, formation);
  s.lastColumn = column;
  s.lastRow = row;
  LastPointOrHead(s);
  if (ValidWayPoint(s.lastColumn, s.lastRow)) s.next = DrawWayPoints(s.lastColumn, s.lastRow, formation);
  CursorHex.col = s.lastColumn;
  CursorHex.row = s.lastRow;
  ClearHelpTexts();
  while (!s.done) {
    ServiceMessages();
    SleepMs(5);
    if (s.redraw) Redraw(s);
    BeginMenu(&OrdersMenu);
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    if (id >= 0) {
      Command(s, id);
    } else if (InputState.lastKey != 0 && !KeyLeftForMenus()) {
      int key = InputState.lastKey;
      // The key is cleared before it is handled, so one press is not acted on again in the next
      // pass.
      InputState.lastKey = 0;
      if (key >= 'A' && key <= 'Z') key = key - 'A' + 'a';
      if (key == '\r') {
        // Enter is turned into a left click, so it takes the same path as the mouse and stores a
        // way-point only if ClickMapHex accepts it.
        InputState.leftClick = 1;
        if (ClickMapHex()) StoreClick(s);
      } else {
        CursorKey(s, key);
      }
    } else {
      MapInput(s);
    }
    FlipScreen();
  }
  CloseMenu(&OrdersMenu);
  ResetInput();
  ClearHexMarks();
}
