// The in-game map painter's tools on one hex.
#pragma once

#include <cstdint>

constexpr int16_t kPaintFireTrench = 56;

// Applies a map edit tool to the hex.
// Stand-in: only the fire trench (tool 56): outside the scenario editor
// nothing without build points of ActiveSide, one point spent when the hex
// had no trench; the hex's flags become exactly the trench bit and its
// gRiver tile the joining trench piece. Other tools do nothing.
void PaintHex(int16_t column, int16_t row, int16_t tool);
