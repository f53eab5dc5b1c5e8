// Broken units leave the fight on their own: at the end of each side's turn
// the side's broken guns lose their crews and every retreating or routed
// unit walks toward its formation's rally hex or its home map edge, unless it
// holds where it is; a unit that reaches the edge leaves the map. Beside them
// the unit actions that live with retreat: a vehicle backing a hex, a
// leader's rally attempt and the rally hex marker.
#pragma once

#include <cstdint>

// unit -1 treats every unit of the side; a unit row treats that unit alone
// (it then never holds).
void RetreatUnits(int side, int unit);
// Walks the unit along a found path toward the hex, announcing the retreat,
// and takes it off the map when it ends at a map edge.
void RetreatToward(int unit, int16_t column, int16_t row);
// Backs a vehicle one hex opposite to its hull direction; show prints the
// messages and follows the move in the view.
void ReverseVehicle(int unit, int side, int show);
// 1 when a leader halved the unit's suppression and the outcome was shown,
// else 0. show 1 allows the messages.
int AttemptRally(int unit, int show);
// Puts the rally marker (one for the whole map) on the hex, or removes it
// when the column or row is below 1.
void PlaceRallyMarker(int unit, int column, int row);

// RetreatMark while a broken unit, sent on from its rally hex, heads for its
// home edge.
constexpr uint8_t kHeadingHome = 223;
// The map-object row of the rally marker and its picture.
constexpr int kRallyMarkerRow = 3221;
constexpr int kRallyMarkerPicture = 1818;
