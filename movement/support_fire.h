// The support-fire choices outside the landing pass.
#pragma once

#include <cstdint>

// Sixths of a turn before a mission of the firer called by the spotter
// lands; repeat 1 for the firer re-tasked onto the hex it already fires at.
// The target hex is the spotter's mission hex. 0 when either row is outside
// 0..999 or not a unit in play.
// Stand-in: one turn (6) for every mission of two units in play.
int16_t MissionArrivalDelay(int unit, int spotter, int repeat);
