// The end of a battle: the tally of victory hexes, losses and scores, and the
// "BATTLE REPORT" screen that shows them, decides the result for each
// player, lets the players look at their units and the final positions, and
// ends with the outcome text.
#pragma once

#include <cstdint>

// Counts the battle: nothing after a quit (BattleQuit); the report follows.
void TallyBattleEnd();
// The counting of the tally: the victory hexes held, abandoned vehicles
// settled, men and losses of both sides, the overload and timed-objective
// points, and the debug setting's end request.
void CountBattleScores();
// The report screen; nothing when a player ended the game from the orders
// screen, unless the debug setting is on.
void BattleReport();
// Whether the side's force commander (its first unit in play) is out of
// action: a side without units has lost him; a vehicle's crew still in the
// fight stands in for him.
bool ForceCommanderLost(int side);
// The result of the scores A (player 1) and B (player 2): LastResult of both
// players and the side BattleResultSide names (0, 1, or 2 a draw).
struct BattleResultRec {
  int16_t result[2];
  uint8_t side;
};
BattleResultRec ScoreResult(uint32_t a, uint32_t b);
// The loss kind 0..9 of a unit class: its class kind, 8 for the strike
// aircraft, 9 for the other flying classes.
int LossKind(int unitClass);
