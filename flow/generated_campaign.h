// The generated campaign against the computer: a run of generated battles
// over a span of months with player 1's core force carried from battle to
// battle, and the pieces of it the e-mail and long campaigns share.
#pragma once

#include <cstdint>

#include "flow/tables.h"

// The first battle's nations and the campaign's tallies: Nation from the
// campaign nations, the battle totals and loss rows cleared, no special
// battle, no map switches.
void TakeCampaignNations();
// Player 2's nation for a battle: one of the three campaign opponents, and
// from June to October 1950 nation 19 in place of 14 when it is among them.
void DrawOpponentNation();
// The starting points of a campaign's first purchase (preference word 80
// replaces the roll when set).
int32_t CampaignStartingPoints();
// The battle's map: the location's generator variables, the wind, the map
// edges, a cleared map and the generator run, under the hourglass.
void MakeCampaignBattleMap();
// Before either side's first turn: air transports staged, both sides'
// artillery planned, the end of a turn for both, CurrentTurn 1.
void CampaignFirstTurnPasses();
// MonthCarry += MonthStep, turned into months; a month past the end date or
// past 2020 makes Year 121 (the campaign is over).
void AdvanceCampaignCalendar();
// Phase 0 again, the force settled, cleaned up, updated and refitted, and
// one more battle counted.
void SettleCampaignForce();
// The steps after a battle's tally: the force settled, cleaned up, updated
// and refitted, one more battle counted, and (unless a special battle
// follows at once) the calendar moved on and the battle count tested.
void FinishCampaignBattle();
// Whether the campaign's nations can be played: each one a code 0..99 whose
// order of battle loads. Otherwise a message is shown and false returned.
bool CampaignNationsUsable();

// Player 1's screens and the side turns the generated campaign calls,
// through this table so that a test can put its own in (the soak lets the
// computer buy, deploy and play for player 1 and checks the tables between
// battles); kDefaultGeneratedCampaignCalls holds the real ones.
struct GeneratedCampaignCallsRec {
  bool (*CampaignSetUp)();
  int (*PurchaseScreen)(int side);  // also the purchase before each battle
  void (*RebuildMenu)(int side);
  uint8_t (*DeployMenu)(int side);
  void (*ComputerSideTurn)(int side);
  void (*EndSideTurn)(int side);
  void (*TallyBattleEnd)();
  int16_t (*SpecialBattleScreen)(int kind);
  void (*SaveGameList)(int kind);
  void (*CampaignFinishedScreen)(bool final);
};
extern const GeneratedCampaignCallsRec kDefaultGeneratedCampaignCalls;
// The table in use is GeneratedCampaignCalls (flow/tables.h).
