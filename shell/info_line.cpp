#include "shell/info_line.h"

#include "shell/screen.h"

int16_t InfoPhotoX = 240, InfoPhotoY = 40;
int16_t InfoSheetX = 210, InfoSheetY = 120;

void SetInfoLinePane(int x0, int y0, int x1, int y1) { DefinePane(kPaneInfoLine, x0, y0, x1, y1); }
