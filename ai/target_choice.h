// How a computer unit picks what to shoot at and where to go, and the small
// weapon tests the computer's fire support shares.
#pragma once

#include <cstdint>

// The victory-hex answers of ChooseUnitObjective besides 0..20.
constexpr int kNoObjective = 222;
constexpr int kUseGoalHex = 223;

// Scores every enemy the firer sees and makes the best (highest score of 0
// or more, the first in row order on ties) its order word, -1 when none;
// returns that score, or -1. pass is the movement pass of the side turn.
int ChooseFireTarget(int firer, int pass);
// The victory hex the unit heads for: 0..20, kNoObjective, or kUseGoalHex
// when its advance goal is to be used. Clears an expired goal and moves a
// helicopter's goal.
int ChooseUnitObjective(int unit);
// A slot holds a minelet weapon (weapon class 15).
bool HasMineletWeapon(int unit);
// A slot holds an anti-tank missile (weapon classes 13, 20, 21).
bool HasMissileWeapon(int unit);
