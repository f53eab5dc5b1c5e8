// Plotted missions and indirect fire at a hex.
#pragma once

#include <cstdint>

// The slot's rounds fired at the hex by indirect fire.
// Stand-in: does nothing (no round lands) until the plotted missions exist.
void IndirectFire(int unit, int slot, int16_t column, int16_t row);
