// Combat tables that saved games carry whole, held here as plain bytes until
// spotting fills them in.
#pragma once

#include <cstdint>

// Seen flags: [observer unit][target unit], 1 = seen.
extern uint8_t gLosList[1000][1000];
static_assert(sizeof(gLosList) == 1000000);
