// The damage of one hex of the map: craters and rubble markers, and broken
// bridges. Landing rounds, collapsing buildings, the map generator's ruins
// and the map edit screen's damage tools all leave it the same way.
#pragma once

#include <cstdint>

// Damage of a strength: below 6 nothing; -1 forces a damage marker without
// chance or bridge tests; 99 forces the heaviest marker level. A broken bridge
// destroys every unit on it (the hook UnitsOnBrokenBridge, combat/tables.h).
void DamageHexTerrain(int16_t column, int16_t row, int16_t strength);
