// The battle phase controller: one single battle or scenario from its set-up
// to its end, driven by the Phase byte of the scenario record. Every phase
// can be entered cold from a loaded game. The controller returns to the
// start menu whenever a player must hand the game over (hot seat or play by
// e-mail), when a player quits, and when the battle is over.
#pragma once

#include <cstdint>

#include "flow/tables.h"
#include "saves/save_container.h"

void RunBattle();
// After each side's part of a turn: 1 while the battle goes on, 0 when it
// ends. Sets ForceBroken of both sides, may lengthen a generated battle by a
// turn and may draw.
uint8_t BattleEndTest();

// The points of the purchases: player 1's roll (capped for a defending or
// delaying player 1; preference word 80 replaces it), the computer's least
// points by mission, and player 2's share of what player 1 spent (preference
// word 81 replaces it). Missions outside 0..3 read as Advance.
int32_t PlayerOnePoints(int32_t rolled);
int32_t ComputerMinimumPoints(int side);
int32_t PlayerTwoPoints(int32_t spentByPlayerOne, int32_t allowedPlayerOne);

// A hand-over save of a password game that failed is offered again until it
// is written or the player gives up; false when he gave up.
bool HandOverWithRetry(int side, bool force);

// The screens and passes the controller runs, called through this table so
// that a test can put recording ones in; kDefaultBattleCalls holds the real
// operations.
struct BattleCallsRec {
  void (*BattleSetupScreen)();
  void (*UpdateMapEdges)();
  void (*ChooseBattleLocation)();
  void (*RollAirSorties)();
  int16_t (*ComputeBattleTurns)(int16_t region);
  void (*GenerateBattleMap)();  // the generator on the region's presets
  bool (*LoadMapList)();
  void (*PlaceVictoryHexes)();
  void (*BuyHeadquarters)(int side);
  int (*PurchaseScreen)(int side);
  void (*BuyComputerForce)(int side);
  void (*ShowBoughtUnits)(int side);  // the unit list panel from the side's first unit
  void (*SecurityMenu)(int side);
  void (*SaveGameList)(int kind);
  bool (*SaveHandoverGame)(int side, bool force);
  bool (*AskRetryFailedSave)(const char* why);
  void (*PlaceUnitsAtMapEdge)(int side);
  uint8_t (*DeployMenu)(int side);
  void (*AutoDeploySide)(int side);
  void (*EntrenchSide)(int side);
  void (*StageAirTransports)();
  void (*PlanArtillery)(int side);
  void (*RunObservationFlights)(int side);
  void (*EndSideTurn)(int side);
  uint8_t (*TurnMenu)(int side);
  void (*ComputerSideTurn)(int side);
  uint8_t (*BattleEndTest)();
  void (*TallyBattleEnd)();
  void (*BattleReport)();
  void (*CountPbemEvent)(int slot, int player, int loads, int quits);
  bool (*WriteSaveFile)(int kind, int slot, int second, const SaveBlockList* list);
  bool (*LinkReceiveTurn)(int side);
  bool (*LinkSendTurn)();
  bool (*LinkSendSnapshot)();
};
extern const BattleCallsRec kDefaultBattleCalls;
// The table in use is BattleCalls (flow/tables.h).
