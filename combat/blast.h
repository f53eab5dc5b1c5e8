// The blast of high-explosive rounds, bombs and rockets around their impact,
// and the smoke screen an armoured vehicle throws towards an enemy it has
// just seen.
#pragma once

#include <cstdint>

// Spreads a round's blast over the units within its radius of the impact
// hex. target is the unit row or order code the round was aimed at (-1
// counts as 1001); the firer, the unit its order aims at and that target are
// passed by.
void BlastHex(int16_t column, int16_t row, int target, int firer, int weaponRow, int ammoKind);
// An armoured vehicle with a big gun that has just seen a distant enemy
// fires smoke three quarters of the way towards it.
void AutoSmokeScreen(int unit, int enemy);
