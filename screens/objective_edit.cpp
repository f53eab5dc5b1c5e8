/*
 * Edits the scenario's victory objectives one at a time, with the index i in ObjectiveEditScreen
 * naming the current one. Buttons step through the objectives and change value or holder, while a
 * map click or Enter puts the current objective on the cursor hex. Each edit goes straight into
 * gScenario, so there is no cancel, and leaving by Quit keeps whatever was done. Placing an
 * objective touches three things that must agree: the scenario's hex, the mark in gBlock and the
 * flag's map object.
 */
#include "screens/objective_edit.h"

#include <algorithm>

#include "flow/tables.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "screens/orders_map.h"
#include "screens/panel_buttons.h"
#include "forces/unit_helpers.h"
#include "screens/victory_flags.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "screens/tables.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "core/hex_map.h"

namespace {

// The screen's own pictures of "newbut.shp" (the starter set draws them).
constexpr int16_t kHolderPicture = 415, kAddPicture = 480, kSubtractPicture = 490, kClearPicture = 495;

constexpr PanelButton kObjectiveButtons[] = {
    {kObjectiveNext, 4, 20, 200, 'n', "Move Cursor to the Next Victory Objective [n]\n"},
    {kObjectivePrevious, 36, 20, 210, 'p', "Move Cursor to the Previous Victory Objective [p]\n"},
    {kObjectiveGoTo, 68, 20, 455, 'o', "Move Cursor to Victory Objective Location [o]\n"},
    {kObjectiveHolder, 4, 50, kHolderPicture, 'v', "Change Victory Objective Control [v]\n"},
    {kObjectiveAdd, 36, 50, kAddPicture, 'a', "Add to Victory Objective Point Value [a]\n"},
    {kObjectiveSubtract, 68, 50, kSubtractPicture, 's',
     "Subtract from Victory Objective Point Value [s]. <50 point V hexes will be ignored by the AI\n"},
    {kObjectiveZoomIn, 4, 80, 300, '+', "Zoom the Map [+]\n"},
    {kObjectiveZoomOut, 36, 80, 305, '-', "Unzoom the Map [-]\n"},
    {kObjectiveClearAll, 68, 80, kClearPicture, 'c', "Clear all objectives and/or set all objective values"},
    {kObjectiveQuit, 4, 110, 440, 'q', "Return to the Scenario Edit Menu [q]\n"},
};

// An AskNumber result equal to this is passed on as -1, which SetAllObjectives ignores.
constexpr int16_t kEscaped = -9999;
// A column of 222 means the objective has no hex, whatever its row holds.
constexpr int kUnplaced = 222;

bool OnTheMap(int column, int row) { return column != kUnplaced && InPlayArea(column, row); }

void CentreOnObjective(int i) {
  int16_t c = 0, r = 0;
  ObjectiveViewHex(i, &c, &r);
  CentreView(c, r, false, ActiveSide);
}

void Draw(int i) {
  LayoutScreen();
  BeginMenu(&gObjectiveMenu);
  ClearHelpTexts();
  DrawMapView(false, ActiveSide);
  SetCurrentPane(kPaneRightPanel);
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  UseShapeFile("newbut.shp");
  // The framed title stands between 6 and the first row of buttons at 20:
  // the normal font is the one short enough.
  SetFont(GameFonts[kFontNormal]);
  OpenMenu(&gObjectiveMenu, 4, 6, -1, "SET OBJ\n");
  SetFont(GameFonts[kFontSmall]);
  AddPanelButtons(&gObjectiveMenu, kObjectiveButtons);
  AddActiveMenu(&gObjectiveMenu);
  DrawMinimap(ActiveSide, false);
  ClearMessagePane();
  PrintAt(160, 2, "Objective %d", i);
  PrintAt(160, 12, "MOVE CURSOR TO NEW OBJECTIVE");
  PrintAt(160, 22, "Objective Value: %d ", gScenario.VictoryHexValue[i]);
  UpdatePane(kPaneWholeScreen);
}

// Only y or Y agrees; another key counts as no. The key is wiped after reading so that the main
// loop does not take it for a command or a cursor step.
bool AskYes(const char* question) {
  FillPane(PaneTable[kPaneMessage].pane, 12);
  SetCurrentPane(kPaneMessage);
  PrintAt(8, 4, "%s", question);
  UpdateScreen();
  WaitForKey();
  const int key = InputState.lastKey;
  InputState.lastKey = 0;
  return key == 'y' || key == 'Y';
}

void ClearAllCommand() {
  if (AskYes("Clear all Victory hexes (Y/N)?")) {
    ClearAllObjectives();
    CentreView(2, 2, false, ActiveSide);
  }
  // Both questions follow even when the clearing was declined, so the command also serves to set
  // values or holders alone.
  const int16_t value =
      AskNumber(kPaneMessage, "Enter a value for ALL Victory Hexes (0..250) (> 250 leaves unaltered) ");
  const int16_t holder =
      AskNumber(kPaneMessage, "Enter 0 to set all to Player 1, 1 for P2, 2 as neutral, 3 to leave as is ");
  SetAllObjectives(value == kEscaped ? -1 : value, holder == kEscaped ? -1 : holder);
  gPref[kPrefObjectiveFlags] = 0;
  ShowVictoryFlags(false, false);
}

// The digit keys move the cursor as a keypad does.
void StepByKey(int key) {
  switch (key) {
    case '1': StepCursor(2, false, false, 1); break;
    case '3': StepCursor(1, false, false, 1); break;
    case '4': StepCursor(3, false, false, 1); break;
    case '6': StepCursor(0, false, false, 1); break;
    case '7': StepCursor(4, false, false, 1); break;
    case '9': StepCursor(5, false, false, 1); break;
    case '2': CursorHex.row = static_cast<int16_t>(std::min<int>(CursorHex.row + 1, gMaxY - 2)); break;
    case '8': CursorHex.row = static_cast<int16_t>(std::max(CursorHex.row - 1, 0)); break;
    default: return;
  }
  KeepCursorWellInView();
}

}  // namespace

// Only the sign of delta counts; the step is 5 points. The limits are tested before the step, so
// the byte cannot wrap: 240 becomes 245 and stays there, 10 becomes 5 and stays there. A value of
// 250 can come from SetAllObjectives but not from stepping up.
void StepObjectiveValue(int i, int delta) {
  uint8_t& v = gScenario.VictoryHexValue[i];
  if (delta > 0 && v <= 240) v = static_cast<uint8_t>(v + 5);
  if (delta < 0 && v >= 10) v = static_cast<uint8_t>(v - 5);
}

// Steps 0, 1, 2 and back to 0, which are player 1, player 2 and neutral; a byte above 2 also goes
// to 0.
void CycleObjectiveHolder(int i) {
  uint8_t& h = gScenario.VictoryHexOwner[i];
  h = static_cast<uint8_t>(h >= 2 ? 0 : h + 1);
}

void PlaceObjective(int i, int16_t column, int16_t row) {
  const int oldColumn = gScenario.VictoryHexColumn[i], oldRow = gScenario.VictoryHexRow[i];
  // The old mark goes before the new one is set, so placing an objective on the hex it already has
  // leaves that hex marked. Both hexes are tested because an unplaced objective's column may lie
  // outside gBlock.
  if (InMapArray(oldColumn, oldRow)) gBlock[oldColumn][oldRow].mark = 0;
  gScenario.VictoryHexColumn[i] = static_cast<uint8_t>(column);
  gScenario.VictoryHexRow[i] = static_cast<uint8_t>(row);
  if (InMapArray(column, row)) gBlock[column][row].mark = 1;
  SetObjectHex(kLocVictoryFlagFirst + i, column, row);
  gPref[kPrefObjectiveFlags] = 1;
}

// Resets positions only: the record gets hex 2,2, the flag objects get 0,0 and the marks are
// wiped. Values and holders stay as they were.
void ClearAllObjectives() {
  for (int i = 0; i < kObjectiveCount; ++i) {
    gScenario.VictoryHexColumn[i] = 2;
    gScenario.VictoryHexRow[i] = 2;
    SetObjectHex(kLocVictoryFlagFirst + i, 0, 0);
  }
  ClearHexMarks();
}

// Each argument is tested on its own, so one can be applied and the other left alone: value 251
// with holder 2 makes every objective neutral and keeps its points.
void SetAllObjectives(int value, int holder) {
  for (int i = 0; i < kObjectiveCount; ++i) {
    if (value >= 0 && value <= 250) gScenario.VictoryHexValue[i] = static_cast<uint8_t>(value);
    if (holder >= 0 && holder <= 2) gScenario.VictoryHexOwner[i] = static_cast<uint8_t>(holder);
  }
}

// An objective that is unplaced or outside the play area yields the middle of the map, so callers
// get a hex to centre on in either case.
void ObjectiveViewHex(int i, int16_t* column, int16_t* row) {
  const int c = gScenario.VictoryHexColumn[i], r = gScenario.VictoryHexRow[i];
  if (OnTheMap(c, r)) {
    *column = static_cast<int16_t>(c);
    *row = static_cast<int16_t>(r);
  } else {
    *column = static_cast<int16_t>(gMaxX / 2);
    *row = static_cast<int16_t>(gMaxY / 2);
  }
}

void ObjectiveEditScreen() {
  CloseMenu(&OrdersMenu);
  gPref[kPrefObjectiveFlags] = 0;
  ShowVictoryFlags(false, false);
  int i = 0;
  CentreOnObjective(i);
  bool redraw = true;
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    if (redraw) Draw(i);
    redraw = false;
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    if (id == kObjectiveQuit) break;
    bool place = false;
    switch (id) {
      case kObjectiveNext:
        i = i >= kObjectiveCount - 1 ? 0 : i + 1;
        CentreOnObjective(i);
        break;
      case kObjectivePrevious:
        i = i <= 0 ? kObjectiveCount - 1 : i - 1;
        CentreOnObjective(i);
        break;
      // Unlike the next and previous buttons, this also writes the cursor, so the digit keys then
      // step from the objective's hex and Enter would place it there.
      case kObjectiveGoTo: {
        int16_t c = 0, r = 0;
        ObjectiveViewHex(i, &c, &r);
        CursorHex.col = c;
        CursorHex.row = r;
        CentreView(c, r, false, ActiveSide);
        break;
      }
      case kObjectiveHolder:
        CycleObjectiveHolder(i);
        gPref[kPrefObjectiveFlags] = 0;
        ShowVictoryFlags(false, false);
        break;
      case kObjectiveAdd: StepObjectiveValue(i, 1); break;
      case kObjectiveSubtract: StepObjectiveValue(i, -1); break;
      case kObjectiveZoomIn:
      case kObjectiveZoomOut:
        // Clamped, so zooming in at level 5 keeps level 5 but still centres on the objective.
        SetZoom(std::clamp(MapViewState.zoomLevel + (id == kObjectiveZoomIn ? 1 : -1), 0, 5));
        CentreOnObjective(i);
        break;
      case kObjectiveClearAll: ClearAllCommand(); break;
      default: break;
    }
    // One input is handled per pass, in this order: button, key, scrolling, minimap, map click. A
    // button press therefore never places an objective as well.
    if (id >= 0) {
      redraw = true;
    } else if (InputState.lastKey != 0 && !KeyLeftForMenus()) {
      const int key = InputState.lastKey;
      // Cleared before it is acted on, otherwise the next pass would handle the same key again.
      InputState.lastKey = 0;
      if (key == kKeyEnter) place = true;
      else StepByKey(key);
      redraw = true;
    } else if (ScrollView()) {
      redraw = true;
    } else if (MinimapClick(ActiveSide, false)) {
      ResetInput();
      redraw = true;
    } else if (ClickMapHex() || RightClickMapHex(-1)) {
      place = true;
    }
    // Enter and both mouse buttons meet here, and the hex comes from CursorHex in each case.
    if (place) {
      PlaceObjective(i, CursorHex.col, CursorHex.row);
      ShowVictoryFlags(false, false);
      redraw = true;
    }
    DrawMinimap(ActiveSide, false);
    FlipScreen();
  }
  ResetInput();
  // The marks set by PlaceObjective last only while the screen is open; the hexes themselves
  // remain in the scenario record.
  ClearHexMarks();
  CloseMenu(&gObjectiveMenu);
}
