// The unit actions that live with retreat: a vehicle backing a hex and a
// leader's rally attempt.
#pragma once

// Backs a vehicle one hex opposite to its hull direction; show prints the
// messages and follows the move in the view.
// Stand-in: does nothing; the vehicle stays where it is.
void ReverseVehicle(int unit, int side, int show);
// 1 when a leader halved the unit's suppression and the outcome was shown,
// else 0. show 1 allows the messages.
// Stand-in: no rally is tried (0).
int AttemptRally(int unit, int show);
