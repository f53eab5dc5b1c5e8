/*
 * Runs one side's orders phase from entry to exit. Enter prepares the shared game state and picks
 * a unit, then the loop in OrdersMapScreen sends input to button commands, key commands or map
 * clicks until s.exit is set, and Leave closes the menu. These steps talk through
 * OrdersScreenState: a handler changes s.unit or sets s.redraw, and the next pass rebuilds the
 * whole screen in Redraw before it reads input again. The button panel is built from two constant
 * tables, so the menu items and their help texts are made anew on each redraw.
 */
#include "screens/orders_map.h"

#include "combat/spotting.h"
#include "movement/occupancy.h"
#include "combat/tables.h"
#include "combat/rate_of_fire.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/cost_rules.h"
#include "forces/nation_tables.h"
#include "movement/passengers.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "saves/auto_save.h"
#include "movement/entry_cost.h"
#include "movement/observation_flights.h"
#include "movement/reinforcements.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/recorder.h"
#include "screens/tables.h"
#include "screens/orders_map_state.h"
#include "screens/unit_helpers.h"
#include "screens/victory_flags.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "core/turn_events.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"

namespace {

// The picture buttons of "newbut.shp" in the order they are added: a key
// shared by two buttons belongs to the one added first (p previous unit, x
// smoke), the later one answers only to clicks. Positions are right-panel
// pixels: column x, row y = 26 + 30 k.
struct OrdersButton {
  int16_t id;
  int16_t x, k;
  int16_t frame;
  uint16_t key;
  // Null means that no help text is registered for the button.
  const char* help;
  const char* passwordHelp;  // in PBEM and tournament games, when it differs
};
// Stands in the x column of the table; AddOrdersButtons then ignores k and uses kOffScreenX and
// kOffScreenY.
constexpr int kOffScreen = -1;
constexpr OrdersButton kOrdersButtons[] = {
    {kOrdersPreviousUnit, 53, 0, 750, 'p', "Find the Last Unit\n", nullptr},
    {kOrdersNextUnit, 18, 0, 755, 'n', "Find the Next Unit\n", nullptr},
    {kOrdersHelp, 18, 1, 700, '?', "Go to Help Screen", nullptr},
    {kOrdersNextFormation, 53, 1, 765, 'g', "Find the Next Formation HQ Unit\n", nullptr},
    {kOrdersLoad, 18, 2, 770, 'l', "Load Unit onto a Vehicle OR Load Vehicle with a Unit\n", nullptr},
    {kOrdersFireRange, 53, 2, 775, 'y', "Set the Firing Range for the Current Unit\n", nullptr},
    {kOrdersMissions, 18, 3, 780, 'b', "Plan a Bombardment, Airborne or AOP spotter Mission\n", nullptr},
    {kOrdersRally, 53, 3, 785, 'r', "Reduce Suppression of Current Unit\n", nullptr},
    {kOrdersFire, 18, 4, 790, 'f', "Fire Weapons at Target of Current Unit\n", nullptr},
    {kOrdersTarget, 53, 4, 795, 't', "Set Direct Fire Target for Current Unit\n", nullptr},
    {kOrdersAreaFire, 18, 5, 800, 'z', "Attack a Hex with Area Fire\n", nullptr},
    {kOrdersSmoke, 53, 5, 805, 'x', "Create Smoke in a Hex with Direct Fire\n", nullptr},
    {kOrdersZoomIn, 18, 6, 810, '+', "Zoom the Map\n", nullptr},
    {kOrdersZoomOut, 53, 6, 815, '-', "Unzoom the Map\n", nullptr},
    {kOrdersClearDark, 18, 7, 875, 'u', "Clear Dark and Smoke Hexes\n", nullptr},
    {kOrdersUnitRoster, 53, 7, 825, 'j', "Go to the unit menu", nullptr},
    {kOrdersUndo, 18, 8, 830, 0, "Undo the last Move\n", nullptr},
    {kOrdersFormationScreen, 53, 8, 840, 'h', "Go to the Headquarters menu\n", nullptr},
    {kOrdersEncyclopaedia, 18, 9, 860, 'e', "Go to the Weapons Encyclopaedia", nullptr},
    {kOrdersEndGame, 53, 9, 835, 'x', "End the Game and EXIT",
     "This button is to be used ONLY if you wish to complete your turn later."},
    {kOrdersSave, 18, 10, 845, 's', "Go to the Save Game Menu\n", nullptr},
    {kOrdersEndTurn, 53, 10, 850, 'q', "Quit the Orders Phase\n",
     "Auto-Save to END YOUR MOVE then send the files to your opponent."},
    {kOrdersBailOut, kOffScreen, 0, 275, '@', nullptr, nullptr},
};

// The captioned text buttons (frame 20 of the standard buttons), centred on
// the panel.
struct OrdersTextButton {
  int16_t id;
  int16_t y;
  uint16_t key;
  const char* caption;
  const char* help;
};
constexpr OrdersTextButton kOrdersTextButtons[] = {
    {kOrdersPreferences, 355, 'p', "Preferences", nullptr},
    {kOrdersUnitView, 370, '}', "Unit View", "Show all hexes visible to unit (in all directions) [}]"},
    {kOrdersRallyHex, 385, '^', "Rally Hex", "Set Formation Rally Point hex [^]"},
};

constexpr int kTextButtonFrame = 20;
constexpr int kDebugButtonFrame = 275;
constexpr int kReplayUnavailableFrame = 910, kReplayReadyFrame = 905, kReplayEmptyFrame = 900;
// Where the off-screen buttons go: they answer only to their keys.
constexpr int kOffScreenX = 2000, kOffScreenY = 2000;

// Changes one shared entry of the text colour table, so the colour stays in force for later
// printing until the next call.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

// Tests the row number alone, not whether the unit is still in play; -1, the value for no unit,
// fails it.
bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

void SetBattleInfoLine() { SetInfoLinePane(1, 2, gScreen.offsetX + 534, 16); }

// The other side's recorded turn can be replayed.
bool ReplayAvailable(int side) {
  // The index 1 - side needs side to be exactly 0 or 1, which OrdersMapScreen ensures. An open
  // stream with nothing written yet does not count.
  const RecorderStreamRec& other = gRecChannel[1 - side];
  return other.open && other.writePos > 0;
}

void DrawSideFlag(int side) {
  UseShapeFile("Icon0095.shp");
  // When both sides have the same nation, side 1 looks up 100 in place of its nation number, so
  // the two sides do not ask for the same flag.
  const int picture = side == 1 && gScenario.Nation[0] == gScenario.Nation[1]
                          ? NationPictureIndex(100, 3)
                          : NationPictureIndex(gScenario.Nation[side == 1 ? 1 : 0], 3);
  DrawShapeFrame(PaneTable[kPaneRightPanel].pane, CurrentShapeSet(), picture, 37, 13);
}

// Expects "newbut.shp" to be the current shape set and OrdersMenu to be open. With the debug
// setting on, ids 777 to 784 are added too and get the keys '1' to '8' from their distance to the
// first id.
void AddOrdersButtons(int side) {
  const void* shapes = CurrentShapeSet();
  for (const OrdersButton& b : kOrdersButtons) {
    const bool off = b.x == kOffScreen;
    // Row 10 lands at 26 + 30 * 10 = 326, which leaves the text buttons room from 355 down.
    AddPictureItem(&OrdersMenu, b.id, off ? kOffScreenX : b.x, off ? kOffScreenY : 26 + 30 * b.k, shapes, b.frame,
                   b.key);
    if (!b.help) continue;
    AddHelpText(b.id, "%s", PasswordGame() && b.passwordHelp ? b.passwordHelp : b.help);
  }
  const uint32_t size = ShapeFrameSize(MenuButtonShapes, kTextButtonFrame);
  // The width is in the upper 16 bits of the packed size: 0x00400012 gives 0x40 = 64.
  const int width = static_cast<int>(size >> 16);
  const int panelWidth = PaneTable[kPaneRightPanel].x1 - PaneTable[kPaneRightPanel].x0;
  for (const OrdersTextButton& t : kOrdersTextButtons) {
    // With a panel 100 wide and a button 64 wide, x is 50 - 32 - 2 = 16.
    AddPictureButtonKey(&OrdersMenu, t.id, panelWidth / 2 - width / 2 - 2, t.y, MenuButtonShapes, kTextButtonFrame,
                        t.key, "%s", t.caption);
    if (t.help) AddHelpText(t.id, "%s", t.help);
  }
  // A disabled recorder is tested first and so wins over a stream that is ready. The button is
  // added in all three cases, with the frame showing the state.
  int replayFrame = kReplayEmptyFrame;
  if (!RecorderEnabled)
    replayFrame = kReplayUnavailableFrame;
  else if (ReplayAvailable(side))
    replayFrame = kReplayReadyFrame;
  AddPictureItem(&OrdersMenu, kOrdersReplay, 69, 6, shapes, replayFrame, 'v');
  if (replayFrame == kReplayReadyFrame) AddHelpText(kOrdersReplay, "Playback last player's turn.");
  // The debug ends and the destroy hand the opponent a result: never in a
  // game with passwords, where keys 1..8 keep their ordinary meaning.
  if (gSettings.FLAGCheatOn && !PasswordGame())
    for (int id = kOrdersDebugEndFirst; id <= kOrdersRemount; ++id)
      AddPictureItem(&OrdersMenu, id, kOffScreenX, kOffScreenY, shapes, kDebugButtonFrame,
                     '1' + (id - kOrdersDebugEndFirst));
}

// May the current unit fire now: Ready or Pinned, some slot with shots, and
// no plotted mission or special order of its own.
void SetFirePermission(int unit) {
  // Denied until proven, so a call without a valid unit also leaves firing off.
  CanFireNow = 0;
  if (!ValidUnit(unit)) return;
  const UnitRec& u = gUnit[unit];
  if (u.status < kStatusRetreating)
    for (int slot = 0; slot < 4; ++slot)
      if (RateOfFire(unit, slot, 0) > 0) CanFireNow = 1;
  // Must follow the slot scan, because it takes back a permission that the scan has given.
  for (int order : {1001, 1002, 1005, 1006, 1100})
    if (u.orderWord == order) CanFireNow = 0;
}

void DrawRightPanel(const OrdersScreenState& s) {
  SetCurrentPane(kPaneRightPanel);
  Ink(13);
  // Both messages share one spot, so a broken force takes precedence over having no units.
  if (ForceBroken[s.side == 1 ? 1 : 0])
    PrintAt(15, 420, "FORCE BROKEN!");
  else if (s.noUnits)
    PrintAt(15, 420, "NO UNITS!");
  Ink(10);
  DrawSideFlag(s.side);
  // DrawSideFlag has left its own icon file as the current one; without this switch the buttons
  // would take their frames from the flag file.
  UseShapeFile("newbut.shp");
  OpenMenu(&OrdersMenu, 0, 0, -1, "");
  AddOrdersButtons(s.side);
}

// Rebuilds the screen from nothing: layout and zoom first, then the unit choice, then spotting,
// and the drawing last, so that the map and panels show the state the earlier steps have settled.
void Redraw(OrdersScreenState& s) {
  PoolCheck();
  ResetInput();
  LayoutScreen();
  SetZoom(MapViewState.zoomLevel);
  // A selection beyond the rows now in use is replaced before spotting and the panels index the
  // unit tables with it.
  if (s.unit >= UnitRowLimit()) PickFirstOrdersUnit(s);
  BeginMenu(&OrdersMenu);
  SelectedSlot = 0;
  if (s.unit >= 0) SpottingPass(s.unit, 3, 1);
  // Has to come before DrawRightPanel, which registers the help texts again; clearing later would
  // wipe the new ones.
  ClearHelpTexts();
  SetScreenName("ORDERS MAP");
  SetBattleInfoLine();
  UseMapInfoLine(true);
  ClearScreen(0);
  DrawMapView(false, s.side);
  StartPaletteCycling();
  DrawRightPanel(s);
  DrawMinimap(s.side, true);
  DrawUnitStatusPanel(s.unit, 0);
  DrawBattleHeader();
  UpdatePane(kPaneWholeScreen);
  // Runs once per phase. Reinforcements arrive on a map that is already visible, and the status
  // panel, header and minimap are drawn a second time because the arrivals can change what they
  // show.
  if (s.firstDraw) {
    s.firstDraw = false;
    ShowPbemSecurityStatus(false);
    ArriveReinforcements(s.side);
    Ink(13);
    DrawUnitStatusPanel(s.unit, 0);
    DrawBattleHeader();
    DrawMinimap(s.side, true);
    if (ValidUnit(s.unit)) CentreView(gLoc[s.unit].column, gLoc[s.unit].row, true, s.side);
  }
  // Done after the arrivals, for the unit finally selected. A handler that changes the selection
  // and asks for a redraw therefore gets CanFireNow refreshed too.
  SetFirePermission(s.unit);
  // The next click picks the unit under the pointer afresh, even on the
  // spot of the last one.
  LastMapClick = LastMapClickRec{};
  s.redraw = false;
}

// Reinforcements still to come stay off the map and hidden; wrecks are
// never hidden.
void HideAwaitedUnits() {
  // A reinforcementTurn of 0 marks a unit that is not awaited, and this pass leaves it alone.
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (u.reinforcementTurn == 0) continue;
    u.offMap = 1;
    u.dugIn = 0;
    gLoc[r].hidden = 1;
  }
  // Goes second so that it can undo the hiding above for wrecked ground vehicles. Airborne units
  // and aircraft classes are left as they are.
  for (int r = 0; r < kUnitRows; ++r) {
    const UnitRec& u = gUnit[r];
    if (u.vehicle && u.status > kStatusRouted && !u.airborne && !IsAircraftClass(u.unitClass))
      gLoc[r].hidden = 0;
  }
}

// The cursor starts on the unit; without one on the first victory hex, and
// on the map centre when that entry is unused.
void PlaceStartCursor() {
  // A cursor inside the border is kept: with gMaxX = 40, columns 1 to 38 pass. The -1 that Enter
  // stores when there is no unit fails here and leads to the fallbacks.
  if (CursorHex.col >= 1 && CursorHex.col <= gMaxX - 2 && CursorHex.row >= 1 && CursorHex.row <= gMaxY - 2) return;
  const int16_t c = gScenario.VictoryHexColumn[0], r = gScenario.VictoryHexRow[0];
  const bool onMap = c >= 1 && c <= gMaxX - 2 && r >= 1 && r <= gMaxY - 2;
  CursorHex.col = onMap ? c : static_cast<int16_t>(gMaxX / 2);
  CursorHex.row = onMap ? r : static_cast<int16_t>(gMaxY / 2);
}

// Order matters here: the occupancy grid is built and awaited units are hidden before the first
// unit is picked, and the cursor is placed after that because it depends on the pick.
void Enter(OrdersScreenState& s) {
  ActiveSide = s.side;
  LayoutScreen();
  SetZoom(MapViewState.zoomLevel);
  SelectCursor(MouseShapes, 0);
  ClearActiveMenus();
  GameEndedByPlayer = 0;
  StartRecording(s.side);
  AutoSaveGame();
  OrdersScreenOpen = 1;
  FormationWideFlag = 0;
  SetBattleInfoLine();
  BuildOccupancyGrid(s.side);
  HideAwaitedUnits();
  PickFirstOrdersUnit(s);
  if (s.noUnits) {
    CursorHex.col = CursorHex.row = -1;
  } else {
    // Gives the undo record a starting position before the player makes a first move.
    SaveMoveForUndo(s.unit);
    MarkReachableHexes(s.unit);
    CurrentFormation = static_cast<int16_t>(gUnit[s.unit].formation);
    CursorHex.col = gLoc[s.unit].column;
    CursorHex.row = gLoc[s.unit].row;
  }
  PlaceStartCursor();
  ClearScreen(0);
  CentreView(gMaxX / 2, gMaxY / 2, false, s.side);
  ShowVictoryFlags(0, 0);
  RunObservationFlights(s.side);
  ResetInput();
  LastSelectedUnit = PickedUnit = s.unit;
  // Makes the first pass of the main loop draw the screen.
  s.redraw = true;
}

void Leave(const OrdersScreenState& s) {
  OrdersScreenOpen = 0;
  ResetInput();
  ClearHexMarks();
  // The selection outlives the screen state through this global.
  LastSelectedUnit = s.unit;
  CloseMenu(&OrdersMenu);
  ClearActiveMenus();
}

// A key no button took, compared in lower case; it is consumed here.
int PendingKey() {
  const int key = InputState.lastKey;
  InputState.lastKey = 0;
  // 'Q' is 81, and 81 - 65 + 97 = 113, which is 'q'. Digits and signs pass unchanged.
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

}  // namespace

// Blocks for one second so that the text can be read, then returns without waiting for a key.
void OrdersRefusal(const char* text) {
  ClearMessagePane();
  PrintAt(16, 8, "%s", text);
  UpdateScreen();
  WaitMs(1000);
}

bool OrdersAskYesNo(const char* question) {
  SetCurrentPane(kPaneMessage);
  PrintAt(16, 8, "%s", question);
  UpdateScreen();
  WaitForKey();
  const int key = InputState.lastKey;
  // Clears the answer so that the main loop does not run it as a command afterwards.
  InputState.lastKey = 0;
  // Whatever key is not y or Y counts as no.
  return key == 'y' || key == 'Y';
}

// Walks the side's units past those beyond Routed. A carried unit is replaced by its outermost
// carrier, and if nothing is left s.unit becomes -1 and s.noUnits is set.
void PickFirstOrdersUnit(OrdersScreenState& s) {
  int unit = FirstUnitOfSide(s.side);
  while (unit >= 0 && gUnit[unit].status > kStatusRouted) unit = NextUnitOfSide(s.side, unit, false);
  s.noUnits = unit < 0;
  s.unit = static_cast<int16_t>(unit < 0 ? -1 : OutermostCarrier(unit));
}

void SelectOrdersUnit(OrdersScreenState& s, int unit) {
  s.unit = static_cast<int16_t>(unit);
  // An invalid number has already been stored in s.unit at this point, which leaves the screen
  // without a current unit.
  if (!ValidUnit(unit)) return;
  SaveMoveForUndo(unit);
  CentreOnUnit(unit);
  CurrentFormation = static_cast<int16_t>(gUnit[unit].formation);
  MarkReachableHexes(unit);
}

void OrdersMapScreen(int side) {
  OrdersScreenState s;
  // Values other than 1 become side 0, so later code can index two-entry tables with it.
  s.side = static_cast<int16_t>(side == 1 ? 1 : 0);
  Enter(s);
  while (!s.exit) {
    ServiceMessages();
    SleepMs(5);
    if (s.redraw) Redraw(s);
    const int id = PollMenus(true);
    // Copied on each pass because commands and clicks can change the current unit.
    TargetingUnit = s.unit;
    ShowInfoLine(15, true);
    if (id >= 0)
      RunOrdersCommand(s, id);
    else if (InputState.lastKey != 0 && !KeyLeftForMenus())
      RunOrdersKey(s, PendingKey());
    // Leaves before map clicks are handled, so a phase that a command has just ended takes no
    // further order.
    if (s.exit) break;
    // With a redraw pending, clicks wait until the screen matches the state again.
    if (!s.redraw) HandleOrdersMapClicks(s);
    OrdersUnitLostStep(s);
    // Scrolling needs just the minimap and the map view, so it avoids the cost of a full Redraw.
    if (s.scrolled) {
      DrawMinimap(s.side, true);
      DrawMapView(true, s.side);
      s.scrolled = false;
    }
    FlipScreen();
  }
  Leave(s);
}
