// The game flow's tables in play: the scenario record of the battle, who
// commands the sides, the points of the purchase and the other per-battle
// values the phase controller sets and many screens read. Each comment gives
// the value at start; ResetFlowTables puts every table back to it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/tables.h"

// The scenario record: the one record that describes the battle being played.
// It is stored byte for byte in every saved game, so its layout is a file
// format: little-endian, packed, every offset fixed.
#pragma pack(push, 1)
struct ScenarioRec {
  uint8_t EndRequestCarry;
  uint8_t Climate;
  uint16_t MapRegionCode;
  uint8_t Month;
  uint8_t Year;    // year minus 1900
  uint8_t Season;  // 0 desert, 1 summer, 2 winter
  uint8_t CampaignStarted;
  uint8_t Phase;
  uint8_t Nation[2];
  uint8_t Reserved11[2];
  uint8_t Mission[2];
  uint8_t TurnCount;
  uint8_t CurrentTurn;
  uint8_t VictoryHexColumn[21];
  uint8_t VictoryHexRow[21];
  uint8_t VictoryHexValue[21];
  uint8_t VictoryHexOwner[21];
  uint8_t HomeEdge[2];
  uint8_t Visibility;
  uint8_t WindDirection;
  int16_t TournamentWordA;
  int16_t TournamentWordB;
  int16_t LastResult[2];
  uint16_t UserCampaignNode;
  uint16_t BattlesFought;
  uint16_t DecisiveDefeats[2];
  uint16_t MarginalDefeats[2];
  uint16_t Draws[2];
  uint16_t MarginalVictories[2];
  uint16_t DecisiveVictories[2];
  char LocationName[110];
  int16_t LinkCopyRole;
  int16_t LinkCopySides[2];
  int16_t CampaignBattles;
  int16_t CampaignStartMonth;
  int16_t CampaignStartYear;
  int16_t CampaignEndMonth;
  int16_t CampaignEndYear;
  int16_t MonthStep;
  int16_t MonthCarry;
  int16_t CampaignNations[4];
  uint16_t MenLostTotal[2];
  int32_t LossesByKind[2][10];
  int32_t BattleMenLost[2];
  int32_t BattleLossesByKind[2][10];
  int16_t RecordingSide;
  int16_t CampaignRegion;
  uint32_t VictoryHexTotal[2];
  uint8_t SavedWithPassword;
  uint16_t LongCampaignWordA;
  uint16_t LongCampaignWordB;
  uint16_t UserCampaignNumber;
  uint8_t SpecialBattleKind;
  int16_t UserCampaignSideValue[2];
  uint8_t IsScenario;
  uint8_t ReservedFlag472;
  uint16_t ReservedWord473;
  int8_t CampaignDifficulty;
  int32_t ArtilleryOverload[2];
  uint8_t TimedObjectiveValue;
  int32_t SideScore[2];
  // The salt of the players' password tokens, drawn for each game
  // (saves/pbem_passwords.h); all zero in files from before games had their
  // own, whose tokens keep the fixed salt of their side. These bytes were
  // reserved and unused, so older files load as they are.
  char PasswordSalt[12];
  uint8_t Reserved505[89];
};
#pragma pack(pop)

static_assert(sizeof(ScenarioRec) == 594);
static_assert(offsetof(ScenarioRec, Nation) == 9);
static_assert(offsetof(ScenarioRec, Mission) == 13);
static_assert(offsetof(ScenarioRec, VictoryHexColumn) == 17);
static_assert(offsetof(ScenarioRec, HomeEdge) == 101);
static_assert(offsetof(ScenarioRec, TournamentWordA) == 105);
static_assert(offsetof(ScenarioRec, LastResult) == 109);
static_assert(offsetof(ScenarioRec, DecisiveVictories) == 133);
static_assert(offsetof(ScenarioRec, LocationName) == 137);
static_assert(offsetof(ScenarioRec, LinkCopyRole) == 247);
static_assert(offsetof(ScenarioRec, CampaignBattles) == 253);
static_assert(offsetof(ScenarioRec, CampaignNations) == 267);
static_assert(offsetof(ScenarioRec, MenLostTotal) == 275);
static_assert(offsetof(ScenarioRec, LossesByKind) == 279);
static_assert(offsetof(ScenarioRec, BattleMenLost) == 359);
static_assert(offsetof(ScenarioRec, BattleLossesByKind) == 367);
static_assert(offsetof(ScenarioRec, RecordingSide) == 447);
static_assert(offsetof(ScenarioRec, VictoryHexTotal) == 451);
static_assert(offsetof(ScenarioRec, SavedWithPassword) == 459);
static_assert(offsetof(ScenarioRec, UserCampaignNumber) == 464);
static_assert(offsetof(ScenarioRec, SpecialBattleKind) == 466);
static_assert(offsetof(ScenarioRec, UserCampaignSideValue) == 467);
static_assert(offsetof(ScenarioRec, IsScenario) == 471);
static_assert(offsetof(ScenarioRec, CampaignDifficulty) == 475);
static_assert(offsetof(ScenarioRec, ArtilleryOverload) == 476);
static_assert(offsetof(ScenarioRec, TimedObjectiveValue) == 484);
static_assert(offsetof(ScenarioRec, SideScore) == 485);
static_assert(offsetof(ScenarioRec, PasswordSalt) == 493);
static_assert(offsetof(ScenarioRec, Reserved505) == 505);

// The battle being played; all zero at start.
extern ScenarioRec gScenario;

// The Phase byte: how far the battle has come. A saved game resumes at the
// phase stored in it.
enum BattlePhase : uint8_t {
  kPhaseNewBattle = 0,            // set-up, map, points, player 1's purchase
  kPhasePlayer2Deploys = 1,       // in a hot-seat game player 1 deploys here
  kPhasePlayer1Deploys = 2,
  kPhaseSide0Turn = 3,
  kPhaseSide1Turn = 4,
  kPhaseTallied = 5,
  kPhasePlayer2Buys = 6,
  kPhaseStaging = 7,              // both have bought; units go to their edges
  kPhaseOverPlayer1Text = 8,      // a password game is over
  kPhaseOverPlayer2Text = 9,
  kPhaseHotSeatSecondDeploy = 10, // hot-seat: player 2 has bought and deploys
  kPhaseScenarioHandover = 222,   // a loaded two-human scenario waits to be handed over
};
// The Mission bytes: 0 Assault, 1 Advance, 2 Delay, 3 Defend. Both at 1 is a
// meeting engagement.
enum BattleMission : uint8_t { kMissionAssault = 0, kMissionAdvance = 1, kMissionDelay = 2, kMissionDefend = 3 };
constexpr int kMissionCount = 4;
// LastResult of a player: the five-step scale of a battle's result.
enum BattleResult : int16_t {
  kDecisiveDefeat = -2,
  kMarginalDefeat = -1,
  kDrawnBattle = 0,
  kMarginalVictory = 1,
  kDecisiveVictory = 2,
};
// CurrentTurn from 99 on: the battle is over; 100: abandoned in a purchase.
constexpr uint8_t kBattleOverTurn = 99, kBattleAbandonedTurn = 100;

// Who commands the sides (PlayerControlValue); 2 at start.
extern int16_t PlayerControl;
enum PlayerControlValue : int16_t {
  kControlSide0Computer = 0,  // player 1 is the computer, player 2 human
  kControlSide1Computer = 1,  // player 2 is the computer, player 1 human
  kControlBothHuman = 2,
  kControlBothComputer = 3,
};
// 1 while the scenario editor runs: many in-battle rules are waived; 0 at
// start.
extern uint8_t ScenarioEditorActive;
// The mine and obstacle purchases of the side now buying, and each side's
// stock of bought engineering works (build points); trench digging spends the
// stock of ActiveSide outside the scenario editor. All 0 at start.
extern int16_t gMineBuy;
extern int16_t gMineBuy2[2];
// The kind of campaign battle being fought: 0 ordinary; 1 player 1 delays
// and player 2 advances; 2 the other way round (both give larger experience
// gains); 4 and above multiply the point values of losses by 5. 0 at start.
extern int16_t gSpecialBattle;
// 1 when the campaign battle choice made the next battle one in which
// player 1 must hold an enemy advance: the generated campaign shows the
// interlude again when the battle starts. 0 at start.
extern uint8_t SpecialBattleNotice;
// Points allowed to the side now buying and the points it has spent; 0 at
// start.
extern int32_t gAllowed;
extern int32_t gSpent;
// One byte a side, set by the end test when a side's force breaks; read by
// retreat, surrender and the orders screen. 0 at start.
extern uint8_t ForceBroken[2];
// Set by callers of the purchase screen that must not let the player cancel;
// 0 at start.
extern uint8_t PurchaseExitHidden;
// Who buys, deploys and commands each side (1: the computer); saved games
// carry the first two (blocks 43 and 42), the third travels in gEmail. All 0
// at start.
extern uint8_t gCompDeploy[2];
extern uint8_t gCompBuy[2];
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
// 1 when a player ended a game without passwords from the orders screen; 0
// at start.
extern uint8_t GameEndedByPlayer;
// End request 1..5 of the debug setting FLAGCheatOn; 0 (none) at start.
extern uint8_t DebugEndRequest;
// 1 after every set-up screen; 2 only when a turn arrives over the
// two-machine link (player 1 then buys by hand). 1 at start.
extern uint8_t LinkRole;
// Written by the battle report: 0 player 1 won, 1 player 2, 2 a draw; 0 at
// start.
extern uint8_t BattleResultSide;
// Set when a key is pressed during computer play: a computer-only game then
// shows the turn menu. 0 at start.
extern uint8_t AutoPlayInterrupt;
// Set by every attack that is shown (a mover's driver then stops) and by a
// set-up screen left with EXIT (the phase controller then returns). 0 at
// start.
extern uint8_t InterruptFlag;
// 1 while a game started from the start menu runs; 0 at start.
extern uint8_t GameRunning;
// The battle set-up screen's map choice: 0 a generated map (as at start), 1 a
// map slot.
extern uint8_t UseStoredMap;
// 0 no major water (as at start), 1 wide river north to south, 2 beach, 3
// wide river on a random course; read by the battle location choice.
extern uint8_t WaterCondition;
// 0..5: no moon, half moon, full moon, dawn, dusk, noon (5 at start).
extern uint8_t LightCondition;
// 1 while units move smoothly from hex to hex (key "m"); 0 at start.
extern uint8_t SmoothMoveOn;
// The four campaign nations a campaign set-up screen is choosing (players 1
// to 4), copied into the scenario record when the campaign starts. All 0 at
// start.
extern int16_t SetupCampaignNations[4];

// Written only: our own copy of the outside support library's export; the
// start menu marks it. All 0 at start.
extern int32_t DLLTarn[32];

// --- Hooks: tests put their own here; ResetFlowHooks puts back the default ---
// The interlude PickSpecialBattle shows; it waits for the player.
// SpecialBattleScreen (flow/special_battles.h) at start.
extern int16_t (*SpecialBattleInterlude)(int kind);
// The screens and passes the battle controller runs (flow/battle_flow.h).
// kDefaultBattleCalls at start.
struct BattleCallsRec;
extern BattleCallsRec BattleCalls;
// Player 1's screens and the side turns the generated campaign calls
// (flow/generated_campaign.h); kDefaultGeneratedCampaignCalls at start.
struct GeneratedCampaignCallsRec;
extern GeneratedCampaignCallsRec GeneratedCampaignCalls;
// The screens and passes the user campaign runner calls
// (flow/user_campaign_runner.h); kDefaultUserCampaignCalls at start.
struct UserCampaignCallsRec;
extern UserCampaignCallsRec UserCampaignCalls;
// Every hook above back to its default (flow/flow_hooks.cpp).
void ResetFlowHooks();

// --- Menu records of the screens ---
// Closed (slot -1) at start, as every menu record; ResetFlowMenuRecords
// (beside them, flow/menu_records.cpp) closes them without giving back their
// slots, which the menus' reset empties.
extern MenuRec gSetupMenu;  // the battle set-up
extern MenuRec gCampaignEditorMenu;  // the campaign editor
extern MenuRec gCampaignMenu;  // the campaign set-up
extern MenuRec gPbemSetupMenu;  // the e-mail campaign set-up
extern MenuRec gScenarioMenu;  // the scenario set-up
extern MenuRec gStartMenu;  // the start menu
void ResetFlowMenuRecords();

// Every table above back to its value at start.
void ResetFlowTables();

// --- Caches ---
// Working buffers written whole before every use: not tables, but a fresh
// game starts them empty as a fresh process does; ResetGameTables calls each
// after the table resets.
// The wire hexes of the orphan wire pass (flow/unit_upkeep.cpp).
void ResetOrphanWireCache();
