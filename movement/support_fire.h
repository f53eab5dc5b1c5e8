// The support-fire choices outside the landing pass: the arrival delay of a
// plotted mission, the computer's objective hex, and the computer's own
// barrages in the early turns of an assault.
#pragma once

#include <cstdint>

// --- Arrival delay (mission_delay.cpp) ---

// Sixths of a turn before a mission of the firer called by the spotter
// lands; repeat 1 for the firer re-tasked onto the hex it already fires at.
// The target hex is the spotter's mission hex. 0 when either row is outside
// 0..999 or not a unit in play.
int16_t MissionArrivalDelay(int unit, int spotter, int repeat);

// --- The computer's objective (objective_hex.cpp) ---

// Sets the side's AiObjectiveHex: usually a victory hex it does not hold,
// else a point towards the far side of the map; then the most open ground
// nearby that strong enemies do not cover.
void PickObjectiveHex(int side);
// How open and passable a hex is: roads and fields add, trees, bridges,
// rough ground, streams, swamps and buildings take off; open water alone
// scores 200 less.
int HexOpenness(int16_t column, int16_t row);

// --- The computer's barrages (barrage_choices.cpp) ---

// The battle-start choices AssignComputerBombard and
// AssignComputerPreplannedFire are declared in movement/offmap_fire.h.
// In turns 0..9 of an assault: smoke or a barrage on a line that moves
// forward with the turn, for an idle artillery unit of a computer side.
void ChooseComputerBarrageHex(int unit);
