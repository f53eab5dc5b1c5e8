// The computer's deployment of a side before the first turn: a band of
// rows and a base column from the side's mission and home edge, the
// formations placed in four passes in front of or behind the base column,
// artillery and some formations sent to rear and flank areas, then the
// finishing passes (ai/deployment_passes.h). A defender's obstacles are laid
// first (ai/defensive_obstacles.h).
#pragma once

#include <cstdint>

#include "ai/tables.h"

// Puts every unit of the side on the map; ActiveSide becomes the side.
void AutoDeploySide(int side);
// One formation around the cursor hex (CursorHex), at most 10 of its units.
void PlaceFormation(int formation, int homeEdge, int baseColumn, int mission, int nation);
// One formation into a rear area (flank 0) or a flank area (flank 1).
void PlaceRearFormation(int formation, int flank);
// The unit arrives on the turn at (column, row), with chance 100.
void SetUnitArrival(int unit, int16_t column, int16_t row, int turn);
