/*
 * Settles the screen size, lays out the panes, makes the surfaces and shows what was drawn.
 * SetVideoMode runs the chain: LayoutScreen works out size and rectangles, CreateScreenSurfaces
 * builds surfaces of that size with panes over them, and the display mode follows. Screens draw
 * through PaneTable into BackBuffer, and FlipScreen copies that to DisplaySurface. While updates
 * are off, gUnseen holds the owed flip and drawings until ScreenUpdatesTurned settles them.
 */
#include "shell/screen.h"

#include <exception>
#include <iterator>

#include "platform/screensize.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "core/settings.h"
#include "core/turn_events.h"
#include "shell/screen_trace.h"
#include "shell/text.h"
#include "shell/waits.h"

ScreenSizeRec gScreen;
RectRec ScreenLayout[kLayoutCount];
PaneSlotRec PaneTable[kPaneCount];
Surface* BackBuffer = nullptr;
Surface* DisplaySurface = nullptr;
Surface* MinimapSurface = nullptr;
PaneRec* BackBufferPane = nullptr;
PaneRec* DisplayPane = nullptr;
PaneRec* MinimapPane = nullptr;

namespace {

void StoreRect(int n, int x0, int y0, int x1, int y1) {
  PaneSlotRec& slot = PaneTable[n];
  slot.x0 = static_cast<int16_t>(x0);
  slot.y0 = static_cast<int16_t>(y0);
  slot.x1 = static_cast<int16_t>(x1);
  slot.y1 = static_cast<int16_t>(y1);
  // The slot keeps exclusive edges but rec inclusive ones, hence the less one: the info line's 1,
  // 2, 534, 16 is stored in rec as 1, 2, 533, 15.
  slot.rec = {BackBuffer, x0, y0, x1 - 1, y1 - 1};
}

void MakePane(int n) {
  PaneSlotRec& slot = PaneTable[n];
  // The old library pane is destroyed here, so a PaneRec pointer taken from the slot earlier is
  // dead after this. Without a back buffer the slot keeps its rectangle and a null pane.
  if (slot.pane) DestroyPane(slot.pane);
  slot.pane = BackBuffer ? CreatePane(BackBuffer, slot.x0, slot.y0, slot.x1, slot.y1) : nullptr;
  slot.rec.surface = BackBuffer;
}

void CopyLayoutToPanes() {
  // Layout indices and pane roles agree only from 0 to 5. The minimap is 6 in the layout but 7
  // among the panes, where 6 is the picture box, so it is copied by itself.
  for (int i = 0; i <= kLayoutWholeScreen; ++i)
    StoreRect(i, ScreenLayout[i].x0, ScreenLayout[i].y0, ScreenLayout[i].x1, ScreenLayout[i].y1);
  const RectRec& m = ScreenLayout[kLayoutMinimap];
  StoreRect(kPaneMinimap, m.x0, m.y0, m.x1, m.y1);
}

// The rectangles of the layout with the play area ox, oy larger than 640
// by 480.
void ComputeLayout(RectRec (&layout)[kLayoutCount], int ox, int oy) {
  // The map view takes up the extra room while the right panel keeps its width of 106. With ox 160
  // the map view spans 0 to 694 and the panel 694 to 800.
  layout[kLayoutMapView] = {0, 18, ox + 534, oy + 438};
  layout[kLayoutRightPanel] = {ox + 534, 0, ox + 640, oy + 480};
  layout[kLayoutDataOverlay] = {ox + 300, 18, ox + 532, oy + 438};
  layout[kLayoutMessagePane] = {0, oy + 438, ox + 534, oy + 480};
  layout[kLayoutInfoLine] = {1, 2, ox + 534, 16};
  layout[kLayoutWholeScreen] = {0, 0, ox + 640, oy + 480};
  layout[kLayoutMinimap] = {ox + 538, oy + 399, ox + 638, oy + 479};
}

// The fixed panes in the order they are made again.
constexpr int kRemadePanes[] = {kPaneWholeScreen, kPaneInfoLine, kPaneMessage, kPaneDataOverlay, kPaneRightPanel,
                                kPaneMinimap};

// What was asked for while screen updates were off.
struct UnseenRec {
  bool flipOwed = false;
  struct Drawing {
    UnseenDrawing draw;
    int arg;
  } drawings[4];
  int count = 0;
} gUnseen;

}  // namespace

void LayoutScreen() {
  ScreenSizeRec& s = gScreen;
  s.width = s.requestedWidth;
  s.height = s.requestedHeight;
  setScreenSizes(s.width, s.height, s.offsetX, s.offsetY);
  if (gSettings.DesktopMode > 0) {
    s.requestedWidth = s.width = s.desktopWidth;
    s.requestedHeight = s.height = s.desktopHeight;
    if (!s.fullScreen && s.desktopWidth == 1366) s.width = 1360;
    s.offsetX = s.width - 640;
    s.offsetY = s.height - 480;
  }
  // A window must fit the desktop's client area, and the offsets shrink with it. For a desktop and
  // client width of 1920 with frame 4, width becomes 1912 and offsetX goes from 1280 to 1272,
  // which is again 1912 less 640.
  if (!s.fullScreen) {
    if (s.width >= s.fullScreenClientWidth) {
      s.width = s.fullScreenClientWidth - 2 * s.frameWidth;
      s.offsetX -= s.requestedWidth - s.width;
    }
    if (s.height >= s.fullScreenClientHeight) {
      s.height = s.fullScreenClientHeight;
      s.offsetY -= s.requestedHeight - s.height;
    }
  }
  ComputeLayout(ScreenLayout, s.offsetX, s.offsetY);
  CopyLayoutToPanes();
  // On a mode change these panes still lie over the old back buffer, and before the first one
  // exists they are null; CreateScreenSurfaces makes them anew. The map view gets only its
  // rectangle here, its pane there.
  for (int n : kRemadePanes) DefinePane(n, PaneTable[n].x0, PaneTable[n].y0, PaneTable[n].x1, PaneTable[n].y1);
}

// Panes go before the surfaces they lie over, and every pointer is nulled, so a second call does
// nothing. Slots 10 to 29 keep their taken mark but have no pane until they are defined again.
void FreeScreenSurfaces() {
  for (PaneSlotRec& slot : PaneTable) {
    if (slot.pane) DestroyPane(slot.pane);
    slot.pane = nullptr;
    slot.rec.surface = nullptr;
  }
  for (PaneRec** p : {&MinimapPane, &BackBufferPane, &DisplayPane}) {
    if (*p) DestroyPane(*p);
    *p = nullptr;
  }
  for (Surface** s : {&BackBuffer, &DisplaySurface, &MinimapSurface}) {
    if (*s) FreeSurface(*s);
    *s = nullptr;
  }
}

void CreateScreenSurfaces() {
  FreeScreenSurfaces();
  const int w = gScreen.width, h = gScreen.height;
  BackBuffer = CreateSurface(w, h);
  BackBufferPane = CreatePane(BackBuffer, 0, 0, w, h);
  PrepareSurface(BackBuffer, 0, -1);
  FillPane(BackBufferPane, 0x40000000);
  DisplaySurface = CreateSurface(w, h);
  DisplayPane = CreatePane(DisplaySurface, 0, 0, w, h);
  MinimapSurface = CreateSurface(w, h);
  MinimapPane = CreatePane(MinimapSurface, 0, 0, 160, 200);
  // The rectangles are stored again now because StoreRect and MakePane pick up the current
  // BackBuffer. The picture box has no place in the layout, so it gets a starting one of its own.
  CopyLayoutToPanes();
  StoreRect(kPanePictureBox, 0, 0, 64, 480);
  for (int n = 0; n <= kPaneMinimap; ++n) MakePane(n);
}

void SetVideoMode(uint8_t fullScreen) {
  gScreen.fullScreen = fullScreen;
  LayoutScreen();
  CreateScreenSurfaces();
  SetDisplayMode(gScreen.width, gScreen.height, 8, fullScreen ? 0 : 1, 1);
}

void FlipScreen() {
  if (!ScreenUpdatesOn) {
    gUnseen.flipOwed = true;
    return;
  }
  // A failing step ends this flip quietly; the next flip tries again.
  try {
    BeginSurfaceAccess(DisplaySurface, 1);
  } catch (...) {
    return;
  }
  try {
    CopyPane(BackBufferPane, 0, 0, DisplayPane, 0, 0, -1);
  } catch (...) {
    return;
  }
  try {
    EndSurfaceAccess(DisplaySurface, 1);
  } catch (...) {
    return;
  }
}

void DrawWhenShown(UnseenDrawing draw, int arg) {
  UnseenRec& u = gUnseen;
  // Asked again, the drawing moves to the end with its new argument.
  int kept = 0;
  // Closes the gap in place: with A, B, C kept and A asked again, B and C move down and A is added
  // last. A fifth different drawing finds the array full and is dropped.
  for (int i = 0; i < u.count; ++i)
    if (u.drawings[i].draw != draw) u.drawings[kept++] = u.drawings[i];
  u.count = kept;
  if (u.count < static_cast<int>(std::size(u.drawings))) u.drawings[u.count++] = {draw, arg};
}

void ScreenUpdatesTurned(bool on) {
  if (!on) {
    HoldPresents(true);
    return;
  }
  HoldPresents(false);
  // Taken first: a drawing that turned updates off again would ask anew.
  const UnseenRec owed = gUnseen;
  gUnseen = UnseenRec{};
  for (int i = 0; i < owed.count; ++i) owed.drawings[i].draw(owed.drawings[i].arg);
  // FlipScreen tests ScreenUpdatesOn again, so if one of the drawings turned updates off, this
  // flip is merely noted as owed once more.
  if (owed.flipOwed || owed.count > 0) FlipScreen();
}

void ForgetUnseenDrawings() { gUnseen = UnseenRec{}; }

void ClearScreen(int colour) { FillPane(BackBufferPane, colour); }

void DrawTiledBackground(int colour) {
  void* shapes = LoadGraphicsFile("Background.shp");
  FillPane(BackBufferPane, colour);
  if (!shapes) return;
  uint32_t size = ShapeFrameSize(shapes, 0);
  // The frame size comes packed in one word, width in the high 16 bits and height in the low:
  // 0x00400020 is 64 by 32.
  int tileW = static_cast<int>(size >> 16), tileH = static_cast<int>(size & 0xFFFF);
  // A frame without area would tile for ever; the plain fill stands then.
  if (tileW > 0 && tileH > 0 && ShapeFrameCount(shapes) > 0) {
    for (int y = 0; y <= gScreen.height; y += tileH)
      for (int x = 0; x < gScreen.width; x += tileW) DrawShapeFrame(BackBufferPane, shapes, 0, x, y);
  }
  PoolFree(shapes);
}

// Half the room left over beside a 640 by 480 page, so 800 by 600 gives 80 and 60. These are not
// gScreen's offsets, which hold the whole extra.
void ScreenOffsets(int* dx, int* dy) {
  *dx = (gScreen.width - 640) / 2;
  *dy = (gScreen.height - 480) / 2;
}

// The panes of the 640 by 480 page, moved to the middle of the screen. The
// layout of a larger screen is already widened by the play area, and moved
// as well it would reach past the screen's right and bottom edges by the
// offsets: the whole-screen pane, the info line and the right panel of the
// page would hang off the screen.
void DefineCentredPanes(int* dx, int* dy) {
  ScreenOffsets(dx, dy);
  RectRec page[kLayoutCount];
  ComputeLayout(page, 0, 0);
  constexpr int kOrder[] = {kLayoutWholeScreen, kLayoutInfoLine, kLayoutMessagePane, kLayoutDataOverlay,
                            kLayoutRightPanel};
  // At 800 by 600 the whole-screen pane becomes 80, 60 to 720, 540. The map view and the picture
  // box are not moved.
  for (int i : kOrder) {
    const RectRec& r = page[i];
    DefinePane(i, r.x0 + *dx, r.y0 + *dy, r.x1 + *dx, r.y1 + *dy);
  }
  const RectRec& m = page[kLayoutMinimap];
  DefinePane(kPaneMinimap, m.x0 + *dx, m.y0 + *dy, m.x1 + *dx, m.y1 + *dy);
}

void NoUnitsAtDateBox() {
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  int pane = AllocPane(dx + 200, dy + 200, dx + 500, dy + 230);
  if (pane == -1) return;
  SetCurrentPane(pane);
  FillPane(PaneTable[pane].pane, 12);
  // Changes the shared table 1, and the colour stays 11 after the box is gone. The pane was made
  // current first because the prints go to the current pane.
  TextColours[0][9] = 11;
  PrintAt(8, 8, "No units are available for this formation at this date!");
  PrintAt(8, 18, "           - Contact The OOB designer");
  // Flipped before the wait, since until then the message is only in the back buffer.
  FlipScreen();
  WaitForInput(2000);
  FreePane(pane);
}

void DefinePane(int n, int x0, int y0, int x1, int y1) {
  if (n < 0 || n >= kPaneCount) return;
  StoreRect(n, x0, y0, x1, y1);
  MakePane(n);
}

// Hands out the lowest free slot from 10 to 29, or -1 when all twenty are taken. The caller must
// give it back with FreePane.
int AllocPane(int x0, int y0, int x1, int y1) {
  for (int n = kFirstFreePane; n < kPaneCount; ++n) {
    if (PaneTable[n].taken) continue;
    PaneTable[n].taken = 1;
    DefinePane(n, x0, y0, x1, y1);
    return n;
  }
  return -1;
}

void FreePane(int slot) {
  // The fixed panes cannot be given back, and AllocPane's -1 is ignored here too.
  if (slot < kFirstFreePane || slot >= kPaneCount) return;
  PaneSlotRec& s = PaneTable[slot];
  if (s.pane) DestroyPane(s.pane);
  s.pane = nullptr;
  s.taken = 0;
}

void FramePane(int pane, int colour) {
  if (pane < 0 || pane >= kPaneCount || !PaneTable[pane].pane) return;
  const PaneRec* p = PaneTable[pane].pane;
  // The last row and column inside the pane: a pane 300 wide has its right side drawn at 299.
  const int w = PaneTable[pane].x1 - PaneTable[pane].x0 - 1, h = PaneTable[pane].y1 - PaneTable[pane].y0 - 1;
  DrawLine(p, 0, 0, w, 0, 0, colour);
  DrawLine(p, w, 0, w, h, 0, colour);
  DrawLine(p, w, h, 0, h, 0, colour);
  DrawLine(p, 0, h, 0, 0, 0, colour);
}

void FillPaneRecorded(int pane, int colour) {
  if (pane < 0 || pane >= kPaneCount) return;
  TraceScreen("fill %d %d", pane, colour);
  FillPane(PaneTable[pane].pane, colour);
  // Only fixed panes are recorded as events; the number of a free slot depends on which others
  // happen to be taken.
  if (pane < kFirstFreePane) RecordFillEvent(pane, colour);
}
