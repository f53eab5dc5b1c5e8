// Helpers shared by the graphics library's source files: pane clipping and
// byte readers for the loaded file formats. Not part of the library's face.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gfx.h"

namespace gfx {

// A pane resolved for drawing: where its pixel (0, 0) lies on the surface and
// which pane coordinates may be written (the pane's rectangle cut to the
// surface). Sixty-four-bit so that no caller coordinate can overflow it.
struct Clip {
  uint8_t* pixels = nullptr;
  int64_t stride = 0;
  int64_t ox = 0, oy = 0;                           // surface position of pane (0, 0)
  int64_t left = 0, top = 0, right = -1, bottom = -1;  // pane coordinates, inclusive

  bool Empty() const { return right < left || bottom < top; }
  bool Inside(int64_t x, int64_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  uint8_t* At(int64_t x, int64_t y) const { return pixels + (oy + y) * stride + ox + x; }
};

// False when nothing of the pane can be drawn.
inline bool ClipOf(const PaneRec* pane, Clip* c) {
  if (!pane || !pane->surface || !pane->surface->pixels) return false;
  const Surface* s = pane->surface;
  c->pixels = s->pixels;
  c->stride = s->width;
  c->ox = pane->x0;
  c->oy = pane->y0;
  c->left = std::max<int64_t>(pane->x0, 0) - pane->x0;
  c->top = std::max<int64_t>(pane->y0, 0) - pane->y0;
  c->right = std::min<int64_t>(pane->x1, int64_t{s->width} - 1) - pane->x0;
  c->bottom = std::min<int64_t>(pane->y1, int64_t{s->height} - 1) - pane->y0;
  return !c->Empty();
}

// Tells the paint watcher of the pane rectangle left..right, top..bottom
// (inclusive pane coordinates) cut to the clip.
inline void TellPainted(const PaneRec* pane, const Clip& c, int64_t left, int64_t top, int64_t right, int64_t bottom,
                        PaintKind kind) {
  if (!gPaintWatcher) return;
  left = std::max(left, c.left), top = std::max(top, c.top);
  right = std::min(right, c.right), bottom = std::min(bottom, c.bottom);
  if (left > right || top > bottom) return;
  gPaintWatcher(pane, static_cast<int>(c.ox + left), static_cast<int>(c.oy + top), static_cast<int>(c.ox + right + 1),
                static_cast<int>(c.oy + bottom + 1), kind);
}

inline uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
inline uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
inline bool Tag(const uint8_t* p, const char* four) {
  return p[0] == uint8_t(four[0]) && p[1] == uint8_t(four[1]) && p[2] == uint8_t(four[2]) &&
         p[3] == uint8_t(four[3]);
}

// table[v] == v for every v: what "no colour table" means.
extern const uint8_t kIdentity[256];

// Appends the frame CaptureShape makes of the pane (its 24-byte header and
// its rows, without the table's tag, count and index) to out. False when the
// pane is wider or taller than 65535.
bool AppendCapturedFrame(const PaneRec* pane, int key, int x, int y, std::vector<uint8_t>* out);

}  // namespace gfx
