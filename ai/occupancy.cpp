#include "ai/occupancy.h"

uint8_t OccupancyGrid[kOccupancyCells];
