// The special battles of a campaign and the interlude screen that tells the
// player.
#pragma once

#include <cstdint>

// gSpecialBattle kinds: 1 player 1 must hold an advance, 2 player 1 may
// attack; 99 names the interlude of a lost force commander.
constexpr int16_t kSpecialHold = 1, kSpecialStrike = 2, kSpecialCommanderLost = 99;

// Stand-in: shows nothing and returns 1 (go on).
int16_t SpecialBattleScreen(int kind);
