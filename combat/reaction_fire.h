// Opportunity fire: an enemy that newly sees a unit that moved or fired may
// answer at once.
#pragma once

// 1 when the reacting unit fired at the target or assaulted it, else 0.
// Stand-in: answers 0; the unit does not fire.
int ReactionFire(int reacting, int target);
