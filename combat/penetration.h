// What a round does when it strikes a unit, the expected penetration of a
// weapon, and the bail-out of a knocked-out vehicle's survivors.
#pragma once

#include <cstdint>

// A range of 99 marks a hit from above; the hit chance is that of the shot
// in percent, or -1 for a hit without a roll.
// Stand-in: the round does nothing.
void ResolvePenetration(int target, int weaponRow, int range, int kind, int firer, int hitChance);
// The expected penetration, without draws, used to choose weapons and rounds.
// Stand-in: the weapon's penetration value of the kind (0 for a bad row).
int16_t ExpectedPenetration(int weaponRow, int range, int kind);
// The survivors of a knocked-out vehicle get out.
// Stand-in: nobody gets out.
void BailOutSurvivors(int unit, int strength);
