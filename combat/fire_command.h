// The one way a unit shoots: at whatever the firer's OrderWord holds.
#pragma once

// shots -1 lets each slot's rate of fire decide; any other count is used for
// every slot. Returns the outcome code plus 1, 0 when nothing was decided;
// RoundFired tells afterwards whether an attack was made.
// Stand-in: fires nothing; RoundFired 0 and the answer 0.
int FireAtTarget(int unit, int shots);
