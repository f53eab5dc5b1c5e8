// The obstacles of the map: minefields entered (or left), enemy demolition
// charges set off by a unit standing on them, and the clearing of dragon's
// teeth, wire and mines by a side's engineers and infantry at the end of its
// turn.
//
// Obstacle markers are the map-object rows 5221..6220: on a mined hex the
// first one on the hex holds the mine density in its second draw value
// (below 1001), on a wired hex 1000 + the strands left. Dragon's teeth
// markers are rows 2021..2220 with the number of teeth there.
#pragma once

#include <cstdint>

// What a minefield on the hex does to a unit entering or leaving it.
void EnterMinefield(int16_t column, int16_t row, int unit);
// Enemy charges on the unit's own hex may go off (the column and row are not
// used); true when at least one did.
bool TriggerDemolitions(int16_t column, int16_t row, int unit);
void ClearDragonTeeth(int side);
void ClearWire(int side);
void ClearMines(int side);

constexpr int kFirstObstacleRow = 5221;
constexpr int kLastObstacleRow = 6220;
constexpr int kFirstTeethRow = 2021;
constexpr int kLastTeethRow = 2220;
// A wire marker's second draw value is this plus the strands left.
constexpr int kWireStrandBase = 1000;
// The first obstacle marker on a hex, mines (below 1001) or wire (1001 and
// up) as asked; -1 none.
int ObstacleMarkerOn(int16_t column, int16_t row, bool wire);
