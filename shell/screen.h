// Screen size, the fixed pane layout, the three screen surfaces and the small
// screen helpers every screen uses.
#pragma once

#include <cstdint>

#include "platform/gfx.h"

struct ScreenSizeRec {
  int32_t width = 640, height = 480;                    // in use
  int32_t requestedWidth = 640, requestedHeight = 480;  // asked for at start
  int32_t offsetX = 0, offsetY = 0;                     // extra over 640 by 480
  int32_t desktopWidth = 640, desktopHeight = 480;
  int32_t fullScreenClientWidth = 640, fullScreenClientHeight = 480, frameWidth = 4;
  uint8_t fullScreen = 0;
};
extern ScreenSizeRec gScreen;

struct RectRec {
  int32_t x0, y0, x1, y1;  // x1, y1 exclusive
};
enum ScreenLayoutIndex {
  kLayoutMapView,
  kLayoutRightPanel,
  kLayoutDataOverlay,
  kLayoutMessagePane,
  kLayoutInfoLine,
  kLayoutWholeScreen,
  kLayoutMinimap,
  kLayoutCount
};
extern RectRec ScreenLayout[kLayoutCount];

// Fixed pane roles; 10..29 are handed out by AllocPane.
enum PaneRole {
  kPaneMapView = 0,
  kPaneRightPanel = 1,
  kPaneDataOverlay = 2,
  kPaneMessage = 3,
  kPaneInfoLine = 4,
  kPaneWholeScreen = 5,
  kPanePictureBox = 6,
  kPaneMinimap = 7,
  kFirstFreePane = 10,
  kPaneCount = 30
};

struct PaneSlotRec {
  PaneRec* pane = nullptr;          // the library's pane
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the game's copy, exclusive
  PaneRec rec;                      // inclusive copy the drawing code reads
  uint8_t taken = 0;                // slots 10..29 only
};
extern PaneSlotRec PaneTable[kPaneCount];

extern Surface* BackBuffer;
extern Surface* DisplaySurface;
extern Surface* MinimapSurface;
extern PaneRec* BackBufferPane;
extern PaneRec* DisplayPane;
extern PaneRec* MinimapPane;

void LayoutScreen();
void CreateScreenSurfaces();
void FreeScreenSurfaces();
void SetVideoMode(uint8_t fullScreen);
// Shows the back buffer. While ScreenUpdatesOn is 0 nobody could see it:
// nothing is copied or shown, and the flip is owed until updates come back.
void FlipScreen();

// Drawings that only a screen would show, asked for while ScreenUpdatesOn is
// 0: each is kept (with the last argument it was asked with, in the order of
// the last asking) and made when updates come back on, before anything else
// is drawn.
using UnseenDrawing = void (*)(int arg);
void DrawWhenShown(UnseenDrawing draw, int arg);
// What ScreenUpdatesOn's assignment runs when it changes: off holds the
// window's presents; on makes the drawings kept meanwhile, flips when a flip
// or a drawing was owed, and lets the presents go.
void ScreenUpdatesTurned(bool on);
// Forgets the drawings and the flip owed (the shell's table reset).
void ForgetUnseenDrawings();
void ClearScreen(int colour);
void DrawTiledBackground(int colour);
void ScreenOffsets(int* dx, int* dy);
void DefineCentredPanes(int* dx, int* dy);
void NoUnitsAtDateBox();

// A one-pixel frame in the colour round the whole of a pane.
void FramePane(int pane, int colour);
// Fills a fixed pane; while the recording hooks are installed the fill is recorded.
void FillPaneRecorded(int pane, int colour);

void DefinePane(int n, int x0, int y0, int x1, int y1);
int AllocPane(int x0, int y0, int x1, int y1);
void FreePane(int slot);
