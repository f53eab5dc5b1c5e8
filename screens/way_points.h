// A formation's route (gWay, screens/tables.h): the way-points the computer
// follows when it moves the formation's units, drawn on the map and edited
// in the "WAY-POINTS" menu of the formation screen.
#pragma once

#include <cstdint>

// True for a way-point inside the map's playable area.
bool ValidWayPoint(int column, int row);
// Centres the view on the hex and draws the routes of the formation's side:
// the others in the season's colour, the formation's own in colour 14, each
// from its commanding unit's hex (its carrier's when carried) through the
// valid way-points in order. Gives 1 + the index of the formation's last
// valid way-point (0 when it has none), at most 124.
int16_t DrawWayPoints(int16_t column, int16_t row, int16_t formation);
// The editing menu of the formation's route.
void WayPointsMenu(int16_t formation);
