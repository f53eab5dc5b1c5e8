// The computer side's calls for artillery onto hexes where something
// happened.
#pragma once

#include <cstdint>

// Stand-in: does nothing (no artillery answers) until the computer side's
// artillery planning exists.
void AssignBombardToHex(int16_t column, int16_t row, int strength, int side);
