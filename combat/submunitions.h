// Scatter munitions and minelet fields fired at a hex.
#pragma once

#include <cstdint>

// The slot's scatter munitions fired at the hex.
// Stand-in: does nothing (no bomblets land) until the scatter munition rules exist.
void SubmunitionFire(int unit, int slot, int16_t column, int16_t row);
