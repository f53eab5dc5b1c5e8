#pragma once

#include <cstdint>

#include "screens/tables.h"

// Every unit's op-fire filter back to its reset values.
// Stand-in: zeroes every unit's filter (off), whole.
void ResetAllOpFireFilters();
// The unit's op-fire filter back to its reset values (after it moved).
// Stand-in: zeroes the unit's filter (off), whole.
void ResetOpFireFilter(int unit);
