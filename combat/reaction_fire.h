// Opportunity fire: an enemy that newly sees a unit that moved or fired may
// answer at once.
#pragma once

// Stand-in: answers 0 (the unit does not fire) until reaction fire exists.
int ReactionFire(int reacting, int target);
