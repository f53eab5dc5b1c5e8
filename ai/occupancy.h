// The computer opponent's picture of where units stand.
#pragma once

#include <cstdint>

// Units on each hex (column x 200 + row), filled by BuildOccupancyGrid; a
// left map click falls back to it.
constexpr int kOccupancyCells = 160 * 200;
extern uint8_t OccupancyGrid[kOccupancyCells];
