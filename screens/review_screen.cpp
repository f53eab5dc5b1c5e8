/*
 * Runs a viewer of the battlefield with its hidden pieces revealed. ReviewScreen clears the hidden
 * bytes, picks a starting unit and loops until Quit; each pass handles a menu id, else the space
 * key, else map input. The handlers change ReviewState and the shared ActiveSide and CursorHex,
 * then set the redraw flag, and DrawReview rebuilds the whole screen from these on the next pass.
 */
#include "screens/review_screen.h"

#include "movement/occupancy.h"
#include "forces/passengers.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/auto_save.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "screens/unit_info_screen.h"
#include "screens/encyclopaedia.h"
#include "screens/help_screen.h"
#include "screens/orders_map.h"
#include "screens/orders_map_clicks.h"
#include "screens/panel_buttons.h"
#include "screens/preferences_screen.h"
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
#include "core/random.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/unit_panels.h"

namespace {

enum ReviewId : int16_t {
  kReviewVisibleArea = 3,
  kReviewClearDark = 4,
  kReviewFind = 6,
  kReviewNext = 7,
  kReviewZoomIn = 9,
  kReviewZoomOut = 10,
  kReviewPrevious = 11,
  kReviewQuit = 21,
  kReviewPreferences = 197,
  kReviewHelp = 199,
  kReviewHexSides = 215,
  kReviewEncyclopaedia = 401,
};

constexpr PanelButton kReviewButtons[] = {
    {kReviewNext, 4, 55, 200, 'n', "Go to the Next Unit\n"},
    {kReviewPrevious, 36, 55, 210, 'p', "Go to the Previous Unit\n"},
    {kReviewFind, 68, 55, 455, 'f', "Find the Current Unit on the Map\n"},
    {kReviewVisibleArea, 4, 235, 290, 'v', "Show Area Visable to Current Unit\n"},
    {kReviewZoomIn, 36, 235, 300, '+', "Zoom In"},
    {kReviewZoomOut, 68, 235, 305, '-', "Zoom Out"},
    {kReviewClearDark, 4, 270, 310, 'c', "Clear Dark and Smoke Hexes\n"},
    {kReviewEncyclopaedia, 68, 270, 635, 0, "Go to the Weapons Encyclopaedia"},
    {kReviewQuit, 68, 305, 440, 'q', "exit viewing the map"},
    {kReviewHelp, 4, 340, 700, '?', "Goto the Help Screen"},
};

constexpr int kUnitLocRows = 1000;
constexpr int kEntrenchmentLocFirst = 2221, kMapObjectLocFirst = 5221;

struct ReviewState {
  int16_t unit = -1;  // -1: no unit is in play
  bool redraw = true;
  bool exit = false;
};

bool InPlayRow(int unit) { return unit >= 0 && unit < kUnitRows && gUnit[unit].inPlay; }

// The unit becomes the current one and the view takes its side.
void SelectUnit(ReviewState& s, int unit) {
  // A search result that is not a unit in play leaves the present selection and side as they were.
  if (!InPlayRow(unit)) return;
  s.unit = static_cast<int16_t>(unit);
  ActiveSide = gUnit[unit].side;
  CurrentFormation = static_cast<int16_t>(gUnit[unit].formation);
}

// Side 0's first unit is passed over when its status is kStatusRouted or beyond, and the next in
// order is tried. A carried unit gives way to its outermost carrier, whose hex sets the cursor. If
// this yields no unit in play, s.unit stays -1, the commands that need a unit merely redraw, and
// the cursor keeps its place.
void PickFirstUnit(ReviewState& s) {
  int unit = FirstUnitOfSide(0);
  if (unit < 0 || gUnit[unit].status >= kStatusRouted) unit = NextUnitInOrder(unit, 0, false);
  s.unit = -1;
  if (!InPlayRow(unit)) return;
  unit = OutermostCarrier(unit);
  s.unit = static_cast<int16_t>(unit);
  CursorHex.col = gLoc[unit].column;
  CursorHex.row = gLoc[unit].row;
}

// Menu, help texts and panes are built anew each time, so labels that depend on state come out
// right without separate updates. ResetInput at the start and the emptied LastMapClick at the end
// keep earlier clicks from acting on the new screen.
void DrawReview(ReviewState& s) {
  BeginMenu(&OrdersMenu);
  ResetInput();
  UseShapeFile("newbut.shp");
  LayoutScreen();
  SetZoom(MapViewState.zoomLevel);
  if (gScreen.offsetX == 0)
    DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, CurrentShapeSet(), 12, 0, 0);
  else
    ClearScreen(0);
  StartPaletteCycling();
  DrawMapView(false, ActiveSide);
  ClearHelpTexts();
  SetScreenName("REVIEW");
  SetInfoLinePane(1, 2, gScreen.offsetX + 534, 16);
  UseMapInfoLine(false);
  DrawUnitStatusPanel(s.unit, 0);
  DrawBattleHeader();
  SetCurrentPane(kPaneRightPanel);
  OpenMenu(&OrdersMenu, 4, 7, -1, "");
  SetFont(GameFonts[kFontLarge]);
  PrintAt(25, 3, "REVIEW");
  SetFont(GameFonts[kFontSmall]);
  AddPanelButtons(&OrdersMenu, kReviewButtons);
  // This button stays outside kReviewButtons because its picture and help text follow the
  // preference: 550 when on, 555 when off.
  const bool hexSides = gPref[kPrefHexSides] == 1;
  AddPictureItem(&OrdersMenu, kReviewHexSides, 4, 305, CurrentShapeSet(), hexSides ? 550 : 555, 0);
  AddHelpText(kReviewHexSides, hexSides ? "Visible Hex Sides are ON - Press to Change"
                                        : "Visible Hex Sides are OFF - Press to Change");
  AddPictureButtonKey(&OrdersMenu, kReviewPreferences, 25, 380, MenuButtonShapes, 20, 'x', "%s", "Preferences");
  AddHelpText(kReviewPreferences, "Go to the preferences menu");
  DrawMinimap(ActiveSide, true);
  LastMapClick = LastMapClickRec{};
  UpdatePane(kPaneWholeScreen);
  s.redraw = false;
}

// At level 0 a step of -1 is ignored, yet the view is still centred on the cursor hex.
void Zoom(int step) {
  const int level = MapViewState.zoomLevel + step;
  if (level >= 0 && level <= 5) SetZoom(level);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}

// Cases that break reach the redraw at the end, even when there was no unit to act on. Quit and
// unknown ids return before it.
void RunReviewCommand(ReviewState& s, int id) {
  switch (id) {
    case kReviewNext:
    case kReviewPrevious:
      if (!InPlayRow(s.unit)) break;
      SelectUnit(s, id == kReviewNext ? NextUnitInUse(s.unit, true) : PreviousUnitInOrder(s.unit));
      ClearHexMarks();
      break;
    case kReviewFind:
      if (!InPlayRow(s.unit)) break;
      CentreOnUnit(s.unit);
      CurrentFormation = static_cast<int16_t>(gUnit[s.unit].formation);
      ClearHexMarks();
      break;
    case kReviewVisibleArea:
      if (InPlayRow(s.unit)) MarkFacingHexes(s.unit);
      break;
    case kReviewZoomIn: Zoom(+1); break;
    case kReviewZoomOut: Zoom(-1); break;
    case kReviewClearDark:
      ClearDarkHexes = static_cast<uint8_t>(!ClearDarkHexes);
      ClearHexMarks();
      break;
    case kReviewEncyclopaedia: EncyclopaediaScreen(); break;
    // Any value other than 1 counts as off and becomes 1.
    case kReviewHexSides: gPref[kPrefHexSides] = static_cast<int16_t>(gPref[kPrefHexSides] == 1 ? 0 : 1); break;
    case kReviewQuit: s.exit = true; return;
    case kReviewHelp:
      StopPaletteCycling();
      HelpScreen(3);
      StartPaletteCycling();
      break;
    case kReviewPreferences: PreferencesScreen(1, 0); break;
    default: return;
  }
  s.redraw = true;
}

// Reached by the space key and by a right click on the unit's hex. The review has to be drawn
// again after the information screen, hence the redraw flag.
void ShowUnitInformation(ReviewState& s) {
  if (!InPlayRow(s.unit)) return;
  ActiveSide = gUnit[s.unit].side;
  UnitInfoScreen(s.unit);
  s.redraw = true;
}

// Scrolling, the minimap, and clicks on the map: a left click on another
// unit selects it, a right click on the current unit's hex shows its
// information, anything else only moves the cursor.
void ReviewMapInput(ReviewState& s) {
  // Scrolling redraws the minimap and the map at once and leaves the panel alone, which spares a
  // full rebuild on each scrolling pass.
  if (ScrollView()) {
    DrawMinimap(ActiveSide, true);
    DrawMapView(true, ActiveSide);
    return;
  }
  if (MinimapClick(ActiveSide, true)) {
    ResetInput();
    s.redraw = true;
    return;
  }
  const bool left = ClickMapHex();
  // A right click is looked for only when there was no left click, so one pass handles one of
  // them.
  const bool right = !left && RightClickMapHex(ActiveSide);
  if (!left && !right) return;
  BuildOccupancyGrid(ActiveSide);
  const int n = CountUnitsAtHex(CursorHex.col, CursorHex.row);
  // Unless a left click hit a hex holding units, PickedUnit is reset, so that a pick from an
  // earlier click cannot be selected below.
  if (!(n > 0 && left)) PickedUnit = -1;
  if (left && InPlayRow(PickedUnit) && PickedUnit != s.unit) {
    SelectUnit(s, PickedUnit);
  } else if (right && InPlayRow(s.unit) && gLoc[s.unit].column == CursorHex.col &&
             gLoc[s.unit].row == CursorHex.row) {
    ShowUnitInformation(s);
    return;
  }
  s.redraw = true;
}

}  // namespace

// Units, entrenchments and map objects share gLoc, and 1000 rows are cleared in each part: 0 to
// 999, 2221 to 3220 and 5221 to 6220.
void RevealBattlefield() {
  for (int r = 0; r < kUnitLocRows; ++r) gLoc[r].hidden = 0;
  for (int r = 0; r < kUnitLocRows; ++r) gLoc[kEntrenchmentLocFirst + r].hidden = 0;
  for (int r = 0; r < kUnitLocRows; ++r) gLoc[kMapObjectLocFirst + r].hidden = 0;
}

void ReviewScreen() {
  SeedRandomFromClock();
  BuildOccupancyGrid(0);
  RefreshIdTags();
  SelectCursor(MouseShapes, 0);
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("REVIEW");
  ShowVictoryFlags(0, 0);
  RevealBattlefield();
  ActiveSide = 0;
  ReviewState s;
  // Sets the cursor hex that CentreView uses below, so it has to run before that call.
  PickFirstUnit(s);
  LayoutScreen();
  SetZoom(MapViewState.zoomLevel);
  ClearScreen(0);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
  while (!s.exit) {
    ServiceMessages();
    SleepMs(5);
    if (s.redraw) DrawReview(s);
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    if (id >= 0) {
      RunReviewCommand(s, id);
    } else if (InputState.lastKey == ' ') {
      // The key is used up before the information screen opens; left in place, it could open that
      // screen again on the next pass.
      InputState.lastKey = 0;
      ShowUnitInformation(s);
    } else {
      ReviewMapInput(s);
    }
    FlipScreen();
  }
  ResetInput();
  ClearHexMarks();
  CloseMenu(&OrdersMenu);
  ClearActiveMenus();
  StopPaletteCycling();
}
