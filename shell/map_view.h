// Switches of the map view that screens toggle and the drawing reads.
#pragma once

#include <cstdint>

extern uint8_t ShowUnitLabels;  // unit labels drawn on the map
extern uint8_t ShowMapText;     // the map's place labels drawn
extern uint8_t MinimapOn;
extern int16_t MinimapViewX, MinimapViewY;
