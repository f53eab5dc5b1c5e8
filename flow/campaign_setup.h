// The "CAMPAIGN SET UP" screen that opens a new generated campaign: the four
// nations (player 1 and the three opponents the campaign draws from), the
// start and end dates kept inside the period all four exist, the number of
// battles, the difficulty, timed objectives and the battle region; and the
// pieces the e-mail campaign's set-up screen draws the same way.
#pragma once

#include <cstdint>

#include "flow/battle_setup.h"

struct MenuRec;

enum CampaignSetupId : int {
  kCampaignPreferences = 197,
  kCampaignExit = 198,
  kCampaignContinue = 199,
  kCampaignEndPreviousMonth = 201,
  kCampaignEndNextMonth = 202,
  kCampaignStartPreviousMonth = 211,
  kCampaignStartNextMonth = 212,
  kCampaignStartPreviousDecade = 227,
  kCampaignStartNextDecade = 228,
  kCampaignStartPreviousYear = 229,
  kCampaignStartNextYear = 230,
  kCampaignEndPreviousDecade = 237,
  kCampaignEndNextDecade = 238,
  kCampaignEndPreviousYear = 239,
  kCampaignEndNextYear = 240,
  kCampaignBattlesUp = 300,
  kCampaignBattlesDown = 301,
  kCampaignBattlesUpTen = 302,
  kCampaignBattlesDownTen = 303,
  kCampaignDifficultyUp = 400,
  kCampaignDifficultyDown = 401,
  kCampaignPlayer1Flag = 1000,  // 1001..1003: players 2 to 4
  kCampaignTimedObjectives = 1404,
  kCampaignRegion = 2000,
};
constexpr int16_t kDefaultCampaignRegion = 999;

// What the screen keeps between its drawings.
struct CampaignSetupStateRec {
  int selected = 0;  // the player whose nation a flag sets, 0..3
  int16_t startMonth = 4, startYear = 76, endMonth = 9, endYear = 76;
  int16_t battles = 10;
  int8_t difficulty = 0;
};

// "Easiest (repair +20%%)" .. "Hardest (repair -20%%)" (format strings);
// "Normal" for 0 and any level outside -3..3.
const char* DifficultyText(int level);
// The region button's caption: "DEFAULT MAP" for 999, else the name of map
// region 126 + region (0..4); "DEFAULT MAP" for any other value.
const char* CampaignRegionCaption(int16_t region);
// 999, 0, 1, 2, 3, 4, 999 ...
int16_t NextCampaignRegion(int16_t region);
// The months from the start to the end date times 100 over the battles;
// 0 when the span is not positive.
int16_t CampaignMonthStep(int startMonth, int startYear, int endMonth, int endYear, int battles);
// The date's text: "%s 19%d" with the month's name, "%s 20%.2d" from 2000.
void FormatCampaignDate(char* out, int size, int month, int year);
// The up and down arrow of a value at x, y and x, y + 11.
void AddCampaignArrows(MenuRec* menu, const void* shapes, int upId, int downId, int x, int y, const char* upHelp,
                       const char* downHelp);
// A player's nation button (id kCampaignPlayer1Flag + player) at x, y, held
// down while its player is the one the nation flags set.
void AddPlayerFlagButton(MenuRec* menu, const void* shapes, int player, int x, int y, bool selected);
// The panels both campaign set-up screens show alike: the start and end
// dates with their month, decade and year arrows, the difficulty and the
// number of battles (its arrows by one, with the screen's help lines),
// each under its heading.
void AddCampaignPanels(MenuRec* menu, const void* shapes, const CampaignSetupStateRec& state,
                       const char* battlesUpHelp, const char* battlesDownHelp);
// The timed objectives button and the right-hand column: the region,
// PREFERENCES, EXIT and CONTINUE; the small font after them.
void AddCampaignCommands(MenuRec* menu, const void* shapes);

// The values the screen starts from, and the battle switches with them.
void EnterCampaignSetup(CampaignSetupStateRec* state);
// Applies the id's action to the state and the campaign values; CONTINUE
// writes the plan into the scenario record.
SetupAfter ApplyCampaignSetupAction(CampaignSetupStateRec* state, int id);
// The commands both campaign set-up screens share: difficulty, timed
// objectives, the region, PREFERENCES and EXIT (InterruptFlag set).
SetupAfter ApplySharedSetupAction(CampaignSetupStateRec* state, int id);
// The number of battles one up (kCampaignBattlesUp) or down
// (kCampaignBattlesDown) inside fewest..most; false for any other id.
bool StepCampaignBattles(CampaignSetupStateRec* state, int id, int16_t fewest, int16_t most);
// The loop of a campaign set-up screen: drawn again after each action that
// asks it, until an action leaves; true when CONTINUE left. With
// seedFromClock the draws are seeded from the clock on every pass.
bool RunCampaignSetupLoop(CampaignSetupStateRec* state, void (*draw)(const CampaignSetupStateRec&),
                          SetupAfter (*apply)(CampaignSetupStateRec*, int), bool seedFromClock);
// Writes the campaign plan of the state into the scenario record.
void WriteCampaignPlan(const CampaignSetupStateRec& state);

// True after CONTINUE, false after EXIT (InterruptFlag then set).
bool CampaignSetUp();
