// The unit actions that live with retreat: a vehicle backing a hex, a
// leader's rally attempt and the rally hex marker of a formation.
#pragma once

// Backs a vehicle one hex opposite to its hull direction; show prints the
// messages and follows the move in the view.
// Stand-in: the vehicle stays where it is.
void ReverseVehicle(int unit, int side, int show);
// 1 when a leader halved the unit's suppression and the outcome was shown.
// Stand-in: no rally is attempted (0).
int AttemptRally(int unit, int show);
// Puts the rally marker of the unit's formation on the hex, or removes it
// when the column or row is below 1.
// Stand-in: shows no marker.
void PlaceRallyMarker(int unit, int column, int row);
