/*
 * Runs the screen on which a spotting unit plots artillery, observation and air transport
 * missions, or on which one unit picks a hex to fire at. The main loop polls the menu: ids go to
 * the command handlers, and without an id scrolling, keys and clicks are looked at. The state
 * record holds the target hex, the shown list and the armed unit, while missions are written
 * straight into gUnit, so leaving the screen takes nothing back. The state must be begun before
 * any command, because that notes the mission hexes which later decide whether a battery stays on
 * its old target. Planning ends only by the exit button; firing also ends when a valid hex is
 * clicked.
 */
#include "screens/mission_screen.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "combat/combat_pacing.h"
#include "combat/line_of_sight.h"
#include "combat/weapon_rules.h"
#include "flow/tables.h"
#include "forces/formation_table.h"
#include "forces/tables.h"
#include "core/unit_classes.h"
#include "movement/support_fire.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/air_pickers.h"
#include "screens/fire_mission_list.h"
#include "screens/orders_map_clicks.h"
#include "screens/panel_buttons.h"
#include "movement/priority_targets.h"
#include "screens/tables.h"
#include "screens/unit_helpers.h"
#include "screens/unit_info_screen.h"
#include "core/hex_geometry.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"
#include "core/hex_map.h"

namespace {

// Planning has its buttons in a strip below the list, firing has them at the top of the panel.
// Both tables use the same ids, so RunMissionCommand needs no check of the mode.
constexpr PanelButton kPlanningButtons[] = {
    {kMissionZoomIn, 14, 401, 300, '+', "Zoom the Map\n"},
    {kMissionZoomOut, 46, 401, 305, '-', "Unzoom the Map\n"},
    {kMissionFindUnit, 78, 401, 455, 'f', "Go to the Current/Spotter Unit\n"},
    {kMissionExit, 110, 401, 485, 'x', "Exit Bombard Menu - Return to Orders Menu\n"},
};
constexpr PanelButton kFiringButtons[] = {
    {kMissionZoomIn, 6, 4, 300, '+', "Zoom the Map\n"},
    {kMissionZoomOut, 38, 4, 305, '-', "Unzoom the Map\n"},
    {kMissionExit, 70, 4, 485, 'x', "Exit - Return to Orders Menu"},
};
constexpr int kTurnLaterFrame = 926, kTurnEarlierFrame = 931;
constexpr int kPlanningBackground = 1, kFiringBackground = 12;
// Assign stores six times the turn in a byte, and 6 * 42 = 252 still fits. A last turn of 43 would
// give 258 and wrap round to 2.
constexpr int kLastTurn = 42;
constexpr uint8_t kNoSight = 99;  // LineOfSight and FireReachTest from here on: no

// Leaves out the outermost hexes: with gMaxX at 100 the columns 1 to 98 count. HasMissionHex is
// looser and would accept column 99 as well.
bool Playable(int column, int row) { return column >= 1 && column <= gMaxX - 2 && row >= 1 && row <= gMaxY - 2; }
bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
// Rows index gUnit and gLoc directly, so a row that may be unset, such as the list unit, is tested
// with this first.
bool ValidUnit(int u) { return u >= 0 && u < kUnitRows; }
bool BeforeBattle() { return gScenario.CurrentTurn == 0; }

// Air missions plotted before the battle arrive on the entry turn; every
// other mission on the bombardment turn.
bool ArrivesOnEntryTurn(int unitClass) {
  return IsIn(unitClass, {kClassGlider, kClassLightAircraft, kClassParatroopTransport, kClassTransportAircraft,
                          kClassOffMapMineletMrl, kClassOffMapMineletArty});
}
bool IsObserverClass(int unitClass) {
  return IsIn(unitClass, {kClassForwardObserver, kClassParaFo, kClassMarineFo, kClassFoVehicle, kClassLightHelicopter,
                          kClassHq, kClassLightAircraft});
}

// 0,0 and 255,255 both stand for no mission hex: only a hex on the map counts.
bool HasMissionHex(const UnitRec& u) {
  return u.missionColumn > 0 && u.missionRow > 0 && u.missionColumn < gMaxX && u.missionRow < gMaxY;
}
bool HasHeRounds(const UnitRec& u) {
  for (const auto& slot : u.rounds)
    if (slot[kAmmoHe] > 0) return true;
  return false;
}

// Moves only the screen's own target. A battery gets it later, when Assign copies it into the
// unit.
void SetTarget(MissionScreenState& s, int column, int row) {
  s.targetCol = static_cast<int16_t>(column);
  s.targetRow = static_cast<int16_t>(row);
}
// The screen unit keeps its last picked hex in its own record, and BeginMissionScreen reads it
// back as the target at the next opening.
void SetScreenUnitHex(MissionScreenState& s, int column, int row) {
  gUnit[s.unit].missionColumn = static_cast<uint8_t>(column);
  gUnit[s.unit].missionRow = static_cast<uint8_t>(row);
}

// Plotting is only a notice: the lists decide what may still be plotted.
bool PlottingDisabled(int side) {
  // The notice never appears in the scenario editor or from turn 2 on. Before that it appears when
  // both sides have the same mission, or when this side's mission value lies above
  // kMissionAdvance.
  if (ScenarioEditorActive == 1 || gScenario.CurrentTurn >= 2) return false;
  return gScenario.Mission[0] == gScenario.Mission[1] || gScenario.Mission[side & 1] > kMissionAdvance;
}

void Zoom(int step) {
  // A step past either end is dropped, so level 5 plus 1 stays 5, but the view is centred on the
  // cursor all the same.
  const int level = MapViewState.zoomLevel + step;
  if (level >= 0 && level <= 5) SetZoom(level);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}

void FlipBlastCircles(int clearColour) {
  // The setting is flipped first so that the message names the new state. The wait keeps it
  // readable, since the next Redraw clears the message pane.
  gSettings.ShowBlastCircles = gSettings.ShowBlastCircles ? 0 : 1;
  FillPane(PaneTable[kPaneMessage].pane, clearColour);
  SetCurrentPane(kPaneMessage);
  PrintAt(20, 4, gSettings.ShowBlastCircles ? "Blast Circle Display is ON" : "Blast Circle Display is OFF");
  UpdateScreen();
  WaitMs(1000);
  BattleSpeedPause();
}

// The arrival turn of the missions plotted before the battle, one step.
void StepArrivalTurn(const MissionScreenState& s, int step) {
  // A reference to the global itself, so the step lasts after the screen closes. The spotter and
  // airborne lists share EntryTurn, which stops at 1, while the bombardment turn may go down to 0.
  // Missions already given keep their delay until they are given again.
  int16_t& turn = s.mode == kListBombard ? BombardmentTurn : EntryTurn;
  const int lowest = s.mode == kListBombard ? 0 : 1;
  if (step > 0 && turn < kLastTurn) ++turn;
  if (step < 0 && turn > lowest) --turn;
}

// Writes a complete mission into battery r: delay, hex and spotter. The order word is set by
// RunListCommand beforehand, and that function has also checked the target hex.
void Assign(MissionScreenState& s, int r) {
  UnitRec& u = gUnit[r];
  // True when the cursor stands on the hex the battery had when the screen opened and the mission
  // was not cancelled since. A battery that came in with 30,20 and gets 30,20 again is thus
  // reckoned as going on with its mission.
  const bool same = CursorHex.col == s.entryCol[r] && CursorHex.row == s.entryRow[r] && !s.cancelled[r];
  u.missionDelay = static_cast<uint8_t>(MissionArrivalDelay(r, s.unit, same ? 1 : 0));
  u.missionColumn = static_cast<uint8_t>(s.targetCol);
  u.missionRow = static_cast<uint8_t>(s.targetRow);
  u.spotter = static_cast<int16_t>(s.unit);
  // Before the battle the reckoned delay gives way to the plotted turn, six units to a turn: an
  // entry turn of 3 gives 18.
  if (BeforeBattle()) u.missionDelay = static_cast<uint8_t>(6 * (ArrivesOnEntryTurn(u.unitClass) ? EntryTurn : BombardmentTurn));
  u.rangingCount = 0;
}

void Cancel(MissionScreenState& s, int r) {
  UnitRec& u = gUnit[r];
  // A negative order word means no order; ShiftArmed tests for it when it moves a mission.
  u.orderWord = -1;
  // Noted only while the battle runs. Before it Assign takes the delay from the plotted turn, so
  // the flag would change nothing.
  if (gScenario.CurrentTurn > 0) s.cancelled[r] = 1;
  // A battery that has already ranged on its hex keeps it, so that a new
  // mission there goes on from its ranging.
  if (u.rangingCount != 0) return;
  // The hex noted at opening is erased with the mission, so that a later order on the old hex is
  // not taken for a continued one.
  u.missionColumn = u.missionRow = 0;
  s.entryCol[r] = s.entryRow[r] = 0;
}

// The unit info screen has replaced the layout. The wide map belongs to planning alone, and it has
// to be in place before the zoom is set and the map is drawn.
void RestoreAfterInfo(const MissionScreenState& s) {
  if (s.planning) WideMapLayout();
  SetZoom(MapViewState.zoomLevel);
  DrawMapView(false, ActiveSide);
}

// A list id is a command base plus the unit's row, and the bases are multiples of 1000. An id 37
// above its base gives r = 37, and id - r is the command again.
void RunListCommand(MissionScreenState& s, int id) {
  const int r = id % 1000;
  // Arming a battery moves the target to that battery's hex. When the player turns to another
  // unit, the target goes back to the screen unit's own hex, so the new order does not land on the
  // former battery's target.
  if (r != s.listUnit) {
    s.listUnit = r;
    SetTarget(s, gUnit[s.unit].missionColumn, gUnit[s.unit].missionRow);
  }
  UnitRec& u = gUnit[r];
  // A mission needs a target hex on the map. Until the player has clicked
  // one (or the screen unit brought one along), the target hex is 0,0: a
  // mission given then would land on the map's top-left corner, and a click
  // on a hex afterwards moves only the screen's target, not the battery's.
  const bool giving = id - r == kMissionCluster || id - r == kMissionBombard || id - r == kMissionSmoke;
  if (giving && !Playable(s.targetCol, s.targetRow)) return;
  switch (id - r) {
    case kMissionGoto:
      if (!HasMissionHex(u)) {
        NoTargetHex = 1;
        return;
      }
      CursorHex.col = u.missionColumn;
      CursorHex.row = u.missionRow;
      SetTarget(s, u.missionColumn, u.missionRow);
      NoTargetHex = 0;
      CentreView(u.missionColumn, u.missionRow, false, ActiveSide);
      // The hex becomes the screen unit's own as well. Without this, the reset above would throw
      // it away at the first command for another unit.
      SetScreenUnitHex(s, u.missionColumn, u.missionRow);
      return;
    case kMissionInfo:
      UnitInfoScreen(r);
      RestoreAfterInfo(s);
      return;
    case kMissionShift:
      // Works as a switch: a second press on the same unit disarms it. A unit without a mission
      // hex cannot be armed, as there is nothing to move.
      if (s.armed == r) {
        s.armed = -1;
      } else if (HasMissionHex(u)) {
        s.armed = r;
        SetTarget(s, u.missionColumn, u.missionRow);
        CursorHex.col = u.missionColumn;
        CursorHex.row = u.missionRow;
        NoTargetHex = 0;
      }
      return;
    case kMissionCluster:
      // A unit that lacks the ability is turned down before its order word changes, so an earlier
      // mission stays whole. The bombard and smoke cases do the same.
      if (!ClusterBombardCapable[r]) return;
      u.orderWord = 1006;
      break;
    case kMissionBombard:
      if (!BombardCapable[r]) return;
      u.orderWord = 1001;
      // The directions are copied when the order is given. Choosing another entry or exit later
      // does not change this mission.
      u.approachDirection = static_cast<uint8_t>(AirEntryDir);
      u.exitDirection = static_cast<uint8_t>(AirExitDir);
      break;
    case kMissionSmoke:
      if (!SmokeCapable[r]) return;
      u.orderWord = 1002;
      break;
    case kMissionCancel:
      Cancel(s, r);
      return;
    default:
      return;
  }
  // Only the three orders that break out of the switch get here. They differ in the order word and
  // share target, delay and spotter.
  Assign(s, r);
}

// True when the armed unit's mission was moved (or a farther click was
// turned down); false when the click is a plain one.
bool ShiftArmed(MissionScreenState& s) {
  const int r = s.listUnit;
  if (!ValidUnit(r)) return false;
  UnitRec& u = gUnit[r];
  const int c = CursorHex.col, row = CursorHex.row;
  // A click on the mission's own hex is no shift. The caller handles it as a plain click, and the
  // unit stays armed.
  if (c == u.missionColumn && row == u.missionRow) return false;
  // A mission can be moved by two hexes at most. A click three hexes away is swallowed and the
  // unit stays armed, so the player can try a nearer one.
  if (HexDistance(static_cast<int16_t>(c), static_cast<int16_t>(row), u.missionColumn, u.missionRow) > 2) return true;
  u.missionColumn = static_cast<uint8_t>(c);
  u.missionRow = static_cast<uint8_t>(row);
  // The shift adds to the delay still left. The field is a byte, so 250 + 7 is held at 255, where
  // it would otherwise wrap to 1 and arrive almost at once.
  u.missionDelay = static_cast<uint8_t>(std::min(255, u.missionDelay + MissionShiftDelay(r, s.unit, c, row)));
  u.spotter = static_cast<int16_t>(s.unit);
  // One arming allows one shift; a further move needs the shift button again.
  s.armed = -1;
  // A cancelled battery may have kept its hex and been armed without an order. The shift gives it
  // one again, high explosive before smoke; with neither on board it stays without an order.
  if (u.orderWord < 0) {
    if (HasHeRounds(u))
      u.orderWord = 1001;
    else if (u.smokeRounds > 0)
      u.orderWord = 1002;
    else
      return true;
  }
  SetTarget(s, c, row);
  SetScreenUnitHex(s, c, row);
  NoTargetHex = 0;
  ShowSupportTargetMarkers();
  return true;
}

void PrintCentred(const char* text, int y) { PrintAt(60, y, "%s", text); }

// Redraw takes a result of 0 as an empty list and prints the matching line from kEmptyLists.
int BuildList(const MissionScreenState& s) {
  const int zones = s.airShown ? 1 : 0;
  switch (s.mode) {
    case kListAirborne: return LandingZonePicker(s.unit, zones, s.armed, s.offset);
    case kListSpotters: return ObservationAreaPicker(s.unit, zones, s.armed, s.offset);
    default: return FireMissionList(s.unit, zones, s.armed, s.offset);
  }
}

// This table and the three below are indexed by the list mode, so their order must follow the
// values of kListBombard, kListSpotters and kListAirborne.
const char* const kModeNames[] = {"BOMBARD", "SPOTTERS", "AIRBORNE"};
const char* const kEmptyLists[] = {"NO ARTILLERY UNITS AVAILABLE!", "NO SPOTTER PLANES AVAILABLE!",
                                   "NO AIR TRANSPORT UNITS AVAILABLE!"};
// Names the list a press leads to, not the one on show: the bombard list offers "Spotters". It has
// to keep step with the cycle in RunMissionCommand.
const char* const kSwitchCaptions[] = {"Spotters", "Airborne", "Artillery"};
const char* const kSwitchHelp[] = {"Display observation plane missions", "Display air transportation missions",
                                   "Display air strike and artillery missions"};

void AddTextButton(int id, int x, int y, const char* caption, const char* help) {
  AddPictureButtonKey(&ScreenMenu, id, x, y, MenuButtonShapes, kPanelTextButtonFrame, 0, "%s", caption);
  AddHelpText(id, "%s", help);
}

void AddTurnButtons(const MissionScreenState& s) {
  const bool bombard = s.mode == kListBombard;
  // The turn is written into the label and both help texts, so they hold only until the next step.
  // The main loop redraws after each command, which renews them.
  const int turn = bombard ? BombardmentTurn : EntryTurn;
  PrintAt(122, 15, bombard ? "Bombardment Turn: %d" : "Entry Turn: %d", turn);
  AddPictureItem(&ScreenMenu, kMissionTurnLater, 141, 401, CurrentShapeSet(), kTurnLaterFrame, '+');
  AddPictureItem(&ScreenMenu, kMissionTurnEarlier, 171, 401, CurrentShapeSet(), kTurnEarlierFrame, '-');
  AddHelpText(kMissionTurnLater, bombard ? "Artillery Bombardment turn is %d, press to increase"
                                         : "Arrival turn is %d, press to increase", turn);
  AddHelpText(kMissionTurnEarlier, bombard ? "Artillery Bombardment turn is %d, press to decrease"
                                           : "Arrival turn is %d, press to decrease", turn);
}

// Without planning the panel keeps its own width of 106, which the places
// of the widened planning panel lie beyond: the blast radius and clear
// buttons stand in its column instead, and the list switch, which only the
// planning lists use, is left out.
void AddNarrowPanelButtons() {
  constexpr int kLabelX = 6, kButtonX = 21;
  if (gScenario.CurrentTurn > 0) {
    PrintAt(kLabelX, 325, "Blast Radius On/Off ");
    AddTextButton(kMissionBlastRadius, kButtonX, 340, "Blast Radius",
                  "Blast Radius displayed on Map during game-- ON or OFF ");
  }
  PrintAt(kLabelX, 365, "Clear dark hexes");
  AddTextButton(kMissionClearDark, kButtonX, 380, "Clear", "Clear dark hexes");
}

void AddTextButtons(const MissionScreenState& s) {
  if (!s.planning) {
    AddNarrowPanelButtons();
    return;
  }
  const bool before = BeforeBattle();
  if (gScenario.CurrentTurn > 0) {
    PrintAt(210, 325, "Blast Radius On/Off ");
    AddTextButton(kMissionBlastRadius, 225, 340, "Blast Radius", "Blast Radius displayed on Map during game-- ON or OFF ");
  }
  if (s.planning) {
    PrintAt(12, 365, "Air Entry and Exit");
    // The caption tells the present state, and each state has an id of its own, so a press always
    // asks for the opposite one.
    if (s.airShown)
      AddTextButton(kMissionAirShown, 20, 380, "Displayed", "Air entry and exit are displayed, press to hide");
    else
      AddTextButton(kMissionAirHidden, 20, 380, "Hidden", "Air entry and exit are hidden, press to display");
  }
  // Before the battle the priority target button takes the lower place and the list switch moves
  // up. There it stands where the blast radius button will be, which is shown only once the battle
  // runs.
  PrintAt(234, before ? 325 : 365, "Switch to:");
  AddTextButton(kMissionSwitchList, 225, before ? 340 : 380, kSwitchCaptions[s.mode], kSwitchHelp[s.mode]);
  if (before) {
    PrintAt(212, 365, "Priority tgt hex (%d)", PriorityTargetAllowance(s.side));
    AddTextButton(kMissionPriorityTarget, 225, 380, "Target", "Toggle to make hex a priority target on/off");
  }
  PrintAt(115, 365, "Clear dark hexes");
  AddTextButton(kMissionClearDark, 122, 380, "Clear", "Clear dark hexes");
}

// Marks how far the armed mission can be moved. The target is that unit's mission hex, because
// arming has set it so.
void DrawArmedCircle(const MissionScreenState& s) {
  const uint8_t* g = CurrentZoomGeometry();
  const int cellWidth = g[0], cellHeight = g[3];
  int x = 0, y = 0;
  CellToPixel(s.targetCol - MapViewState.originCol, s.targetRow - MapViewState.originRow, &x, &y);
  // Two and a half cell widths from the middle of the hex take in the two hexes ShiftArmed allows:
  // cells 16 wide give a radius of 40.
  const int r = cellWidth * 5 / 2;
  DrawEllipse(PaneTable[kPaneMapView].pane, x + (cellWidth + 1) / 2, y + (cellHeight + 1) / 2, r, r, 15);
  UpdatePane(kPaneMapView);
}

// Builds the whole menu again each time, since its rows, captions and help texts all depend on the
// mode, the page and the turn.
void Redraw(const MissionScreenState& s) {
  BeginMenu(&ScreenMenu);
  ClearHelpTexts();
  SetScreenName("MISSION SCREEN");
  UseShapeFile("newbut.shp");
  // The background covers 480 lines; a taller window's panel is cleared below it.
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  DrawShapeFrame(PaneTable[kPaneRightPanel].pane, CurrentShapeSet(),
                 s.planning ? kPlanningBackground : kFiringBackground, 0, 0);
  const UnitRec& u = gUnit[s.unit];
  ClearMessagePane();
  SetCurrentPane(kPaneMessage);
  // The name is cut at 15 characters to keep the line short.
  PrintAt(16, 6, s.planning ? "Spotting unit is %s%d> %.15s" : "Firing unit is %s%d> %.15s",
          FormationLetterName(u.formation), u.place, u.name);
  SetCurrentPane(kPaneRightPanel);
  OpenMenu(&ScreenMenu, 14, 395, -1, "");
  if (s.planning) PrintAt(228, 2, "%s", kModeNames[s.mode]);
  if (s.planning)
    AddPanelButtons(&ScreenMenu, kPlanningButtons);
  else
    AddPanelButtons(&ScreenMenu, kFiringButtons);
  AddTextButtons(s);
  if (BeforeBattle()) AddTurnButtons(s);
  if (s.planning) {
    if (BuildList(s) == 0) PrintCentred(kEmptyLists[s.mode], 50);
    if (PlottingDisabled(s.side)) PrintCentred("(PLOTTING DISABLED DUE TO MISSION TYPE)", 70);
  }
  DrawMapView(false, ActiveSide);
  // Must follow DrawMapView, which would paint over the circle.
  if (s.armed >= 0) DrawArmedCircle(s);
  DrawMinimap(ActiveSide, true);
  DrawBattleHeader();
  UpdateScreen();
}

// Without an id: scrolling, the r key, a minimap click, a map click.
void MapInput(MissionScreenState& s, bool* redraw) {
  // One pass handles one kind of input, in this order, so a scroll is never taken for a click as
  // well.
  if (ScrollView()) {
    DrawMapView(true, ActiveSide);
    return;
  }
  if (InputState.lastKey == 'r') {
    FlipBlastCircles(12);
    *redraw = true;
    return;
  }
  if (MinimapClick(ActiveSide, false)) {
    // The click is used up here, so it does not count as a map click too. The cursor goes back to
    // the screen unit's mission hex, since looking elsewhere on the minimap picks no target.
    InputState.leftClick = 0;
    CursorHex.col = gUnit[s.unit].missionColumn;
    CursorHex.row = gUnit[s.unit].missionRow;
    *redraw = true;
    return;
  }
  if (!InputState.leftClick) return;
  // The click has to be read before ResetInput clears it. A click beside the map or on its border
  // hexes then ends here without effect.
  const bool hit = ClickMapHex();
  ResetInput();
  if (!hit || !Playable(CursorHex.col, CursorHex.row)) return;
  MissionMapClick(s);
  *redraw = true;
}

void Enter(MissionScreenState& s) {
  ClearActiveMenus();
  SelectCursor(MouseShapes, 1);
  ClearHelpTexts();
  SetScreenName("MISSION SCREEN");
  if (!s.planning) UnitTargetOn = 1;
  HexTargetOn = 1;
  if (s.planning) {
    // The layout is widened before centring, so that the view is centred in the pane it will
    // really have.
    WideMapLayout();
    const UnitRec& u = gUnit[s.unit];
    if (Playable(u.missionColumn, u.missionRow)) {
      CursorHex.col = u.missionColumn;
      CursorHex.row = u.missionRow;
      NoTargetHex = 0;
      CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
    } else {
      // Without a usable mission hex the view starts at the unit itself, and the flag says that no
      // target is picked yet.
      NoTargetHex = 1;
      CentreView(gLoc[s.unit].column, gLoc[s.unit].row, false, ActiveSide);
    }
  }
  MarkFacingHexes(s.unit);
}

void Leave(const MissionScreenState& s) {
  InputState.lastKey = 0;
  ResetInput();
  ClearHexMarks();
  ClearScreen(0);
  HexTargetOn = 0;
  SelectCursor(MouseShapes, 0);
  // The menu is closed only if it is still active, because the screen can end before a menu was
  // opened or after another one replaced it.
  if (IsMenuActive(&ScreenMenu)) CloseMenu(&ScreenMenu);
  ClearActiveMenus();
  NoTargetHex = 0;
  UnitTargetOn = 1;
  if (s.planning) {
    // The standard layout; the map view's pane is not made again by it.
    LayoutScreen();
    const PaneSlotRec map = PaneTable[kPaneMapView];
    DefinePane(kPaneMapView, map.x0, map.y0, map.x1, map.y1);
    RestoreInfoLine();
    // Set again for the pane just defined, and before the view is centred in it.
    SetZoom(MapViewState.zoomLevel);
    // Without a target hex on the map the view stays with the spotter.
    if (Playable(s.targetCol, s.targetRow))
      CentreView(s.targetCol, s.targetRow, false, ActiveSide);
    else
      CentreView(gLoc[s.unit].column, gLoc[s.unit].row, false, ActiveSide);
  }
  ClearSupportTargetMarkers();
}

}  // namespace

// The delay added when a mission is moved, built from year, spotter, sight and support level. In
// year 44 an observer who sees the hex costs 1 for a battery of support type 0. In year 20 a plain
// unit without sight, with a battery of type 2, costs 4 + 1 + 3 + 2 = 10.
int MissionShiftDelay(int r, int spotter, int column, int row) {
  const int year = gScenario.Year;
  int extra = year < 25 ? 4 : year < 35 ? 2 : 1;
  const bool observer = IsObserverClass(gUnit[spotter].unitClass);
  if (!observer) ++extra;
  // The hex is passed with negated column and row, as in MissionMapClick. Lacking sight costs an
  // observer 2 and another unit 3, on top of the 1 already added for not being an observer.
  if (LineOfSight(spotter, -column, -row) >= kNoSight) extra += observer ? 2 : 3;
  // The battery's support level (D/S 1, G/S 2) slows a shift; its
  // mission-capable flag says nothing about how fast it follows.
  const int support = gUnit[r].supportType;
  if (support == 1 || support == 2) extra += support;
  return extra;
}

namespace {

// The chosen direction; the other one goes to the opposite side when it is
// the same or next to it.
void ChooseDirection(int16_t* chosen, int16_t* other, int d) {
  // The caller passes on a whole range of zone ids, so a number that is no direction is dropped
  // here.
  if (d < 0 || d > 7) return;
  *chosen = static_cast<int16_t>(d);
  // Directions run in a ring of 8, so 7 and 0 are neighbours. Choosing 3 while the other is 2
  // sends the other to 7; choosing 0 while it is 7 sends it to 4. A pair further apart is left
  // alone.
  if (*other == d || *other == WrapIndex(static_cast<int16_t>(d - 1), 8) ||
      *other == WrapIndex(static_cast<int16_t>(d + 1), 8))
    *other = WrapIndex(static_cast<int16_t>(d + 4), 8);
}

// The screen's state, set afresh each time the screen opens.
MissionScreenState gMissionScreen;

}  // namespace

void ResetMissionScreenCache() { gMissionScreen = MissionScreenState{}; }

// The direction chosen last wins and the other gives way, which is why the two arguments swap
// places in ChooseAirExit.
void ChooseAirEntry(int d) { ChooseDirection(&AirEntryDir, &AirExitDir, d); }

void ChooseAirExit(int d) { ChooseDirection(&AirExitDir, &AirEntryDir, d); }

// Takes note of every unit's mission hex before anything can change it; Assign and Cancel depend
// on these copies.
void BeginMissionScreen(MissionScreenState& s, int unit, bool planning) {
  s.unit = unit;
  s.planning = planning;
  for (int r = 0; r < kUnitRows; ++r) {
    UnitRec& u = gUnit[r];
    s.entryCol[r] = u.missionColumn;
    s.entryRow[r] = u.missionRow;
    s.cancelled[r] = 0;
    // Covers all light aircraft on the map, not just the screen unit, and the value remains after
    // the screen closes.
    if (u.unitClass == kClassLightAircraft && u.rateOfFire == 0) u.rateOfFire = 9;
  }
  // Firing has no list to choose from, so the unit stands as its own list unit. A map click then
  // records it as its own spotter.
  if (!planning) s.listUnit = unit;
  s.side = gLoc[unit].ownerSide;
  // This may be 0,0 for a unit without a mission; RunListCommand then refuses orders until a hex
  // has been picked.
  SetTarget(s, gUnit[unit].missionColumn, gUnit[unit].missionRow);
}

void RunMissionCommand(MissionScreenState& s, int id) {
  // While a unit is armed most commands are ignored, so its shift cannot be mixed up with another
  // order. Ids below 11, those from the shift ids up to the cluster ids, and those from exit
  // upwards still pass.
  if (s.armed >= 0 && ((id >= 11 && id < kMissionShift) || (id >= kMissionCluster && id < kMissionExit))) return;
  if (id >= kMissionGoto && id < kMissionFirstPage) {
    RunListCommand(s, id);
    return;
  }
  // The distance from the base is the direction itself, so the base plus 3 chooses direction 3.
  if (id >= kMissionEntryZone && id <= 10598) {
    ChooseAirEntry(id - kMissionEntryZone);
    return;
  }
  if (id >= kMissionExitZone && id <= 10698) {
    ChooseAirExit(id - kMissionExitZone);
    return;
  }
  switch (id) {
    case kMissionZoomIn: Zoom(+1); break;
    case kMissionZoomOut: Zoom(-1); break;
    // Moves the cursor and the view only; the target hex stays where it was.
    case kMissionFindUnit:
      CursorHex.col = gLoc[s.unit].column;
      CursorHex.row = gLoc[s.unit].row;
      KeepCursorWellInView();
      break;
    case kMissionAirShown: s.airShown = false; break;
    case kMissionAirHidden: s.airShown = true; break;
    case kMissionPriorityTarget: TogglePriorityTarget(s.side); break;
    case kMissionSwitchList:
      s.mode = s.mode == kListBombard ? kListSpotters : s.mode == kListSpotters ? kListAirborne : kListBombard;
      // A page reached in one list may lie past the end of the next, so each list starts at its
      // top.
      s.offset = 0;
      ClearMessagePane();
      break;
    case kMissionBlastRadius: FlipBlastCircles(0); break;
    case kMissionClearDark:
      ClearDarkHexes = ClearDarkHexes ? 0 : 1;
      ClearHexMarks();
      break;
    case kMissionFirstPage: s.offset = 0; break;
    // Pages go forward by 20 entries. The way back is the first page button or a change of list.
    case kMissionNextPage: s.offset += 20; break;
    case kMissionTurnLater: StepArrivalTurn(s, +1); break;
    case kMissionTurnEarlier: StepArrivalTurn(s, -1); break;
    case kMissionExit:
      // Set so that the caller can tell leaving from a range, which is what the result holds after
      // a hex was picked.
      s.result = kMissionScreenLeft;
      s.done = true;
      break;
    default: break;
  }
}

// A click first counts as a shift if a unit is armed. If not, it sets the target when planning, or
// picks the hex to fire at and ends the screen.
void MissionMapClick(MissionScreenState& s) {
  if (s.armed >= 0 && ShiftArmed(s)) return;
  const int c = CursorHex.col, row = CursorHex.row;
  // Stored before the sight test below, so the unit keeps the hex even when firing at it is turned
  // down.
  SetScreenUnitHex(s, c, row);
  if (ValidUnit(s.listUnit)) gUnit[s.listUnit].spotter = static_cast<int16_t>(s.unit);
  if (s.planning) {
    SetTarget(s, c, row);
    NoTargetHex = 0;
    return;
  }
  // Either sight or reach is enough, so a unit may fire at a hex it cannot see if its fire gets
  // there. When both fail the screen stays open for another try. The result is the distance in
  // hexes.
  if (LineOfSight(s.unit, -c, -row) < kNoSight || FireReachTest(s.unit, -c, -row) < kNoSight) {
    s.result = HexDistance(gLoc[s.unit].column, gLoc[s.unit].row, static_cast<int16_t>(c), static_cast<int16_t>(row));
    s.done = true;
  }
}

// Returns the range to the picked hex, or kMissionScreenLeft when the player leaves. A row outside
// the unit table returns at once, before the layout or any unit is touched.
int16_t MissionScreen(int unit, bool planning) {
  if (!ValidUnit(unit)) return kMissionScreenLeft;
  MissionScreenState& s = gMissionScreen;
  // The state is static and would otherwise keep the armed unit, page and done flag of the last
  // visit.
  s = MissionScreenState{};
  BeginMissionScreen(s, unit, planning);
  Enter(s);
  bool redraw = true, first = true;
  while (!s.done) {
    if (redraw) {
      Redraw(s);
      redraw = false;
    }
    ServiceMessages();
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    // What the first poll returns is dropped, so the press that opened this screen does not also
    // act on it.
    if (first) {
      first = false;
    } else if (id >= 0) {
      RunMissionCommand(s, id);
      if (id > 1 && s.planning) ShowSupportTargetMarkers();
      SetZoom(MapViewState.zoomLevel);
      redraw = true;
    } else {
      MapInput(s, &redraw);
    }
    // Cleared on each pass, so one press of r flips the blast circles once.
    InputState.lastKey = 0;
    FlipScreen();
  }
  Leave(s);
  return s.result;
}
