// The screen's resources loaded at start (work buffer, colour tables, fonts,
// interface shapes) and the picture, backdrop, message pane and cursor
// helpers drawn with them.
#pragma once

#include <cstdint>

#include "shell/resources.h"  // the work buffer, the colour tables, the fonts and the shapes

void ShowUnitPhoto(int picture, int x0, int y0, int x1, int y1);
void ShowTypePhoto(int picture);
void ShowPicture(int picture, int x, int y);
void DrawBackdropShape(const char* name);
void ClearMessagePane();
void SelectCursor(const void* mouseShapes, int kind);
// The kind last selected (0 arrow, 1 gunsight, 2 hourglass), whether or not
// its cursor picture could be loaded.
int SelectedCursorKind();
