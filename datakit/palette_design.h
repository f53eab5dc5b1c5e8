// The game's 256 colours, designed around the roles the code gives indices:
// a grey ramp for button frames and inks, art colours 16..127 with darker
// copies at 128..239, a dark shadow at 83, water and fire in the cycled
// ranges, and a key colour at 255 that no art uses.
#pragma once

#include <cstdint>

void BuildGamePalette(uint8_t palette[768]);
