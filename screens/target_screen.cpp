/*
 * Finds what a unit can shoot at, lets the player step through those targets and stores the choice
 * as the unit's order word. TargetScreen first has BuildTargetList fill the global TargetList,
 * nearest unit first, then shows one entry at a time and redraws the whole screen after each
 * button or listed unit clicked. Selecting goes through SelectTarget; the fire button does the
 * same and then fires and leaves. HitChancePreview is raised around the chances worked out for
 * display and has to be down again before a real shot. The weapon panel at the end only draws, and
 * its caller reads the choice.
 */
#include "screens/target_screen.h"

#include <algorithm>

#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/fire_command.h"
#include "combat/rate_of_fire.h"
#include "combat/hit_chance.h"
#include "combat/rate_of_fire.h"
#include "combat/tables.h"
#include "combat/combat_pacing.h"
#include "combat/target_upkeep.h"
#include "core/presenter.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/move_unit.h"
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
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"

namespace {

// A distance of this value or more means no target; it marks rows never listed as well as rows
// already moved into TargetList.
constexpr int kNoTarget = 999;

enum TargetScreenId {
  kTargetNext = 3,
  kTargetPrevious = 2,
  kTargetSelect = 4,
  kTargetZoomIn = 6,
  kTargetZoomOut = 7,
  kTargetSelectFire = 8,
  kTargetLeave = 9,
};

constexpr PanelButton kTargetButtons[] = {
    {kTargetNext, 4, 30, 200, 'n', "Go to the Next Target on List\n"},
    {kTargetPrevious, 36, 30, 210, 'p', "Go to the Previous Target on List\n"},
    {kTargetSelect, 68, 30, 235, 't', "Select this Unit as a Target\n"},
    {kTargetZoomIn, 4, 60, 300, '+', "Zoom the Map\n"},
    {kTargetZoomOut, 36, 60, 305, '-', "Unzoom the Map\n"},
    {kTargetSelectFire, 68, 60, 240, 'f', "Select this Unit as a Target and Fire\n"},
    {kTargetLeave, 36, 90, 440, 'q', "Exit without Setting Target\n"},
};

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

// The classes that blow up demolition charges they need not see.
bool IsDemolisherClass(int c) {
  for (int d : {45, 235, 242, 249, 164, 147, 143})
    if (c == d) return true;
  return false;
}

// The unit's own record of what it sees; BuildTargetList clears entries in it.
bool Seen(int observer, int target) { return gLosList[observer][target] != 0; }

// A target ready to be listed: in play, on the enemy side, still in the
// fight and not hidden.
bool Listable(int t, int enemy) {
  const UnitRec& u = gUnit[t];
  return u.inPlay && u.side == enemy && u.status <= kStatusRouted && gLoc[t].hidden == 0;
}

// The chance for weapon slot 0 at the given range, with negative results shown as 0. The flag is
// put to 0 afterwards whatever it was before, so a caller that raised it itself must raise it
// again.
int16_t PreviewHitChance(int firer, int target, int range) {
  HitChancePreview = 1;
  const int16_t h = HitChance(firer, gUnit[firer].weapons[0], target, range, 0);
  HitChancePreview = 0;
  return std::max<int16_t>(h, 0);
}

// The range as the range setting shows it: hexes x 50 in yards or metres,
// else the hex count.
void PrintRange(int x, int y, unsigned hexes) {
  // With setting 0, a range of 7 hexes prints as "350 yards".
  switch (gSettings.QXVRangeCode) {
    case 0: PrintAt(x, y, "%u yards", hexes * 50u); break;
    case 1: PrintAt(x, y, "%u metres", hexes * 50u); break;
    default: PrintAt(x, y, "%u hexes", hexes); break;
  }
}

// Changes the entry that ordinary text is drawn with. The colour stays until the next call, so the
// drawing functions here go back to 10 when they are done.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

void CentreOn(int unit) {
  if (!ValidUnit(unit)) return;
  CentreView(gLoc[unit].column, gLoc[unit].row, false, ActiveSide);
}

// The target chosen: a farther target than the fire range raises the range,
// and a new one starts its ranging afresh.
void SelectTarget(int unit, int target) {
  UnitRec& u = gUnit[unit];
  const int d = UnitDistance(unit, target);
  // One hex more than the distance, held to what a byte can store: with a fire range of 5 and a
  // target 8 hexes away the range becomes 9. A range equal to the distance is left alone.
  if (u.fireRange < d) u.fireRange = static_cast<uint8_t>(std::min(d + 1, 255));
  // Choosing the present target again keeps the ranging already gained on it.
  if (target != u.orderWord) {
    u.rangingCount = 0;
    u.orderWord = static_cast<int16_t>(target);
  }
}

// Draws everything anew for one target. The map is centred before it is drawn, and the target line
// goes on top of it. The accuracy shown is that of the first weapon slot, while the list admits a
// target on BestHitChance.
void DrawTargetScreen(int unit, int target, int side) {
  LayoutScreen();
  BeginMenu(&OrdersMenu);
  UseShapeFile("newbut.shp");
  CentreOn(target);
  DrawMapView(false, side);
  Present().TargetLine(unit, target);
  DrawUnitStatusPanel(target, 1);
  const int r = UnitDistance(target, unit);
  const int16_t a = PreviewHitChance(unit, target, r);
  SetCurrentPane(kPaneMessage);
  Ink(13);
  PrintAt(320, 4, "Range to Target ");
  PrintRange(320, 14, static_cast<unsigned>(r));
  PrintAt(320, 24, "Accuracy %d%%", a);
  Ink(10);
  SetCurrentPane(kPaneRightPanel);
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(&OrdersMenu, 4, 5, -1, "   TARGET   \n");
  SetFont(GameFonts[kFontSmall]);
  AddPanelButtons(&OrdersMenu, kTargetButtons);
  DrawMinimap(side, true);
  UpdateScreen();
}

// A left click in the map on a unit of the list makes it the shown target.
int ClickedListEntry(int length) {
  if (!InputState.leftClick || !ClickMapHex()) return -1;
  // The click is used up once it fell on a map hex, even if the unit there is not in the list.
  InputState.leftClick = 0;
  for (int i = 0; i < length; ++i)
    if (TargetList[i] == PickedUnit) return i;
  return -1;
}

// Each unit's distance as a target, written whole before every use.
int16_t gTargetDistance[kUnitRows];

}  // namespace

void ResetTargetDistanceCache() { std::fill(std::begin(gTargetDistance), std::end(gTargetDistance), int16_t{0}); }

// Collects the distances of the listable enemies and then sorts their rows into TargetList. An
// invalid unit row returns before anything is cleared, so the former list stays. The build also
// changes gLosList: a target without a line of sight or any chance of a hit loses its seen mark
// for this unit.
void BuildTargetList(int unit) {
  if (unit < 0 || unit >= UnitRowLimit()) return;
  const int enemy = gLoc[unit].ownerSide == 0 ? 1 : 0;
  TargetList.fill(-1);
  PruneSeenTargets(unit);
  int16_t(&distance)[kUnitRows] = gTargetDistance;
  std::fill(std::begin(distance), std::end(distance), kNoTarget);
  const int rows = UnitRowLimit();
  const bool demolisher = IsDemolisherClass(gUnit[unit].unitClass);
  for (int i = 0; i < rows; ++i) {
    if (!Listable(i, enemy)) continue;
    // A demolisher's charges pass without being seen, but still need a line of sight and a hit
    // chance below.
    if (!Seen(unit, i) && !(demolisher && gUnit[i].unitClass == kClassDemolition)) continue;
    int d = LineOfSight(unit, i, SightRange(unit));
    // A target that cannot be hit is treated like one out of sight.
    if (BestHitChance(unit, i) == 0) d = kNoTarget;
    if (d < kNoTarget)
      distance[i] = static_cast<int16_t>(d);
    else
      gLosList[unit][i] = 0;
  }
  // Nearest first; a strict comparison keeps the lowest row of a tie.
  for (int j = 0; j < rows; ++j) {
    // Takes the smallest remaining distance on each pass. Rows 4, 7 and 9 at distances 6, 3 and 3
    // give the list 7, 9, 4.
    int best = -1;
    for (int i = 0; i < rows; ++i)
      if (distance[i] < kNoTarget && (best < 0 || distance[i] < distance[best])) best = i;
    // Nothing is left to list; the other entries keep the -1 of the fill above.
    if (best < 0) break;
    TargetList[j] = static_cast<int16_t>(best);
    distance[best] = kNoTarget;
  }
}

// Opens on currentTarget if it is in the list, otherwise on the nearest target. Without targets it
// shows a notice for a second and returns before the orders menu is touched.
void TargetScreen(int unit, int currentTarget) {
  if (unit < 0 || unit >= UnitRowLimit()) return;
  LayoutScreen();
  const int side = gLoc[unit].ownerSide;
  HitChancePreview = 1;
  BuildTargetList(unit);
  HitChancePreview = 0;
  if (TargetList[0] < 0) {
    ClearMessagePane();
    PrintAt(16, 12, "NO TARGETS ");
    CentreOn(unit);
    UpdateScreen();
    WaitMs(1000);
    BattleSpeedPause();
    return;
  }
  // The row limit is needed because a completely full list has no -1 to stop at.
  int length = 0;
  while (length < kUnitRows && TargetList[length] >= 0) ++length;
  int shown = 0;
  for (int i = 0; i < length; ++i)
    if (TargetList[i] == currentTarget) shown = i;

  CloseMenu(&OrdersMenu);
  ClearScreen(0);
  ClearHelpTexts();
  SetScreenName("TARGET SCREEN");
  // Both stay set while the loop runs. The buttons leave through the flag and not by returning, so
  // that DirectFireMode is cleared below.
  TargetingUnit = static_cast<int16_t>(unit);
  DirectFireMode = 1;
  bool redraw = true, leave = false;
  while (!leave) {
    if (redraw) {
      DrawTargetScreen(unit, TargetList[shown], side);
      redraw = false;
    }
    ServiceMessages();
    SleepMs(5);
    StorePanelHelp(kTargetButtons);
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    const int target = TargetList[shown];
    switch (id) {
      // Next and Previous wrap round: with 4 targets, Next goes from entry 3 to 0 and Previous
      // from 0 to 3.
      case kTargetNext: shown = shown + 1 < length ? shown + 1 : 0; break;
      case kTargetPrevious: shown = shown > 0 ? shown - 1 : length - 1; break;
      case kTargetSelect:
        SelectTarget(unit, target);
        leave = true;
        break;
      case kTargetZoomIn:
      case kTargetZoomOut: {
        const int level = MapViewState.zoomLevel + (id == kTargetZoomIn ? 1 : -1);
        if (level >= 0 && level <= 5) SetZoom(level);
        CentreView(CursorHex.col, CursorHex.row, false, side);
        break;
      }
      case kTargetSelectFire:
        // Without a shot to fire, or with the unit retreating or worse, the button changes nothing
        // and the screen stays open.
        if (RateOfFire(unit, 0, 0) == 0 || gUnit[unit].status >= kStatusRetreating) break;
        SelectTarget(unit, target);
        // The target is stored first because this call is passed -1 and not the chosen row.
        FireAtTarget(unit, -1);
        // Spotting is run again only if a round really left the gun.
        if (RoundFired) SpottingPass(unit, 2, 0);
        KeepCursorInView();
        leave = true;
        break;
      case kTargetLeave:
      case kEscapeId: leave = true; break;
      default: {
        const int clicked = id < 0 ? ClickedListEntry(length) : -1;
        if (clicked >= 0) shown = clicked;
        redraw = clicked >= 0;
        FlipScreen();
        // Skips the redraw request after the switch, so an idle pass only flips the screen.
        continue;
      }
    }
    redraw = true;
  }
  DirectFireMode = 0;
  CloseMenu(&OrdersMenu);
  ResetInput();
  ClearActiveMenus();
  CentreOn(unit);
}

// Each line starts where the newline of the one before left the cursor, so the slots must be
// printed in order. An empty slot still takes a line, which keeps the numbers 1 to 4 in place.
void ShowWeaponChoicePanel(int unit) {
  if (!ValidUnit(unit)) return;
  const UnitRec& u = gUnit[unit];
  DefinePane(kPanePictureBox, 180, 290, 481, 421);
  SetCurrentPane(kPanePictureBox);
  FillPane(PaneTable[kPanePictureBox].pane, 1);
  Ink(13);
  PrintAt(12, 6, "FIRE ONLY THE SELECTED WEAPON");
  PrintAt(12, 16, "select a weapon to fire (1-4)\n");
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = WeaponAt(u.weapons[slot]);
    const int y = TextState.cursorY;
    if (!w) {
      PrintAt(8, y, "-                  \n");
      continue;
    }
    int ap = u.rounds[slot][kAmmoAp];
    // The first slot's sabot and HEAT rounds are kept apart but counted as AP here: 10 AP, 5 sabot
    // and 8 HEAT show as "ap:23".
    if (slot == 0) ap += u.rounds[0][kAmmoSabot] + u.rounds[0][kAmmoHeat];
    PrintAt(8, y, "%d. %.15s ", slot + 1, w->name);
    PrintAt(150, y, "he:%d", u.rounds[slot][kAmmoHe]);
    PrintAt(200, y, "ap:%d", ap);
    PrintAt(250, y, "rg:%d\n", w->range);
  }
  // The order word also carries order codes such as 1001, which lie beyond the unit rows and so
  // name no target.
  if (u.orderWord >= 0 && u.orderWord < kUnitRows) {
    const unsigned range = static_cast<unsigned>(UnitDistance(unit, u.orderWord));
    PrintAt(8, TextState.cursorY, "Target: %.15s\n", gUnit[u.orderWord].name);
    PrintAt(8, TextState.cursorY, "Range:  %3u hex", range);
    // Completes "hex" to "hexes" for more than one.
    if (range > 1) PrintAtCursor("es");
  }
  const PaneRec* p = PaneTable[kPanePictureBox].pane;
  DrawLine(p, 0, 0, 300, 0, 0, 8);
  DrawLine(p, 300, 0, 300, 130, 0, 8);
  DrawLine(p, 300, 130, 0, 130, 0, 8);
  DrawLine(p, 0, 130, 0, 0, 0, 8);
  Ink(10);
  UpdateScreen();
}
