// Small services at the edges of a turn: the clean-up of a side between the
// battles of a user campaign, and the walk through the units of the review
// screen. The auto-save of the orders screen is the saves' (saves/auto_save.h).
#pragma once

// Takes the side's crews and destroyed units off the map and resets their
// battle state; a crew still in the fight comes back ready.
void RemoveCrewsAndLosses(int side);
// The next unit row after `row` that is in play, wrapping to row 0 past the
// last used row when asked; -1 when there is none (or, after a full wrap,
// `row` itself when it is the only one).
int NextUnitInUse(int row, bool wrap);
