// Damaged fonts, shape tables and pictures: whatever the validators accept
// must draw without reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t kind = data[0] % 3;
  std::vector<uint8_t> file(data + 1, data + size);  // exact size, so ASan sees overreads
  static Surface* surface = CreateSurface(96, 64);
  static PaneRec* pane = CreatePane(surface, 8, 8, 88, 56);
  static uint8_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  const void* p = file.data();
  if (kind == 0 && FontValid(p, file.size())) {
    for (int c = 0; c < 256; ++c) DrawGlyph(pane, c % 70 - 5, c % 40 - 5, p, c, table);
  } else if (kind == 1 && ShapeTableValid(p, file.size())) {
    int frames = ShapeFrameCount(p);
    for (int f = 0; f < frames && f < 16; ++f) {
      DrawShape(pane, p, f, 10, 10);
      DrawShapeScaled(pane, p, f, 40, 30, table, 450, 90000, -50000, 0);
      ShapeFrameSize(p, f);
    }
  } else if (kind == 2 && PictureValid(p, file.size())) {
    uint8_t palette[768];
    PaletteFromPicture(p, palette);
    DrawPicture(pane, p);
  }
  return 0;
}
