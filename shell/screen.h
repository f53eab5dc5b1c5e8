// Screen size, the fixed pane layout, the three screen surfaces and the small
// screen helpers every screen uses.
#pragma once

#include <cstdint>

#include "platform/gfx.h"
#include "shell/resources.h"  // the screen size, the panes and the surfaces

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
