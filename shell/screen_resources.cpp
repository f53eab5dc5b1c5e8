/*
 * Holds the resources loaded at start and draws pictures, backdrops and the cursor with them. The
 * photo functions share one path: they place the picture box pane, load a file named by PhotoPath,
 * draw it there and give the memory back to the pool. A picture that does not load draws nothing,
 * though the box has already moved.
 */
#include "shell/screen_resources.h"

#include <cstdio>
#include <string>

#include "core/loaded_files.h"
#include "core/pool.h"
#include "platform/gfx.h"
#include "shell/info_line.h"
#include "shell/input_state.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/tables.h"
#include "shell/text.h"

uint8_t* WorkBuffer = nullptr;
int32_t WorkBufferMaxX = 0, WorkBufferMaxY = 0;
uint8_t ShadowTable[256];
uint8_t ColourShiftTable[256];
const void* GameFonts[kFontCount];
void* MouseShapes = nullptr;
void* ZumuzShapes = nullptr;
void* PzbutShapes = nullptr;
void* MenuButtonShapes = nullptr;
void* MenuButton2Shapes = nullptr;
void* MenuButton3Shapes = nullptr;
void* ActMenuShapes = nullptr;

namespace {

// Draws into the picture box wherever it lies, so the caller must define that pane first.
void DrawLoadedPicture(const std::string& path) {
  void* picture = LoadPictureFile(path.c_str());
  if (!picture) return;
  DrawPicture(PaneTable[kPanePictureBox].pane, picture);
  PoolFree(picture);
}

std::string PhotoPath(int picture) {
  char name[64];
  // Pads the number to five digits: 123 gives pm00123.lbm.
  std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm", picture);
  return name;
}

}  // namespace

void ShowUnitPhoto(int picture, int x0, int y0, int x1, int y1) {
  if (picture < 1) return;
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  // A negative x0 asks for the default place, 160 by 80 on the centred page; the other three
  // coordinates are then ignored.
  if (x0 < 0) {
    x0 = dx + 300;
    y0 = dy + 160;
    x1 = dx + 460;
    y1 = dy + 240;
  }
  DefinePane(kPanePictureBox, x0, y0, x1, y1);
  void* loaded = LoadPictureFile(PhotoPath(picture).c_str());
  if (!loaded) return;
  DrawPicture(PaneTable[kPanePictureBox].pane, loaded);
  PoolFree(loaded);
  // The offsets are taken off because this expects the whole-screen pane as DefineCentredPanes
  // leaves it. At 800 by 600 the default x0 is 380, drawn at 300 in a pane that starts at 80.
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  // The frame's four sides; the top runs along y0, never corner to corner.
  DrawLine(screen, x0 - dx, y0 - dy, x0 - dx, y1 - dy, 0, 14);
  DrawLine(screen, x0 - dx, y0 - dy, x1 - dx, y0 - dy, 0, 14);
  DrawLine(screen, x1 - dx, y0 - dy, x1 - dx, y1 - dy, 0, 14);
  DrawLine(screen, x0 - dx, y1 - dy, x1 - dx, y1 - dy, 0, 14);
}

void ShowTypePhoto(int picture) {
  DefinePane(kPanePictureBox, InfoPhotoX, InfoPhotoY, InfoPhotoX + 160, InfoPhotoY + 80);
  DrawLoadedPicture(PhotoPath(picture));
}

void ShowPicture(int picture, int x, int y) {
  DefinePane(kPanePictureBox, x, y, x + 160, y + 80);
  DrawLoadedPicture(PhotoPath(picture));
}

void DrawBackdropShape(const char* name) {
  void* shapes = LoadShapeTableFile((std::string("game data/graphics/") + name).c_str());
  if (!shapes) return;
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, 0, 0, 0);
  // Told before the shapes are freed, so a watcher may look at them only during the call.
  if (gDrawWatcher) gDrawWatcher->backdrop(PaneTable[kPaneWholeScreen].pane, shapes, 0);
  PoolFree(shapes);
}

void ClearMessagePane() {
  TextState.background = -1;
  FillPaneRecorded(kPaneMessage, 0);
  SetCurrentPane(kPaneMessage);
}

int gCursorKind = 0;

void SelectCursor(const void*, int kind) {
  // An unknown kind leaves both the cursor and the remembered kind as they were.
  if (kind < 0 || kind > 2) return;
  gCursorKind = kind;
  SetPlatformCursor(CursorHandles[kind]);
}

int SelectedCursorKind() { return gCursorKind; }
