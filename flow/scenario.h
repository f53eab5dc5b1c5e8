// The scenario record (flow/tables.h): clearing parts of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "flow/tables.h"

// Bytes a..b of the record, inclusive, set to zero.
void ZeroScenarioBytes(size_t first, size_t last);
