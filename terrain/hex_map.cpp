#include "terrain/hex_map.h"

int16_t gMaxX = 160, gMaxY = 200;
uint8_t gWideRiver = 0, gBeach = 0;
int16_t GroundCover = 1;

// The hex records arrive with the terrain; until then there is nothing to clear.
void ClearMap() {}
