// Per-battle values the phase controller, the set-up screens and the battle
// menus set and many screens read, beside the scenario record. Saved games
// carry gCompBuy and gCompDeploy; the rest lives only while the program runs.
#pragma once

#include <cstdint>

// Who commands the sides (PlayerControlValue); 2 at start.
extern int16_t PlayerControl;
enum PlayerControlValue : int16_t {
  kControlSide0Computer = 0,  // player 1 is the computer, player 2 human
  kControlSide1Computer = 1,  // player 2 is the computer, player 1 human
  kControlBothHuman = 2,
  kControlBothComputer = 3,
};
// The control, purchase and deployment indexes of the set-up screens (bit 0
// player 1 by the computer, bit 1 player 2) give PlayerControl by this table.
extern const int16_t ControlIndexToPlayerControl[4];
// A side is served by the turn menu unless PlayerControl names it (or 3).
bool SideIsComputerControlled(int side);

// 1 while the scenario editor runs: many in-battle rules are waived. 0 at
// start.
extern uint8_t ScenarioEditorActive;
// The mine and obstacle purchases of the side now buying, and each side's
// stock of bought engineering works (build points); trench digging spends the
// stock of ActiveSide outside the scenario editor. 0 at start.
extern int16_t gMineBuy;
extern int16_t gMineBuy2[2];
// The kind of campaign battle being fought: 0 ordinary; 1 player 1 delays
// and player 2 advances; 2 the other way round (both give larger experience
// gains); 4 and above multiply the point values of losses by 5. 0 at start.
extern int16_t gSpecialBattle;
// Points allowed to the side now buying and the points it has spent; 0 at
// start.
extern int32_t gAllowed;
extern int32_t gSpent;
// One byte a side, set by the end test when a side's force breaks; read by
// retreat, surrender and the orders screen. 0 at start.
extern uint8_t ForceBroken[2];
// Set by callers of the purchase screen that must not let the player cancel.
extern uint8_t PurchaseExitHidden;

// Per side, 1 when the computer buys, deploys, commands that side (saved
// blocks 43 and 42 for the first two; the third travels in gEmail). 0 at
// start.
extern uint8_t gCompBuy[2];
extern uint8_t gCompDeploy[2];
extern uint8_t SideIsComputer[2];

// 1 while a loaded scenario for two humans brings its own forces and
// deployment: both purchases, player 1's security menu and the deployment
// menus are skipped. 0 at start.
extern int32_t ScenarioForcesSet;
// 1 once a side of a password game has confirmed the end of its turn on the
// orders screen; 0 at start.
extern int32_t TurnHandedOver;
// 1 when a player answered yes to a quit question of the turn or deployment
// menu; the tally then does nothing. 0 at start.
extern uint8_t BattleQuit;
// 1 when a player ended a game without passwords from the orders screen.
extern uint8_t GameEndedByPlayer;
// End request 1..5 of the debug setting FLAGCheatOn, 0 none.
extern uint8_t DebugEndRequest;
// 1 after every set-up screen; 2 only when a turn arrives over the
// two-machine link (player 1 then buys by hand). 1 at start.
extern uint8_t LinkRole;
// Written by the battle report: 0 player 1 won, 1 player 2, 2 a draw.
extern uint8_t BattleResultSide;
// Set when a key is pressed during computer play: a computer-only game then
// shows the turn menu. 0 at start.
extern uint8_t AutoPlayInterrupt;
// Set by every attack that is shown (a mover's driver then stops) and by a
// set-up screen left with EXIT (the phase controller then returns). 0 at
// start.
extern uint8_t InterruptFlag;
// 1 while a game started from the start menu runs. 0 at start.
extern uint8_t GameRunning;

// 1 while units move smoothly from hex to hex (key "m"); 0 at start.
extern uint8_t SmoothMoveOn;
// The four campaign nations a campaign set-up screen is choosing (players 1
// to 4), copied into the scenario record when the campaign starts. All 0 at
// start.
extern int16_t SetupCampaignNations[4];

// The battle set-up screen's map choice: 0 a generated map, 1 a map slot.
extern uint8_t UseStoredMap;
// 0 no major water, 1 wide river north to south, 2 beach, 3 wide river on a
// random course; read by the battle location choice.
extern uint8_t WaterCondition;
// 0..5: no moon, half moon, full moon, dawn, dusk, noon (5 at start).
extern uint8_t LightCondition;

// Clears every value above to its start value.
void ResetBattleState();

// gEmail +0 (16-bit PlayerControl), +2 and +3 (SideIsComputer) and +26 = 1:
// the control choice travels with the game.
void KeepPlayerControl();
