// What the game loads once at start (memory pool, resource cache, fonts,
// interface shapes, palette, colour tables, preferences, name tables) and
// frees at the end, with the picture helpers of the information panels.
#pragma once

#include <cstdint>

extern uint8_t* WorkBuffer;
extern int32_t WorkBufferMaxX, WorkBufferMaxY;
extern uint8_t ShadowTable[256];
extern uint8_t ColourShiftTable[256];
extern uint8_t RecorderEnabled;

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

// One figure-set byte (0..4) per nation 0..92.
extern const uint8_t NationFigureSets[93];
extern uint8_t SideFigureSet[2];

constexpr int kLeaderNations = 100, kLeaderNamesPerNation = 100;
constexpr int kRankNations = 99, kRanksPerNation = 11;
extern char LeaderNameTable[kLeaderNations][kLeaderNamesPerNation][16];
extern char RankNameTable[kRankNations][kRanksPerNation][9];

// The memory pool, as large as the system gives (the recorder only with
// enough of it); the program ends when not even the least pool is there.
void StartMemoryPool();
void GameStartup();
void FreeStartupResources();
void ShowUnitPhoto(int picture, int x0, int y0, int x1, int y1);
void ShowTypePhoto(int picture);
void ShowPicture(int picture, int x, int y);
void DrawBackdropShape(const char* name);
void ClearMessagePane();
void SelectCursor(const void* mouseShapes, int kind);
// The kind last selected (0 arrow, 1 gunsight, 2 hourglass), whether or not
// its cursor picture could be loaded.
int SelectedCursorKind();
void SetSideFigureSets();

// Name and rank files read into their tables (exposed for tests).
void ReadLeaderNames();
void ReadRankNames();
// One nation's file of those two ("game data\names\ldr00.dat",
// "game data\ranks\rnk00.dat" for nation 0) read over its row of the table;
// a missing file leaves the row as it was.
void ReadLeaderNameFile(int nation);
void ReadRankNameFile(int nation);
