// Computer opponent tables that saved games carry whole, held here as plain
// bytes until the computer opponent fills them in.
#pragma once

#include <cstdint>

// Way-points of the 400 formations, 500 bytes a formation.
extern uint8_t gWay[400][500];
// One byte per formation, 1 = computer-controlled.
extern uint8_t gFormCon[400];
// The sides' air sorties, one byte per side.
extern uint8_t gAirControl[2];
static_assert(sizeof(gWay) == 200000);
