// The set-up screen a new single battle starts with: the two nations, who
// commands, buys and deploys each side, the map type and size, the battle
// date, the battle type, the water conditions of an assault, the visibility
// and the timed objectives; CONTINUE builds the battle, EXIT cancels it (and
// sets InterruptFlag, which the phase controller tests).
#pragma once

#include <cstdint>

enum BattleSetupId {
  kSetupMapRandom = 150,
  kSetupMapCustom = 151,
  kSetupTypeFirst = 170,  // 170..174: the five battle types
  kSetupTypeLast = 174,
  kSetupControl1 = 180,
  kSetupControl2 = 182,
  kSetupPreferences = 197,
  kSetupExit = 198,
  kSetupContinue = 199,
  kSetupPreviousMonth = 201,
  kSetupNextMonth = 202,
  kSetupMapSize = 209,
  kSetupPreviousDecade = 237,
  kSetupNextDecade = 238,
  kSetupPreviousYear = 239,
  kSetupNextYear = 240,
  kSetupPurchase1 = 380,
  kSetupPurchase2 = 382,
  kSetupDeploy1 = 480,
  kSetupDeploy2 = 482,
  kSetupPlayer1Flag = 1000,
  kSetupPlayer2Flag = 1001,
  kSetupTimedObjectives = 1401,
  kSetupVisibilityUp = 1900,
  kSetupVisibilityDown = 1901,
  kSetupWaterUp = 1902,
  kSetupWaterDown = 1903,
};

// What the screen keeps between its drawings.
struct BattleSetupStateRec {
  int controlIndex = 2;  // bit 0 player 1 by the computer, bit 1 player 2
  int purchaseIndex = 2;
  int deployIndex = 2;
  int selectedPlayer = 0;  // whose nation the flag grid sets
  int waterIndex = 0;
  int timedPoints = 0;     // 0..30 in steps of 3
};
// The battle types 0..4 and their Mission pairs (player 1, player 2).
constexpr int kBattleTypes = 5;
extern const uint8_t BattleTypeMissions[kBattleTypes][2];
// The timed-objectives button of the set-up screens (menubut1.shp frame 0)
// with its caption and help text for TimedObjectiveValue.
struct MenuRec;
void AddTimedObjectivesButton(MenuRec* menu, int id, int x, int y);
// The type of the scenario record's Mission pair; 2 (meeting engagement) for
// a pair not in the table.
int BattleTypeOfMissions();

// What an action asks of the screen afterwards.
enum class SetupAfter { Nothing, Rebuild, Leave };
// Applies the id's action to the screen's state and the battle's values.
SetupAfter ApplyBattleSetupAction(BattleSetupStateRec* state, int id);
// The values the screen starts from (in this order: map size from the
// preferences held to 20..160 by 20..200, a new visibility, the nations and
// date of the settings file, a meeting engagement on a generated map, player
// 2 by the computer, the battle date fitted to the nations).
void EnterBattleSetup(BattleSetupStateRec* state);
// On leaving: no water without an assault, the control choice kept in gEmail,
// the nations taken for the leader names.
void LeaveBattleSetup(BattleSetupStateRec* state);

// The battle options every set-up screen starts from: a generated map, the
// link role of a set-up, no major water, noon light, no river or beach asked
// of the location, no kept urbanisation.
void ResetSetupBattleOptions();
// Side 0 buys and deploys by hand, side 1 by the computer (SideIsComputer,
// gCompBuy, gCompDeploy); PlayerControl is left to the caller.
void SetComputerSide1();

void BattleSetupScreen();
