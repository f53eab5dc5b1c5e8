// What combat asks of a unit that the forces code needs too: whether it is a
// soft target, and the pause after a combat message.
#pragma once

// True when the unit counts as an unarmoured target.
// Stand-in: true when the unit's class carries no armour.
bool IsSoftTarget(int unit);
// The wait after a combat message, by the battle-speed preference.
void BattleSpeedPause();
