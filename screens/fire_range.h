// The fire range screen: how far the unit (or its whole formation) fires,
// chosen from a short text menu that also leads to the op-fire filters.
#pragma once

// The farthest any usable weapon of the unit reaches: 2 hexes at least, then
// the longest range among its loaded slots with rounds left.
int ReachableRange(int unit);
// The range an item of the screen gives (ids 2..16): 0..9 hexes, a quarter,
// a half, three quarters or all of the reachable range (truncated), or the
// typed answer (negative or Esc 0; above 255 it stores 200). -1 for the
// other items, which set no range.
int ChosenFireRange(int unit, int id, int typed);
// The screen; returns when the player has chosen. With the formation-wide
// switch on (it starts from FormationWideFlag), leaving gives every unit of
// the formation the unit's range and resets their op-fire filters.
void FireRangeScreen(int unit);
