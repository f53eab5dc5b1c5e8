// The figure sets the map draws each side's units with, by nation and season.
#pragma once

#include <cstdint>

#include "forces/tables.h"  // SideFigureSet

// One figure-set byte (0..4) per nation 0..92.
extern const uint8_t NationFigureSets[93];

void SetSideFigureSets();
