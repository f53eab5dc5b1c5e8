// The op-fire filter screen: one unit's filter edited in a private copy of
// its row, which reaches the table only through CLEAR, APPLY and APPLY to
// the platoon.
#include <cstdio>

#include "forces/formation_table.h"
#include "movement/passengers.h"
#include "forces/tables.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/opfire.h"
#include "screens/opfire_screen.h"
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
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"

namespace {

// The pictures in the order the table adds them; a key belongs to the first
// item added with it, so "1".."3" load the schemes and the save buttons
// answer to clicks.
constexpr PanelButton kOpFireButtons[] = {
    {kOpZoomIn, 14, 32, 300, '+', "Zoom Map IN [+]"},
    {kOpZoomOut, 46, 32, 305, '-', "Zoom Map OUT [-]"},
    {kOpFindUnit, 78, 32, 455, 'f', "Find Current Unit [F]"},
    {kOpNextUnit, 110, 32, 200, 'n', "Next Unit [N]"},
    {kOpPreviousUnit, 142, 32, 210, 'p', "Previous Unit [P]"},
    {kOpNextHead, 174, 32, 765, 'g', "Find the Next Formation HQ Unit\n"},
    {kOpFindOverwatch, 206, 32, 290, 'o', "Find Op-Fire Overwatch Hex [O]"},
    {kOpClear, 14, 400, 875, '.', "CLEAR this unit's Op-Fire filtering [.]"},
    {kOpApply, 46, 400, 280, '/', "APPLY this op-fire filtering scheme to the unit [/]"},
    {kOpApplyPlatoon, 78, 400, 825, 'm', "Apply this unit's Op-Fire filtering to the entire Platoon [M]"},
    {kEscapeId, 110, 400, 485, 0, "Exit To Main Menu [ESC]"},
    {kOpLoadScheme1, 14, 350, 845, '1', "Load Standard Filter 1 [1]"},
    {kOpLoadScheme1 + 1, 46, 350, 845, '2', "Load Standard Filter 2 [2]"},
    {kOpLoadScheme3, 78, 350, 845, '3', "Load Standard Filter 3 [3]"},
    {kOpSaveScheme1, 142, 350, 1081, '1', "SAVE current scheme as Standard Filter 1 [5]"},
    {kOpSaveScheme1 + 1, 174, 350, 1081, '2', "SAVE current scheme as Standard Filter 2 [6]"},
    {kOpSaveScheme3, 206, 350, 1081, '3', "SAVE current scheme as Standard Filter 3 [7]"},
};

// After the pictures, in this order: "s" and "i" reach the circle flags,
// the two range buttons with the same keys only clicks.
constexpr PanelTextButton kOpFireTextButtons[] = {
    {kOpClearDark, 20, 382, 'd', "Clear Dark", "Clear dark hexes [D]"},
    {kOpUnitView, 100, 382, '}', "Unit View", "Show all hexes visible to unit (in all directions) [}]"},
    {kOpRadius, 240, 100, 'r', "Radius", "Change Overwatch Hex Radius [R]"},
    {kOpCircleAfv, 10, 120, 'a', "AFV?", "Engage AFV if in Overwatch Radius? [A]"},
    {kOpCircleSoft, 75, 120, 's', "Soft Veh?", "Engage Soft vehicles if in Overwatch Radius? [S]"},
    {kOpCircleInfantry, 140, 120, 'i', "Infantry?", "Engage Infantry if in Overwatch Radius [I]"},
    {kOpCircleAtg, 205, 120, 'v', "ATG/M?", "Engage ATG/ATGM if in Overwatch Radius? [V]"},
    {kOpArmourMax, 9, 180, 'x', "Steel Armour Front MAX",
     "Engage Armoured targets if STEEL FRONT is <= This Maximum value [X]", kPanelLabelButtonFrame},
    {kOpArmourMin, 9, 195, 'z', "Steel Armour Front MIN",
     "Engage Armoured targets if STEEL FRONT is >= This minimum value [Z]", kPanelLabelButtonFrame},
    {kOpAfvRange, 9, 210, 'c', "Armour Engagement Range", "Engage Armoured targets at this range or less [C]",
     kPanelLabelButtonFrame},
    {kOpInfantryRange, 9, 225, 'i', "Infantry Engagement Range", "Engage Infantry targets at this range or less [I]",
     kPanelLabelButtonFrame},
    {kOpSoftRange, 9, 240, 's', "Soft Vehicle Engagement Range", "Engage soft vehicles at this range or less [S]",
     kPanelLabelButtonFrame},
    {kOpAtgRange, 9, 255, 'u', "ATG/ATGM Engagement Range",
     "Engage AT-Guns or ATGM targets at this range or less [U]", kPanelLabelButtonFrame},
    {kOpAaaHold, 9, 270, ';', "AAA Weapons Hold", "Engage Aircraft targets (or not) [;]", kPanelLabelButtonFrame},
};
// Writes a shared colour slot that keeps its value until the next call, so each group of prints
// sets its own ink first.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

void AddButtons() {
  OpenMenu(&OrdersMenu, 14, 395, -1, "");
  AddPanelButtons(&OrdersMenu, kOpFireButtons);
  AddPanelTextButtons(&OrdersMenu, kOpFireTextButtons);
}

char Flag(uint8_t on, char letter) { return on ? letter : '-'; }

// Prints from the edited copy, not the stored row, so a change shows before it is applied and the
// FILTERED label follows the copy too.
void PrintValues(const OpFireScreenState& s) {
  const OpFireFilterRec& e = s.edit;
  const UnitRec& u = gUnit[s.unit];
  Ink(11);
  PrintAt(2, 80, "%s", e.OverwatchCol >= 1 && e.OverwatchRow >= 1 ? "OVERWATCH HEX (ACTIVE)" : "OVERWATCH HEX");
  Ink(e.Filtered ? 13 : 14);
  PrintAt(2, 16, e.Filtered ? "Unit %s%d - %.15s (FILTERED)" : "Unit %s%d - %.15s (NOT Filtered)",
          FormationLetterName(u.formation), u.place, u.name);
  Ink(10);
  PrintAt(20, 100, " Overwatch Hex %3.3d:%3.3d Radius %2.2d %c:%c:%c:%c", e.OverwatchCol, e.OverwatchRow,
          e.OverwatchRadius, Flag(e.CircleEngageAFV, 'A'), Flag(e.CircleEngageSoftVehicles, 'S'),
          Flag(e.CircleEngageInfantry, 'I'), Flag(e.CircleEngageATG, 'G'));
  Ink(11);
  PrintAt(2, 160, "RANGES FROM CURRENT UNIT HEX");
  Ink(10);
  // The order has to follow the text buttons from top to bottom: line i is printed at 180 + 15 *
  // i, so i = 2 lands at 210, beside Armour Engagement Range.
  const uint8_t values[] = {e.AFVArmourMax,       e.AFVArmourMin,
                            e.AFVEngagementRange, e.InfEngagementRange,
                            e.SoftVehicleEngagementRange, e.ATGEngagementRange};
  for (int i = 0; i < 6; ++i) PrintAt(200, 180 + 15 * i, "%3.3d", values[i]);
  PrintAt(200, 270, "%s", e.AAAHold ? "Yes" : "No");
}

// Builds the menu and the help texts afresh on each call, which is why BeginMenu and
// ClearHelpTexts come before AddButtons. All values come from s.edit, so a command only has to
// change the copy and set the redraw flag.
void Redraw(OpFireScreenState& s) {
  UseShapeFile("newbut.shp");
  FillPane(PaneTable[kPaneMessage].pane, 0);
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  BeginMenu(&OrdersMenu);
  ClearHelpTexts();
  SetScreenName("OP FIRE FILTER");
  DrawMapView(false, ActiveSide);
  SetCurrentPane(kPaneRightPanel);
  AddButtons();
  Ink(10);
  PrintAt(228, 2, "OP FIRE FILTER");
  PlaceOverwatchMarker(s.unit, s.edit.OverwatchCol, s.edit.OverwatchRow);
  PrintValues(s);
  DrawMinimap(ActiveSide, true);
  ClearMessagePane();
  DrawUnitStatusPanel(s.unit, 0);
  UpdateScreen();
  // Cleared at the end, because the loop reads map input only while no redraw is waiting.
  s.redraw = false;
}

// Writes the whole record, the Filtered flag included, so callers set that flag in the copy first.
void Store(const OpFireScreenState& s) { OpFireFilters[s.unit] = s.edit; }

// The screen turns to another unit: its own row, marker and formation.
void ChangeUnit(OpFireScreenState& s, int unit) {
  // Lifted before the range test: a refused row such as -1 also loses the old marker, and the
  // Redraw after the command puts it back from s.edit.
  PlaceOverwatchMarker(s.unit, -1, -1);
  if (unit < 0 || unit >= kOpFireFilterRows) return;
  s.unit = unit;
  // Edits of the previous unit that were not applied are lost here, as the copy is overwritten.
  s.edit = OpFireFilters[unit];
  PlaceOverwatchMarker(unit, s.edit.OverwatchCol, s.edit.OverwatchRow);
  ClearHexMarks();
  // Formation and side have to follow the unit, since ApplyToPlatoon chooses its rows by them.
  s.formation = gUnit[unit].formation;
  s.side = gLoc[unit].ownerSide;
  CentreOnUnit(unit);
}

// Stores the copy as this unit's filter first, then copies that stored row to the others. The
// overwatch hex and its circle flags go along with the ranges, so the whole formation ends up
// watching the same hex.
void ApplyToPlatoon(OpFireScreenState& s) {
  s.edit.Filtered = 1;
  Store(s);
  int count = 0;
  for (int r = 0; r < kUnitRows; ++r) {
    const UnitRec& u = gUnit[r];
    // Side is compared as well as formation, so a unit of the other side with the same formation
    // number keeps its filter. The unit itself matches too and is counted.
    if (!u.inPlay || u.side != s.side || u.formation != s.formation) continue;
    OpFireFilters[r] = OpFireFilters[s.unit];
    ++count;
  }
  ClearMessagePane();
  PrintAt(2, 10, "%d Units Changed in formation %s", count, FormationLetterName(s.formation));
  UpdatePane(kPaneMessage);
  WaitMs(1000);
}

// Limits the answer to 0..255 before the cast: 300 becomes 255, where the bare cast would give 44,
// and -4 becomes 0.
uint8_t AskByte(const char* prompt) {
  const int n = AskNumber(kPaneMessage, prompt);
  return static_cast<uint8_t>(n < 0 ? 0 : n > 255 ? 255 : n);
}

// A negative answer zeroes the hex in the copy, and a column or row below 1 means no overwatch hex
// to the marker, the heading and the circle. The stored row keeps its old hex until the copy is
// stored.
void AskRadius(OpFireScreenState& s) {
  const int n = AskNumber(kPaneMessage, "Overwatch Radius in Hexes (0=this hex ONLY, -1 CLEAR) : ");
  if (n < 0) {
    s.edit.OverwatchCol = s.edit.OverwatchRow = s.edit.OverwatchRadius = 0;
    PlaceOverwatchMarker(s.unit, -1, -1);
    return;
  }
  s.edit.OverwatchRadius = static_cast<int16_t>(n);
}

void AskAaaHold(OpFireScreenState& s) {
  FillPane(PaneTable[kPaneMessage].pane, 12);
  SetCurrentPane(kPaneMessage);
  PrintAt(16, 8, "Hold AAA Fire [Y/N] : ");
  UpdatePane(kPaneMessage);
  WaitForKey();
  const int key = InputState.lastKey;
  // The answer is taken out of the shared input state, as 'n' is also the key of Next Unit. Keys
  // other than Y and N leave the hold as it was.
  InputState.lastKey = 0;
  if (key == 'y' || key == 'Y') s.edit.AAAHold = 1;
  if (key == 'n' || key == 'N') s.edit.AAAHold = 0;
}

void Toggle(uint8_t& flag) { flag = flag ? 0 : 1; }

// Levels run from 0 to 5. A step past either end keeps the level, but the view is still centred on
// the cursor.
void Zoom(int step) {
  const int level = MapViewState.zoomLevel + step;
  if (level >= 0 && level <= 5) SetZoom(level);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}

}  // namespace

// Runs one command on the copy, the view or the stored row. Changing the unit reloads the copy, so
// edits have to be stored before that; leaving returns early, without asking for a redraw.
void RunOpFireCommand(OpFireScreenState& s, int id) {
  OpFireFilterRec& e = s.edit;
  switch (id) {
    case kOpZoomIn: Zoom(1); break;
    case kOpZoomOut: Zoom(-1); break;
    case kOpFindUnit: {
      // The carrier becomes the screen's unit with its own row, so that
      // APPLY never writes this unit's filter onto it.
      const int carrier = gUnit[s.unit].carrier >= 0 ? TopCarrier(s.unit) : s.unit;
      // A unit that is not carried is only centred on. Going through ChangeUnit for it would
      // reload its row and throw away the edits in progress.
      if (carrier != s.unit && carrier >= 0)
        ChangeUnit(s, carrier);
      else
        CentreOnUnit(s.unit);
      break;
    }
    case kOpNextUnit: ChangeUnit(s, NextUnitInOrder(s.unit, s.side, false)); break;
    case kOpPreviousUnit: ChangeUnit(s, PreviousUnitInOrder(s.unit)); break;
    // The head unit found may itself be riding in another, so the screen turns to its outermost
    // carrier.
    case kOpNextHead: ChangeUnit(s, OutermostCarrier(NextFormationHeadUnit(s.unit))); break;
    case kOpFindOverwatch:
      // Without an overwatch hex the column is 0 or negative, and the cursor stays where it is.
      if (e.OverwatchCol > 0) {
        CursorHex.col = e.OverwatchCol;
        CursorHex.row = e.OverwatchRow;
        KeepCursorWellInView();
      }
      break;
    case kOpClear:
      // Only the flag is cleared. The ranges and the overwatch hex in the copy are stored with it,
      // so a later APPLY can bring the same filter back into force.
      e.Filtered = 0;
      Store(s);
      break;
    case kOpApply:
      e.Filtered = 1;
      Store(s);
      break;
    case kOpApplyPlatoon: ApplyToPlatoon(s); break;
    case kEscapeId: s.done = true; return;
    case kOpClearDark: ClearHexMarks(); break;
    case kOpUnitView: MarkHexesOutOfSight(s.unit); break;
    case kOpRadius: AskRadius(s); break;
    case kOpCircleAfv: Toggle(e.CircleEngageAFV); break;
    case kOpCircleSoft: Toggle(e.CircleEngageSoftVehicles); break;
    case kOpCircleInfantry: Toggle(e.CircleEngageInfantry); break;
    case kOpCircleAtg: Toggle(e.CircleEngageATG); break;
    case kOpArmourMax:
      e.AFVArmourMax = AskByte("Maximum Armour thickness to engage ? : ");
      // Keeps the window's minimum at or below its maximum: with a minimum of 60 an answer of 40
      // becomes 60. To move a window of 20..50 up to 80..100 the maximum has to be entered first,
      // as a minimum of 80 would be cut to 50.
      if (e.AFVArmourMax < e.AFVArmourMin) e.AFVArmourMax = e.AFVArmourMin;
      break;
    case kOpArmourMin:
      e.AFVArmourMin = AskByte("Minimum Armour thickness to engage ? : ");
      // The same rule from the other end: a minimum above the present maximum is lowered to it.
      if (e.AFVArmourMin > e.AFVArmourMax) e.AFVArmourMin = e.AFVArmourMax;
      break;
    case kOpAfvRange: e.AFVEngagementRange = AskByte("Max range to engage AFV? (hexes): "); break;
    case kOpInfantryRange: e.InfEngagementRange = AskByte("Max range to engage Infantry? (hexes): "); break;
    case kOpSoftRange: e.SoftVehicleEngagementRange = AskByte("Max range to engage Soft Vehicles? (hexes): "); break;
    case kOpAtgRange: e.ATGEngagementRange = AskByte("Max range to engage AT-Guns and ATGMs? (hexes): "); break;
    case kOpAaaHold: AskAaaHold(s); break;
    default:
      // Ids 22..24 stand for schemes 1..3, hence id - 21. The scheme is read into the copy only,
      // so the unit's row stays as it was until APPLY.
      if (id >= kOpLoadScheme1 && id <= kOpLoadScheme3) ReadOpFireSettings(id - 21, &e);
      // Ids 26..28 save to schemes 1..3, hence id - 25. What is saved is the copy as it stands,
      // applied to the unit or not.
      if (id >= kOpSaveScheme1 && id <= kOpSaveScheme3) WriteOpFireSettings(id - 25, e);
      break;
  }
  // The ids of the screen's own commands start at 2, so each of them that gets here ends in a
  // redraw, even when it changed nothing.
  if (id >= 2) {
    SetZoom(MapViewState.zoomLevel);
    s.redraw = true;
  }
}

namespace {

// A click on the playable map moves the overwatch hex there.
void MapInput(OpFireScreenState& s) {
  // Scrolling is tried first, then the minimap, then a map hex, and the first to take the input
  // ends the call. A scroll redraws the map alone, without rebuilding the panel.
  if (ScrollView()) {
    DrawMapView(true, ActiveSide);
    return;
  }
  if (MinimapClick(ActiveSide, true)) {
    // The click is used up here, so that the next pass does not take it for a click on a map hex.
    InputState.leftClick = 0;
    s.redraw = true;
    return;
  }
  const bool hit = ClickMapHex();
  // Input is reset before the hit is judged, so a click that missed or fell on the border is used
  // up as well.
  ResetInput();
  // The outermost columns and rows are refused: with gMaxX at 40, columns 1..38 can be chosen.
  if (!hit || CursorHex.col < 1 || CursorHex.col > gMaxX - 2 || CursorHex.row < 1 || CursorHex.row > gMaxY - 2) return;
  s.edit.OverwatchCol = CursorHex.col;
  s.edit.OverwatchRow = CursorHex.row;
  PlaceOverwatchMarker(s.unit, CursorHex.col, CursorHex.row);
  s.redraw = true;
}

// Turns the overwatch hex into pane pixels relative to the view's origin and draws the radius
// around it. The main loop calls this on every pass until the screen is left, after any redraw,
// since Redraw does not draw the circle.
void DrawOverwatchCircle(const OpFireScreenState& s) {
  const OpFireFilterRec& e = s.edit;
  if (e.OverwatchCol < 1 || e.OverwatchRow < 1) return;
  const uint8_t* g = CurrentZoomGeometry();
  const int cellWidth = g[0], cellHeight = g[3];
  int x = 0, y = 0;
  CellToPixel(e.OverwatchCol - MapViewState.originCol, e.OverwatchRow - MapViewState.originRow, &x, &y);
  // Half a cell is added each way to move the point from the cell's corner to its middle.
  x += (cellWidth + 1) / 2;
  y += (cellHeight + 1) / 2;
  // The half cell takes the circle to the edge of the last hex: with cells 20 wide, radius 3 gives
  // 70 pixels and radius 0 gives 10, just the hex itself.
  const int r = e.OverwatchRadius * cellWidth + cellWidth / 2;
  DrawEllipse(PaneTable[kPaneMapView].pane, x, y, r, r, 15);
  UpdatePane(kPaneMapView);
}

// Undoes the screen's wide layout and marks. The layout has to be restored before the view is
// centred, because centring depends on the map pane's size.
void Leave(const OpFireScreenState& s) {
  InputState.lastKey = 0;
  ResetInput();
  ClearHexMarks();
  ClearScreen(0);
  HexTargetOn = 0;
  SelectCursor(MouseShapes, 0);
  if (IsMenuActive(&OrdersMenu)) CloseMenu(&OrdersMenu);
  // The standard layout; the map view's pane is not made again by it.
  LayoutScreen();
  // Taken by value, since DefinePane is then given this same slot to define again.
  const PaneSlotRec map = PaneTable[kPaneMapView];
  DefinePane(kPaneMapView, map.x0, map.y0, map.x1, map.y1);
  // The row also serves as the unit's support-target marker, so the overwatch position must not
  // stay on the map.
  PlaceOverwatchMarker(s.unit, -1, -1);
  CursorHex.col = gLoc[s.unit].column;
  CursorHex.row = gLoc[s.unit].row;
  SetZoom(MapViewState.zoomLevel);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}

}  // namespace

// Runs its own loop until the exit command. The result is true even for a unit outside the filter
// table, so it does not tell a caller whether the screen was shown.
bool OpFireFilterScreen(int unit) {
  if (unit < 0 || unit >= kOpFireFilterRows) return true;
  ClearActiveMenus();
  SelectCursor(MouseShapes, 1);
  ClearHelpTexts();
  SetScreenName("OP FIRE FILTER");
  OpFireScreenState s{unit, gLoc[unit].ownerSide, gUnit[unit].formation, OpFireFilters[unit]};
  WideMapLayout();
  // Only lifts the marker; the first pass of the loop redraws, as redraw starts out true, and puts
  // it on the hex in the copy.
  PlaceOverwatchMarker(unit, -1, -1);
  CursorHex.col = gLoc[unit].column;
  CursorHex.row = gLoc[unit].row;
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
  ClearHexMarks();
  TargetingUnit = static_cast<int16_t>(unit);
  UnitTargetOn = 1;
  HexTargetOn = 1;
  while (!s.done) {
    ServiceMessages();
    SleepMs(5);
    if (s.redraw) Redraw(s);
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    // A command has priority over the map: clicks and scrolling are looked at only when no command
    // came and the screen is up to date.
    if (id >= 0)
      RunOpFireCommand(s, id);
    else if (!s.redraw)
      MapInput(s);
    if (!s.done) DrawOverwatchCircle(s);
    FlipScreen();
  }
  Leave(s);
  return true;
}
