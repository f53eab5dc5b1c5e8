/*
 * Moves one unit into the formation of another unit that the player clicks on the map.
 * AssignNewHqScreen first lets Refused turn away support units and formation heads, then polls
 * buttons, minimap and map until JoinFormationOf reports a decision or the player leaves. The move
 * itself is two fields of the unit's row, formation and place, and the member count that gives the
 * place must be taken before the formation changes. The screen borrows OrdersMenu for its buttons
 * and closes it on the way out.
 */
#include "screens/new_hq_screen.h"

#include "combat/combat_pacing.h"
#include "forces/formation_table.h"
#include "movement/passengers.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "platform/window.h"
#include "core/data_files.h"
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
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"

namespace {

enum NewHqId : int16_t { kNewHqFindUnit = 2, kNewHqZoomIn = 3, kNewHqZoomOut = 4, kNewHqQuit = 5 };

constexpr PanelButton kNewHqButtons[] = {
    {kNewHqZoomIn, 4, 20, 300, '+', "Zoom the Map\n"},
    {kNewHqZoomOut, 36, 20, 305, '-', "Unzoom the Map\n"},
    {kNewHqFindUnit, 68, 20, 455, 'f', "Go to the Current Unit\n"},
    {kNewHqQuit, 36, 50, 440, 'q', "Quit and Return to the Deploy Menu\n"},
};

constexpr int kFirstSupportKind = 2;  // formation kinds from here are support formations
constexpr int kPanelBackgroundFrame = 12;

// The formation's kind of purchase: 0 and 1 a core formation, 2 and above a
// support formation (the campaign word's low byte when it was bought).
int FormationKind(int formation) { return gForm[formation].campaignFlag; }

// The status panel's right half (shots, range, moves, load, from x 200)
// gives way to the two lines of the refusal; its left half stays.
constexpr int kStatusRightHalf = 200;

// The status panel is drawn first and its right part then blanked, so the order matters: the two
// lines at x 240 stand on cleared ground that begins 200 to the right of the pane's left edge.
void TwoLines(int unit, const char* first, const char* second) {
  ClearMessagePane();
  DrawUnitStatusPanel(unit, 1);
  SetCurrentPane(kPaneMessage);
  const PaneRec* message = PaneTable[kPaneMessage].pane;
  if (message) {
    const PaneRec right{message->surface, message->x0 + kStatusRightHalf, message->y0, message->x1, message->y1};
    FillPane(&right, 0);
  }
  PrintAt(240, 2, "%s", first);
  PrintAt(240, 12, "%s", second);
  UpdateScreen();
}

const char* HeadRefusal(int level) {
  switch (level) {
    case 1: return "Company HQ units may not";
    case 2: return "A Batallion HQ unit may not";
    case 3: return "The Battle group HQ unit may not";
    default: return "Platoon HQ units may not";
  }
}

// True when the unit may not leave its formation (the refusal is shown).
bool Refused(int unit) {
  const FormationRec& f = gForm[gUnit[unit].formation];
  // Tested before the head, so the head of a support formation gets the support message and not
  // the one for its level.
  if (FormationKind(gUnit[unit].formation) >= kFirstSupportKind) {
    TwoLines(unit, "Support units may not", "be assigned new HQs");
    BattleSpeedPause();
    return true;
  }
  if (f.head == unit) {
    TwoLines(unit, HeadRefusal(f.kind), "be assigned to other formations!");
    WaitMs(2000);
    return true;
  }
  return false;
}

void Redraw(int unit) {
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  BeginMenu(&OrdersMenu);
  DrawButtonFrame(kPaneRightPanel, kPanelBackgroundFrame, false);
  DrawUnitStatusPanel(unit, 0);
  SetCurrentPane(kPaneMessage);
  PrintAt(220, 2, "GET NEW HQ UNIT");
  DrawMinimap(ActiveSide, true);
  DrawMapView(true, ActiveSide);
  SetCurrentPane(kPaneRightPanel);
  UseShapeFile("newbut.shp");
  OpenMenu(&OrdersMenu, 0, 0, -1, "");
  PrintAt(18, 4, "GET NEW HQ");
  AddPanelButtons(&OrdersMenu, kNewHqButtons);
  UpdateScreen();
}

// Rows that are not in play do not count, so the place given to a joining unit follows the units
// still present.
int UnitsOfSideIn(int formation, int side) {
  int n = 0;
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gUnit[r].side == side && gUnit[r].formation == formation) ++n;
  return n;
}

}  // namespace

bool JoinFormationOf(int unit, int p) {
  if (unit < 0 || unit >= kUnitRows) return false;
  if (p < 0 || p >= kUnitRows || p == unit || gLoc[p].ownerSide != ActiveSide) return false;
  UnitRec& u = gUnit[unit];
  const int joined = gUnit[p].formation;
  // Besides sparing a pointless move, this guarantees that the count below does not include the
  // unit itself.
  if (joined == u.formation) return false;
  // Counted before the unit's row changes: if the formation has 5 units of the side, the newcomer
  // gets place 5, which follows 0 to 4.
  const int n = UnitsOfSideIn(joined, u.side);
  // The clicked unit's own core flag decides, not the formation's kind. A unit that is not core
  // passes whatever it clicks; a core unit passes only when the clicked one is core too.
  if (!u.core || gUnit[p].core) {
    u.place = static_cast<uint8_t>(n & 0xff);
    u.formation = static_cast<uint16_t>(joined);
    ClearMessagePane();
    PrintAt(240, 2, "UNIT ASSIGNED TO ");
    PrintAt(240, 12, "FORMATION %s ", FormationLetterName(joined));
    UpdateScreen();
    BattleSpeedPause();
    return true;
  }
  CentreOnUnit(unit);
  TwoLines(unit, "Core units may not", "be assigned to support formations!");
  WaitMs(2000);
  // A refusal also counts as a decision, so the screen closes and the player must open it again to
  // choose another formation.
  return true;
}

namespace {

void Zoom(int step) {
  const int level = MapViewState.zoomLevel + step;
  if (level < 0 || level > 5) return;
  SetZoom(level);
  CentreView(CursorHex.col, CursorHex.row, true, ActiveSide);
}

}  // namespace

void AssignNewHqScreen(int unit) {
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("GET NEW HQ");
  if (unit < 0 || unit >= kUnitRows || gUnit[unit].formation >= kFormationRows) return;
  if (Refused(unit)) return;
  // Cleared so that a unit picked before this screen opened cannot be taken for the player's
  // choice here.
  PickedUnit = -1;
  bool redraw = true, done = false;
  while (!done) {
    ServiceMessages();
    SleepMs(5);
    if (redraw) Redraw(unit);
    redraw = false;
    const int id = PollMenus(true);
    if (id == kEscapeId) break;
    if (id < 0 && MinimapClick(ActiveSide, true)) redraw = true;
    ShowInfoLine(15, true);
    switch (id) {
      case kNewHqZoomIn: Zoom(1); break;
      case kNewHqZoomOut: Zoom(-1); break;
      case kNewHqFindUnit:
        CentreOnUnit(unit);
        redraw = true;
        break;
      case kNewHqQuit:
        CentreView(CursorHex.col, CursorHex.row, true, ActiveSide);
        done = true;
        break;
      default:
        // A minimap click has already set redraw in this pass; skipping scroll and map pick keeps
        // the same click from also choosing a unit.
        if (!redraw) {
          if (ScrollView()) DrawMapView(true, ActiveSide);
          // A click that decides nothing, such as one on the unit's own formation, returns false
          // and the loop goes on.
          if (ClickMapHex()) done = JoinFormationOf(unit, PickedUnit);
        }
        break;
    }
    FlipScreen();
  }
  // Reached by Esc, Quit and a decision alike: the cursor goes back to the unit's hex. The early
  // returns above leave it where it was.
  CursorHex.col = gLoc[unit].column;
  CursorHex.row = gLoc[unit].row;
  CloseMenu(&OrdersMenu);
  ResetInput();
  ClearActiveMenus();
}
