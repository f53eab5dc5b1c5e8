// Shape tables: validation, drawing (plain, translated, scaled and rotated)
// and capturing a pane as a new table. The layout is in platform/formats.md.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/byte_blocks.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"

using gfx::Clip;
using gfx::ClipOf;
using gfx::Le16;
using gfx::Le32;

namespace {

constexpr size_t kTableHeader = 8;   // tag, frame count
constexpr size_t kIndexEntry = 8;    // two 32-bit words per frame
constexpr size_t kFrameHeader = 24;  // before the run-length rows

const uint8_t* gTranslation = nullptr;

// A frame header resolved into the rows and columns its runs cover.
struct Frame {
  const uint8_t* data = nullptr;  // run-length rows
  int width = 0, height = 0;
  int originX = 0, originY = 0;
  int leftColumn = 0;  // every row starts here, 0..width
  int firstRow = 0;    // first row decoded, 0..height
  int lastRow = -1;    // last row decoded, below height
};

bool OffsetFirst(const uint8_t* t) { return gfx::Tag(t, "1.10"); }

// The offset stored in index entry n; the table's count is not checked.
uint32_t EntryOffset(const uint8_t* t, size_t n) {
  const uint8_t* e = t + kTableHeader + n * kIndexEntry;
  return OffsetFirst(t) ? Le32(e) : Le32(e + 4);
}

int32_t FrameCount(const uint8_t* t) { return static_cast<int32_t>(Le32(t + 4)); }

Frame ReadFrame(const uint8_t* t, uint32_t offset) {
  const uint8_t* h = t + offset;
  Frame f;
  f.height = Le16(h);
  f.width = Le16(h + 2);
  f.originX = static_cast<int16_t>(Le16(h + 4));
  f.originY = static_cast<int16_t>(Le16(h + 6));
  const int64_t left = static_cast<int32_t>(Le32(h + 8));
  const int64_t first = static_cast<int32_t>(Le32(h + 12));
  const int64_t last = static_cast<int32_t>(Le32(h + 20));
  // A first row outside the frame starts the rows at 0 and keeps their count;
  // a last row outside the frame means "to the bottom".
  int64_t start = first, end = last;
  if (first < 0 || first > f.height) {
    start = 0;
    end = last - first;
  }
  if (end < 0 || end >= f.height) end = f.height - 1;
  f.firstRow = static_cast<int>(start);
  f.lastRow = static_cast<int>(end);
  f.leftColumn = (left < 0 || left > f.width) ? 0 : static_cast<int>(left);
  f.data = h + kFrameHeader;
  return f;
}

// nullptr when frame is not one of the table's frames.
const uint8_t* FrameHeader(const void* shapes, int frame, Frame* out) {
  if (!shapes || frame < 0) return nullptr;
  const uint8_t* t = static_cast<const uint8_t*>(shapes);
  if (frame >= FrameCount(t)) return nullptr;
  *out = ReadFrame(t, EntryOffset(t, static_cast<size_t>(frame)));
  return t;
}

// Walks a frame's runs from its first row down and hands every visible stretch
// to the sink: sink.Copy(row, x, bytes, n) and sink.Fill(row, x, colour, n),
// already cut at the frame's right edge. Checked walks stop at end and answer
// nullptr instead of reading past it; that is how the validator proves that
// the unchecked walks of drawing stay inside the data. Rows past stopRow are
// not visited. Answers the byte after the last one consumed.
template <bool kChecked, class Sink>
const uint8_t* Walk(const Frame& f, const uint8_t* end, int stopRow, Sink& sink) {
  const uint8_t* p = f.data;
  const int w = f.width;
  const int lastRow = std::min(f.lastRow, stopRow);
  int row = f.firstRow;
  int x = f.leftColumn;
  while (row <= lastRow) {
    if (kChecked && p >= end) return nullptr;
    const uint8_t k = *p++;
    if (k == 0) {
      ++row;
      x = f.leftColumn;
      continue;
    }
    if (kChecked && p >= end) return nullptr;
    if (k == 1) {
      x = std::min(x + *p++, w);
      continue;
    }
    const int n = k >> 1;
    const int shown = std::min(n, w - x);
    if (k & 1) {
      if (kChecked && end - p < n) return nullptr;
      if (shown > 0) sink.Copy(row, x, p, shown);
      p += n;
    } else {
      const uint8_t colour = *p++;
      if (shown > 0) sink.Fill(row, x, colour, shown);
    }
    x += shown;
  }
  return p;
}

struct NoSink {
  void Copy(int, int, const uint8_t*, int) {}
  void Fill(int, int, uint8_t, int) {}
};

// Writes runs straight into a pane; frame pixel (0, 0) at pane (left, top).
struct PaneSink {
  const Clip& c;
  int64_t left, top;
  const uint8_t* table;  // nullptr: colours as stored

  bool Span(int row, int x, int n, int64_t* y, int64_t* a, int64_t* b) const {
    *y = top + row;
    if (*y < c.top || *y > c.bottom) return false;
    const int64_t x0 = left + x;
    *a = std::max(x0, c.left);
    *b = std::min(x0 + n - 1, c.right);
    return *a <= *b;
  }
  void Copy(int row, int x, const uint8_t* src, int n) {
    int64_t y, a, b;
    if (!Span(row, x, n, &y, &a, &b)) return;
    src += a - (left + x);
    uint8_t* dst = c.At(a, y);
    const size_t count = static_cast<size_t>(b - a + 1);
    if (!table) {
      std::memcpy(dst, src, count);
    } else {
      for (size_t i = 0; i < count; ++i) dst[i] = table[src[i]];
    }
  }
  void Fill(int row, int x, uint8_t colour, int n) {
    int64_t y, a, b;
    if (!Span(row, x, n, &y, &a, &b)) return;
    std::memset(c.At(a, y), table ? table[colour] : colour, static_cast<size_t>(b - a + 1));
  }
};

void Blit(const PaneRec* pane, const void* shapes, int frame, int x, int y, const uint8_t* table) {
  Frame f;
  Clip c;
  if (!FrameHeader(shapes, frame, &f) || !ClipOf(pane, &c)) return;
  const int64_t left = int64_t{x} - f.originX, top = int64_t{y} - f.originY;
  if (left + f.width <= c.left || left > c.right || top + f.height <= c.top || top > c.bottom) return;
  gfx::TellPainted(pane, c, left, top, left + f.width - 1, top + f.height - 1, PaintKind::Shape);
  PaneSink sink{c, left, top, table};
  const int64_t stop = std::min<int64_t>(c.bottom - top, f.height);
  Walk<false>(f, nullptr, static_cast<int>(stop), sink);
}

// --- Scaled and rotated drawing ---------------------------------------------

constexpr uint16_t kClear = 0x100;          // a pixel no run wrote
constexpr int64_t kBandPixels = int64_t{1} << 20;  // decode buffer limit

// Decodes the part of a frame within rows r0..r1 and columns c0..c1.
struct BandSink {
  uint16_t* buf;
  int r0, r1, c0, c1;
  int64_t stride;

  void Copy(int row, int x, const uint8_t* src, int n) {
    if (row < r0 || row > r1) return;
    const int a = std::max(x, c0), b = std::min(x + n - 1, c1);
    uint16_t* dst = buf + (row - r0) * stride;
    for (int i = a; i <= b; ++i) dst[i - c0] = src[i - x];
  }
  void Fill(int row, int x, uint8_t colour, int n) {
    if (row < r0 || row > r1) return;
    const int a = std::max(x, c0), b = std::min(x + n - 1, c1);
    uint16_t* dst = buf + (row - r0) * stride;
    for (int i = a; i <= b; ++i) dst[i - c0] = colour;
  }
};

void CosSin(int rotation, double* c, double* s) {
  const int r = ((rotation % 3600) + 3600) % 3600;
  // Quarter turns exactly, so that they move pixels without resampling.
  switch (r) {
    case 0: *c = 1, *s = 0; return;
    case 900: *c = 0, *s = 1; return;
    case 1800: *c = -1, *s = 0; return;
    case 2700: *c = 0, *s = -1; return;
    default: break;
  }
  const double a = r * (3.14159265358979323846 / 1800.0);
  *c = std::cos(a);
  *s = std::sin(a);
}

}  // namespace

// --- Validation and queries -------------------------------------------------

bool ShapeTableValid(const void* shapes, size_t size) {
  if (!shapes || size < kTableHeader) return false;
  const uint8_t* t = static_cast<const uint8_t*>(shapes);
  if (!gfx::Tag(t, "1.10") && !gfx::Tag(t, "01.1")) return false;
  const int32_t count = FrameCount(t);
  if (count < 0) return false;
  const uint64_t indexEnd = kTableHeader + uint64_t(count) * kIndexEntry;
  if (indexEnd > size) return false;
  std::vector<uint32_t> offsets(static_cast<size_t>(count));
  for (size_t i = 0; i < offsets.size(); ++i) {
    offsets[i] = EntryOffset(t, i);
    if (offsets[i] < indexEnd) return false;
  }
  // Frames may share data (two entries with one offset) but may not overlap:
  // each frame must end before the next one starts. That also keeps the
  // check linear in the size of the table.
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  for (size_t i = 0; i < offsets.size(); ++i) {
    const uint64_t limit = std::min<uint64_t>(i + 1 < offsets.size() ? offsets[i + 1] : size, size);
    if (uint64_t{offsets[i]} + kFrameHeader > limit) return false;
    const Frame f = ReadFrame(t, offsets[i]);
    NoSink none;
    if (!Walk<true>(f, t + limit, f.lastRow, none)) return false;
  }
  return true;
}

int ShapeFrameCount(const void* shapes) { return shapes ? FrameCount(static_cast<const uint8_t*>(shapes)) : 0; }

uint32_t ShapeFrameSize(const void* shapes, int frame) {
  Frame f;
  if (!FrameHeader(shapes, frame, &f)) return 0;
  return uint32_t(f.width) << 16 | uint32_t(f.height);
}

uint32_t ShapeFrameOrigin(const void* shapes, int frame) {
  Frame f;
  if (!FrameHeader(shapes, frame, &f)) return 0;
  return uint32_t(uint16_t(f.originX)) << 16 | uint32_t(uint16_t(f.originY));
}

size_t ShapeTableSize(const void* shapes) {
  if (!shapes) return 0;
  const uint8_t* t = static_cast<const uint8_t*>(shapes);
  const int32_t count = FrameCount(t);
  size_t end = kTableHeader + size_t(std::max(count, 0)) * kIndexEntry;
  for (int32_t i = 0; i < count; ++i) {
    const Frame f = ReadFrame(t, EntryOffset(t, size_t(i)));
    NoSink none;
    end = std::max(end, size_t(Walk<false>(f, nullptr, f.lastRow, none) - t));
  }
  return end;
}

// --- Drawing ----------------------------------------------------------------

void DrawShape(const PaneRec* pane, const void* shapes, int frame, int x, int y) {
  Blit(pane, shapes, frame, x, y, nullptr);
}

void DrawShapeTranslated(const PaneRec* pane, const void* shapes, int frame, int x, int y) {
  Blit(pane, shapes, frame, x, y, gTranslation ? gTranslation : gfx::kIdentity);
}

namespace {

// Unpacks runs into a decoded frame's pixels and mask.
struct DecodeSink {
  DecodedFrame& f;
  void Copy(int row, int x, const uint8_t* src, int n) {
    const size_t at = size_t(row) * size_t(f.stride) + size_t(x);
    std::memcpy(&f.pixels[at], src, size_t(n));
    std::memset(&f.mask[at], 0xFF, size_t(n));
  }
  void Fill(int row, int x, uint8_t colour, int n) {
    const size_t at = size_t(row) * size_t(f.stride) + size_t(x);
    std::memset(&f.pixels[at], colour, size_t(n));
    std::memset(&f.mask[at], 0xFF, size_t(n));
  }
};

// Sixteen pixels blended at once. Outside the drawn columns the mask is 0,
// so those pixels are written back as they were read: the sixteen need only
// lie inside the surface.
using Block = uint8_t __attribute__((vector_size(16)));
constexpr int kBlock = 16;

inline void BlendBlock(uint8_t* to, const uint8_t* from, const uint8_t* mask) {
  Block d, s, m;
  std::memcpy(&d, to, kBlock);
  std::memcpy(&s, from, kBlock);
  std::memcpy(&m, mask, kBlock);
  d = (d & ~m) | (s & m);
  std::memcpy(to, &d, kBlock);
}

}  // namespace

bool DecodeShapeFrame(const void* shapes, int frame, DecodedFrame* out) {
  Frame f;
  if (!FrameHeader(shapes, frame, &f)) return false;
  DecodedFrame d;
  d.width = f.width;
  d.height = f.height;
  d.originX = f.originX;
  d.originY = f.originY;
  d.stride = (f.width + kBlock - 1) / kBlock * kBlock;
  const size_t area = size_t(d.stride) * size_t(f.height);
  d.pixels.assign(area, 0);
  d.mask.assign(area, 0);
  DecodeSink sink{d};
  Walk<false>(f, nullptr, f.lastRow, sink);
  d.firstRow = f.height;
  d.lastRow = -1;
  d.begin = f.width;
  d.end = 0;
  for (int r = 0; r < f.height; ++r) {
    const uint8_t* m = d.mask.data() + size_t(r) * size_t(d.stride);
    int begin = 0, end = f.width;
    while (begin < end && !m[begin]) ++begin;
    while (end > begin && !m[end - 1]) --end;
    if (begin == end) continue;
    d.stretches.push_back(
        {r, begin, end - begin, r * d.stride + begin, std::find(m + begin, m + end, 0) == m + end});
    d.firstRow = std::min(d.firstRow, r);
    d.lastRow = r;
    d.begin = std::min(d.begin, begin);
    d.end = std::max(d.end, end);
  }
  d.firstBlock = d.begin / kBlock * kBlock;
  d.endBlock = (d.end + kBlock - 1) / kBlock * kBlock;
  *out = std::move(d);
  return true;
}

void DrawDecodedFrame(const PaneRec* pane, const DecodedFrame& f, int x, int y, bool translate) {
  Clip c;
  if (!ClipOf(pane, &c) || f.stretches.empty()) return;
  const uint8_t* pixels = f.pixels.data();
  if (translate) {
    // The frame's colours through the table in force, made again only when
    // the table holds other colours than last time.
    const uint8_t* table = gTranslation ? gTranslation : gfx::kIdentity;
    if (f.translated.size() != f.pixels.size() || std::memcmp(f.translatedBy, table, 256) != 0) {
      std::memcpy(f.translatedBy, table, 256);
      f.translated.resize(f.pixels.size());
      for (size_t i = 0; i < f.pixels.size(); ++i) f.translated[i] = table[f.pixels[i]];
    }
    pixels = f.translated.data();
  }
  const uint8_t* mask = f.mask.data();
  const int64_t left = int64_t{x} - f.originX, top = int64_t{y} - f.originY;
  gfx::TellPainted(pane, c, left, top, left + f.width - 1, top + f.height - 1, PaintKind::Shape);
  // Usually the whole frame lies in the pane: its stretches are copied as
  // they stand, solid ones without reading what they cover, the others in
  // blocks whose undrawn pixels are written back as they were (the blocks
  // that hold the drawn columns lie in the surface then).
  if (left + f.begin >= c.left && left + f.end - 1 <= c.right && top + f.firstRow >= c.top &&
      top + f.lastRow <= c.bottom && c.ox + left + f.firstBlock >= 0 && c.ox + left + f.endBlock <= c.stride) {
    uint8_t* corner = c.At(left, top);
    for (const DecodedFrame::Stretch& s : f.stretches) {
      uint8_t* row = corner + s.row * c.stride;
      if (s.solid) {
        CopyBytes(row + s.begin, pixels + s.at, size_t(s.count));
        continue;
      }
      const int first = s.begin / kBlock * kBlock, skip = s.begin - first;
      for (int k = 0; k < s.count + skip; k += kBlock)
        BlendBlock(row + first + k, pixels + s.at - skip + k, mask + s.at - skip + k);
    }
    return;
  }
  for (const DecodedFrame::Stretch& s : f.stretches) {
    const int64_t y0 = top + s.row;
    if (y0 < c.top || y0 > c.bottom) continue;
    const int64_t a = std::max(left + s.begin, c.left), z = std::min(left + s.begin + s.count - 1, c.right);
    if (a > z) continue;
    const size_t from = size_t(s.at) + size_t(a - left - s.begin);
    if (s.solid)
      CopyBytes(c.At(a, y0), pixels + from, size_t(z - a + 1));
    else
      BlendBytes(c.At(a, y0), pixels + from, mask + from, size_t(z - a + 1));
  }
}

// The table is used in place, not copied: the caller keeps it alive.
void SetColourTranslation(const uint8_t* table) { gTranslation = table; }

const uint8_t* ColourTranslation() { return gTranslation; }

// Every destination pixel whose centre maps back inside the frame takes the
// source pixel there, so no scale or angle leaves holes. With the frame
// origin as (0, 0), a source point p lands on
//   d = R * S * p,  R = [cos -sin; sin cos] (clockwise on a y-down screen),
// and the sampling runs the inverse, p = S^-1 * R^T * d.
void DrawShapeScaled(const PaneRec* pane, const void* shapes, int frame, int x, int y, const uint8_t* table,
                     int rotation, int32_t xscale, int32_t yscale, int /*unused*/) {
  Frame f;
  Clip c;
  if (!FrameHeader(shapes, frame, &f) || !ClipOf(pane, &c)) return;
  if (xscale == 0 || yscale == 0 || f.width == 0 || f.lastRow < f.firstRow) return;
  if (!table) table = gfx::kIdentity;
  double cs, sn;
  CosSin(rotation, &cs, &sn);
  const double sx = xscale / 65536.0, sy = yscale / 65536.0;
  const double ox = f.originX, oy = f.originY;

  // Destination bounds: the four corners of the frame carried forward.
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (int corner = 0; corner < 4; ++corner) {
    const double px = ((corner & 1) ? f.width : 0) - ox, py = ((corner & 2) ? f.height : 0) - oy;
    const double dx = cs * sx * px - sn * sy * py + x, dy = sn * sx * px + cs * sy * py + y;
    minX = std::min(minX, dx), maxX = std::max(maxX, dx);
    minY = std::min(minY, dy), maxY = std::max(maxY, dy);
  }
  auto clampTo = [](double v, int64_t lo, int64_t hi) {
    return v < double(lo) ? lo : v > double(hi) ? hi : static_cast<int64_t>(v);
  };
  const int64_t X0 = clampTo(std::floor(minX), c.left, c.right + 1);
  const int64_t X1 = clampTo(std::ceil(maxX), c.left - 1, c.right);
  const int64_t Y0 = clampTo(std::floor(minY), c.top, c.bottom + 1);
  const int64_t Y1 = clampTo(std::ceil(maxY), c.top - 1, c.bottom);
  if (X0 > X1 || Y0 > Y1) return;
  gfx::TellPainted(pane, c, X0, Y0, X1, Y1, PaintKind::Shape);

  // Source position of destination pixel centre (X, Y), and its steps.
  auto sourceAt = [&](int64_t X, int64_t Y, double* u, double* v) {
    const double dx = X + 0.5 - x, dy = Y + 0.5 - y;
    *u = (cs * dx + sn * dy) / sx + ox;
    *v = (-sn * dx + cs * dy) / sy + oy;
  };
  const double du = cs / sx, dv = -sn / sy;

  // Only the source rectangle the clipped destination can reach is decoded,
  // in bands of rows that bound the buffer for any frame size.
  double minU = 1e300, maxU = -1e300, minV = 1e300, maxV = -1e300;
  for (int corner = 0; corner < 4; ++corner) {
    double u, v;
    sourceAt((corner & 1) ? X1 : X0, (corner & 2) ? Y1 : Y0, &u, &v);
    minU = std::min(minU, u), maxU = std::max(maxU, u);
    minV = std::min(minV, v), maxV = std::max(maxV, v);
  }
  const int c0 = int(clampTo(std::floor(minU), 0, f.width - 1)), c1 = int(clampTo(std::floor(maxU), 0, f.width - 1));
  const int r0 = int(clampTo(std::floor(minV), f.firstRow, f.lastRow));
  const int r1 = int(clampTo(std::floor(maxV), f.firstRow, f.lastRow));
  if (maxU < 0 || minU >= f.width || maxV < f.firstRow || minV >= f.lastRow + 1) return;

  const int64_t cols = int64_t{c1} - c0 + 1;
  const int bandRows = int(std::max<int64_t>(1, std::min<int64_t>(kBandPixels / cols, int64_t{r1} - r0 + 1)));
  thread_local std::vector<uint16_t> buffer;
  buffer.resize(static_cast<size_t>(cols * bandRows));
  const double uLo = c0, uHi = c1 + 1.0;

  // Unrotated (or turned half round), a row's term in a pixel's source
  // column is an exact zero, so every row samples the same columns, in the
  // same steps: they are found once, as the per-pixel walk below finds them,
  // and each row is then one lookup a pixel.
  const bool upright = sn == 0;
  thread_local std::vector<int32_t> columns;
  if (upright) {
    columns.resize(static_cast<size_t>(X1 - X0 + 1));
    double u, v;
    sourceAt(X0, Y0, &u, &v);
    for (int64_t X = X0; X <= X1; ++X, u += du)
      columns[size_t(X - X0)] = u < uLo || u >= uHi ? -1 : int32_t(int64_t(u) - c0);
  }

  for (int b0 = r0; b0 <= r1; b0 += bandRows) {
    const int b1 = std::min(r1, b0 + bandRows - 1);
    std::fill(buffer.begin(), buffer.end(), kClear);
    BandSink sink{buffer.data(), b0, b1, c0, c1, cols};
    Walk<false>(f, nullptr, b1, sink);
    const double vLo = b0, vHi = b1 + 1.0;
    for (int64_t Y = Y0; Y <= Y1; ++Y) {
      double u, v;
      sourceAt(X0, Y, &u, &v);
      uint8_t* dst = c.At(X0, Y);
      if (upright) {
        if (v < vLo || v >= vHi) continue;
        const uint16_t* row = buffer.data() + (int64_t(v) - b0) * cols;
        const int32_t* column = columns.data();
        for (int64_t i = 0, n = X1 - X0 + 1; i < n; ++i) {
          if (column[i] < 0) continue;
          const uint16_t p = row[column[i]];
          if (p != kClear) dst[i] = table[p];
        }
        continue;
      }
      for (int64_t X = X0; X <= X1; ++X, ++dst, u += du, v += dv) {
        if (u < uLo || u >= uHi || v < vLo || v >= vHi) continue;
        const uint16_t p = buffer[size_t((int64_t(v) - b0) * cols + (int64_t(u) - c0))];
        if (p != kClear) *dst = table[p];
      }
    }
  }
}

// --- Capture ------------------------------------------------------------------

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One row of pixels as runs, written from `to` on; trailing key pixels need
// no run. No run takes more than two bytes a pixel, so the row takes at most
// 2 * n + 1 bytes. Answers the byte after the row's end.
uint8_t* EncodeRow(const uint8_t* px, int n, int key, uint8_t* to) {
  int i = 0;
  auto runOf = [&](int at, int limit) {  // equal pixels from at, at most limit
    int r = 1;
    while (at + r < n && r < limit && px[at + r] == px[at]) ++r;
    return r;
  };
  while (i < n) {
    if (px[i] == key) {
      int r = runOf(i, 255);
      if (i + r == n) break;
      *to++ = 1;
      *to++ = uint8_t(r);
      i += r;
      continue;
    }
    int r = runOf(i, 127);
    if (r >= 2) {
      *to++ = uint8_t(2 * r);
      *to++ = px[i];
      i += r;
      continue;
    }
    // A literal ends at a key pixel, at a run of three worth repeating, or
    // at the longest run a code can hold.
    int len = 0;
    while (i + len < n && len < 127 && px[i + len] != key && !(len > 0 && runOf(i + len, 3) >= 3)) ++len;
    *to++ = uint8_t(2 * len + 1);
    std::memcpy(to, px + i, size_t(len));
    to += len;
    i += len;
  }
  *to++ = 0;
  return to;
}

}  // namespace

// The frame covers the pane's whole rectangle; rows and columns that lie off
// the surface are left out through the frame's first row, last row and left
// column, so frame pixel (0, 0) is always pane pixel (0, 0).
bool gfx::AppendCapturedFrame(const PaneRec* pane, int key, int x, int y, std::vector<uint8_t>* out) {
  if (!pane) return false;
  const int64_t w = std::max<int64_t>(0, int64_t{pane->x1} - pane->x0 + 1);
  const int64_t h = std::max<int64_t>(0, int64_t{pane->y1} - pane->y0 + 1);
  if (w > 0xFFFF || h > 0xFFFF) return false;
  Clip c;
  const bool visible = ClipOf(pane, &c);
  const int left = visible ? int(c.left) : 0;
  const int first = visible ? int(c.top) : int(h);  // past the last row: no rows
  const int last = visible ? int(c.bottom) : -1;

  Put16(*out, uint32_t(h));
  Put16(*out, uint32_t(w));
  Put16(*out, uint16_t(x));
  Put16(*out, uint16_t(y));
  Put32(*out, uint32_t(left));
  Put32(*out, uint32_t(first));
  Put32(*out, 0);
  Put32(*out, uint32_t(last));
  const int n = visible ? int(c.right - left + 1) : 0;
  for (int row = first; row <= last; ++row) {
    const size_t at = out->size();
    out->resize(at + 2 * size_t(n) + 1);
    out->resize(size_t(EncodeRow(c.At(left, row), n, key, out->data() + at) - out->data()));
  }
  return true;
}

void* CaptureShape(const PaneRec* pane, int key, int x, int y, void* /*unused*/) {
  std::vector<uint8_t> out;
  out.insert(out.end(), {'1', '.', '1', '0'});
  Put32(out, 1);
  Put32(out, uint32_t(kTableHeader + kIndexEntry));
  Put32(out, 0);
  if (!gfx::AppendCapturedFrame(pane, key, x, y, &out)) return nullptr;
  void* shape = std::malloc(out.size());
  if (shape) std::memcpy(shape, out.data(), out.size());
  return shape;
}

void FreeShape(void* shape) { std::free(shape); }
