// The screen's resources loaded at start (work buffer, colour tables, fonts,
// interface shapes) and the picture, backdrop, message pane and cursor
// helpers drawn with them.
#pragma once

#include <cstdint>

extern uint8_t* WorkBuffer;
extern int32_t WorkBufferMaxX, WorkBufferMaxY;
extern uint8_t ShadowTable[256];
extern uint8_t ColourShiftTable[256];

// The fonts in loading order; screens that name "font n" mean GameFonts[n - 1].
enum GameFontIndex {
  kFontNormal,    // font1.dat: set-up, preference and formation screens
  kFontLabels,    // font2.dat: unit and place labels on the map
  kFontSmall,     // qxfont4.dat: the start and default font
  kFontInfo,      // qxfont6.dat: unit information screens
  kFontLarge,     // qxfont1.dat: lists, set-up, titles
  kFontClosingA,  // qxfont7.dat
  kFontClosingB,  // qxfont8.dat
  kFontCount
};
extern const void* GameFonts[kFontCount];

// Interface shape tables loaded at start.
extern void* MouseShapes;
extern void* ZumuzShapes;
extern void* PzbutShapes;
extern void* MenuButtonShapes;   // menubut1.shp
extern void* MenuButton2Shapes;  // menubut2.shp
extern void* MenuButton3Shapes;  // menubut3.shp
extern void* ActMenuShapes;      // actmenu.shp

void ShowUnitPhoto(int picture, int x0, int y0, int x1, int y1);
void ShowTypePhoto(int picture);
void ShowPicture(int picture, int x, int y);
void DrawBackdropShape(const char* name);
void ClearMessagePane();
void SelectCursor(const void* mouseShapes, int kind);
// The kind last selected (0 arrow, 1 gunsight, 2 hourglass), whether or not
// its cursor picture could be loaded.
int SelectedCursorKind();
