/*
 * Lets player 1 lay out a new e-mail campaign and, on CONTINUE, writes it into gScenario.
 * PbemCampaignSetupScreen resets the shared set-up globals, then gives RunCampaignSetupLoop a
 * drawing function and an action function that share one CampaignSetupStateRec. Actions change
 * that record or SetupCampaignNations and ask for a rebuild. Each drawing clears the campaign
 * fields of gScenario, so the plan must stay in the record until CONTINUE writes it.
 */
#include "flow/pbem_campaign_setup.h"
#include "flow/tables.h"

#include <algorithm>
#include <cstring>

#include "screens/flow_prompts.h"
#include "screens/nation_pick.h"
#include "core/scenario_record.h"
#include "flow/service_dates.h"
#include "screens/change_units.h"
#include "forces/nation_tables.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "screens/colour_schemes.h"
#include "screens/preferences_screen.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

constexpr int16_t kFewestBattles = 3, kMostBattles = 21;
// Years count from 1900 as in ScenarioRec::Year, so these are 1946 and 2020.
constexpr int16_t kFirstYear = 46, kLastYear = 120;
// The campaign fields cleared at every drawing: from CampaignBattles (253)
// through the loss rows, 106 bytes.
constexpr size_t kCampaignFieldsFirst = 253, kCampaignFieldsBytes = 106;

struct PbemPeriod {
  int16_t firstMonth, firstYear, lastMonth, lastYear;
  std::initializer_list<int> nations;
};
// PbemNationOffered stops at the first row holding a code, so a code listed twice would use the
// earlier row. Nation 72 serves from 12/1946 to 4/1975, for example.
const PbemPeriod kPbemPeriods[] = {
    {1, 46, 12, 120, {6, 7, 12, 13}},
    {12, 46, 4, 75, {72}},
    {8, 47, 12, 120, {18, 25, 26}},
    {1, 48, 12, 120, {23}},
    {1, 48, 4, 75, {24}},
    {1, 48, 4, 80, {63, 68, 86}},
    {2, 48, 12, 120, {19}},
    {5, 48, 12, 120, {4, 8, 14, 49, 58, 74, 80}},
    {9, 48, 12, 120, {15, 20, 54}},
    {5, 49, 12, 120, {11, 27, 28, 29, 30, 31, 33, 34, 35, 41, 44, 53}},
    {10, 49, 9, 90, {36}},
    {7, 54, 12, 120, {5, 52}},
    {11, 54, 12, 120, {50}},
    {1, 56, 12, 120, {67}},
    {7, 60, 12, 120, {88}},
    {8, 60, 12, 120, {21, 47, 62}},
    {10, 60, 12, 120, {45, 48, 61, 82, 83, 84}},
    {10, 62, 12, 120, {90}},
    {1, 63, 12, 120, {1, 22, 40, 64, 71, 78}},
    {4, 64, 12, 120, {43, 59, 85, 89, 91, 92}},
    {11, 67, 4, 90, {42, 76, 77}},
    {9, 74, 12, 120, {81}},
    {11, 75, 12, 120, {56}},
    {5, 80, 12, 120, {69, 75}},
    {11, 90, 12, 120, {3, 17, 70}},
    {6, 91, 12, 120, {9, 10, 16, 55, 60}},
    {8, 91, 12, 120, {79}},
    {3, 92, 12, 120, {2, 32, 37, 38, 39, 46, 57, 65, 66, 73, 87}},
    {1, 93, 12, 120, {51}},
};

// Wraps without touching the year: December plus one is January of the same year. Deltas beyond
// one month would not wrap correctly, since anything past an end lands on 12 or 1.
void StepMonth(int16_t* month, int delta) {
  *month = static_cast<int16_t>(*month + delta);
  if (*month < 1) *month = 12;
  if (*month > 12) *month = 1;
}

// An overshoot lands on the opposite limit, not a remainder: 115 plus 10 gives 46, and 50 less 10
// gives 120.
void StepYear(int16_t* year, int delta) {
  *year = static_cast<int16_t>(*year + delta);
  if (*year < kFirstYear) *year = kLastYear;
  if (*year > kLastYear) *year = kFirstYear;
}

void Clamp(CampaignSetupStateRec* st) {
  ClampDatesToNations(&st->startMonth, &st->startYear, &st->endMonth, &st->endYear);
}

// Within one year an end before the start: the end moves up to the start,
// or (keepEnd) the start back to the end.
void SameYearRule(CampaignSetupStateRec* st, bool keepEnd) {
  // With start 8/74 and end 6/74, keepEnd gives June to June, otherwise August to August.
  if (st->startYear != st->endYear || st->endMonth >= st->startMonth) return;
  if (keepEnd)
    st->startMonth = st->endMonth;
  else
    st->endMonth = st->startMonth;
}

bool ApplyPbemDateCommand(CampaignSetupStateRec* st, int id) {
  switch (id) {
    // The clamp runs first because it may move the dates that the same-year rule compares. From
    // 1/74 the start wraps to 12/74, and an end in 6/74 then follows it to December.
    case kCampaignStartPreviousMonth: StepMonth(&st->startMonth, -1); Clamp(st); SameYearRule(st, false); break;
    // Here the end is kept, so within one year the start cannot be stepped past it.
    case kCampaignStartNextMonth: StepMonth(&st->startMonth, 1); Clamp(st); SameYearRule(st, true); break;
    case kCampaignEndNextMonth: StepMonth(&st->endMonth, 1); Clamp(st); SameYearRule(st, false); break;
    // The one step not held to the nations' common period.
    case kCampaignEndPreviousMonth: StepMonth(&st->endMonth, -1); SameYearRule(st, false); break;
    case kCampaignStartPreviousYear: StepYear(&st->startYear, -1); Clamp(st); break;
    case kCampaignStartNextYear: StepYear(&st->startYear, 1); Clamp(st); break;
    case kCampaignStartPreviousDecade: StepYear(&st->startYear, -10); Clamp(st); break;
    case kCampaignStartNextDecade: StepYear(&st->startYear, 10); Clamp(st); break;
    case kCampaignEndPreviousYear: StepYear(&st->endYear, -1); Clamp(st); break;
    case kCampaignEndNextYear: StepYear(&st->endYear, 1); Clamp(st); break;
    case kCampaignEndPreviousDecade: StepYear(&st->endYear, -10); Clamp(st); break;
    case kCampaignEndNextDecade: StepYear(&st->endYear, 10); Clamp(st); break;
    // False lets ApplyPbemSetupAction offer the id to its next handler.
    default: return false;
  }
  return true;
}

// Called at CONTINUE and not at each step, because a later drawing would zero whatever lies in the
// campaign bytes.
void WritePbemCampaignFields(const CampaignSetupStateRec& st) {
  WriteCampaignPlan(st);
  gScenario.CampaignStarted = 5;
}

void AddNationButtons(const void* shapes, const CampaignSetupStateRec& st) {
  for (int id = kFirstFlagId; id <= kLastFlagId; ++id) {
    const int code = NationGridCode(id);
    int x = 0, y = 0;
    // A nation that is not offered leaves its grid cell empty; the others keep their places.
    if (!NationGridCell(code, &x, &y) || !PbemNationOffered(code, st)) continue;
    AddPictureButton(&gPbemSetupMenu, id, x, y, shapes, NationPictureIndex(static_cast<int16_t>(code), 1), "%s", "");
    AddHelpText(id, "%s", NationShortName(code));
  }
}

void AddSlotButtons(const void* shapes, const CampaignSetupStateRec& st) {
  for (int p = 0; p < 2; ++p) AddPlayerFlagButton(&gPbemSetupMenu, shapes, p, 40 + 60 * p, 320, p == st.selected);
}

void DrawPbemSetup(const CampaignSetupStateRec& st) {
  // Zeroes bytes 253 to 358, stopping just before BattleMenLost at 359. The range relies on the
  // packed layout of ScenarioRec, so a field moved into it would be lost at every drawing.
  std::memset(reinterpret_cast<uint8_t*>(&gScenario) + kCampaignFieldsFirst, 0, kCampaignFieldsBytes);
  gScenario.Year = static_cast<uint8_t>(st.startYear);
  gScenario.Month = static_cast<uint8_t>(st.startMonth);
  BeginFlowScreen("battle.shp");
  SetScreenName("PBEM CAMPAIGN SET UP");
  const void* shapes = CurrentShapeSet();
  DrawBackdropShape("BIGLCD2.SHP");
  SetFont(GameFonts[kFontNormal]);
  OpenMenu(&gPbemSetupMenu, 110, 330, -1, "");
  AddNationButtons(shapes, st);
  AddSlotButtons(shapes, st);
  SetFont(GameFonts[kFontLarge]);
  TextColours[0][9] = 14;
  PrintAt(230, 280, "PBEM CAMPAIGN SET UP");
  TextColours[0][9] = 10;
  SetFont(GameFonts[kFontNormal]);
  PrintAt(40, 306, "PLAYER 1");
  PrintAt(100, 306, "PLAYER 2");
  ResetTextColours();
  AddCampaignPanels(&gPbemSetupMenu, shapes, st, "Increase number of battles.", "Decrease number of battles.");
  AddCampaignCommands(&gPbemSetupMenu, shapes);
  AddActiveMenu(&gPbemSetupMenu);
  UpdatePane(kPaneWholeScreen);
}

}  // namespace

CampaignSetupStateRec PbemSetupDefaults() {
  CampaignSetupStateRec st;
  st.startMonth = 5;
  st.startYear = 74;
  st.endMonth = 6;
  st.endYear = 74;
  st.battles = 3;
  return st;
}

// The first date pair is the service period, the second the campaign. Nation 72 loses its button
// once the end passes 4/75.
bool PbemNationOffered(int nation, const CampaignSetupStateRec& st) {
  for (const PbemPeriod& p : kPbemPeriods)
    for (int code : p.nations)
      if (code == nation)
        return DateWithinRange(p.firstMonth, p.firstYear, p.lastMonth, p.lastYear, st.startMonth, st.startYear,
                               st.endMonth, st.endYear);
  return DateWithinRange(1, kFirstYear, 12, kLastYear, st.startMonth, st.startYear, st.endMonth, st.endYear);
}

// Ids pass along a chain in which each handler claims its own. What is left, apart from CONTINUE,
// goes to ApplySharedSetupAction.
SetupAfter ApplyPbemSetupAction(CampaignSetupStateRec* st, int id) {
  if (id >= kFirstFlagId && id <= kLastFlagId) {
    const int16_t code = static_cast<int16_t>(NationGridCode(id));
    // The dates need no adjusting here, because a flag has a button only while its nation's period
    // covers the whole campaign.
    if (st->selected == 0) {
      SetupCampaignNations[0] = code;
    } else {
      // Player 2's three candidates are one nation.
      SetupCampaignNations[1] = SetupCampaignNations[2] = SetupCampaignNations[3] = code;
    }
    return SetupAfter::Rebuild;
  }
  // The two player flags have consecutive ids, so the subtraction gives side 0 or 1.
  if (id == kCampaignPlayer1Flag || id == kCampaignPlayer1Flag + 1) {
    st->selected = id - kCampaignPlayer1Flag;
    return SetupAfter::Rebuild;
  }
  if (ApplyPbemDateCommand(st, id)) return SetupAfter::Rebuild;
  if (StepCampaignBattles(st, id, kFewestBattles, kMostBattles)) return SetupAfter::Rebuild;
  if (id != kCampaignContinue) return ApplySharedSetupAction(st, id);
  WritePbemCampaignFields(*st);
  return SetupAfter::Leave;
}

bool PbemCampaignSetupScreen() {
  CampaignSetupStateRec st = PbemSetupDefaults();
  // Both nations must cover the default dates: by the table 7 serves from 1/1946 and 11 from
  // 5/1949, both to 12/2020.
  const int16_t nations[4] = {7, 11, 11, 11};
  std::copy(std::begin(nations), std::end(nations), SetupCampaignNations);
  // This field and TimedObjectiveValue lie outside the bytes cleared at each drawing, so setting
  // them once before the loop is enough.
  gScenario.CampaignRegion = kDefaultCampaignRegion;
  gScenario.TimedObjectiveValue = 0;
  ReadGameSettings();
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  ClearHelpTexts();
  PlayerControl = kControlBothHuman;
  // Both sides are people, so flags left by an earlier game must not hand command, buying or
  // deployment to the computer.
  std::memset(SideIsComputer, 0, sizeof SideIsComputer);
  std::memset(gCompBuy, 0, sizeof gCompBuy);
  std::memset(gCompDeploy, 0, sizeof gCompDeploy);
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  ResetSetupBattleOptions();
  ResetInput();
  const bool result = RunCampaignSetupLoop(&st, DrawPbemSetup, ApplyPbemSetupAction, false);
  // The clean-up runs after CONTINUE and EXIT alike.
  CloseMenu(&gPbemSetupMenu);
  ClearActiveMenus();
  ResetInput();
  KeepPlayerControl();
  DrawTiledBackground(0);
  return result;
}
