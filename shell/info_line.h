// The information line at the top of the screen and its panel positions.
#pragma once

#include <cstdint>

extern int16_t InfoPhotoX, InfoPhotoY;  // where the type photo is shown
extern int16_t InfoSheetX, InfoSheetY;  // where the data sheet is shown

void SetInfoLinePane(int x0, int y0, int x1, int y1);
