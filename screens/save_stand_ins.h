// Tables of the battle command screens that saved games carry whole, held
// here as plain bytes until those screens fill them in, and the hex-mark
// reset the replay of a turn starts with.
#pragma once

#include <cstdint>

extern uint8_t gLeadExp[4000];  // leader experience gains
extern uint8_t gUnitExp[1000];  // unit experience points
// Clears the mark byte of every hex.
void ClearHexMarks();
