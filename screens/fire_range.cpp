/*
 * Sets the fire range of a unit, or of its whole formation, from a text menu. FireRangeScreen
 * loops: it redraws when asked, takes an id from the menu or else from the last key through
 * KeyItem, and gives it to Act. Act asks ChosenFireRange for a range; zero or more is stored and
 * ends the loop, while -1 means the id is a command or nothing. RangeScreenState carries the unit,
 * the formation switch and the loop's two flags. The copy to the formation is made once, after the
 * loop.
 */
#include "screens/fire_range.h"

#include "combat/rate_of_fire.h"
#include "movement/passengers.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "platform/window.h"
#include "screens/opfire.h"
#include "screens/orders_map.h"
#include "screens/tables.h"
#include "screens/unit_helpers.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/text.h"
#include "shell/unit_panels.h"

namespace {

// AddNextItem is given no id, so these values must stay in step with the order in which AddItems
// adds its lines.
enum FireRangeId : int16_t {
  kRangeZero = 2,
  kRangeNine = 11,
  kRangeQuarter = 12,
  kRangeHalf = 13,
  kRangeThreeQuarters = 14,
  kRangeMax = 15,
  kRangeTyped = 16,
  kRangeFormationSwitch = 17,
  kRangeFilters = 18,
  kRangeQuit = 19,
};

constexpr int kTypedAboveByte = 200;  // what a typed range above 255 stores

// redraw starts true so that the first pass of the loop draws the menu before it is polled.
struct RangeScreenState {
  int unit;
  bool formationWide;
  bool redraw = true;
  bool done = false;
};

void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

void AddItems(const RangeScreenState& s) {
  OpenMenu(&OrdersMenu, 20, 30, -1, "   RANGE\n");
  for (int n = 0; n <= 9; ++n) AddNextItem(&OrdersMenu, "  %d\n", n);
  AddNextItem(&OrdersMenu, "Q.1/4\n");
  AddNextItem(&OrdersMenu, "H.1/2\n");
  AddNextItem(&OrdersMenu, "T.3/4\n");
  AddNextItem(&OrdersMenu, "M.Max\n");
  AddNextItem(&OrdersMenu, "RANGE\n");
  AddNextItem(&OrdersMenu, s.formationWide ? "FORM \n" : "UNIT \n");
  AddNextItem(&OrdersMenu, "FILTR\n");
  AddNextItem(&OrdersMenu, "QUIT \n");
}

void AddHelp(const RangeScreenState& s) {
  AddHelpText(kRangeZero, "Set Max Fire Range to Zero\n");
  AddHelpText(kRangeZero + 1, "Set Max Fire Range to 1 hex\n");
  for (int id = kRangeZero + 2; id <= kRangeNine; ++id) AddHelpText(id, "Set Max Fire Range to %d hexes\n", id - 2);
  AddHelpText(kRangeQuarter, "Set Max Fire Range to 25%% of Maximum Range\n");
  AddHelpText(kRangeHalf, "Set Max Fire Range to 50%% of Maximum Range\n");
  AddHelpText(kRangeThreeQuarters, "Set Max Fire Range to 75%% of Maximum Range\n");
  AddHelpText(kRangeMax, "Set Max Fire Range to Maximum Range\n");
  AddHelpText(kRangeTyped, "Choose a specific range (E)");
  AddHelpText(kRangeFormationSwitch, s.formationWide
                                         ? "Range will apply to all units in this formation, press to change (A)"
                                         : "Range will apply to this unit only, press to change (A)");
  AddHelpText(kRangeFilters, "Op-Fire Filtering [,]");
  AddHelpText(kRangeQuit, "Exit without changes (ESC or X)");
}

void Redraw(RangeScreenState& s) {
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  DrawMapView(false, ActiveSide);
  // The texts are cleared and added again at each redraw because the one for the formation switch
  // depends on its setting.
  ClearHelpTexts();
  SetScreenName("FIRE RANGE");
  BeginMenu(&OrdersMenu);
  DrawUnitStatusPanel(s.unit, 0);
  SetCurrentPane(kPaneRightPanel);
  AddItems(s);
  DrawMinimap(ActiveSide, true);
  UpdateScreen();
  Ink(11);
  AddHelp(s);
  s.redraw = false;
}

// The keys of the items when no item took them.
int KeyItem(int key) {
  if (key >= 'A' && key <= 'Z') key = key - 'A' + 'a';
  // The key '7' gives id 9, which ChosenFireRange turns back into a range of 7 hexes.
  if (key >= '0' && key <= '9') return kRangeZero + key - '0';
  switch (key) {
    case 'q': return kRangeQuarter;
    case 'h': return kRangeHalf;
    case 't': return kRangeThreeQuarters;
    case 'm': return kRangeMax;
    case 'e': return kRangeTyped;
    case 'a': return kRangeFormationSwitch;
    case ',': return kRangeFilters;
    case 'x': return kEscapeId;
    default: return -1;
  }
}

// Fractions of the reachable range, truncated.
int FractionOf(int unit, double part) { return static_cast<int>(ReachableRange(unit) * part); }

// The op-fire filter is reset together with the range, as CopyToFormation does for the units it
// changes.
void SetRange(RangeScreenState& s, int range) {
  gUnit[s.unit].fireRange = static_cast<uint8_t>(range);
  ResetOpFireFilter(s.unit);
  s.done = true;
}

// Runs on each pass of the loop, also with -1 when nothing was chosen, which falls through to the
// default. The number is asked for here, so ChosenFireRange itself needs no input.
void Act(RangeScreenState& s, int id) {
  const int typed = id == kRangeTyped ? AskNumber(kPaneMessage, "Enter a max range (in hexes): ") : 0;
  const int range = ChosenFireRange(s.unit, id, typed);
  // Zero is a real choice (hold fire at any distance above it), so the test must let 0 through.
  if (range >= 0) return SetRange(s, range);
  switch (id) {
    case kRangeFormationSwitch:
      s.formationWide = !s.formationWide;
      s.redraw = true;
      return;
    case kRangeFilters:
      OpFireFilterScreen(s.unit);
      // The switch must go off here: with it on, CopyToFormation would run on leaving and reset
      // the filters the player has just set.
      s.formationWide = false;
      s.done = true;
      return;
    case kRangeQuit:
    case kEscapeId: s.done = true; return;
    default: return;
  }
}

// Row 0 is a unit like any other.
void CopyToFormation(int unit) {
  const UnitRec& from = gUnit[unit];
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    // The unit the range comes from is not passed over; copying its range onto itself changes
    // nothing.
    if (!u.inPlay || u.side != ActiveSide || u.formation != from.formation) continue;
    u.fireRange = from.fireRange;
    ResetOpFireFilter(r);
  }
}

}  // namespace

int ChosenFireRange(int unit, int id, int typed) {
  if (id >= kRangeZero && id <= kRangeNine) return id - kRangeZero;
  switch (id) {
    // Truncation can bring small ranges to 0. A reachable range of 15 gives 3, 7 and 11 for the
    // three fractions; the minimum of 2 gives 0, 1 and 1.
    case kRangeQuarter: return FractionOf(unit, 0.25);
    case kRangeHalf: return FractionOf(unit, 0.5);
    case kRangeThreeQuarters: return FractionOf(unit, 0.75);
    case kRangeMax: return ReachableRange(unit);
    // fireRange is a byte: cast directly, 300 would become 44, so it is replaced by 200. A typed
    // 255 still fits and is kept.
    case kRangeTyped: return typed < 0 ? 0 : typed > 255 ? kTypedAboveByte : typed;
    default: return -1;
  }
}

int ReachableRange(int unit) {
  int range = 2;
  if (unit < 0 || unit >= kUnitRows) return range;
  const UnitRec& u = gUnit[unit];
  for (int slot = 0; slot < 4; ++slot) {
    const int w = u.weapons[slot];
    // An empty or knocked-out slot, or one without ammunition, does not count. With ranges 12 and
    // 30 and the second slot knocked out the answer is 12; with no usable slot it stays 2.
    if (w < 0 || w >= kWeaponRows || u.slotKnockedOut[slot] || AmmoCount(unit, slot, -1) <= 0) continue;
    if (WeaponTable[w].range > range) range = WeaponTable[w].range;
  }
  return range;
}

void FireRangeScreen(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  RangeScreenState s{unit, FormationWideFlag == 1};
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  DrawMapView(false, ActiveSide);
  ResetInput();
  ClearHexMarks();
  if (IsMenuActive(&OrdersMenu)) CloseMenu(&OrdersMenu);
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("FIRE RANGE");
  // Drops a key left from before the screen opened, so it cannot pick an item.
  InputState.lastKey = 0;
  while (!s.done) {
    SleepMs(5);
    ServiceMessages();
    if (s.redraw) Redraw(s);
    int id = PollMenus(true);
    // A menu choice goes before a key. The key is zeroed once read, or the next pass would act on
    // it again.
    if (id < 0 && InputState.lastKey != 0) {
      id = KeyItem(InputState.lastKey);
      InputState.lastKey = 0;
    }
    ShowInfoLine(15, false);
    Act(s, id);
    FlipScreen();
  }
  if (s.formationWide) CopyToFormation(unit);
  FillPane(PaneTable[kPaneInfoLine].pane, 15);
  if (IsMenuActive(&OrdersMenu)) CloseMenu(&OrdersMenu);
  ResetInput();
  ClearHexMarks();
}
