// The "SELECT UNIT TO REBUILD" screen between campaign battles.
#include <algorithm>
#include <cstring>
#include <memory>

#include "ai/tables.h"
#include "core/scenario_record.h"
#include "screens/change_units.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "screens/purchase_screens.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "movement/crews.h"
#include "platform/window.h"
#include "flow/campaign_between.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "screens/encyclopaedia.h"
#include "screens/formation_roster.h"
#include "screens/preferences_screen.h"
#include "screens/unit_info_screen.h"
#include "shell/info_line.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"

namespace {

// The Fix, Change and Review ids also serve as the values of RebuildStateRec::mode, so they must
// stay distinct from the line ids.
enum RebuildMenuId : int {
  kRebuildFirstLine = 1,  // 1..25: the unit lines of the page
  kRebuildLastLine = 25,
  kRebuildFixAll = 101,
  kRebuildContinue = 102,
  kRebuildFix = 200,
  kRebuildChange = 201,
  kRebuildReview = 202,
  kRebuildEncyclopaedia = 203,
  kRebuildExpandCore = 205,
  kRebuildPreferences = 206,
  kRebuildNextUnit = 300,
  kRebuildFirstUnit = 301,
  kRebuildTimedObjectives = 1404,
  // ActOnRebuildId has no case for this id, so it changes nothing even if it arrives.
  kRebuildTimedObjectivesInert = 1405,
};

// Must match the id range 1..25; lines beyond it would get ids that ActOnRebuildId does not take
// as units.
constexpr int kLinesPerPage = 25;
constexpr int kTimedObjectiveStep = 3, kTimedObjectiveMost = 30;

// The state of one visit to the menu. The lines array is refilled at each drawing, so a clicked id
// always refers to the page on screen.
struct RebuildStateRec {
  int side = 0;
  int mode = kRebuildFix;
  int pageStart = 0;     // roster line the page starts at
  int nextPage = -1;     // roster line of the 26th unit, -1 none
  int lines[kLinesPerPage] = {};
  int timedValue = 0;
  // Marks the side's core units found when the menu opened. Rows first filled by Expand Core stay
  // off the list until the next visit.
  uint8_t listed[kUnitRows] = {};
};

// Combines the opening snapshot with the unit's present state, so a listed unit that has since
// left play drops out.
bool Listable(const RebuildStateRec& st, int row) {
  const UnitRec& u = gUnit[row];
  return st.listed[row] && u.inPlay && u.core && u.side == st.side && u.oobSlot != kCrewOobSlot;
}

// Picture buttons take the face's own caption placing, not the text items'.
void AddButton(int id, int x, int y, const char* caption, const char* help) {
  const ButtonStyleRec style = ButtonStyle;
  ButtonStyle.on = 0;
  AddPictureButton(&ScreenMenu, id, x, y, PurchaseButtonShapes(), PurchaseButtonFrame(kWideButton), "%s", caption);
  // ButtonStyle is shared, so the text items' style must come back for whatever is added next.
  ButtonStyle = style;
  AddHelpText(id, "%s", help);
}

// Fills one page from the formation roster and records which unit row each line id stands for.
// Pages start at roster lines and not at unit counts, because unlisted units are skipped along the
// way.
void AddUnitLines(RebuildStateRec* st) {
  BuildFormationRoster(st->side);
  int shown = 0, y = 60;
  st->nextPage = -1;
  std::fill(std::begin(st->lines), std::end(st->lines), -1);
  for (int line = 0; line < FormationRoster.unitLineCount && line < kRosterLines; ++line) {
    const int row = FormationRoster.lines[line].unit;
    if (row < 0 || row >= kUnitRows) continue;
    UnitRec& u = gUnit[row];
    // Drawing changes units too. This comes before the page test, so units on earlier pages are
    // reached as well; barge carriers keep their riverKit.
    u.dugIn = 0;
    if (u.core && u.unitClass != kClassBargeCarrier) u.riverKit = 0;
    if (line < st->pageStart || !Listable(*st, row)) continue;
    if (shown == kLinesPerPage) {
      st->nextPage = line;
      break;
    }
    const int id = kRebuildFirstLine + shown;
    AddItemAt(id, 30, y, &ScreenMenu, "%-s%-d %-15.15s Fix Cost %3d\n", FormationLetterName(u.formation), u.place,
              u.name, FixCostShown(row));
    AddHelpText(id, "%.15s", u.name);
    st->lines[shown++] = row;
    y += 12;
  }
  if (st->pageStart > 0) {
    AddItemAt(kRebuildFirstUnit, 30, y + 6, &ScreenMenu, " First Unit\n");
    AddHelpText(kRebuildFirstUnit, "Go to the first unit");
  }
  if (st->nextPage >= 0) {
    AddItemAt(kRebuildNextUnit, 30, y + 18, &ScreenMenu, " Next Unit\n");
    AddHelpText(kRebuildNextUnit, "Go to the next unit");
  }
}

void AddRebuildTimedObjectives(const RebuildStateRec& st) {
  // Player 2 of an e-mail campaign sees player 1's setting and cannot change it.
  const bool inert = gCampNum == kGamePbemCampaign && st.side == 1;
  const int id = inert ? kRebuildTimedObjectivesInert : kRebuildTimedObjectives;
  const ButtonStyleRec style = ButtonStyle;
  // Switched off for the picture button as in AddButton, and restored below.
  ButtonStyle.on = 0;
  const char* tail = inert ? "(You cannot change this setting as player 2 in a PBEM Campaign)" : "Press to change settings.";
  if (st.timedValue == 0) {
    AddPictureButton(&ScreenMenu, id, 474, 300, PurchaseButtonShapes(), PurchaseButtonFrame(kWideButton), "%s",
                     "Timed Objectives OFF");
    AddHelpText(id, "Timed Objectives are OFF.  %s", tail);
  } else {
    AddPictureButton(&ScreenMenu, id, 474, 300, PurchaseButtonShapes(), PurchaseButtonFrame(kWideButton),
                     "Timed Objectives - %d", st.timedValue);
    AddHelpText(id, "Timed Objectives are worth %d points.  %s", st.timedValue, tail);
  }
  ButtonStyle = style;
  if (inert) SetItemState(&ScreenMenu, id, kItemInert);
}

// Builds the whole screen anew from the state and the globals, so costs, points and force value
// are current after each action.
void DrawRebuildMenu(RebuildStateRec* st) {
  // Keeps the side's own pool in step with gMoney, which the menu spends from.
  if (gCampNum == kGamePbemCampaign) gMoney2[st->side] = gMoney;
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("SELECT UNIT TO REBUILD");
  UseShapeFile("batbut.shp");
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  DrawTiledBackground(0);
  DrawBackdropShape("BIGLCD2.SHP");
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontSmall]);
  TextState.background = -1;
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  ButtonStyle = ButtonStyleRec{};
  // On for the text items; the picture buttons switch it off for themselves.
  ButtonStyle.on = 1;
  OpenMenu(&ScreenMenu, 0, 0, -1, "");
  TextColours[0][9] = 11;
  PrintAt(30, 30, "SELECT UNIT TO REBUILD     Points: %d\n", gMoney);
  // Year counts from 1900: 105 prints as 2005 and 74 as 1974.
  if (gScenario.Year >= 100)
    PrintAt(30, 40, "Timeline: %s 20%.2d", FullMonthName(gScenario.Month), gScenario.Year - 100);
  else
    PrintAt(30, 40, "Timeline: %s 19%.2d", FullMonthName(gScenario.Month), gScenario.Year);
  PrintAt(300, 40, "FORCE VALUE %d", SideForceCost(st->side));
  TextColours[0][9] = 13;
  AddUnitLines(st);
  AddButton(kRebuildFix, 474, 60, "Fix", "Repair Unit Damage");
  AddButton(kRebuildChange, 474, 80, "Change", "Change to a Different Type of Unit");
  AddButton(kRebuildReview, 474, 100, "Review", "Inspect your troops data");
  AddButton(kRebuildExpandCore, 474, 130, "Expand Core", "Use your repair/upgrade points to purchase more core troops");
  if (gCampNum != kGameUserCampaign)
    AddButton(kRebuildPreferences, 474, 150, "MAP/Preferences",
              "Access game preferences. Set your map sizes before proceding further!");
  AddButton(kRebuildFixAll, 474, 180, "Fix All", "Repair All Damaged Units");
  AddButton(kRebuildEncyclopaedia, 474, 200, "Encyclopaedia", "View Weapons Encyclopaedia");
  AddRebuildTimedObjectives(*st);
  AddButton(kRebuildContinue, 474, 400, "Continue", "Exit the Rebuild Menu");
  // The mode is itself the id of its button, which shows as pressed.
  SetItemState(&ScreenMenu, st->mode, kItemPressed);
  SetItemLatched(&ScreenMenu, st->mode, 1);
  ResetTextColours();
  AddActiveMenu(&ScreenMenu);
  FlipScreen();
}

void ActOnUnitLine(const RebuildStateRec& st, int row) {
  switch (st.mode) {
    case kRebuildFix:
      if (gUnit[row].damage > 0) FixUnit(row);
      break;
    case kRebuildChange:
      ChangeUnitMenu(row);
      break;
    // Review, the only mode left.
    default:
      UnitDetailScreen(row);
      break;
  }
}

// New core troops bought with the pool: the force's value counts as spent,
// so what is left of the allowance afterwards is the pool.
void ExpandCore(int side) {
  const int16_t camp = gCamp;
  const int32_t force = SideForceCost(side);
  gCamp = 1;
  gMineBuy = 0;
  gSpent = force;
  // With a force of 500 and a pool of 120, 620 is allowed and 500 already spent. If the purchase
  // brings gSpent to 570, the pool becomes 50.
  gAllowed = force + gMoney;
  RebuildPurchaseOn = 1;
  PurchaseScreen(side);
  RebuildPurchaseOn = 0;
  gMoney = gAllowed - gSpent;
  // gCamp was forced to 1 for the purchase only; the rest of the flow needs its former value.
  gCamp = camp;
  SelectCursor(MouseShapes, 0);
}

// False when the loop ends.
bool ActOnRebuildId(RebuildStateRec* st, int id) {
  if (id >= kRebuildFirstLine && id <= kRebuildLastLine) {
    const int row = st->lines[id - kRebuildFirstLine];
    // Unused lines of a short page hold -1.
    if (row >= 0) ActOnUnitLine(*st, row);
    return true;
  }
  switch (id) {
    case kRebuildFix:
    case kRebuildChange:
    case kRebuildReview:
      st->mode = id;
      break;
    case kRebuildFixAll:
      FixAllUnits(st->side);
      break;
    case kRebuildEncyclopaedia:
      EncyclopaediaScreen();
      // Loads this side's nation again, so the menu does not depend on what the encyclopaedia left
      // loaded.
      LoadOobFile(gScenario.Nation[st->side]);
      break;
    case kRebuildExpandCore:
      ExpandCore(st->side);
      break;
    case kRebuildPreferences:
      // Matches DrawRebuildMenu, which adds no such button in a user campaign.
      if (gCampNum == kGameUserCampaign) break;
      PreferencesScreen(1, 1);
      // Set after the screen returns, so any value it gives these two does not last.
      gPref[kPrefAir0] = gPref[kPrefAir1] = -1;
      break;
    case kRebuildNextUnit:
      if (st->nextPage >= 0) st->pageStart = st->nextPage;
      break;
    case kRebuildFirstUnit:
      st->pageStart = 0;
      break;
    case kRebuildTimedObjectives:
      // Cycles 0, 3, 6 up to 30; the next press makes 33, which goes back to 0. The value reaches
      // gScenario at once, so leaving has nothing to store.
      st->timedValue += kTimedObjectiveStep;
      if (st->timedValue > kTimedObjectiveMost) st->timedValue = 0;
      gScenario.TimedObjectiveValue = static_cast<uint8_t>(st->timedValue);
      break;
    case kRebuildContinue:
      return false;
    default:
      break;
  }
  return true;
}

}  // namespace

// Brings the side's core units up to date in two passes: speeds from the unit type first, as
// Change may have altered it, then the refit once all rows are done.
void LeaveRebuildMenu(int side) {
  for (int row = 0; row < std::min<int>(gUnitRowCount, kUnitRows); ++row) {
    UnitRec& u = gUnit[row];
    if (!u.inPlay || !u.core || u.side != side) continue;
    // When no type is found the unit keeps its present speeds.
    if (const UnitTypeRec* type = UnitTypeAt(CacheUnitType(row, -1, -1))) {
      u.speed = type->speed;
      u.swimSpeed = type->swimSpeed;
    }
    if (u.status >= kStatusAbandoned) ClearObjectHex(row);
  }
  CloseMenu(&ScreenMenu);
  for (int row = 0; row < kUnitRows; ++row)
    if (gUnit[row].inPlay && gUnit[row].core && gUnit[row].side == side) RefitUnit(row);
}

void RebuildMenu(int side) {
  auto st = std::make_unique<RebuildStateRec>();
  st->side = side == 1 ? 1 : 0;
  // Done once per visit, ahead of the first drawing that shows the pool; inside the loop it would
  // run again after each action.
  AddBattlePointsToPool(st->side);
  for (int row = 0; row < kUnitRows; ++row) {
    const UnitRec& u = gUnit[row];
    st->listed[row] = u.inPlay && u.core && u.side == st->side ? 1 : 0;
  }
  st->timedValue = gScenario.TimedObjectiveValue;
  RebuildMenuOpen = 1;
  StopPaletteCycling();
  ResetInput();
  DrawRebuildMenu(st.get());
  int hover = -1;
  for (;;) {
    const int id = PollScreen(&hover);
    // A negative id means nothing was chosen: poll again without redrawing.
    if (id < 0) continue;
    if (!ActOnRebuildId(st.get(), id)) break;
    // Redrawn after every action, since the unit, purchase and encyclopaedia screens use the same
    // display.
    DrawRebuildMenu(st.get());
  }
  if (gCampNum == kGamePbemCampaign) gMoney2[st->side] = gMoney;
  RebuildMenuOpen = 0;
  LeaveRebuildMenu(st->side);
  ResetInput();
  ClearActiveMenus();
}
