// Computer opponent tables that saved games carry whole, held here as plain
// bytes until the computer opponent fills them in.
#pragma once

#include <cstdint>

#include "ai/computer_purchase.h"
#include "forces/nation_tables.h"

// Way-points of the 400 formations, 500 bytes a formation.
extern uint8_t gWay[400][500];
static_assert(sizeof(gWay) == 200000);
