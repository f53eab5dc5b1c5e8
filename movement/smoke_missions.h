// The computer's smoke missions and the approach and exit directions of its
// aircraft.
#pragma once

#include <cstdint>

// A smoke screen between the spotter and the most valuable enemy it sees 10
// or more hexes away, for a side on the Assault or Advance mission.
void PlanSmokeScreen(int spotter);
// Gives one eligible unit of the spotter's side a smoke mission on the hex
// (order 1002, the spotter as its spotter). The hex becomes the spotter's
// mission hex unless the spotter holds a plotted mission of its own.
void AssignSmokeMission(int spotter, int16_t column, int16_t row);
// An aircraft's ApproachDirection and ExitDirection for its mission hex;
// nothing for other move classes.
void SetAirApproachDirections(int unit);
// The allowed approach direction with the most enemies and fewest friends
// along the run, 0..5; -1 when none scores above 0.
int BestApproachDirection(int unit);
// Hexes of the unit's strike run: twice the rounds of bomblet and minelet
// slots, the rounds of slots reaching less than 2 hexes.
int StrikeRunLength(int unit);

// The approach directions allowed by the side's home edge (row 0 left,
// row 1 right), 1 = allowed.
extern const uint8_t ApproachAllowed[2][6];
