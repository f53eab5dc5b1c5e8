// The load screen: the right panel becomes a small menu of map and mount-up
// buttons, and a click on a unit of the map loads the lighter of the two
// units into the other.
#include <cstdint>

#include "ai/deployment_helpers.h"
#include "screens/tables.h"
#include "movement/occupancy.h"
#include "combat/line_of_sight.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "movement/passengers.h"
#include "forces/unit_slots.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/unit_helpers.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

// One button of the menu. PollMenus hands back the id, on which the switch in LoadUnitScreen acts;
// frame picks the picture in the set LoadButtonShapes returns, and key is the keyboard shortcut.
struct LoadButton {
  int id, x, y, frame, key;
  const char* help;
};
// Rows may change places freely, since the switch in LoadUnitScreen goes by id; a changed id needs
// its case changed too.
constexpr LoadButton kLoadButtons[] = {
    {2, 18, 73, 810, '+', "Zoom the Map\n"},
    {3, 53, 73, 815, '-', "Unzoom the Map\n"},
    {6, 18, 103, 770, 'l', "Mount up all units into platoon transport(s) - ONLY for this hex"},
    {7, 53, 103, 470, 'd', "Mount up ALL units into platoon transport(s) - ENTIRE platoon"},
    {4, 18, 133, 455, 'f', "Centre on the unit"},
    {5, 53, 133, 835, 'q', "Cancel Load Order\n"},
};

// The buttons come from the current shape set of the map screens; the
// standard button table when no set is current.
const void* LoadButtonShapes() {
  const void* set = CurrentShapeSet();
  return set ? set : MenuButtonShapes;
}

void DrawLoadMenu() {
  SetCurrentPane(kPaneRightPanel);
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  BeginMenu(&LoadMenu);
  MinItemWidth = 50;
  TextState.leftMargin = 4;
  OpenMenu(&LoadMenu, 18, 43, -1, "Load Unit");
  for (const LoadButton& b : kLoadButtons) {
    AddPictureButtonKey(&LoadMenu, b.id, b.x, b.y, LoadButtonShapes(), b.frame, b.key, "%s", "");
    // The help texts go through "%s", so a percent sign in one would be shown and not read as a
    // format.
    AddHelpText(b.id, "%s", b.help);
  }
  DrawMinimap(ActiveSide, true);
  UpdateScreen();
}

// In the editor the turn rules are lifted: TryLoadWith skips its auxiliary and distance tests, and
// button 7 mounts up the formation as it does on turn 0.
bool Editor() { return ScenarioEditorActive != 0; }

// A click on unit t while loading unit u: the message of a refusal, or the
// carrier when the load went through (-1 otherwise).
int TryLoadWith(int u, int t) {
  UnitRec& a = gUnit[u];
  UnitRec& b = gUnit[t];
  if (t == u) {
    ShowUnitMessage(u, "<<<CAN'T LOAD SELF>>>");
    return -1;
  }
  if (a.side != b.side) {
    ShowUnitMessage(u, "<<<WRONG PLAYER>>>");
    return -1;
  }
  // campaignStatus 2 marks the fixed auxiliaries, which map_edge_staging.cpp puts back on their
  // preset hexes. On turn 0 a click on one is refused; from turn 1 on it can be loaded.
  if (b.campaignStatus == 2 && gScenario.CurrentTurn == 0 && !Editor()) {
    AuxiliaryNotice(1);
    return -1;
  }
  if (gScenario.CurrentTurn > 0 && !Editor()) {
    // Once play has begun the two units must share a hex, distance 0. If either one is a landing
    // barge or assault boat, a neighbouring hex, distance 1, will do. On turn 0 distance does not
    // matter.
    const bool boat = a.unitClass == kClassLandingBarge || a.unitClass == kClassAssaultBoat ||
                      b.unitClass == kClassLandingBarge || b.unitClass == kClassAssaultBoat;
    if (UnitDistance(u, t) > (boat ? 1 : 0)) {
      ShowUnitMessage(u, "<<< %.15s IS TOO FAR AWAY>>>", b.name);
      return -1;
    }
  }
  // Only the clicked unit is tested, because LoadUnitScreen has already turned away a fleeing unit
  // of its own.
  if (b.status >= kStatusRetreating) {
    ShowUnitMessage(u, "<<< %.15s IS FLEEING>>>", b.name);
    return -1;
  }
  // The roles follow lift capacity, not the order of the clicks. With 0 for u and 12 for t, t
  // carries u; with 12 for u and 0 for t, u carries t. On a tie the clicked unit carries.
  const bool tCarries = b.liftCapacity >= a.liftCapacity;
  const int carrier = tCarries ? t : u, passenger = tCarries ? u : t;
  const int r = LoadPassenger(carrier, passenger);
  // A result of 0 or more is success, and the carrier's row is returned in its place; negative
  // results are the refusals told apart below. They name the passenger, which may be u itself.
  if (r >= 0) return carrier;
  const char* name = gUnit[passenger].name;
  switch (r) {
    case kLoadTooHeavy: ShowUnitMessage(u, "<<< %.15s IS TOO HEAVY>>>", name); break;
    case kLoadTerrain: ShowUnitMessage(u, "<<<YOU CANNOT LOAD TROOPS HERE>>>"); break;
    case kLoadSecondVehicle: ShowUnitMessage(u, "<<<ONE VEHICLE ALREADY LOADED>>>"); break;
    default: ShowUnitMessage(u, "<<< %.15s NOT LOADED>>>", name); break;
  }
  return -1;
}

}  // namespace

// Returns the unit row the caller goes on with: the carrier after a load, the unit itself after a
// cancel or refusal. When the command unloads, the result of UnloadPassengers comes back unchanged
// and can be negative.
int LoadUnitScreen(int unit) {
  if (unit < 0 || unit >= UnitRowLimit()) return unit;
  UnitRec& u = gUnit[unit];
  if (u.status >= kStatusRetreating) {
    ShowUnitMessage(unit, "<<< %.15s IS FLEEING>>>", u.name);
    return unit;
  }
  // A unit with passengers aboard is unloaded at once, and the menu never opens.
  if (u.nextPassenger >= 0) {
    const int r = UnloadPassengers(unit, true, 0, 0, 0);
    if (r == -2) ShowUnitMessage(unit, "<<< %.15s CAN'T UNLOAD HERE>>>", u.name);
    if (r == -3) ShowUnitMessage(unit, "<<<YOU CANNOT UNLOAD HERE>>>");
    return r;
  }
  int result = unit;
  bool settled = false, redraw = true;
  // Cancel, a mount-up button or a successful load settles the loop. A refused click does not, so
  // the player can try another unit.
  while (!settled) {
    ServiceMessages();
    SleepMs(5);
    if (redraw) {
      DrawLoadMenu();
      redraw = false;
    }
    int id = -1;
    if (MinimapClick(ActiveSide, true)) {
      // The click is used up here. The id stays -1, so the default case below still runs in this
      // pass and would otherwise take the same click for a map hex.
      InputState.leftClick = 0;
      DrawMinimap(ActiveSide, false);
      CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
      UpdatePane(kPaneRightPanel);
      UpdatePane(kPaneMapView);
    } else {
      id = PollMenus(true);
    }
    ShowInfoLine(15, true);
    switch (id) {
      case 2:
        if (MapViewState.zoomLevel < 5) SetZoom(MapViewState.zoomLevel + 1);
        CentreView(CursorHex.col, CursorHex.row, true, ActiveSide);
        break;
      case 3:
        if (MapViewState.zoomLevel > 0) SetZoom(MapViewState.zoomLevel - 1);
        CentreView(CursorHex.col, CursorHex.row, true, ActiveSide);
        break;
      case 4: CentreOnUnit(unit); break;
      case 5:
        CentreView(CursorHex.col, CursorHex.row, true, ActiveSide);
        result = unit;
        settled = true;
        break;
      case 6:
      case 7: {
        int carrier;
        if (id == 6)
          carrier = MountUpHex(ActiveSide, u.formation, gLoc[unit].column, gLoc[unit].row);
        else if (gScenario.CurrentTurn == 0 || Editor()) {
          // The result of MountUpFormation is not used, so TopCarrier looks up afterwards what the
          // unit ended up in.
          MountUpFormation(ActiveSide, u.formation, false);
          carrier = TopCarrier(unit);
        } else {
          carrier = MountUpHex(ActiveSide, u.formation, -1, -1);
        }
        // A negative carrier means none was found; the unit itself is then handed back.
        result = carrier < 0 ? unit : carrier;
        settled = true;
        break;
      }
      default:
        if (id < 0) {
          // Scrolling comes before the click: in a pass that scrolled, a pending click is left for
          // a later one. The menu is redrawn because DrawLoadMenu also draws the minimap.
          if (ScrollView()) {
            DrawMapView(true, ActiveSide);
            redraw = true;
          } else if (InputState.leftClick && ClickMapHex()) {
            InputState.leftClick = 0;
            BuildOccupancyGrid(ActiveSide);
            // The hex must hold a unit and PickedUnit must name one; the unit tried is PickedUnit,
            // not the one UnitAtHex found.
            if (UnitAtHex(CursorHex.col, CursorHex.row) >= 0 && PickedUnit >= 0) {
              const int carrier = TryLoadWith(unit, PickedUnit);
              if (carrier >= 0) {
                result = carrier;
                settled = true;
              }
            }
          }
        }
        break;
    }
    FlipScreen();
  }
  // The early returns above leave before the menu is first drawn, so only the way out of the loop
  // has to close it.
  CloseMenu(&LoadMenu);
  return result;
}
