// The special battles of a campaign: after a battle the next one may become
// a surprise in which player 1 must hold an enemy advance, or may strike at
// once; and the interlude screen that tells the player (and lets him decline
// the attack).
#pragma once

#include <cstdint>

#include "flow/tables.h"

enum SpecialBattleId : int { kSpecialContinue = 1, kSpecialDecline = 2 };
// gSpecialBattle kinds: 1 player 1 must hold an advance, 2 player 1 may
// attack; 99 names the interlude of a lost force commander.
constexpr int16_t kSpecialHold = 1, kSpecialStrike = 2, kSpecialCommanderLost = 99;

// The chance in per cent of a special battle after a battle, by the
// campaign's difficulty (0 below level 1, where none are drawn).
int SpecialBattleChance();
// The interlude PickSpecialBattle shows is the hook SpecialBattleInterlude
// (flow/tables.h).
// True when the next battle is special (its missions then set); never twice
// running; the player may decline the attack.
bool PickSpecialBattle();
// "scenarios/spec%.2d.txt" of a kind 1..9 or 99; "" for any other kind.
const char* SpecialBattleTextFile(int kind, char* buffer, int size);
// The interlude of a kind: the button pressed (2 "Don't attack" is offered
// for kind 2 only); 1 at once without a screen for a kind outside 1..9 and
// 99 (the pending special battle is then cleared).
int16_t SpecialBattleScreen(int kind);
