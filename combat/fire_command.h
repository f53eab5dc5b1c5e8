// The fire command: the one way a unit shoots at its target word.
#pragma once

#include "combat/tables.h"

// Fires the unit's weapon slots at its target word (shots -1: each slot its
// rate of fire); gives the last result code plus 1, 0 when nothing was
// decided.
// Stand-in: fires nothing and gives 0 (RoundFired cleared).
int FireAtTarget(int unit, int shots);
