// The hex map's size and base ground.
#pragma once

#include <cstdint>

extern int16_t gMaxX, gMaxY;
extern uint8_t gWideRiver, gBeach;
extern int16_t GroundCover;

// Resets the whole map to empty ground of the current ground cover.
void ClearMap();
