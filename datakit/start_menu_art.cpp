#include "datakit/start_menu_art.h"

#include <string>

#include "datakit/canvas.h"
#include "datakit/font_writer.h"
#include "datakit/interface_shapes.h"
#include "datakit/shape_writer.h"

namespace {

constexpr int kW = 640, kH = 480;
// The emblem fills the part of the backdrop's right window that the lists
// and descriptions of the menu leave free.
constexpr int kX = 534, kY = 34, kEmblemW = 92, kEmblemH = 296;
constexpr int kCopiedFirst = 5, kCopiedLast = 46;

// Darker sky blues (216..223) and then the light ones (104..111): a dusk
// sky that grows lighter toward the horizon.
int SkyColour(int row, int height) {
  const int step = row * 16 / height;
  return step < 8 ? 216 + step : 104 + (step - 8);
}

void PaintText(Canvas& c, const std::vector<FontGlyph>& glyphs, int height, int centreX, int y, const std::string& text,
               int colour) {
  int width = 0;
  for (char ch : text) width += glyphs[static_cast<size_t>(ch - kFontFirstChar)].width;
  int x = centreX - width / 2;
  for (char ch : text) {
    const FontGlyph& g = glyphs[static_cast<size_t>(ch - kFontFirstChar)];
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < g.width; ++col)
        if (g.bits[static_cast<size_t>(row * g.width + col)] == kFontInk) {
          c.Plot(x + col + 1, y + row + 1, 83);
          c.Plot(x + col, y + row, colour);
        }
    x += g.width;
  }
}

void PaintEmblem(Canvas& c, const std::vector<FontGlyph>& small, const std::vector<FontGlyph>& large) {
  for (int y = 0; y < kEmblemH; ++y) c.FillRect(kX, kY + y, kEmblemW, 1, SkyColour(y, kEmblemH));
  // A ridge across the lower third and the ground below it.
  const int ridge = kY + kEmblemH * 2 / 3;
  for (int x = 0; x < kEmblemW; ++x) {
    const int top = ridge - (x * (kEmblemW - x)) / 160;
    c.FillRect(kX + x, top, 1, kY + kEmblemH - top, 33 + x % 3);
  }
  // A tank on the crest, facing east: hull, turret and gun in the shadow
  // colour against the sky.
  const int tx = kX + 30, ty = ridge - 14;
  c.FillRect(tx, ty + 6, 30, 7, 83);
  c.FillRect(tx + 8, ty + 1, 13, 6, 83);
  c.FillRect(tx + 21, ty + 3, 16, 2, 83);
  for (int w = 0; w < 5; ++w) c.FillDisc(tx + 4 + 6 * w, ty + 13, 2, 83);
  const int cx = kX + kEmblemW / 2;
  PaintText(c, small, 13, cx, kY + 16, "THE", 241);
  PaintText(c, large, 24, cx, kY + 34, "VARN", 67);
  PaintText(c, small, 13, cx, kY + 64, "WORKSHOP", 241);
  c.BevelRing(kX, kY, kEmblemW, kEmblemH, 14, 240);
}

}  // namespace

bool StartMenuArtFile(DataFile* file, std::string* error) {
  const std::string path = FindSystemFont("DejaVuSans-Bold.ttf");
  if (path.empty()) {
    *error = "the typeface DejaVuSans-Bold.ttf of the start menu's title is not installed";
    return false;
  }
  std::vector<FontGlyph> small, large;
  if (!RasteriseFont(path, 13, &small, error) || !RasteriseFont(path, 24, &large, error)) return false;
  std::vector<ShapeFrame> frames(kCopiedLast + 1, ShapeFrame{Canvas(1, 1), 0, 0});
  Canvas title(kW, kH);
  PaintEmblem(title, small, large);
  frames[0] = {std::move(title), 0, 0};
  for (InterfaceShapeFile& f : BuildInterfaceShapes()) {
    if (f.name != "menubut1.shp") continue;
    for (int i = kCopiedFirst; i <= kCopiedLast; ++i) frames[static_cast<size_t>(i)] = std::move(f.frames[static_cast<size_t>(i)]);
  }
  *file = {"game data/graphics/zuvopen.shp", EncodeShapeTable(frames)};
  return true;
}
