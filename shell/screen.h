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
void FlipScreen();
void ClearScreen(int colour);
void DrawTiledBackground(int colour);
void ScreenOffsets(int* dx, int* dy);
void DefineCentredPanes(int* dx, int* dy);
void NoUnitsAtDateBox();

// A one-pixel frame in the colour round the whole of a pane.
void FramePane(int pane, int colour);

void DefinePane(int n, int x0, int y0, int x1, int y1);
int AllocPane(int x0, int y0, int x1, int y1);
void FreePane(int slot);
