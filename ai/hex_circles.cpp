/*
 * Accepts a request for a circle and returns without marking anything.
 */
#include "ai/hex_circles.h"

void DrawHexCircle(int16_t, int16_t, int, int) {}
