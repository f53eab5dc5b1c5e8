// Circles of hexes marked on the map view.
#pragma once

#include <cstdint>

// A circle of a radius in hexes around a hex on the map view.
// Stand-in: draws nothing until the map view's circle marks exist.
void DrawHexCircle(int16_t column, int16_t row, int radius, int colour);
