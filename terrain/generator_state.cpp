/*
 * Reads the frozen-river override live and tests region codes against a fixed list.
 */
#include "terrain/generator_state.h"

int16_t CurrentMapVariable() { return LastGenOverrides.LocFrozenRiver; }

const int16_t RedSandRegions[kRedSandRegionCount] = {20,  34,  72,  145, 148, 153,
                                                     155, 159, 161, 171, 174};

bool IsRedSandRegion(int region) {
  // Full scan, so table order is free; negative codes match nothing.
  for (int16_t r : RedSandRegions) {
    if (r == region) return true;
  }
  return false;
}
