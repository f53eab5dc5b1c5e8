#pragma once

#include <cstdint>

// A unit's opportunity-fire filter; the first byte is 1 while it is on.
#pragma pack(push, 1)
struct OpFireFilterRec {
  uint8_t on;
  uint8_t settings[24];
};
#pragma pack(pop)
static_assert(sizeof(OpFireFilterRec) == 25);
extern OpFireFilterRec OpFireFilters[1000];

// Every unit's op-fire filter back to "fire at anything".
void ResetAllOpFireFilters();
