// The in-game map painter's tools on one hex.
#pragma once

#include <cstdint>

constexpr int16_t kPaintFireTrench = 56;

// Applies a map edit tool to the hex. The fire trench (tool 56), outside the
// scenario editor, needs a build point of ActiveSide and spends one when the
// hex had no trench; the hex's flags become exactly the trench bit.
// Stand-in: the fire trench only (its gRiver tile the joining trench piece); other tools do nothing.
void PaintHex(int16_t column, int16_t row, int16_t tool);
