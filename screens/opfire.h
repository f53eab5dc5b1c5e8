#pragma once

#include <cstdint>

#include "screens/tables.h"

// Every unit's op-fire filter back to "fire at anything".
void ResetAllOpFireFilters();
