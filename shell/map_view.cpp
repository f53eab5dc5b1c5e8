#include "shell/map_view.h"

uint8_t ShowUnitLabels = 1;
uint8_t ShowMapText = 1;
uint8_t MinimapOn = 0;
int16_t MinimapViewX = 0, MinimapViewY = 0;
