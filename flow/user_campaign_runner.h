// The user campaign runner: a user campaign (saves/user_campaign.h) played
// node by node. Each node's battle comes from its campaign battle file with
// player 1's carried force merged in (saves/campaign_battle_load.h); player
// 2 is the computer; the result of the battle picks the next node until a
// link of 999 or more ends the campaign. RunUserCampaign (declared in
// flow/campaign_runs.h) goes on from the Phase a saved game stopped in.
#pragma once

#include <cstdint>

#include "flow/tables.h"

// Whether a node can be played: it continues the campaign (0..998), the
// record's nation and the node's opponent are 0..99, both missions 0..3,
// the month 1..12, the year 46..120 and the turns 1..90. A campaign file
// comes from another player, and these values index the game's tables.
bool CampaignNodeUsable(int node);
// The node's two deployment lines lie inside the loaded map (or are 0).
bool CampaignNodeLinesUsable(int node);
// The points of the starting purchase from node 0's buy points: |v|, or
// with 0 the preference word 80 when it is set; held to 32 bits.
int32_t UserCampaignStartingPoints();

// The screens and passes the runner calls, through this table so that a
// test can put recording ones in; kDefaultUserCampaignCalls holds the real
// ones.
struct UserCampaignCallsRec {
  bool (*ShowCampaignText)(int number, int node, int kind, const char* caption, bool withExit);
  void (*ErrorBox)(const char* fileName);
  void (*BuyHeadquarters)(int side);
  int (*PurchaseScreen)(int side);
  bool (*ReadCampaignMap)(int number, int node);
  bool (*LoadCampaignBattle)(int number, int node, bool takeCoreFromFile);
  void (*RefitCoreUnits)();
  void (*SettleUnitsAfterBattle)();
  void (*CampaignBattleCleanup)();
  void (*RebuildMenu)(int side);
  void (*RollAirSorties)();
  void (*PlaceUnitsAtPresetHexes)(unsigned char visible);
  bool (*SetCampaignBattlePoints)(bool playerOnly);
  void (*PlaceSideAtMapEdge)(int side);
  void (*PlaceUnitsAtMapEdge)(int side);
  void (*AutoDeploySide)(int side);
  void (*RemoveCrewsAndLosses)(int side);
  void (*HoldBackReinforcements)();
  uint8_t (*DeployMenu)(int side);
  void (*EntrenchSide)(int side);
  void (*StageAirTransports)();
  void (*PlanArtillery)(int side);
  void (*EndSideTurn)(int side);
  uint8_t (*TurnMenu)(int side);
  void (*ComputerSideTurn)(int side);
  uint8_t (*BattleEndTest)();
  void (*TallyBattleEnd)();
  bool (*ForceCommanderLost)(int side);
  int16_t (*SpecialBattleScreen)(int kind);
  void (*SaveGameList)(int kind);
  void (*UpdateUnitsAfterBattle)();
  void (*CampaignFinishedScreen)(bool final);
};
extern const UserCampaignCallsRec kDefaultUserCampaignCalls;
// The table in use is UserCampaignCalls (flow/tables.h).
