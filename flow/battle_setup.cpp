/*
 * Runs the screen on which a single battle is put together: nations, missions, who controls, buys
 * and deploys, the map, the water, the date and the visibility. EnterBattleSetup sets the starting
 * values, and DrawBattleSetup builds the whole page from the scenario record, a few globals and
 * the state record. Each click goes to ApplyBattleSetupAction, which changes the settings and
 * answers whether to redraw, do nothing or leave; LeaveBattleSetup then settles what the battle
 * will use. The control, purchase and deployment indices hold one bit for each player, and these
 * bits must agree with the per-side bytes that are switched along with them.
 */
#include "flow/battle_setup.h"

#include <algorithm>
#include <cstdio>

#include "flow/battle_flow.h"
#include "flow/tables.h"
#include "screens/flow_prompts.h"
#include "screens/nation_pick.h"
#include "location/battle_location.h"
#include "core/scenario_record.h"
#include "flow/service_dates.h"
#include "forces/captured_purchase.h"
#include "screens/change_units.h"
#include "forces/nation_tables.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/preferences.h"
#include "screens/tables.h"
#include "screens/preferences_screen.h"
#include "screens/colour_schemes.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

// Missions of player 1 and player 2 for each battle type, where 0 is assault and 1 is advance. The
// row number is also the index into the caption texts, the strips over the picture and the button
// ids from kSetupTypeFirst on, so the rows cannot be reordered alone.
const uint8_t BattleTypeMissions[kBattleTypes][2] = {{3, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 3}};

namespace {

// battle.shp frames of the screen.
constexpr int kBackdropFrame = 0;
constexpr int kHumanToggleFrame = 6, kComputerToggleFrame = 7;
constexpr int kCaptionedFrame = 8, kTextButtonFrame = 258;
constexpr int kUpArrowFrame = 275, kDownArrowFrame = 280;
constexpr int kSelectedMarkFrame = 289;  // 290: the mark of the other player
constexpr int kTimedObjectivesFrame = 0;  // of menubut1.shp

const char* const kBattleTypeTexts[kBattleTypes] = {"PLAYER 2 ASSAULTS PLAYER 1", "PLAYER 2 ADVANCES",
                                                   "MEETING ENGAGEMENT", "PLAYER 1 ADVANCES",
                                                   "PLAYER 1 ASSAULTS PLAYER 2"};
const char* const kWaterTexts[4] = {"NO MAJOR WATER", "WIDE RIVER (N to S)", "BEACH", "WIDE RIVER (Random)"};
// The clickable strips over the battle-type picture.
constexpr int kTypeAreaX[kBattleTypes + 1] = {233, 268, 302, 336, 372, 404};

bool EitherAssaults() { return gScenario.Mission[0] == kMissionAssault || gScenario.Mission[1] == kMissionAssault; }

// A set bit means the computer: with index 2, player 0 is human and player 1 is the computer.
const char* WhoText(int index, int player) { return index & (1 << player) ? "Computer" : "Human"; }

// Flips one player's bit of an index and the per-side byte that goes with it.
void Toggle(int* index, int player, uint8_t* sideFlags) {
  *index ^= 1 << player;
  // Bit and byte are flipped separately, neither being derived from the other. They stay in step
  // only if they agreed when the screen was entered.
  sideFlags[player] = sideFlags[player] ? 0 : 1;
}

// The month wraps from 12 to 1 and back without touching the year. FitMonthToNations is told the
// direction of the step.
void StepMonth(int delta) {
  int month = gScenario.Month + delta;
  if (month < 1) month = 12;
  if (month > 12) month = 1;
  gScenario.Month = static_cast<uint8_t>(month);
  FitMonthToNations(delta > 0);
}

void StepYear(int delta) {
  // Years count from 1900, so the range is 1946 to 2020. A step beyond an end stops there: a
  // decade back from 50 gives 46, not 40.
  gScenario.Year = static_cast<uint8_t>(std::clamp(gScenario.Year + delta, 46, 120));
  FitDateToNations(delta > 0);
}

// A row of the two players' toggles (control, purchase or deployment) with
// their headings and help lines.
struct ToggleRowRec {
  // The id of player 2's toggle is firstId + 2, so the ids of a row must lie two apart.
  int firstId, toggleY, labelY;
  const char* label1;
  int labelX1;
  const char* label2;
  int labelX2;
  // Takes two strings, first "Computer" or "Human" and then the nation's name; a format with other
  // fields would not match the call in AddToggleRow.
  const char* helpFormat;
};

void AddToggleRow(const void* shapes, int index, const ToggleRowRec& row) {
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  PrintAt(row.labelX1, row.labelY, "%s", row.label1);
  PrintAt(row.labelX2, row.labelY, "%s", row.label2);
  for (int player = 0; player < 2; ++player) {
    const int x = player == 0 ? 233 : 332;
    const int id = row.firstId + 2 * player;
    DrawShapeFrame(screen, shapes, index & (1 << player) ? kComputerToggleFrame : kHumanToggleFrame, x, row.toggleY);
    // The toggle is only a drawn shape, so an area of 70 by 27 pixels is laid over it to take the
    // click. It has to move with the shape.
    AddAreaItem(&gSetupMenu, id, x, row.toggleY, x + 70, row.toggleY + 27);
    AddHelpText(id, row.helpFormat, WhoText(index, player), SideNationName(player));
  }
}

void AddArrowPair(const void* shapes, int upId, int downId, int x, int y, const char* upHelp, const char* downHelp) {
  AddPictureButton(&gSetupMenu, upId, x, y, shapes, kUpArrowFrame, "%s", "");
  AddPictureButton(&gSetupMenu, downId, x, y + 12, shapes, kDownArrowFrame, "%s", "");
  // Passed through "%s" so that a percent sign in a ready-made text is not taken for a format.
  AddHelpText(upId, "%s", upHelp);
  AddHelpText(downId, "%s", downHelp);
}

void AddCaptioned(const void* shapes, int id, int x, int y, const char* caption, const char* help) {
  AddPictureButton(&gSetupMenu, id, x, y, shapes, kCaptionedFrame, "%s", caption);
  SetItemDrawHook(&gSetupMenu, id, SetColourScheme1);
  AddHelpText(id, "%s", help);
}

void DrawPlayers(const void* shapes, const BattleSetupStateRec& st) {
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  for (int player = 0; player < 2; ++player) {
    const int id = kSetupPlayer1Flag + player;
    const int x = player == 0 ? 233 : 361;
    AddPictureButton(&gSetupMenu, id, x, 310, shapes, NationPictureIndex(gScenario.Nation[player], 1), "%s", "");
    AddHelpText(id, "Set player %d nationality (%s)", player + 1, SideNationName(player));
  }
  // The two marks are neighbouring frames, and the sum swaps them: with player 0 selected the left
  // flag gets 289 and the right one 290, with player 1 selected it is the reverse.
  DrawShapeFrame(screen, shapes, kSelectedMarkFrame + st.selectedPlayer, 233, 300);
  DrawShapeFrame(screen, shapes, kSelectedMarkFrame + 1 - st.selectedPlayer, 361, 300);
  AddToggleRow(shapes, st.controlIndex,
               {kSetupControl1, 350, 341, "PLAYER 1", 247, "PLAYER 2", 347, "%s %s, press to change"});
  AddToggleRow(shapes, st.purchaseIndex, {kSetupPurchase1, 389, 380, "PURCHASE", 247, "PURCHASE", 346, "%s Purchase %s"});
  AddToggleRow(shapes, st.deployIndex, {kSetupDeploy1, 426, 418, "DEPLOY", 252, "DEPLOY", 351, "%s Deploy %s"});
}

void DrawMapChoice(const void* shapes) {
  PrintAt(103, 331, "MAP TYPE");
  AddPictureButton(&gSetupMenu, kSetupMapCustom, 52, 341, shapes, kTextButtonFrame, "Custom");
  AddHelpText(kSetupMapCustom, "Use a Custom Battle Map");
  AddPictureButton(&gSetupMenu, kSetupMapRandom, 132, 341, shapes, kTextButtonFrame, "Random");
  AddHelpText(kSetupMapRandom, "Use a Random Generated Battle Map");
  // The button of the current choice is shown pressed and latched. The other one needs no release,
  // because the menu is built anew at every drawing.
  SetItemState(&gSetupMenu, UseStoredMap ? kSetupMapCustom : kSetupMapRandom, kItemPressed);
  SetItemLatched(&gSetupMenu, UseStoredMap ? kSetupMapCustom : kSetupMapRandom, 1);
  PrintAt(109, 280, "MAP SIZE");
  AddPictureButton(&gSetupMenu, kSetupMapSize, 94, 290, shapes, kTextButtonFrame, "%dx%d", gMaxY, gMaxX);
  AddHelpText(kSetupMapSize, "MAP SIZE = %d High by %d Wide.  Press to change these numbers in Preferences.", gMaxY,
              gMaxX);
}

void DrawTimedObjectives() { AddTimedObjectivesButton(&gSetupMenu, kSetupTimedObjectives, 440, 330); }

void DrawWaterAndVisibility(const void* shapes, const BattleSetupStateRec& st) {
  // The water choice appears only while one side assaults. Changing the missions hides it without
  // clearing the value, which LeaveBattleSetup does at the end.
  if (EitherAssaults()) {
    // The clamp keeps the index inside the four texts whatever the state record holds.
    const char* water = kWaterTexts[std::clamp(st.waterIndex, 0, 3)];
    PrintAt(85, 385, "WATER CONDITIONS");
    PrintCentred(28, 315, 228, 510, "%s", water);
    char up[80], down[80];
    std::snprintf(up, sizeof up, "current setting is %s, press to increment", water);
    std::snprintf(down, sizeof down, "current setting is %s, press to decrement", water);
    AddArrowPair(shapes, kSetupWaterUp, kSetupWaterDown, 181, 402, up, down);
  }
  PrintAt(292, 300, "VISIBILITY");
  PrintCentred(292, 319, 322, 328, "%d", gScenario.Visibility);
  char up[60], down[60];
  std::snprintf(up, sizeof up, "visibility is %d, press to increase", gScenario.Visibility);
  std::snprintf(down, sizeof down, "visibility is %d, press to decrease", gScenario.Visibility);
  AddArrowPair(shapes, kSetupVisibilityUp, kSetupVisibilityDown, 324, 312, up, down);
}

void DrawDate(const void* shapes) {
  PrintAt(473, 288, "BATTLE DATE");
  // Clamped for the lookup of the name only; the month in the record is not changed.
  const int month = std::clamp<int>(gScenario.Month, 1, 12);
  // Year 99 prints as 1999 and 105 as 2005, the two-digit field supplying the zero.
  if (gScenario.Year > 99)
    PrintCentred(443, 305, 548, 323, "%s 20%.2d", MonthNames[month], gScenario.Year - 100);
  else
    PrintCentred(443, 305, 545, 323, "%s 19%d", MonthNames[month], gScenario.Year);
  AddArrowPair(shapes, kSetupNextMonth, kSetupPreviousMonth, 432, 302, "Next Month", "Previous Month");
  AddArrowPair(shapes, kSetupNextDecade, kSetupPreviousDecade, 551, 302, "Next Decade", "Previous Decade");
  AddArrowPair(shapes, kSetupNextYear, kSetupPreviousYear, 563, 302, "Next Year", "Previous Year");
}

void DrawBattleType(const void* shapes) {
  const int type = BattleTypeOfMissions();
  PrintCentred(225, 251, 411, 261, "%s", kBattleTypeTexts[type]);
  // Frame 0 of the same shape file is the backdrop, so the pictures of the five types are frames 1
  // to 5.
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, type + 1, 233, 268);
  const char* p1 = SideNationName(0);
  const char* p2 = SideNationName(1);
  // Each strip ends one pixel before the next begins, the first covering 233 to 267. That is why
  // the table holds one edge more than there are types.
  for (int t = 0; t < kBattleTypes; ++t) AddAreaItem(&gSetupMenu, kSetupTypeFirst + t, kTypeAreaX[t], 268, kTypeAreaX[t + 1] - 1, 298);
  AddHelpText(kSetupTypeFirst, "%s Assaults %s", p2, p1);
  AddHelpText(kSetupTypeFirst + 1, "%s Advances vs %s", p2, p1);
  AddHelpText(kSetupTypeFirst + 2, "Meeting Engagement between %s and %s", p1, p2);
  AddHelpText(kSetupTypeFirst + 3, "%s Advances vs %s", p1, p2);
  AddHelpText(kSetupTypeFirst + 4, "%s Assaults %s", p1, p2);
}

void DrawBattleSetup(const BattleSetupStateRec& st) {
  // Set at every drawing, so it follows the two control toggles. The mask keeps the index within
  // four entries.
  PlayerControl = ControlIndexToPlayerControl[st.controlIndex & 3];
  BeginFlowScreen("battle.shp");
  SetScreenName("BATTLE SET-UP");
  // Fetched only after BeginFlowScreen has been given battle.shp, since all the drawing steps
  // below take their frames from this set.
  const void* shapes = CurrentShapeSet();
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, kBackdropFrame, 0, 0);
  SetFont(GameFonts[kFontNormal]);
  OpenMenu(&gSetupMenu, 110, 330, -1, "");
  AddNationFlagGrid(&gSetupMenu, shapes);
  DrawPlayers(shapes, st);
  DrawMapChoice(shapes);
  DrawTimedObjectives();
  DrawWaterAndVisibility(shapes, st);
  DrawDate(shapes);
  DrawBattleType(shapes);
  SetFont(GameFonts[kFontLarge]);
  AddCaptioned(shapes, kSetupPreferences, 440, 350, "PREFERENCES", "Go to the Preference Menu");
  AddCaptioned(shapes, kSetupExit, 440, 385, "EXIT", "Cancel this battle");
  AddCaptioned(shapes, kSetupContinue, 440, 420, "CONTINUE", "Build this battle");
  SetFont(GameFonts[kFontSmall]);
  // The menu becomes active only when all its items are in place, just before the finished page is
  // shown.
  AddActiveMenu(&gSetupMenu);
  FlipScreen();
}

}  // namespace

void AddTimedObjectivesButton(MenuRec* menu, int id, int x, int y) {
  // A value of 0 means that timed objectives are off, so no number is shown for it.
  const int points = gScenario.TimedObjectiveValue;
  if (points > 0) {
    AddPictureButton(menu, id, x, y, MenuButtonShapes, kTimedObjectivesFrame, "Timed Objectives - %d", points);
    AddHelpText(id, "Timed Objectives are worth %d points.  Press to change settings.", points);
  } else {
    AddPictureButton(menu, id, x, y, MenuButtonShapes, kTimedObjectivesFrame, "Timed Objectives OFF");
    AddHelpText(id, "Timed Objectives are OFF.  Press to change settings.");
  }
}

int BattleTypeOfMissions() {
  for (int t = 0; t < kBattleTypes; ++t)
    if (BattleTypeMissions[t][0] == gScenario.Mission[0] && BattleTypeMissions[t][1] == gScenario.Mission[1]) return t;
  // A pair of missions that is not in the table, such as two assaults, is shown as the meeting
  // engagement. The missions themselves stay as they are.
  return 2;
}

// Carries out one click without drawing anything itself, apart from opening the preferences. The
// flag and battle-type ids form ranges and are dealt with first; the rest go through the switch.
// Rebuild is the answer even when a value was already at its limit and did not change.
SetupAfter ApplyBattleSetupAction(BattleSetupStateRec* st, int id) {
  if (id >= kFirstFlagId && id <= kLastFlagId) {
    // The flag goes to the player whose mark is set, so a player has to be selected before his
    // nation can be changed.
    gScenario.Nation[st->selectedPlayer & 1] = static_cast<uint8_t>(NationGridCode(id));
    return SetupAfter::Rebuild;
  }
  if (id >= kSetupTypeFirst && id <= kSetupTypeLast) {
    gScenario.Mission[0] = BattleTypeMissions[id - kSetupTypeFirst][0];
    gScenario.Mission[1] = BattleTypeMissions[id - kSetupTypeFirst][1];
    return SetupAfter::Rebuild;
  }
  switch (id) {
    case kSetupPlayer1Flag:
    case kSetupPlayer2Flag:
      st->selectedPlayer = id - kSetupPlayer1Flag;
      break;
    case kSetupMapRandom:
    case kSetupMapCustom:
      // Random gives 0 and Custom the distance between the two ids, so Custom must stay the higher
      // of them.
      UseStoredMap = static_cast<uint8_t>(id - kSetupMapRandom);
      break;
    case kSetupControl1:
    case kSetupControl2:
      Toggle(&st->controlIndex, id == kSetupControl1 ? 0 : 1, SideIsComputer);
      break;
    case kSetupPurchase1:
    case kSetupPurchase2:
      Toggle(&st->purchaseIndex, id == kSetupPurchase1 ? 0 : 1, gCompBuy);
      break;
    case kSetupDeploy1:
    case kSetupDeploy2:
      Toggle(&st->deployIndex, id == kSetupDeploy1 ? 0 : 1, gCompDeploy);
      break;
    case kSetupPreferences:
    case kSetupMapSize:
      PreferencesScreen(1, 1);
      break;
    case kSetupExit:
      // Exit and Continue both answer Leave; this flag is what tells a cancelled battle from one
      // to be built.
      InterruptFlag = 1;
      return SetupAfter::Leave;
    case kSetupContinue:
      return SetupAfter::Leave;
    case kSetupPreviousMonth:
      StepMonth(-1);
      break;
    case kSetupNextMonth:
      StepMonth(1);
      break;
    case kSetupPreviousDecade:
      StepYear(-10);
      break;
    case kSetupNextDecade:
      StepYear(10);
      break;
    case kSetupPreviousYear:
      StepYear(-1);
      break;
    case kSetupNextYear:
      StepYear(1);
      break;
    case kSetupTimedObjectives:
      // Rises in steps of three and starts again after 30: 27 becomes 30, and 30 becomes 0, which
      // is off.
      st->timedPoints = st->timedPoints + 3 > 30 ? 0 : st->timedPoints + 3;
      gScenario.TimedObjectiveValue = static_cast<uint8_t>(st->timedPoints);
      break;
    case kSetupVisibilityUp:
      // The visibility stays between 1 and 99; a press at either end changes nothing.
      if (gScenario.Visibility < 99) ++gScenario.Visibility;
      break;
    case kSetupVisibilityDown:
      if (gScenario.Visibility > 1) --gScenario.Visibility;
      break;
    case kSetupWaterUp:
      // Stops at 0 and 3 instead of wrapping. The index in the state record and WaterCondition are
      // written together, because the page shows the former and the battle is given the latter.
      st->waterIndex = std::min(st->waterIndex + 1, 3);
      WaterCondition = static_cast<uint8_t>(st->waterIndex);
      break;
    case kSetupWaterDown:
      st->waterIndex = std::max(st->waterIndex - 1, 0);
      WaterCondition = static_cast<uint8_t>(st->waterIndex);
      break;
    default:
      // An id with no action of its own leaves the page as it is, which spares a full redraw.
      return SetupAfter::Nothing;
  }
  return SetupAfter::Rebuild;
}

void EnterBattleSetup(BattleSetupStateRec* st) {
  // Loaded games carry the preference words too: keep the map inside the
  // tables whatever they hold.
  gMaxX = std::clamp<int32_t>(gPref[kPrefMapWidth], 20, kMapColumns);
  gMaxY = std::clamp<int32_t>(gPref[kPrefMapHeight], 20, kMapRows);
  *st = BattleSetupStateRec{};
  ClearActiveMenus();
  RandomVisibility();
  ReadGameSettings();
  // Set after ReadGameSettings, so that two advances, a meeting engagement, are the starting point
  // whatever the settings held.
  gScenario.Mission[0] = gScenario.Mission[1] = kMissionAdvance;
  ResetSetupBattleOptions();
  // Holds only until the first drawing, which replaces it with the value belonging to the control
  // index.
  PlayerControl = kControlBothComputer;
  SetComputerSide1();
  FitDateToNations(false);
}

// Player 1 human and player 2 computer, for control, purchase and deployment alike. As bits this
// is index 2, the value the three indices need at the start for Toggle to keep both in step.
void SetComputerSide1() {
  SideIsComputer[0] = 0;
  SideIsComputer[1] = 1;
  gCompBuy[0] = 0;
  gCompBuy[1] = 1;
  gCompDeploy[0] = 0;
  gCompDeploy[1] = 1;
}

// Done at every entry, so that the map, water and location choices of an earlier battle do not
// carry over into this one.
void ResetSetupBattleOptions() {
  UseStoredMap = 0;
  LinkRole = 1;
  WaterCondition = 0;
  LightCondition = 5;
  LocRiverCrossing = 0;
  LocBeachLanding = 0;
  LocUrbanisationKept = -1;
}

void LeaveBattleSetup(BattleSetupStateRec* st) {
  // Every drawing sets it from the index; the leaving action draws nothing.
  PlayerControl = ControlIndexToPlayerControl[st->controlIndex & 3];
  // A water setting chosen for an assault would otherwise survive a later change to missions that
  // do not offer it.
  if (!EitherAssaults()) WaterCondition = 0;
  CloseMenu(&gSetupMenu);
  ResetInput();
  KeepPlayerControl();
  // Copied only here, when the nations can no longer be changed on the page.
  HomeNation[0] = gScenario.Nation[0];
  HomeNation[1] = gScenario.Nation[1];
  // Clears the screen's own counter only; the chosen value stays in the scenario record.
  st->timedPoints = 0;
}

// Draws once, then polls until an action answers Leave. The state record lives only as long as
// this call, so whatever the battle needs must be in the globals by the end of LeaveBattleSetup.
void BattleSetupScreen() {
  BattleSetupStateRec st;
  EnterBattleSetup(&st);
  DrawTiledBackground(0);
  DrawBattleSetup(st);
  int hover = -1;
  for (;;) {
    // The screen's draws (the visibility of a new battle among them) depend
    // on the moment of the click.
    SeedRandomFromClock();
    const int id = PollScreen(&hover);
    // A negative id means that no button was pressed in this poll.
    if (id < 0) continue;
    const SetupAfter after = ApplyBattleSetupAction(&st, id);
    if (after == SetupAfter::Leave) break;
    if (after == SetupAfter::Nothing) continue;
    // The preferences page has covered the whole screen, so the tiles around the set-up page must
    // be drawn again first. After the other actions they are still there.
    if (id == kSetupPreferences || id == kSetupMapSize) DrawTiledBackground(0);
    DrawBattleSetup(st);
  }
  LeaveBattleSetup(&st);
}
