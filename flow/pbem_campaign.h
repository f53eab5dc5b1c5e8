// The e-mail campaign: a generated campaign between two human players on
// two machines who hand one PBEM game file back and forth. Each entry does
// the steps of the current Phase for the player whose machine it is, saves
// the game into its PBEM slot and tells the player to send it.
#pragma once

#include <cstdint>

// The Phase byte of an e-mail campaign and whose machine acts on it.
enum PbemCampaignPhase : uint8_t {
  kPbemNewBattle = 0,       // player 1 sets up the next battle
  kPbemPlayer1Deploys = 1,  // player 1, in the run of phase 0
  kPbemPlayer2Deploys = 2,  // player 2 buys extra troops and deploys
  kPbemPlayer1Turn = 3,
  kPbemPlayer2Turn = 4,
  kPbemCampaignOver = 8,    // either: the final summary only
  kPbemStartingForce = 11,  // player 2 sets a password and buys his force
  kPbemPlayer1Review = 12,  // player 1 reviews the battle and rebuilds
  kPbemBattleOver = 13,     // the tally, the calendar, player 2's rebuild
};

// The password screen of a side's turn; true when the player typed his
// password.
bool PbemPasswordScreen(int side);
// Player 2's extra points before a battle: player 1's force scaled by
// player 2's mission (a meeting engagement: the force itself), less player
// 2's force; 100 when player 2 is already above it.
int32_t PbemPlayer2Allowance(uint32_t force1, uint32_t force2);
// Player 2's extra purchase; false when he left it.
bool PbemPlayer2BattlePurchase();
// Player 1's LastResult counted into both columns of ResultTally (the
// opposite result for player 2); a result outside -2..2 counts nothing.
void PbemCountResult(bool on);
// The end request a received game carries (scenario byte 0) is honoured
// only while this machine's debug setting is on; otherwise it is dropped
// and the battle is tallied by the rules. True when it was taken.
bool TakeCarriedEndRequest();
