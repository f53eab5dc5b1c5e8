/*
 * Builds the set-up screen from one state record and runs it as a loop: draw, poll the menus for
 * an id, pass the id to an action function, and draw again or leave as its answer says.
 * EnterCampaignSetup has to come first, since it fills both the state and SetupCampaignNations,
 * which the flags and the date limits read. Dates, battles and difficulty stay in the state record
 * until CONTINUE copies them, with the nations, through WriteCampaignPlan; the region and timed
 * objectives are changed directly in gScenario. The loop takes its draw and action functions as
 * parameters, so a second screen can run on it.
 */
#include "flow/campaign_setup.h"
#include "flow/tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "screens/flow_prompts.h"
#include "screens/nation_pick.h"
#include "core/scenario_record.h"
#include "flow/service_dates.h"
#include "screens/change_units.h"
#include "forces/nation_tables.h"
#include "platform/window.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/tables.h"
#include "screens/colour_schemes.h"
#include "screens/preferences_screen.h"
#include "core/hex_geometry.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "core/settings.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "terrain/generator_state.h"

namespace {

// battle.shp frames of the screen.
constexpr int kCaptionedFrame = 8, kUpArrowFrame = 275, kDownArrowFrame = 280;
constexpr int kBattlesPanelFrame = 285, kDatePanelFrame = 292;
constexpr int kFirstRegionCode = 126;
constexpr int kSovietUnion = 11;
constexpr int16_t kFewestBattles = 5, kMostBattles = 200;

struct PlayerFlagPlace {
  int x, y;
};
// Players 2 to 4 a little right of the layout's 90, so that the headings in
// font 1 do not run into each other.
constexpr PlayerFlagPlace kPlayerFlags[4] = {{40, 320}, {100, 320}, {100, 360}, {100, 400}};

// Recolours one entry of the text colour table for this text and resets the table afterwards, so
// the colour does not carry over into later prints. The font is not restored: the caller's next
// text uses it unless it sets its own.
void Heading(int x, int y, int font, int colour, const char* text) {
  SetFont(GameFonts[font]);
  TextColours[0][9] = static_cast<uint8_t>(colour);
  PrintAt(x, y, "%s", text);
  ResetTextColours();
}

void AddCampaignFlags(const void* shapes, const CampaignSetupStateRec& st) {
  // Years count from 1900, so the limits given are January 1946 and December 2020. When the test
  // fails, no nation gets a button on this drawing.
  const bool inSpan = DateWithinRange(1, 46, 12, 120, st.startMonth, st.startYear, st.endMonth, st.endYear);
  for (int id = kFirstFlagId; id <= kLastFlagId; ++id) {
    const int code = NationGridCode(id);
    int x = 0, y = 0;
    if (inSpan && NationGridCell(code, &x, &y) &&
        NationFlagShownOverSpan(code, st.startMonth, st.startYear, st.endMonth, st.endYear))
      AddPictureButton(&gCampaignMenu, id, x, y, shapes, NationPictureIndex(static_cast<int16_t>(code), 1), "%s", "");
    // The help text is set for every flag id, also for one whose button was left out above. The
    // table is indexed from kFirstFlagId, so it needs an entry for each id up to kLastFlagId.
    AddHelpText(id, "%s", code == kSovietUnion ? "Soviet Union" : NationGridHelp[id - kFirstFlagId]);
  }
}

void AddPlayerFlags(const void* shapes, const CampaignSetupStateRec& st) {
  for (int p = 0; p < 4; ++p)
    AddPlayerFlagButton(&gCampaignMenu, shapes, p, kPlayerFlags[p].x, kPlayerFlags[p].y, p == st.selected);
}

void AddCaptioned(MenuRec* menu, const void* shapes, int id, int x, int y, const char* caption, const char* help) {
  AddPictureButton(menu, id, x, y, shapes, kCaptionedFrame, "%s", caption);
  SetItemDrawHook(menu, id, SetColourScheme4);
  AddHelpText(id, "%s", help);
}

// The ids come in pairs of next and previous, in the order month, decade, year. The month pair
// stands to the left of the box; the decade and year pairs stand to the right, the decade nearer.
void AddDateBox(MenuRec* menu, const void* shapes, int y, int month, int year, const int ids[6]) {
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, kDatePanelFrame, 310, y);
  char text[40];
  FormatCampaignDate(text, sizeof text, month, year);
  SetFont(GameFonts[kFontSmall]);
  PrintCentred(310, y, 415, y + 24, "%s", text);
  AddCampaignArrows(menu, shapes, ids[0], ids[1], 299, y + 2, "Next Month", "Previous Month");
  AddCampaignArrows(menu, shapes, ids[2], ids[3], 418, y + 2, "Next Decade", "Previous Decade");
  AddCampaignArrows(menu, shapes, ids[4], ids[5], 430, y + 2, "Next Year", "Previous Year");
}

void DrawCampaignSetup(const CampaignSetupStateRec& st) {
  PlayerControl = kControlSide1Computer;
  // The record's date follows the start date on every drawing, so it already holds the date on the
  // screen before CONTINUE writes the plan.
  gScenario.Year = static_cast<uint8_t>(st.startYear);
  gScenario.Month = static_cast<uint8_t>(st.startMonth);
  BeginFlowScreen("battle.shp");
  SetScreenName("CAMPAIGN SET UP");
  const void* shapes = CurrentShapeSet();
  DrawBackdropShape("BIGLCD2.SHP");
  InfoLineState.lastMouseX = -1;
  InfoLineState.helpId = -1;
  SetFont(GameFonts[kFontNormal]);
  // The menu is opened before the Add calls fill it and joins the active menus only when its last
  // item is in.
  OpenMenu(&gCampaignMenu, 110, 330, -1, "");
  AddCampaignFlags(shapes, st);
  AddPlayerFlags(shapes, st);
  Heading(257, 280, kFontLarge, 14, "CAMPAIGN SET UP");
  Heading(40, 310, kFontNormal, 10, "PLAYER 1");
  Heading(100, 310, kFontNormal, 10, "PLAYER 2");
  Heading(100, 350, kFontNormal, 10, "PLAYER 3");
  Heading(100, 390, kFontNormal, 10, "PLAYER 4");
  AddCampaignPanels(&gCampaignMenu, shapes, st, "Increase number of battles by 1.", "Decrease number of battles by 1.");
  AddCampaignArrows(&gCampaignMenu, shapes, kCampaignBattlesUpTen, kCampaignBattlesDownTen, 232, 386,
                    "Increase number of battles by 10.", "Decrease number of battles by 10.");
  AddCampaignCommands(&gCampaignMenu, shapes);
  AddActiveMenu(&gCampaignMenu);
  UpdatePane(kPaneWholeScreen);
}

// Wraps within the year without touching the year: December plus 1 gives 13 and becomes January,
// January less 1 gives 0 and becomes December. It holds for steps of one month only; November plus
// 3 would give January, not February.
void StepMonthWrapping(int16_t* month, int delta) {
  *month = static_cast<int16_t>(*month + delta);
  if (*month < 1) *month = 12;
  if (*month > 12) *month = 1;
}

// A year or decade step of one date, held inside the common period of the
// four nations; reaching the period's first (last) year by a step back
// (forward) takes its first (last) month too.
void StepYearInPeriod(int16_t* month, int16_t* year, int delta) {
  // Worked out afresh at each step, because a flag click between two steps can change the nations
  // and with them the period.
  ServicePeriod p;
  CommonServicePeriod(SetupCampaignNations[0], SetupCampaignNations[1], SetupCampaignNations[2],
                      SetupCampaignNations[3], &p.firstMonth, &p.firstYear, &p.lastMonth, &p.lastYear);
  *year = static_cast<int16_t>(*year + delta);
  // With a period that begins in March 1950, June 1955 less ten years gives 45, which is raised to
  // 50; the month then becomes March.
  if (*year < p.firstYear) *year = p.firstYear;
  if (*year > p.lastYear) *year = p.lastYear;
  // Tested after the limits, so a step back from a date already in the first year still moves it
  // to the first month. The direction matters: a step forward leaves the month alone unless it
  // lands on the last year.
  if (delta < 0 && *year == p.firstYear) *month = p.firstMonth;
  if (delta > 0 && *year == p.lastYear) *month = p.lastMonth;
}

// False when the id is no date command.
bool ApplyDateCommand(CampaignSetupStateRec* st, int id) {
  switch (id) {
    case kCampaignStartNextMonth: StepMonthWrapping(&st->startMonth, 1); break;
    case kCampaignStartPreviousMonth: StepMonthWrapping(&st->startMonth, -1); break;
    case kCampaignEndNextMonth: StepMonthWrapping(&st->endMonth, 1); break;
    case kCampaignEndPreviousMonth: StepMonthWrapping(&st->endMonth, -1); break;
    case kCampaignStartNextDecade: StepYearInPeriod(&st->startMonth, &st->startYear, 10); break;
    case kCampaignStartPreviousDecade: StepYearInPeriod(&st->startMonth, &st->startYear, -10); break;
    case kCampaignStartNextYear: StepYearInPeriod(&st->startMonth, &st->startYear, 1); break;
    case kCampaignStartPreviousYear: StepYearInPeriod(&st->startMonth, &st->startYear, -1); break;
    case kCampaignEndNextDecade: StepYearInPeriod(&st->endMonth, &st->endYear, 10); break;
    case kCampaignEndPreviousDecade: StepYearInPeriod(&st->endMonth, &st->endYear, -10); break;
    case kCampaignEndNextYear: StepYearInPeriod(&st->endMonth, &st->endYear, 1); break;
    case kCampaignEndPreviousYear: StepYearInPeriod(&st->endMonth, &st->endYear, -1); break;
    // Returns before the clamp below, so an id of another kind leaves the dates untouched and the
    // caller can try its other commands.
    default: return false;
  }
  // The month steps test no limits of their own, and each command moves only one of the two dates,
  // so both are clamped together after any change.
  ClampDatesToNations(&st->startMonth, &st->startYear, &st->endMonth, &st->endYear);
  return true;
}

// Runs after EXIT and CONTINUE alike. Clearing the user campaign's record and number keeps data of
// an earlier user campaign from staying set beside a generated one.
void LeaveCampaignSetup() {
  std::memset(&UserCampaignRec, 0, sizeof UserCampaignRec);
  gUsrCampNum = 0;
  ResetInput();
  CloseMenu(&gCampaignMenu);
  ClearActiveMenus();
  SetCurrentPane(kPaneWholeScreen);
  KeepPlayerControl();
  DrawTiledBackground(0);
}

}  // namespace

const char* DifficultyText(int level) {
  static const char* const kTexts[7] = {"Easiest (repair +20%%)", "Easier (repair +10%%)", "Easy (repair +5%%)",
                                        "Normal", "Hard (repair -5%%)", "Harder (repair -10%%)",
                                        "Hardest (repair -20%%)"};
  // Level -3 takes entry 0, 0 takes entry 3 and 3 takes entry 6; the range test keeps the index
  // inside the table.
  return level >= -3 && level <= 3 ? kTexts[level + 3] : "Normal";
}

const char* CampaignRegionCaption(int16_t region) {
  if (region < 0 || region > 4) return "DEFAULT MAP";
  return RegionNames[kFirstRegionCode + region];
}

int16_t NextCampaignRegion(int16_t region) {
  if (region == kDefaultCampaignRegion) return 0;
  if (region >= 0 && region < 4) return static_cast<int16_t>(region + 1);
  // Region 4 ends up here, and so does any value outside the cycle, so a stray region returns to
  // the default map at the next click.
  return kDefaultCampaignRegion;
}

// The result is in hundredths of a month per battle, rounded down. April to September 1976 is 5
// months; over 10 battles that gives 500 / 10 = 50, half a month for each. Even January 1946 to
// December 2020, 899 months, over 5 battles gives 17980, which fits the 16 bits.
int16_t CampaignMonthStep(int startMonth, int startYear, int endMonth, int endYear, int battles) {
  const int months = (endYear - startYear) * 12 + (endMonth - startMonth);
  if (months <= 0 || battles <= 0) return 0;
  return static_cast<int16_t>(months * 100 / battles);
}

// Year 76 is printed as 1976, and 105 as 2005, where the two-digit format supplies the zero. The
// text is cut to size if the buffer is too short.
void FormatCampaignDate(char* out, int size, int month, int year) {
  if (year >= 100)
    std::snprintf(out, static_cast<size_t>(size), "%s 20%.2d", FullMonthName(month), year - 100);
  else
    std::snprintf(out, static_cast<size_t>(size), "%s 19%d", FullMonthName(month), year);
}

void AddCampaignArrows(MenuRec* menu, const void* shapes, int upId, int downId, int x, int y, const char* upHelp,
                       const char* downHelp) {
  AddPictureButton(menu, upId, x, y, shapes, kUpArrowFrame, "%s", "");
  AddPictureButton(menu, downId, x, y + 11, shapes, kDownArrowFrame, "%s", "");
  AddHelpText(upId, "%s", upHelp);
  AddHelpText(downId, "%s", downHelp);
}

void AddPlayerFlagButton(MenuRec* menu, const void* shapes, int player, int x, int y, bool selected) {
  const int id = kCampaignPlayer1Flag + player;
  const int16_t code = SetupCampaignNations[player];
  AddPictureButton(menu, id, x, y, shapes, NationPictureIndex(code, 1), "%s", "");
  AddHelpText(id, "Set player %d nationality (%s)", player + 1, NationShortName(code));
  // Each drawing adds the buttons anew, so the held-down look must be set again from the state; it
  // is not carried over from the last drawing.
  if (selected) {
    SetItemState(menu, id, kItemPressed);
    SetItemLatched(menu, id, 1);
  }
}

void AddCampaignPanels(MenuRec* menu, const void* shapes, const CampaignSetupStateRec& st, const char* battlesUpHelp,
                       const char* battlesDownHelp) {
  SetFont(GameFonts[kFontSmall]);
  // This colour is for the four headings only; it is reset before the boxes, so the values in them
  // are printed in the normal colours.
  TextColours[0][9] = 242;
  PrintAt(335, 310, "START DATE");
  PrintAt(337, 370, "END DATE");
  PrintAt(175, 370, "BATTLES");
  PrintAt(164, 310, "DIFFICULTY LEVEL");
  ResetTextColours();
  // The order must match the one AddDateBox reads: month, decade, year, each with next before
  // previous. A swapped pair would still compile but put the wrong step behind an arrow.
  const int startIds[6] = {kCampaignStartNextMonth,      kCampaignStartPreviousMonth, kCampaignStartNextDecade,
                           kCampaignStartPreviousDecade, kCampaignStartNextYear,      kCampaignStartPreviousYear};
  const int endIds[6] = {kCampaignEndNextMonth,      kCampaignEndPreviousMonth, kCampaignEndNextDecade,
                         kCampaignEndPreviousDecade, kCampaignEndNextYear,      kCampaignEndPreviousYear};
  AddDateBox(menu, shapes, 324, st.startMonth, st.startYear, startIds);
  AddDateBox(menu, shapes, 384, st.endMonth, st.endYear, endIds);
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  DrawShapeFrame(screen, shapes, kDatePanelFrame, 150, 324);
  PrintCentred(150, 324, 255, 348, "%s", DifficultyText(st.difficulty));
  AddCampaignArrows(menu, shapes, kCampaignDifficultyUp, kCampaignDifficultyDown, 257, 326,
                    "Increase campaign difficulty level", "Decrease campaign difficulty level");
  DrawShapeFrame(screen, shapes, kBattlesPanelFrame, 170, 384);
  PrintCentred(170, 384, 216, 408, "%d", st.battles);
  AddCampaignArrows(menu, shapes, kCampaignBattlesUp, kCampaignBattlesDown, 220, 386, battlesUpHelp, battlesDownHelp);
}

void AddCampaignCommands(MenuRec* menu, const void* shapes) {
  AddTimedObjectivesButton(menu, kCampaignTimedObjectives, 220, 430);
  SetFont(GameFonts[kFontLarge]);
  const char* region = CampaignRegionCaption(gScenario.CampaignRegion);
  // The help is left empty here because this button's line names the region and has to be
  // formatted, which the next call does.
  AddCaptioned(menu, shapes, kCampaignRegion, 477, 310, region, "");
  AddHelpText(kCampaignRegion, "Battle location is : %s",
              gScenario.CampaignRegion == kDefaultCampaignRegion ? "Default Map" : region);
  AddCaptioned(menu, shapes, kCampaignPreferences, 477, 345, "PREFERENCES", "Go to the Preference Menu");
  AddCaptioned(menu, shapes, kCampaignExit, 477, 380, "EXIT", "Cancel this campaign");
  AddCaptioned(menu, shapes, kCampaignContinue, 477, 415, "CONTINUE", "Start this campaign");
  SetFont(GameFonts[kFontSmall]);
}

void EnterCampaignSetup(CampaignSetupStateRec* st) {
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  ResetInput();
  ClearHelpTexts();
  // Read before the assignments below, so nothing the settings bring in can replace the values the
  // screen starts from.
  ReadGameSettings();
  *st = CampaignSetupStateRec{};
  // Player 1 comes first, here the Soviet Union (11); the other three are the opponents a battle's
  // enemy is later drawn from.
  const int16_t nations[4] = {11, 7, 12, 30};
  std::copy(std::begin(nations), std::end(nations), SetupCampaignNations);
  ResetSetupBattleOptions();
  PlayerControl = kControlSide1Computer;
  SetComputerSide1();
  gScenario.CampaignRegion = kDefaultCampaignRegion;
  gScenario.TimedObjectiveValue = 0;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  ResetInput();
}

// Month and Year are the running calendar and only begin at the start date, while the
// CampaignStart and CampaignEnd fields keep the span as chosen.
void WriteCampaignPlan(const CampaignSetupStateRec& st) {
  ScenarioRec& s = gScenario;
  s.CampaignBattles = st.battles;
  s.CampaignDifficulty = st.difficulty;
  std::copy(std::begin(SetupCampaignNations), std::end(SetupCampaignNations), s.CampaignNations);
  s.CampaignStartMonth = st.startMonth;
  s.Month = static_cast<uint8_t>(st.startMonth);
  s.CampaignStartYear = st.startYear;
  s.Year = static_cast<uint8_t>(st.startYear);
  s.CampaignEndMonth = st.endMonth;
  s.CampaignEndYear = st.endYear;
  // AdvanceCampaignCalendar adds this step to MonthCarry after a battle and moves a month on for
  // each full 100. With the screen's first values the step is 50, so the month changes after every
  // second battle.
  s.MonthStep = CampaignMonthStep(st.startMonth, st.startYear, st.endMonth, st.endYear, st.battles);
  s.MonthCarry = 0;
}

// Tries the groups of ids one after another and stops at the first that knows the id; what is left
// goes to the shared commands, which answer Nothing for an unknown id.
SetupAfter ApplyCampaignSetupAction(CampaignSetupStateRec* st, int id) {
  if (id >= kFirstFlagId && id <= kLastFlagId) {
    // The mask keeps the index within the four players whatever the state holds.
    SetupCampaignNations[st->selected & 3] = static_cast<int16_t>(NationGridCode(id));
    return SetupAfter::Rebuild;
  }
  if (id >= kCampaignPlayer1Flag && id <= kCampaignPlayer1Flag + 3) {
    st->selected = id - kCampaignPlayer1Flag;
    return SetupAfter::Rebuild;
  }
  if (ApplyDateCommand(st, id)) return SetupAfter::Rebuild;
  if (StepCampaignBattles(st, id, kFewestBattles, kMostBattles)) return SetupAfter::Rebuild;
  switch (id) {
    case kCampaignBattlesUpTen:
      // A step that would pass the limit is refused, not cut short: 190 goes to 200, but 191 stays
      // at 191.
      if (st->battles <= kMostBattles - 10) st->battles = static_cast<int16_t>(st->battles + 10);
      break;
    case kCampaignBattlesDownTen:
      if (st->battles > kFewestBattles + 10) st->battles = static_cast<int16_t>(st->battles - 10);
      break;
    case kCampaignContinue:
      // The plan is written on this path alone, so EXIT leaves the campaign fields of the record
      // as they were.
      WriteCampaignPlan(*st);
      return SetupAfter::Leave;
    default:
      return ApplySharedSetupAction(st, id);
  }
  return SetupAfter::Rebuild;
}

SetupAfter ApplySharedSetupAction(CampaignSetupStateRec* st, int id) {
  switch (id) {
    case kCampaignDifficultyUp:
      if (st->difficulty < 3) ++st->difficulty;
      break;
    case kCampaignDifficultyDown:
      if (st->difficulty > -3) --st->difficulty;
      break;
    case kCampaignTimedObjectives: {
      // Runs through 0, 3, 6 up to 30 and then back to 0, eleven settings in all.
      const int next = gScenario.TimedObjectiveValue + 3;
      gScenario.TimedObjectiveValue = static_cast<uint8_t>(next > 30 ? 0 : next);
      break;
    }
    case kCampaignRegion:
      gScenario.CampaignRegion = NextCampaignRegion(gScenario.CampaignRegion);
      break;
    case kCampaignPreferences:
      PreferencesScreen(1, 1);
      // The preferences have drawn over the screen, so the background is laid again before the
      // rebuild draws the set-up on it.
      DrawTiledBackground(0);
      break;
    case kCampaignExit:
      InterruptFlag = 1;
      return SetupAfter::Leave;
    default:
      // Also the answer on passes where no command was chosen, which keeps the loop from redrawing
      // the whole screen every few milliseconds.
      return SetupAfter::Nothing;
  }
  return SetupAfter::Rebuild;
}

bool StepCampaignBattles(CampaignSetupStateRec* st, int id, int16_t fewest, int16_t most) {
  if (id == kCampaignBattlesUp) {
    if (st->battles < most) ++st->battles;
    // True at the limit as well: the id has been dealt with even if the number did not change.
    // False means only that the id belongs to someone else.
    return true;
  }
  if (id == kCampaignBattlesDown) {
    if (st->battles > fewest) --st->battles;
    return true;
  }
  return false;
}

bool RunCampaignSetupLoop(CampaignSetupStateRec* st, void (*draw)(const CampaignSetupStateRec&),
                          SetupAfter (*apply)(CampaignSetupStateRec*, int), bool seedFromClock) {
  bool rebuild = true;
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    if (rebuild) {
      draw(*st);
      rebuild = false;
    }
    // Since the seed is renewed until the last pass, the random draws that follow the screen
    // depend on the moment the player left it.
    if (seedFromClock) SeedRandomFromClock();
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    const SetupAfter after = apply(st, id);
    FlipScreen();
    if (after == SetupAfter::Rebuild) rebuild = true;
    // The id of this same pass tells the two ways out apart: any action that leaves other than
    // CONTINUE returns false.
    if (after == SetupAfter::Leave) return id == kCampaignContinue;
  }
}

bool CampaignSetUp() {
  CampaignSetupStateRec st;
  EnterCampaignSetup(&st);
  const bool result = RunCampaignSetupLoop(&st, DrawCampaignSetup, ApplyCampaignSetupAction, true);
  LeaveCampaignSetup();
  return result;
}
