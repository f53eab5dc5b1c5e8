// Surfaces, panes, the plain drawing operations and the palette.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx {
const uint8_t kIdentity[256] = {
#define R16(b) b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, b + 8, b + 9, b + 10, b + 11, b + 12, b + 13, b + 14, b + 15
    R16(0),   R16(16),  R16(32),  R16(48),  R16(64),  R16(80),  R16(96),  R16(112),
    R16(128), R16(144), R16(160), R16(176), R16(192), R16(208), R16(224), R16(240),
#undef R16
};
}  // namespace gfx

using gfx::Clip;
using gfx::ClipOf;

// --- Surfaces and panes -------------------------------------------------

Surface* CreateSurface(int width, int height) {
  if (width < 0 || height < 0) return nullptr;
  Surface* s = new Surface;
  s->width = width;
  s->height = height;
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (bytes > 0) {
    s->pixels = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!s->pixels) {
      delete s;
      return nullptr;
    }
  }
  return s;
}

void FreeSurface(Surface* surface) {
  if (!surface) return;
  std::free(surface->pixels);
  delete surface;
}

// The back buffer is prepared once after it is made: it is cleared to colour a.
void PrepareSurface(Surface* surface, int a, int /*b*/) {
  if (!surface || !surface->pixels) return;
  std::memset(surface->pixels, static_cast<uint8_t>(a),
              static_cast<size_t>(surface->width) * static_cast<size_t>(surface->height));
}

PaneRec* CreatePane(Surface* surface, int x0, int y0, int x1, int y1) {
  if (!surface) return nullptr;
  PaneRec* p = new PaneRec;
  p->surface = surface;
  p->x0 = std::max(x0, 0);
  p->y0 = std::max(y0, 0);
  p->x1 = static_cast<int32_t>(std::min<int64_t>(x1, surface->width) - 1);
  p->y1 = static_cast<int32_t>(std::min<int64_t>(y1, surface->height) - 1);
  return p;
}

void DestroyPane(PaneRec* pane) { delete pane; }

// --- Drawing ----------------------------------------------------------------

PaintWatcher gPaintWatcher = nullptr;

void FillPane(const PaneRec* pane, int colour) {
  Clip c;
  if (!ClipOf(pane, &c)) return;
  gfx::TellPainted(pane, c, c.left, c.top, c.right, c.bottom, PaintKind::Fill);
  size_t n = static_cast<size_t>(c.right - c.left + 1);
  for (int64_t y = c.top; y <= c.bottom; ++y) std::memset(c.At(c.left, y), static_cast<uint8_t>(colour), n);
}

int ReadPixel(const PaneRec* pane, int x, int y) {
  Clip c;
  if (!ClipOf(pane, &c) || !c.Inside(x, y)) return -1;
  return *c.At(x, y);
}

void WritePixel(const PaneRec* pane, int x, int y, int colour) {
  Clip c;
  if (!ClipOf(pane, &c) || !c.Inside(x, y)) return;
  *c.At(x, y) = static_cast<uint8_t>(colour);
}

// Bresenham along the major axis. The minor coordinate of step i is
// round(i * dminor / dmajor), so the walk can start at the first step inside
// the clip instead of at the line's (possibly far away) first end.
void DrawLine(const PaneRec* pane, int x0, int y0, int x1, int y1, int /*unused*/, int colour) {
  Clip c;
  if (!ClipOf(pane, &c)) return;
  const uint8_t ink = static_cast<uint8_t>(colour);
  gfx::TellPainted(pane, c, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), PaintKind::Line);
  int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Work in (major, minor) terms.
  int64_t ma0 = xMajor ? x0 : y0, mi0 = xMajor ? y0 : x0;
  int64_t dma = xMajor ? dx : dy, dmi = xMajor ? dy : dx;
  const int64_t sma = dma < 0 ? -1 : 1, smi = dmi < 0 ? -1 : 1;
  dma = std::llabs(dma);
  dmi = std::llabs(dmi);
  const int64_t lo = xMajor ? c.left : c.top, hi = xMajor ? c.right : c.bottom;
  // Steps i in [0, dma] with ma0 + sma * i inside [lo, hi].
  int64_t first, last;
  if (sma > 0) {
    first = std::max<int64_t>(0, lo - ma0);
    last = std::min<int64_t>(dma, hi - ma0);
  } else {
    first = std::max<int64_t>(0, ma0 - hi);
    last = std::min<int64_t>(dma, ma0 - lo);
  }
  if (first > last) return;
  const int64_t den = 2 * std::max<int64_t>(dma, 1);
  // Minor offset of step i = (2 * i * dmi + dma) / den; the product needs
  // more than 64 bits for lines between far-apart points.
  const __int128 num = static_cast<__int128>(2 * first) * dmi + dma;
  int64_t mi = mi0 + smi * static_cast<int64_t>(num / den);
  int64_t rem = static_cast<int64_t>(num % den);
  for (int64_t i = first; i <= last; ++i) {
    int64_t ma = ma0 + sma * i;
    int64_t px = xMajor ? ma : mi, py = xMajor ? mi : ma;
    if (c.Inside(px, py)) *c.At(px, py) = ink;
    rem += 2 * dmi;
    while (rem >= den) {
      rem -= den;
      mi += smi;
    }
  }
}

// The outline is the union of the curve sampled once per column and once per
// row, which leaves no gaps on the steep or flat parts. Only the columns and
// rows of the clip are visited, so huge radii cost no more than small ones.
void DrawEllipse(const PaneRec* pane, int cx, int cy, int rx, int ry, int colour) {
  Clip c;
  if (!ClipOf(pane, &c)) return;
  const uint8_t ink = static_cast<uint8_t>(colour);
  const int64_t ax = std::llabs(int64_t{rx}), ay = std::llabs(int64_t{ry});
  gfx::TellPainted(pane, c, cx - ax, cy - ay, cx + ax, cy + ay, PaintKind::Line);
  auto plot = [&](int64_t x, int64_t y) {
    if (c.Inside(x, y)) *c.At(x, y) = ink;
  };
  // Half-extent along one axis at distance d along the other of radius r.
  auto extent = [](int64_t d, int64_t r, int64_t other) -> int64_t {
    if (r == 0) return other;
    double t = static_cast<double>(d) / static_cast<double>(r);
    return static_cast<int64_t>(std::floor(static_cast<double>(other) * std::sqrt(std::max(0.0, 1.0 - t * t)) + 0.5));
  };
  for (int64_t x = std::max(c.left, cx - ax); x <= std::min(c.right, cx + ax); ++x) {
    int64_t h = extent(std::llabs(x - cx), ax, ay);
    plot(x, cy - h);
    plot(x, cy + h);
  }
  for (int64_t y = std::max(c.top, cy - ay); y <= std::min(c.bottom, cy + ay); ++y) {
    int64_t w = extent(std::llabs(y - cy), ay, ax);
    plot(cx - w, y);
    plot(cx + w, y);
  }
}

void CopyPane(const PaneRec* source, int sx, int sy, const PaneRec* target, int tx, int ty, int transparent) {
  Clip s, t;
  if (!ClipOf(source, &s) || !ClipOf(target, &t)) return;
  // Source pane pixel (u, v) goes to target pane pixel (u - sx + tx, v - sy + ty);
  // u and v run from sx, sy to the source pane's bottom-right corner.
  const int64_t shiftX = int64_t{tx} - sx, shiftY = int64_t{ty} - sy;
  int64_t u0 = std::max<int64_t>(s.left, sx), v0 = std::max<int64_t>(s.top, sy);
  int64_t u1 = s.right, v1 = s.bottom;
  u0 = std::max(u0, t.left - shiftX);
  u1 = std::min(u1, t.right - shiftX);
  v0 = std::max(v0, t.top - shiftY);
  v1 = std::min(v1, t.bottom - shiftY);
  if (u0 > u1 || v0 > v1) return;
  gfx::TellPainted(target, t, u0 + shiftX, v0 + shiftY, u1 + shiftX, v1 + shiftY, PaintKind::Copy);
  const size_t n = static_cast<size_t>(u1 - u0 + 1);
  // Within one surface the rows and columns go in the order that reads every
  // pixel before it is overwritten.
  const bool sameSurface = s.pixels == t.pixels;
  const bool upward = sameSurface && t.oy + v0 + shiftY > s.oy + v0;
  const bool leftward = sameSurface && t.ox + u0 + shiftX > s.ox + u0;
  for (int64_t k = 0; k <= v1 - v0; ++k) {
    int64_t v = upward ? v1 - k : v0 + k;
    const uint8_t* from = s.At(u0, v);
    uint8_t* to = t.At(u0 + shiftX, v + shiftY);
    if (transparent < 0 || transparent > 255) {
      std::memmove(to, from, n);
    } else if (leftward) {
      for (size_t i = n; i-- > 0;)
        if (from[i] != transparent) to[i] = from[i];
    } else {
      for (size_t i = 0; i < n; ++i)
        if (from[i] != transparent) to[i] = from[i];
    }
  }
}

// --- Palette ------------------------------------------------------------

namespace {
uint8_t gPalette[768];
bool gPaletteChanged = false;
}  // namespace

// An entry set to the value it already has changes nothing on screen, so it
// does not ask for a new frame.
void SetPaletteEntry(int index, const uint8_t* rgb, int /*unused*/) {
  if (index < 0 || index > 255 || !rgb) return;
  uint8_t* e = gPalette + index * 3;
  if (e[0] == rgb[0] && e[1] == rgb[1] && e[2] == rgb[2]) return;
  e[0] = rgb[0];
  e[1] = rgb[1];
  e[2] = rgb[2];
  gPaletteChanged = true;
}

const uint8_t* CurrentPalette() { return gPalette; }
bool PaletteChangedSincePresent() { return gPaletteChanged; }
void MarkPalettePresented() { gPaletteChanged = false; }
