// The 8-bit graphics library: surfaces, panes and the drawing operations the
// game calls. Every colour is a palette index 0..255; what the window shows is
// the display surface seen through the current palette (see window.h).
//
// Fonts, shape tables and pictures are files loaded whole into memory and handed
// to the library as they are. The library trusts a table only after its loader
// has passed it through the matching validator (FontValid, ShapeTableValid,
// PictureValid) with the number of bytes actually loaded; the validators check
// every offset and every run so that drawing never reads past the data.
// The formats are documented in platform/formats.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Surface {
  int32_t width = 0;
  int32_t height = 0;
  uint8_t* pixels = nullptr;  // width * height bytes, rows width bytes apart
};

// A pane: a rectangle of a surface with inclusive bounds. The game keeps
// copies and builds temporary ones that it passes to the drawing operations.
struct PaneRec {
  Surface* surface = nullptr;
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

// --- Surfaces and panes -------------------------------------------------
Surface* CreateSurface(int width, int height);
void FreeSurface(Surface* surface);
void PrepareSurface(Surface* surface, int a, int b);
// x1 and y1 are exclusive here; the record made holds them inclusive,
// clipped to the surface.
PaneRec* CreatePane(Surface* surface, int x0, int y0, int x1, int y1);
void DestroyPane(PaneRec* pane);

// --- Drawing (pane coordinates, everything clipped to the pane) -----------
void FillPane(const PaneRec* pane, int colour);
void DrawLine(const PaneRec* pane, int x0, int y0, int x1, int y1, int unused, int colour);
void DrawEllipse(const PaneRec* pane, int cx, int cy, int rx, int ry, int colour);
int ReadPixel(const PaneRec* pane, int x, int y);  // -1 outside the pane
void WritePixel(const PaneRec* pane, int x, int y, int colour);
// Copies the source pane's pixels (its whole rectangle from sx, sy on) to the
// target pane at tx, ty; a transparent colour of -1 copies every pixel.
void CopyPane(const PaneRec* source, int sx, int sy, const PaneRec* target, int tx, int ty,
              int transparent);

// --- Fonts ----------------------------------------------------------------
bool FontValid(const void* font, size_t size);
int FontHeight(const void* font);
// Glyph pixels of value 0 are not drawn; any other value v is drawn in
// table[v]. x, y is the glyph cell's top-left corner.
void DrawGlyph(const PaneRec* pane, int x, int y, const void* font, int ch, const uint8_t* table);
int GlyphWidth(const void* font, int ch);  // 0 for a character the font lacks

// --- Shape tables -----------------------------------------------------------
bool ShapeTableValid(const void* shapes, size_t size);
int ShapeFrameCount(const void* shapes);
// A frame is drawn with its origin on x, y. Frames at or past the count draw
// nothing.
void DrawShape(const PaneRec* pane, const void* shapes, int frame, int x, int y);
void DrawShapeTranslated(const PaneRec* pane, const void* shapes, int frame, int x, int y);
// Scale in 16.16 fixed point (65536 = full size, a negative scale mirrors);
// rotation in tenths of a degree clockwise about the origin; the table maps
// the frame's colours (none: as stored).
void DrawShapeScaled(const PaneRec* pane, const void* shapes, int frame, int x, int y,
                     const uint8_t* table, int rotation, int32_t xscale, int32_t yscale, int unused);
uint32_t ShapeFrameSize(const void* shapes, int frame);    // width * 65536 + height
uint32_t ShapeFrameOrigin(const void* shapes, int frame);  // origin x * 65536 + origin y (16 bits each)
// A new one-frame shape table made of the pane's pixels; pixels of the key
// colour stay transparent and x, y become the frame's origin. Free it with
// FreeShape; ShapeTableSize tells its length in bytes.
void* CaptureShape(const PaneRec* pane, int key, int x, int y, void* unused);
void FreeShape(void* shape);
size_t ShapeTableSize(const void* shapes);
void SetColourTranslation(const uint8_t* table);
// The table set last, nullptr for none.
const uint8_t* ColourTranslation();

// --- Frames unpacked for drawing again and again ---------------------------
// A frame's pixels and the mask of the pixels it draws, taken out of its runs
// once, so that drawing it copies rows instead of walking the runs.
struct DecodedFrame {
  // The drawn part of one row: columns begin .. begin + count - 1, solid
  // when every one of them is drawn.
  struct Stretch {
    int32_t row = 0, begin = 0, count = 0;
    int32_t at = 0;  // its first pixel in pixels and mask
    bool solid = false;
  };
  int32_t width = 0, height = 0;
  int32_t originX = 0, originY = 0;
  int32_t firstRow = 0, lastRow = -1;  // the rows that draw anything lie between
  int32_t begin = 0, end = 0;          // the columns any row draws lie in begin .. end - 1
  int32_t stride = 0;                  // a row's bytes: the width rounded up to 16
  int32_t firstBlock = 0, endBlock = 0;  // begin rounded down and end rounded up to 16
  std::vector<Stretch> stretches;      // one a row that draws, top row first
  std::vector<uint8_t> pixels;         // stride * height, rows top first
  std::vector<uint8_t> mask;           // the same, 0xFF where the frame draws
  // The pixels through the colour table they were last drawn translated
  // with, kept with a copy of that table: drawing through the same table
  // again copies them.
  mutable std::vector<uint8_t> translated;
  mutable uint8_t translatedBy[256] = {};
};
// False, with `out` untouched, when the frame is not one of the table's.
bool DecodeShapeFrame(const void* shapes, int frame, DecodedFrame* out);
// Draws exactly what DrawShape draws for the frame it was decoded from (with
// translate, what DrawShapeTranslated draws).
void DrawDecodedFrame(const PaneRec* pane, const DecodedFrame& frame, int x, int y, bool translate);

// --- Pictures (LBM: ILBM or PBM, uncompressed or ByteRun1) -------------------
bool PictureValid(const void* picture, size_t size);
int PictureWidth(const void* picture);
int PictureHeight(const void* picture);
void DrawPicture(const PaneRec* pane, const void* picture);  // at the pane's top-left
void PaletteFromPicture(const void* picture, uint8_t* palette768);

// --- Watching what is painted -----------------------------------------------
// While set, the watcher is told of the rectangle each drawing operation may
// paint, cut to its pane and surface, in surface pixels with x1 and y1
// exclusive, before it paints: the layout check follows with it which texts
// stay visible. Glyphs and single pixels are not told. Null in play, where it
// costs one test per operation.
enum class PaintKind { Fill, Line, Shape, Picture, Copy };
using PaintWatcher = void (*)(const PaneRec* pane, int x0, int y0, int x1, int y1, PaintKind kind);
extern PaintWatcher gPaintWatcher;

// --- Palette --------------------------------------------------------------
// One palette entry changes on screen at the next presented frame.
void SetPaletteEntry(int index, const uint8_t* rgb, int unused);
const uint8_t* CurrentPalette();  // 768 bytes
bool PaletteChangedSincePresent();
void MarkPalettePresented();
