/*
 * Lets the player set the hex that each formation of one side rallies to. RallyPointScreen fills a
 * RallyState from the unit passed in and then loops: a menu id goes to RunRallyCommand, and a pass
 * without one goes to RallyMapInput, where a map click sets the hex. Rally hexes are written
 * straight into gForm, so Esc has nothing left to store. Both paths ask for a redraw through a
 * flag, and DrawRallyScreen answers it at the top of the next pass.
 */
#include "screens/rally_point_screen.h"

#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "movement/passengers.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/retreat_and_rally.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "screens/opfire.h"
#include "screens/orders_map.h"
#include "screens/panel_buttons.h"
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
#include "shell/waits.h"

namespace {

enum RallyScreenId {
  kRallyZoomIn = 2,
  kRallyZoomOut = 3,
  kRallyFindHq = 4,
  kRallyPrevious = 6,
  kRallyFindRallyHex = 7,
  kRallyWholeForce = 8,
  kRallyClear = 18,
  kRallyCompany = 19,
  kRallyNext = 25,
  kRallyClearDark = 30,
  kRallyUnitView = 31,
};

constexpr PanelButton kRallyButtons[] = {
    {kRallyZoomIn, 4, 32, 300, '+', "Zoom Map IN [+]"},
    {kRallyZoomOut, 36, 32, 305, '-', "Zoom Map OUT [-]"},
    {kRallyFindRallyHex, 68, 32, 290, 'r', "Find the Current Formation Rally Hex [R]"},
    {kRallyFindHq, 4, 64, 455, 'f', "Find the Current Formation HQ Unit [F]"},
    {kRallyPrevious, 36, 64, 210, 'p', "Find the Previous Formation HQ Unit [P]"},
    {kRallyNext, 68, 64, 765, 'g', "Find the Next Formation HQ Unit [G]"},
    {kRallyClear, 4, 96, 830, '.', "CLEAR this formation's Rally Point [.]"},
    {kRallyCompany, 36, 96, 280, 'c', "Apply this rally hex to the entire company [C]"},
    {kRallyWholeForce, 68, 96, 825, 'a', "Apply this rally hex to the entire force [A]"},
    {kRallyClearDark, 4, 128, 875, 'd', "Clear dark hexes [D]"},
    {kRallyUnitView, 36, 128, 795, '}', "Show all hexes visible to unit (in all directions) [}]"},
    {kEscapeId, 68, 128, 485, 0, "Exit To Main Menu [ESC]"},
};
constexpr int kWholeScreenFrame = 5;
constexpr int kPanelInk = 1;

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }
bool ValidFormation(int f) { return f >= 0 && f < kFormationRows; }

// Tests the column alone: a negative one, or one of gMaxX or more, counts as off the map.
bool OnMap(int unit) { return gLoc[unit].column >= 0 && gLoc[unit].column < gMaxX; }

// The formation shown, its head, its company (the formation of the unit it
// is commanded by) and the side.
struct RallyState {
  int side = 0;
  int formation = 0;
  int head = -1;
  int company = -1;
};

// An out-of-range formation number is kept in the state, but row 0 of gForm is read in its place
// so that the index stays inside the table; Shown makes the same substitution. A formation without
// a valid head is represented by the unit passed in.
void ShowFormation(RallyState* r, int unit) {
  r->formation = gUnit[unit].formation;
  const FormationRec& f = gForm[ValidFormation(r->formation) ? r->formation : 0];
  r->head = ValidUnit(f.head) ? f.head : unit;
  r->company = ValidUnit(f.referenceUnit) ? gUnit[f.referenceUnit].formation : -1;
  CurrentFormation = static_cast<int16_t>(r->formation);
}

FormationRec& Shown(const RallyState& r) { return gForm[ValidFormation(r.formation) ? r.formation : 0]; }

void PlaceMarker(const RallyState& r) { PlaceRallyMarker(r.head, Shown(r).rallyColumn, Shown(r).rallyRow); }

// The marker is withdrawn with -1, -1 before ShowFormation replaces r->head, since the old head is
// no longer known afterwards. The unit found is first exchanged for its outermost carrier, and
// that carrier's formation is the one shown.
void SwitchFormation(RallyState* r, int found) {
  PlaceRallyMarker(r->head, -1, -1);
  found = OutermostCarrier(found);
  if (!ValidUnit(found)) return;
  ShowFormation(r, found);
  PlaceMarker(*r);
  ClearHexMarks();
  CentreOnUnit(r->head);
}

// Whether the formation's commanded-by unit belongs to formation e.
bool CommandedFrom(const FormationRec& f, int e) {
  return ValidUnit(f.referenceUnit) && gUnit[f.referenceUnit].formation == e;
}

// Company scope depends on the formation shown. If it is a headquarters (kind above 0), say
// formation 12, the copy goes to 12 and to formations whose referenceUnit belongs to 12. If it is
// formation 14, commanded from 12, the copy goes to 14, to 12 itself and to the others commanded
// from 12. A cleared hex of 0,0 is copied like any other and so clears theirs too.
void CopyRallyHex(const RallyState& r, bool wholeForce) {
  const FormationRec& e = Shown(r);
  const bool headquarters = e.kind > 0;
  int changed = 0;
  for (int i = 0; i < kFormationRows; ++i) {
    FormationRec& f = gForm[i];
    if (!f.inUse || f.side != r.side) continue;
    bool take = wholeForce || i == r.formation;
    if (!take && headquarters) take = CommandedFrom(f, r.formation);
    if (!take && !headquarters) take = i == r.company || CommandedFrom(f, r.company);
    if (!take) continue;
    f.rallyColumn = e.rallyColumn;
    f.rallyRow = e.rallyRow;
    ++changed;
  }
  SetCurrentPane(kPaneMessage);
  PrintAt(2, 10, wholeForce ? "%d Formations changed in this force" : "%d Formations changed in this Company",
          changed);
  UpdateScreen();
  // The pause keeps the count readable, because the redraw that follows the command clears the
  // message pane.
  WaitMs(1000);
}

// Everything is drawn again from the state, so a command need only change r or gForm. The head is
// also written to the caller's unit; as each command is followed by a redraw before the next poll,
// that unit is current when Esc ends the loop.
void DrawRallyScreen(const RallyState& r, int* unit) {
  *unit = r.head;
  BeginMenu(&OrdersMenu);
  UseShapeFile("newbut.shp");
  if (gScreen.offsetX == 0)
    DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, CurrentShapeSet(), kWholeScreenFrame, 0, 0);
  FillPane(PaneTable[kPaneMessage].pane, 10);
  FillPane(PaneTable[kPaneRightPanel].pane, 10);
  // The background above covers the map in the 640 by 480 layout, and the
  // map is what the player clicks on: it is drawn again every time.
  DrawMapView(false, r.side);
  SetCurrentPane(kPaneRightPanel);
  OpenMenu(&OrdersMenu, 14, 395, -1, "");
  // Dark ink: the panel is the light grey of colour 10.
  TextColours[0][9] = kPanelInk;
  PrintAt(12, 12, "SET RALLY POINT");
  TextColours[0][9] = 10;
  AddPanelButtons(&OrdersMenu, kRallyButtons);
  PlaceMarker(r);
  const FormationRec& e = Shown(r);
  // Zero stands for no rally hex. A click cannot produce it, as RallyMapInput refuses column 0 and
  // row 0.
  if (e.rallyColumn != 0 && e.rallyRow != 0) {
    TextColours[0][9] = kPanelInk;
    PrintAt(2, 168, "Rally Hex: %d,%d", e.rallyColumn, e.rallyRow);
    TextColours[0][9] = 10;
  }
  DrawMinimap(r.side, true);
  ClearMessagePane();
  DrawUnitStatusPanel(*unit, 1);
  UpdateScreen();
}

// A step outside levels 0 to 5, such as +1 at level 5, leaves the zoom unchanged, but the view is
// still centred on the cursor hex.
void Zoom(int step) {
  const int level = MapViewState.zoomLevel + step;
  if (level >= 0 && level <= 5) SetZoom(level);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}

// A command of the table; false for Esc.
bool RunRallyCommand(RallyState* r, int id) {
  FormationRec& e = Shown(*r);
  switch (id) {
    case kRallyZoomIn: Zoom(+1); break;
    case kRallyZoomOut: Zoom(-1); break;
    case kRallyFindRallyHex:
      if (e.rallyColumn >= 1) {
        CursorHex.col = e.rallyColumn;
        CursorHex.row = e.rallyRow;
        KeepCursorWellInView();
      }
      break;
    case kRallyFindHq:
      r->head = OutermostCarrier(r->head);
      CentreOnUnit(r->head);
      break;
    case kRallyPrevious: SwitchFormation(r, PreviousFormationHeadUnit(r->head)); break;
    case kRallyNext: SwitchFormation(r, NextFormationHeadUnit(r->head)); break;
    case kRallyClear: e.rallyColumn = e.rallyRow = 0; break;
    case kRallyCompany: CopyRallyHex(*r, false); break;
    case kRallyWholeForce: CopyRallyHex(*r, true); break;
    case kRallyClearDark: ClearHexMarks(); break;
    case kRallyUnitView: MarkHexesOutOfSight(r->head); break;
    case kEscapeId: return false;
    default: break;
  }
  return true;
}

// Without a command: scrolling, a minimap click, and a click on a playable
// hex that becomes the rally hex.
void RallyMapInput(RallyState* r, bool* redraw) {
  if (ScrollView()) {
    DrawMapView(true, r->side);
    return;
  }
  if (MinimapClick(r->side, false)) {
    // The click is used up here; left set, it could be taken for a choice of rally hex on the next
    // pass.
    InputState.leftClick = 0;
    DrawMapView(true, r->side);
    return;
  }
  if (!InputState.leftClick || !ClickMapHex()) return;
  const int c = CursorHex.col, row = CursorHex.row;
  // The outermost ring of the map is refused: with gMaxX at 50, columns 1 to 48 are accepted.
  if (c < 1 || c > gMaxX - 2 || row < 1 || row > gMaxY - 2) return;
  FormationRec& e = Shown(*r);
  e.rallyColumn = static_cast<uint8_t>(c);
  e.rallyRow = static_cast<uint8_t>(row);
  PlaceMarker(*r);
  DrawMapView(true, r->side);
  // The panel shows the new rally hex.
  *redraw = true;
}

}  // namespace

// Searches downwards from the unit's own formation, then from the top of the table: for formation
// 4 it tries 3, 2, 1 and 0, then the last row down to 5. Formations headed by aircraft do not
// qualify, and aircraft are also skipped when a member stands in for a head that is off the map.
int PreviousFormationHeadUnit(int unit) {
  if (!ValidUnit(unit)) return unit;
  const int side = gLoc[unit].ownerSide;
  const int own = gUnit[unit].formation;
  // The unit that stands for the formation, -1 when it does not qualify.
  auto standIn = [side](int f) -> int {
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != side || !ValidUnit(form.head) || IsAircraftClass(gUnit[form.head].unitClass))
      return -1;
    if (OnMap(form.head)) return form.head;
    for (int r = 0; r < UnitRowLimit(); ++r)
      if (gUnit[r].inPlay && gUnit[r].formation == f && !IsAircraftClass(gUnit[r].unitClass) && OnMap(r)) return r;
    return -1;
  };
  for (int f = own - 1; f >= 0; --f) {
    // The bound matters when the unit's formation number lies beyond the table, because the count
    // then starts out of range.
    const int u = f < kFormationRows ? standIn(f) : -1;
    if (u >= 0) return u;
  }
  for (int f = kFormationRows - 1; f > own; --f)
    if (standIn(f) >= 0) return gForm[f].head;
  return FirstUnitOfSide(side);
}

void RallyPointScreen(int& unit) {
  if (!ValidUnit(unit)) return;
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("SET RALLY POINT");
  RallyState r;
  r.side = gLoc[unit].ownerSide;
  ShowFormation(&r, unit);
  LayoutScreen();
  SetInfoLinePane(1, 2, gScreen.offsetX + 534, 16);
  PlaceMarker(r);
  // The cursor starts on the formation's head while the view is centred on the unit passed in; the
  // two can differ.
  CursorHex.col = gLoc[r.head].column;
  CursorHex.row = gLoc[r.head].row;
  CentreView(gLoc[unit].column, gLoc[unit].row, false, ActiveSide);
  ClearHexMarks();
  bool redraw = true;
  for (;;) {
    if (redraw) {
      DrawRallyScreen(r, &unit);
      redraw = false;
    }
    ServiceMessages();
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    if (id >= 0) {
      if (!RunRallyCommand(&r, id)) break;
      SetZoom(MapViewState.zoomLevel);
      DrawMapView(false, r.side);
      redraw = true;
    } else {
      RallyMapInput(&r, &redraw);
    }
    FlipScreen();
  }
  ResetInput();
  ClearHexMarks();
  ClearScreen(0);
  SelectCursor(MouseShapes, 0);
  CloseMenu(&OrdersMenu);
  ClearActiveMenus();
  // By now unit is the head last drawn, so the selection, cursor and view go to it and not to the
  // unit the screen was opened with.
  LastSelectedUnit = static_cast<int16_t>(unit);
  PlaceRallyMarker(r.head, -1, -1);
  CursorHex.col = gLoc[unit].column;
  CursorHex.row = gLoc[unit].row;
  SetZoom(MapViewState.zoomLevel);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}
