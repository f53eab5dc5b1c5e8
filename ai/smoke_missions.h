// The computer's smoke missions and the approach and exit directions of its
// aircraft.
#pragma once

#include <cstdint>

// Gives one eligible unit of the spotter's side a smoke mission on the hex
// (order 1002, the spotter as its spotter).
// Stand-in: the spotter itself takes the smoke mission (order 1002, the hex, its own spotter, the arrival delay).
void AssignSmokeMission(int spotter, int16_t column, int16_t row);

// An aircraft's ApproachDirection and ExitDirection for its mission hex.
// Stand-in: leaves both as they are.
void SetAirApproachDirections(int unit);
