/*
 * Runs the deployment screen and the map view as one polling loop around a shared
 * DeployScreenState. Entry keeps the text colours, rebuilds the occupancy grid and picks a first
 * unit; each turn then redraws if asked and offers the input to a button, the minimap, the pending
 * key and the mouse, in that order. Commands write straight into the game tables and ask for a
 * rebuild through s.redraw. The panels are tables of rows whose order matters, because the first
 * button added with a key answers to it. Leaving restores the colours.
 */
#include "screens/deploy_map.h"

#include <cstring>

#include "movement/occupancy.h"
#include "flow/tables.h"
#include "forces/nation_tables.h"
#include "forces/passengers.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "screens/orders_map.h"
#include "screens/panel_buttons.h"
#include "screens/tables.h"
#include "screens/unit_helpers.h"
#include "screens/victory_flags.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "core/hex_map.h"

namespace {

// Which panel rows a button belongs to.
enum ButtonRows : uint8_t { kEveryRun, kEditorOnly, kOutsideEditor };

// A picture button of "newbut.shp" without caption, at right-panel pixels.
struct DeployButton {
  int16_t id;
  int16_t x, y;
  int16_t frame;
  uint16_t key;  // 0 none
  const char* help;
  ButtonRows rows = kEveryRun;
};

// The deployment panel in the order its buttons are added: of two buttons
// with one key the one added first answers to it (p the previous unit, .
// the game length and d the unit's data in the editor).
constexpr DeployButton kDeployMapButtons[] = {
    {kDeployMapFormation, 4, 20, 615, 'a', "Deploy Entire Formation\n"},
    {kDeployMapNextFormation, 36, 20, 205, 'g', "Go to the Next Formation\n"},
    {kDeployMapFormationScreen, 68, 20, 275, 'h', "Go to the Roster\n"},
    {kDeployMapNextUnit, 4, 51, 200, 'n', "Go to the Next Unit\n"},
    {kDeployMapPreviousUnit, 36, 51, 210, 'p', "Go to the Previous Unit\n"},
    {kDeployMapFindUnit, 68, 51, 455, 'f', "Find the Current Unit on the Map\n"},
    {kDeployMapMission, 4, 80, 230, 'b', "Pre-plan a Bombardment, Airborne or AOP spotter Mission\n"},
    {kDeployMapLoadUnit, 36, 80, 220, 'l', "Load Unit onto Vehicle\n"},
    {kDeployMapNewHq, 68, 80, 280, 'w', "Assign Current Unit to a New HQ\n"},
    {kDeployMapObjectives, 4, 110, 460, 'z', "Edit Victory Objectives\n", kEditorOnly},
    {kDeployMapChangeType, 36, 110, 465, 'r', "Change the Current Unit to a Different Type\n", kEditorOnly},
    {kDeployMapEditUnit, 68, 110, 470, 'd', "Modify the Current Unit's Data\n", kEditorOnly},
    {kDeployMapReinforcement, 4, 140, 540, '#', "Set reinforcement data for this unit [# key]", kEditorOnly},
    {kDeployMapAuxiliary, 36, 140, 680, '9', "Set Auxiliary Status for this unit (User Campaign) [9 key]", kEditorOnly},
    {kDeployMapGameLength, 68, 140, 545, '.', "Change Game Length ( 90 turns max )", kEditorOnly},
    {kDeployMapPlayerControl, 68, 290, 1076, '1', "Select human or computer side [1 key]", kEditorOnly},
    {kDeployMapFlags, 4, 170, 285, 'o', "Make V hexes visible/invisible\n"},
    {kDeployMapEntrench, 36, 170, 295, 'e', "Entrench All Units\n"},
    {kDeployMapBuild, 68, 170, 450, 'x', "Build Minefields, Trenches, Barbed Wire and Dragon's Teeth\n"},
    {kDeployMapFacingView, 4, 200, 290, 'v', "Show Area Visable to Current Unit\n"},
    {kDeployMapZoomIn, 36, 200, 300, '+', "Zoom the Map\n"},
    {kDeployMapZoomOut, 68, 200, 305, '-', "Unzoom the Map\n"},
    {kDeployMapClearDark, 4, 230, 310, 'c', "Clear Dark Hexes\n"},
    {kDeployMapRoster, 36, 230, 825, 'j', "Go to the unit roster "},
    {kDeployMapEncyclopaedia, 68, 230, 635, 0, "Go to the Weapons Encyclopaedia"},
    // The hex-side button (215) and the load-all button (810) come here;
    // their pictures and help texts follow the settings (AddDeployPanel).
    {kDeployMapQuit, 68, 260, 440, 'q', "Quit the Deployment Menu\n"},
    {kDeployMapHelp, 4, 290, 700, '?', "Goto the Help Screen"},
    {kDeployMapFireRange, 36, 290, 245, 'y', "Set the Firing Range for the Current Unit\n"},
    {kDeployMapSave, 68, 290, 435, 's', "Go to the Save Game Menu\n", kOutsideEditor},
};
// The two switch buttons go in just before this row. Outside the editor their keys . and d are
// theirs alone, since the editor rows with the same keys are left out; in the editor those rows
// were added earlier and win.
constexpr int kSwitchButtonsBefore = kDeployMapQuit;

// The map view's panel while the purchase lets the map change.
constexpr DeployButton kMapChangeButtons[] = {
    {kDeployMapDefaultMap, 4, 20, 260, '/', "Redraw a new Default Map for the current opponents [/]"},
    // 202 follows with the region code in its help text.
    {kDeployMapMapRegion, 68, 20, 720, ',', "Change Map ID [,]"},
    {kDeployMapVictoryHexes, 4, 55, 730, '_', "Redraw V-Hexes ONLY [_]"},
    {kDeployMapMapHelp, 36, 55, 700, '?', "Goto the HELP screen [?]"},
    {kDeployMapGameLength, 68, 55, 545, '.', "Change Game Length ( 90 turns max ) [.]"},
    {kDeployMapZoomIn, 4, 90, 300, '+', "Zoom In [+]"},
    {kDeployMapZoomOut, 36, 90, 305, '-', "Zoom Out [-]"},
    {kDeployMapQuit, 68, 90, 440, 'q', "exit viewing/changing the map"},
    {kDeployMapObjectives, 4, 125, 460, 'z', "Edit Victory Objectives\n"},
    {kDeployMapFlags, 36, 125, 285, 'o', "Make V hexes visible/invisible\n"},
    {kDeployMapVisibility, 68, 125, 290, '^', "Change Visibility for this game [^]"},
    {kDeployMapSaveMap, 4, 350, 445, 'e', "Save the Map [e]"},
    {kDeployMapGenerator, 36, 350, 1026, ')', "Go to the Random Map Generator [)]"},
    {kDeployMapLoadMap, 68, 350, 1031, 'c', "Load a Custom Map [c]"},
};

// The map view's panel while the map stays as it is.
constexpr DeployButton kMapViewButtons[] = {
    {kDeployMapZoomIn, 36, 235, 300, '+', "Zoom In [+]"},
    {kDeployMapZoomOut, 68, 235, 305, '-', "Zoom Out [-]"},
    {kDeployMapQuit, 68, 305, 440, 'q', "exit viewing the map"},
};

// The captioned buttons under the deployment panel's pictures.
constexpr PanelTextButton kDeployTextButtons[] = {
    {kDeployMapPreferences, 25, 340, 'p', "Preferences", "Go to the preferences menu"},
    {kDeployMapUnitView, 25, 355, '}', "Unit View", "Show all hexes visible to unit (in all directions) [}]"},
    {kDeployMapRallyHex, 25, 370, '^', "Rally Hex", "Set Formation Rally Point hex [^]"},
};

// A row that fails here is not added at all, which also leaves its key free for a later button.
bool ShowsButton(const DeployButton& b) {
  if (b.rows == kEditorOnly) return ScenarioEditorActive != 0;
  if (b.rows == kOutsideEditor) return ScenarioEditorActive == 0;
  return true;
}

// The help text is passed as an argument to "%s", so a percent sign in it would print as itself.
void AddButton(const DeployButton& b, const char* help) {
  AddPictureItem(&OrdersMenu, b.id, b.x, b.y, CurrentShapeSet(), b.frame, b.key);
  AddHelpText(b.id, "%s", help);
}

// Adds the rows from..to-1; the test against N keeps a too large end inside the table.
template <size_t N>
void AddButtons(const DeployButton (&buttons)[N], size_t from, size_t to) {
  for (size_t i = from; i < to && i < N; ++i)
    if (ShowsButton(buttons[i])) AddButton(buttons[i], buttons[i].help);
}

// Gives N when the id is absent. Used as the split point, that would put every table row before
// the switch buttons and leave the second run empty.
template <size_t N>
size_t IndexOf(const DeployButton (&buttons)[N], int id) {
  for (size_t i = 0; i < N; ++i)
    if (buttons[i].id == id) return i;
  return N;
}

void AddSwitchButtons() {
  const bool hexSides = gPref[kPrefHexSides] != 0;
  AddButton({kDeployMapHexSides, 4, 260, static_cast<int16_t>(gPref[kPrefHexSides] == 1 ? 550 : 555), '.', ""},
            hexSides ? "Visible Hex Sides are ON - Press to Change" : "Visible Hex Sides are OFF - Press to Change");
  AddButton({kDeployMapLoadAll, 36, 260, 470, 'd', ""}, ScenarioEditorActive
                                                         ? "Load (or Unload) all units to/from closest vehicle(s)"
                                                         : "Load all units into closest vehicle(s)");
}

// Touches only the first of the six tables, unlike the colour schemes, which set all six.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

void DrawDeploymentPanel(const DeployScreenState& s) {
  OpenMenu(&OrdersMenu, 0, 0, -1, "");
  SetFont(GameFonts[kFontLarge]);
  PrintAt(25, 3, "DEPLOY");
  SetFont(GameFonts[kFontSmall]);
  // The rows are added in two runs with the switch buttons between them, which fixes who answers
  // to a shared key.
  const size_t split = IndexOf(kDeployMapButtons, kSwitchButtonsBefore);
  AddButtons(kDeployMapButtons, 0, split);
  AddSwitchButtons();
  AddButtons(kDeployMapButtons, split, sizeof kDeployMapButtons / sizeof kDeployMapButtons[0]);
  AddPanelTextButtons(&OrdersMenu, kDeployTextButtons);
  const int side = s.side == 1 ? 1 : 0;
  // The count shows only when something is left to build and the side's mission code is 2 or more,
  // so not on Assault or Advance.
  if (gMineBuy2[side] > 0 && gScenario.Mission[side] >= 2)
    PrintAt(28, 325, "Build %u", static_cast<unsigned>(gMineBuy2[side]));
}

void DrawMapViewPanel() {
  if (MapChangesAllowed == 1) {
    OpenMenu(&OrdersMenu, 0, 0, -1, "    VIEW MAP");
    // Row 0 goes first, the button with the region code in its help second, and the remaining rows
    // from index 1 after it.
    AddButtons(kMapChangeButtons, 0, 1);
    AddButton({kDeployMapRedrawHere, 36, 20, 725, '=', ""}, "");
    AddHelpText(kDeployMapRedrawHere, "Redraw Map for the current Battle Location ( %d ) [=]", gScenario.MapRegionCode);
    AddButtons(kMapChangeButtons, 1, sizeof kMapChangeButtons / sizeof kMapChangeButtons[0]);
  } else {
    OpenMenu(&OrdersMenu, 0, 0, -1, "");
    AddButtons(kMapViewButtons, 0, sizeof kMapViewButtons / sizeof kMapViewButtons[0]);
  }
}

void SetBattleInfoLine() { SetInfoLinePane(1, 2, gScreen.offsetX + 534, 16); }

// Rebuilds the whole screen from the state. The help texts are cleared before the panel adds its
// own again, and the panel's pane, ink and shape file are chosen before any button is added,
// because the buttons take the current shape set.
void Redraw(DeployScreenState& s) {
  LayoutScreen();
  SetZoom(MapViewState.zoomLevel);
  BeginMenu(&OrdersMenu);
  ClearHelpTexts();
  SetScreenName("DEPLOY MAP");
  SetBattleInfoLine();
  UseMapInfoLine(false);
  ClearScreen(0);
  DrawMapView(false, ActiveSide);
  SetCurrentPane(kPaneRightPanel);
  Ink(10);
  UseShapeFile("newbut.shp");
  if (s.side == kMapViewSide)
    DrawMapViewPanel();
  else
    DrawDeploymentPanel(s);
  DrawMinimap(ActiveSide, true);
  if (s.unit >= 0) {
    // FaceCursor reads this copy of the class to decide whether the second direction turns too, so
    // it is refreshed whenever the status panel is drawn.
    s.panelClass = gUnit[s.unit].unitClass;
    DrawUnitStatusPanel(s.unit, 0);
  } else {
    ClearMessagePane();
  }
  DrawBattleHeader();
  UpdatePane(kPaneWholeScreen);
  // The next click picks the unit under the pointer afresh.
  LastMapClick = LastMapClickRec{};
  s.redraw = false;
}

// Prepares the globals the other parts read. The side must be known before the first unit is
// chosen, and the unit before the view is centred on it; with no unit the cursor hex stays where
// it was.
void Enter(DeployScreenState& s, int side) {
  DeploymentActive = 1;
  LayoutScreen();
  // Copies as many bytes as keptName holds, so the scenario's name field must be at least that
  // long; the next line ends the text whatever was copied.
  std::memcpy(s.keptName, gScenario.LocationName, sizeof s.keptName);
  s.keptName[sizeof s.keptName - 1] = 0;
  s.keptOverrides = LastGenOverrides;
  BuildOccupancyGrid(side);
  RefreshIdTags();
  SelectCursor(MouseShapes, 0);
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("DEPLOY MAP");
  // Entering the map view empties the whole mine table; a deploying side keeps its entries.
  if (side == kMapViewSide) std::memset(gMine, 0, sizeof gMine);
  ActiveSide = static_cast<int16_t>(side);
  ViewSide = static_cast<uint8_t>(side);
  ShowVictoryFlags(false, false);
  StartDeployState(s, side);
  if (s.unit >= 0) {
    CursorHex.col = gLoc[s.unit].column;
    CursorHex.row = gLoc[s.unit].row;
  }
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}

// The text colours the screen found, which the screen that opened it expects
// back.
struct SavedInk {
  // Entry 9 of each of the six tables, in table order.
  uint8_t colour[6];
};

SavedInk KeepInk() {
  SavedInk k{};
  for (int t = 0; t < 6; ++t) k.colour[t] = TextColours[t][9];
  return k;
}

// Undoes Enter. Pending input is dropped here so that the click or key that quit does not reach
// the screen that opened this one.
void Leave(const SavedInk& ink) {
  for (int t = 0; t < 6; ++t) TextColours[t][9] = ink.colour[t];
  ResetInput();
  ClearHexMarks();
  CloseMenu(&OrdersMenu);
  ClearActiveMenus();
  DeploymentActive = 0;
}

// A key no button took, compared in lower case; it is consumed here.
int PendingKey() {
  const int key = InputState.lastKey;
  // Cleared at once, so one press is not run again on the next turn of the loop.
  InputState.lastKey = 0;
  // Only A to Z change: 'M' is 77, and 77 - 65 + 97 gives 109, 'm'. Digits and signs pass through.
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

}  // namespace

int16_t DeploymentLine(int side) {
  const int s = side == 1 ? 1 : 0;
  const int half = gMaxX / 2;
  const int offset = gScenario.Mission[s] < 2 ? static_cast<int>(0.4 * half) : 0;
  int line = gScenario.HomeEdge[s] == 0 ? half - offset : half + offset;
  // The campaign's line (gScenario.UserCampaignSideValue, the deployment line
  // of each player in a linked campaign) stands only inside the map.
  const int campaign = gScenario.UserCampaignSideValue[s];
  // With gMaxX 100 a stored 1 to 98 is taken; 0, 99 or a negative value leaves the computed line
  // standing.
  if (gCampNum == kGameUserCampaign && campaign != 0 && campaign >= 1 && campaign <= gMaxX - 2) line = campaign;
  return static_cast<int16_t>(line);
}

bool InDeploymentZone(uint8_t homeEdge, int column, int line) {
  return homeEdge == 0 ? column < line : column > line;
}

void MarkDeploymentLine(int line) {
  // Checked against both the current map width and the array width, since the line indexes gBlock
  // directly; a line outside marks nothing.
  if (line < 0 || line >= gMaxX || line >= kMapColumns) return;
  for (int row = 0; row < gMaxY && row < kMapRows; ++row) gBlock[line][row].mark = 1;
}

void SetDeployUnit(DeployScreenState& s, int unit) {
  // The range test comes first because the row is used as an index. What TopCarrier returns is
  // tested again below, and anything out of range becomes -1, which leaves CurrentFormation as it
  // was.
  if (unit >= 0 && unit < kUnitRows && gUnit[unit].carrier >= 0) unit = TopCarrier(unit);
  s.unit = static_cast<int16_t>(unit >= 0 && unit < kUnitRows ? unit : -1);
  if (s.unit >= 0) CurrentFormation = static_cast<int16_t>(gUnit[s.unit].formation);
}

void StartDeployState(DeployScreenState& s, int side) {
  s.side = static_cast<int16_t>(side);
  const int own = side == 1 ? 1 : 0;
  s.halfWidth = static_cast<int16_t>(gMaxX / 2);
  // The same shift as in DeploymentLine, kept in the state beside the half width.
  s.lineOffset = static_cast<int16_t>(gScenario.Mission[own] < 2 ? static_cast<int>(0.4 * s.halfWidth) : 0);
  s.homeEdge = gScenario.HomeEdge[own] == 0 ? 0 : 1;
  s.beachAttack = gBeach == 1 && gScenario.Mission[own] < 2;
  // Only a starting value: the main loop replaces it before the first redraw when a side deploys
  // outside the editor. The editor's placement does not look at the line.
  s.line = 50;
  s.unit = -1;
  if (side == kMapViewSide) return;
  int unit = FirstUnitOfSide(side);
  // A missing first unit, or one routed or worse, gives way to the next in order. Testing for a
  // negative row first keeps it from being used as an index.
  if (unit < 0 || gUnit[unit].status >= kStatusRouted) unit = NextUnitInOrder(unit, side, false);
  // The search result counts only if it is in play and on this side; otherwise the screen starts
  // without a current unit.
  if (unit >= 0 && (!gUnit[unit].inPlay || gUnit[unit].side != side)) unit = -1;
  SetDeployUnit(s, unit);
}

void DeployMapScreen(int side) {
  DeployScreenState s;
  // Must come before Enter and the first Redraw, which changes the first table's colour.
  const SavedInk ink = KeepInk();
  Enter(s, side);
  while (!s.quit) {
    ServiceMessages();
    SleepMs(5);
    // s.side is the leading copy and ActiveSide follows it on every turn, whatever a command left
    // there.
    ActiveSide = s.side;
    // The line is worked out and marked before Redraw, because Redraw draws the map with its
    // marks. This is repeated for each redraw, so a changed mission, edge or campaign line takes
    // effect.
    if (s.redraw && s.side != kMapViewSide && !ScenarioEditorActive) {
      s.line = DeploymentLine(s.side);
      MarkDeploymentLine(s.line);
    }
    if (s.redraw) Redraw(s);
    // A negative id means that no button was used on this turn.
    const int id = PollMenus(true);
    bool handled = id >= 0;
    if (handled) {
      RunDeployCommand(s, id);
    } else if (MinimapClick(ActiveSide, true)) {
      DrawMinimap(ActiveSide, true);
      CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
      s.redraw = handled = true;
    }
    ShowInfoLine(15, true);
    // A key is taken only when neither a button nor the minimap used the turn; while
    // KeyLeftForMenus holds, it stays pending.
    if (!handled && InputState.lastKey != 0 && !KeyLeftForMenus()) {
      RunDeployKey(s, PendingKey());
      // Set even for a key RunDeployKey does not know, so the mouse waits until the next turn.
      handled = true;
    }
    if (!handled) HandleDeployMouse(s);
    FlipScreen();
  }
  Leave(ink);
}
