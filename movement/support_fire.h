// What the computer's fire planning asks of the support fire rules: the
// delay of a plotted mission, the side's objective hex and the barrage of an
// idle battery.
#pragma once

#include <cstdint>

// Sixths of a turn before a mission of the unit called by the spotter lands;
// repeat 1 for a repeated mission on the hex the unit already has. 0 when
// either row is outside 0..999 or not a unit in play.
// Stand-in: 0 for such rows; otherwise 2 for a repeat, else 6.
int16_t MissionArrivalDelay(int unit, int spotter, int repeat);
// Sets the side's AiObjectiveHex.
// Stand-in: the first victory hex in use not held by the side, else the middle of the map; no draws.
void PickObjectiveHex(int side);
// Gives an artillery unit of a computer side a random target hex in the
// enemy's part of the map.
// Stand-in: does nothing.
void ChooseComputerBarrageHex(int unit);
