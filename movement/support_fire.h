// The support-fire choices outside the landing pass.
#pragma once

#include <cstdint>

// Sixths of a turn before a mission of the firer called by the spotter
// lands; repeat 1 for the firer re-tasked onto the hex it already fires at.
// The target hex is the spotter's mission hex. 0 when either row is outside
// 0..999 or not a unit in play.
// Stand-in: one turn (6) for every mission of two units in play.
int16_t MissionArrivalDelay(int unit, int spotter, int repeat);
// Sets the side's AiObjectiveHex.
// Stand-in: the first victory hex in use not held by the side, else the middle of the map; no draws.
void PickObjectiveHex(int side);
// Gives an artillery unit of a computer side a random target hex in the
// enemy's part of the map.
// Stand-in: does nothing.
void ChooseComputerBarrageHex(int unit);
