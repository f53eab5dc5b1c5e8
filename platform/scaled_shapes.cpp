#include "platform/scaled_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace {

constexpr uint8_t kKeyColour = 255;  // what the work pane is cleared to: transparent
constexpr size_t kTableHeader = 8;   // tag, frame count
constexpr size_t kIndexEntry = 8;    // offset, 0

int ScaledUp(int v, double scale) { return static_cast<int>(std::ceil(v * scale)); }

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Where a frame is drawn in the work pane and the box captured from its
// top-left corner.
struct Placement {
  int x = 0, y = 0;           // the scaled origin
  int width = 1, height = 1;  // the captured box
};

Placement Place(const void* shapes, int frame, double scale, int side) {
  const uint32_t size = ShapeFrameSize(shapes, frame), origin = ShapeFrameOrigin(shapes, frame);
  const int w = static_cast<int>(size >> 16), h = static_cast<int>(size & 0xFFFF);
  const int ox = static_cast<int16_t>(origin >> 16), oy = static_cast<int16_t>(origin & 0xFFFF);
  Placement p;
  p.x = std::clamp(ScaledUp(std::max(ox, 0), scale), 0, side - 1);
  p.y = std::clamp(ScaledUp(std::max(oy, 0), scale), 0, side - 1);
  p.width = std::clamp(p.x + ScaledUp(std::max(w - ox, 0), scale) + 1, 1, side);
  p.height = std::clamp(p.y + ScaledUp(std::max(h - oy, 0), scale) + 1, 1, side);
  return p;
}

}  // namespace

bool BuildScaledShapeTable(const void* shapes, int32_t scale, int workSide, std::vector<uint8_t>* out,
                           void (*afterFrame)(int frame)) {
  if (workSide < 1) return false;
  const int count = std::max(ShapeFrameCount(shapes), 0);
  try {
    // The pane's own surface, so that nothing else is drawn over. Only the
    // box a frame is captured from is cleared before the frame is drawn:
    // whatever the drawing leaves outside it is never read.
    std::vector<uint8_t> pixels(size_t(workSide) * size_t(workSide), kKeyColour);
    Surface surface;
    surface.width = surface.height = workSide;
    surface.pixels = pixels.data();
    const PaneRec work{&surface, 0, 0, workSide - 1, workSide - 1};
    const double factor = scale / 65536.0;

    std::vector<uint8_t> table(kTableHeader + kIndexEntry * size_t(count), 0);
    std::memcpy(table.data(), "1.10", 4);
    Put32(table, 4, static_cast<uint32_t>(count));
    for (int f = 0; f < count; ++f) {
      const Placement p = Place(shapes, f, factor, workSide);
      for (int row = 0; row < p.height; ++row)
        std::memset(pixels.data() + size_t(row) * size_t(workSide), kKeyColour, size_t(p.width));
      DrawShapeScaled(&work, shapes, f, p.x, p.y, nullptr, 0, scale, scale, 0);
      Put32(table, kTableHeader + kIndexEntry * size_t(f), static_cast<uint32_t>(table.size()));
      const PaneRec box{&surface, 0, 0, p.width - 1, p.height - 1};
      gfx::AppendCapturedFrame(&box, kKeyColour, p.x, p.y, &table);
      if (afterFrame) afterFrame(f);
    }
    *out = std::move(table);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool BuildZoomTileSet(const void* fullSize, int zoom, std::vector<uint8_t>* out, void (*afterFrame)(int frame)) {
  if (zoom < 0 || zoom >= kTileArtZoomLevels || zoom == kTileArtFullSizeZoom) return false;
  return BuildScaledShapeTable(fullSize, kTileArtScale[zoom], kTileArtWorkSide[zoom], out, afterFrame);
}
