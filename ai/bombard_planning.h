// The computer side's calls for artillery onto hexes where something
// happened.
#pragma once

#include <cstdint>

// For a computer-commanded side after the start of the battle, calls its
// artillery onto a hex where something happened; nothing for a human side.
// Stand-in: does nothing; no artillery answers.
void AssignBombardToHex(int16_t column, int16_t row, int strength, int side);
