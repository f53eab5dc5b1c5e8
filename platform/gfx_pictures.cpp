// LBM pictures (IFF FORM of type ILBM or PBM): validation, drawing and the
// colour map. Layout in platform/formats.md.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

using gfx::Be16;
using gfx::Be32;
using gfx::Clip;
using gfx::ClipOf;

namespace {

constexpr uint64_t kFixedHeaders = 48;  // FORM, BMHD and the CMAP chunk header
constexpr uint32_t kMaxColourMap = 768;

struct Picture {
  int width = 0, height = 0;
  bool planar = false;
  bool packed = false;  // ByteRun1
  const uint8_t* colours = nullptr;
  uint32_t colourBytes = 0;
  const uint8_t* body = nullptr;  // nullptr: the file has no BODY
  uint32_t bodyBytes = 0;
};

// Reads the layout of a picture. The chunks are bounded by the FORM's own
// size, which the check holds to the loaded size, so that drawing (which has
// no size) walks exactly the chunks the check walked. With check set, every
// field that would send a reader astray answers false.
bool Parse(const uint8_t* p, uint64_t size, bool check, Picture* out) {
  if (check && (size < kFixedHeaders || !gfx::Tag(p, "FORM"))) return false;
  const uint64_t end = 8 + uint64_t{Be32(p + 4)};
  if (check && (end > size || end < kFixedHeaders)) return false;
  if (check && (!gfx::Tag(p + 12, "BMHD") || !gfx::Tag(p + 40, "CMAP"))) return false;
  if (check && (p[28] != 8 || p[30] > 1)) return false;
  out->width = Be16(p + 20);
  out->height = Be16(p + 22);
  out->planar = gfx::Tag(p + 8, "ILBM");
  out->packed = p[30] == 1;
  out->colours = p + kFixedHeaders;
  out->colourBytes = Be32(p + 44);
  if (check && (out->colourBytes > kMaxColourMap || kFixedHeaders + out->colourBytes > end)) return false;
  uint64_t pos = kFixedHeaders + out->colourBytes;
  pos += pos & 1;
  while (pos + 8 <= end) {
    const uint32_t bytes = Be32(p + pos + 4);
    const uint64_t data = pos + 8;
    if (check && data + bytes > end) return false;
    if (gfx::Tag(p + pos, "BODY")) {
      out->body = p + data;
      out->bodyBytes = bytes;
      return true;
    }
    pos = data + bytes;
    pos += pos & 1;
  }
  // A few bytes left over cannot be a chunk: the file was cut.
  return !(check && pos < end);
}

// The bytes of one decoded row: a byte a pixel for a chunky row; for a
// planar row eight plane rows, each padded to a whole 16-bit word.
uint64_t RowBytes(const Picture& pic) {
  return pic.planar ? 8 * ((uint64_t(pic.width) + 15) / 16) * 2 : uint64_t(pic.width);
}

// ByteRun1 gives at most 128 bytes for every two it reads, raw bytes one for
// one: a body that cannot fill its picture is refused before anything is
// decoded, however many pixels the header declares.
bool BodyCanFill(const Picture& pic) {
  if (!pic.body || pic.width == 0 || pic.height == 0) return true;
  const uint64_t most = pic.packed ? uint64_t{pic.bodyBytes} / 2 * 128 : uint64_t{pic.bodyBytes};
  return most >= RowBytes(pic) * pic.height;
}

Picture Trusted(const void* picture) {
  Picture pic;
  Parse(static_cast<const uint8_t*>(picture), 0, false, &pic);
  return pic;
}

// ByteRun1: control n in 0..127 copies n + 1 bytes, -127..-1 repeats the next
// byte 1 - n times, -128 does nothing. A control byte that is the body's last
// byte is not acted on. A run past the end of the picture, or a literal past
// the end of the body, damages the whole picture.
bool Damaged(const uint8_t* src, size_t len, uint64_t capacity) {
  size_t i = 0;
  uint64_t out = 0;
  while (i + 1 < len && out < capacity) {
    const int n = static_cast<int8_t>(src[i++]);
    if (n >= 0) {
      const size_t count = size_t(n) + 1;
      if (len - i < count || capacity - out < count) return true;
      i += count;
      out += count;
    } else if (n != -128) {
      const size_t count = size_t(1 - n);
      if (capacity - out < count) return true;
      ++i;
      out += count;
    }
  }
  return false;
}

// Hands out the picture's bytes in order, row by row; zeros once the body is
// used up. Only used on bodies that Damaged passed.
struct Unpacker {
  const uint8_t* src;
  size_t len;
  bool packed;
  size_t i = 0;
  size_t literal = 0, repeat = 0;
  uint8_t repeated = 0;

  void Next(uint8_t* out, size_t n) {
    while (n > 0) {
      size_t k;
      if (!packed) {
        k = std::min(n, len - i);
        if (k == 0) break;
        std::memcpy(out, src + i, k);
        i += k;
      } else if (repeat > 0) {
        k = std::min(n, repeat);
        std::memset(out, repeated, k);
        repeat -= k;
      } else if (literal > 0) {
        k = std::min(n, literal);
        std::memcpy(out, src + i, k);
        i += k;
        literal -= k;
      } else {
        if (i + 1 >= len) break;
        const int c = static_cast<int8_t>(src[i++]);
        if (c >= 0) {
          literal = size_t(c) + 1;
        } else if (c != -128) {
          repeat = size_t(1 - c);
          repeated = src[i++];
        }
        continue;
      }
      out += k;
      n -= k;
    }
    std::memset(out, 0, n);
  }
};

// A planar row holds plane 0's row, then plane 1's, and so on, each `plane`
// bytes; pixel j is bit 7 - j % 8 of byte j / 8 of a plane row. Plane k
// gives bit k.
void PlanarToChunky(const uint8_t* in, uint8_t* out, size_t width, size_t plane) {
  for (size_t j = 0; j < width; ++j) {
    const unsigned mask = 0x80u >> (j & 7);
    unsigned v = 0;
    for (unsigned k = 0; k < 8; ++k)
      if (in[k * plane + (j >> 3)] & mask) v |= 1u << k;
    out[j] = static_cast<uint8_t>(v);
  }
}

}  // namespace

bool PictureValid(const void* picture, size_t size) {
  Picture pic;
  return picture && Parse(static_cast<const uint8_t*>(picture), size, true, &pic) && BodyCanFill(pic);
}

int PictureWidth(const void* picture) { return picture ? Be16(static_cast<const uint8_t*>(picture) + 20) : 0; }
int PictureHeight(const void* picture) { return picture ? Be16(static_cast<const uint8_t*>(picture) + 22) : 0; }

// Rows are decoded top row first, RowBytes apart in the body.
void DrawPicture(const PaneRec* pane, const void* picture) {
  Clip c;
  if (!picture || !ClipOf(pane, &c)) return;
  const Picture pic = Trusted(picture);
  const int64_t right = std::min<int64_t>(pic.width - 1, c.right);
  const int64_t bottom = std::min<int64_t>(pic.height - 1, c.bottom);
  if (right < c.left || bottom < c.top) return;
  gfx::TellPainted(pane, c, c.left, c.top, right, bottom, PaintKind::Picture);
  const size_t w = size_t(pic.width), shown = size_t(right - c.left + 1);
  const size_t rowBytes = size_t(RowBytes(pic));

  if (pic.body && pic.packed && Damaged(pic.body, pic.bodyBytes, uint64_t{rowBytes} * size_t(pic.height))) {
    for (int64_t y = c.top; y <= bottom; ++y) std::memset(c.At(c.left, y), 255, shown);
    return;
  }
  thread_local std::vector<uint8_t> rows;
  rows.resize(rowBytes + w);
  uint8_t* raw = rows.data();
  uint8_t* chunky = pic.planar ? raw + rowBytes : raw;
  Unpacker body{pic.body, pic.body ? pic.bodyBytes : 0, pic.packed};
  for (int64_t y = 0; y <= bottom; ++y) {
    body.Next(raw, rowBytes);
    if (y < c.top) continue;
    if (pic.planar) PlanarToChunky(raw, chunky, w, rowBytes / 8);
    std::memcpy(c.At(c.left, y), chunky + c.left, shown);
  }
}

void PaletteFromPicture(const void* picture, uint8_t* palette768) {
  if (!palette768) return;
  std::memset(palette768, 0, kMaxColourMap);
  if (!picture) return;
  const Picture pic = Trusted(picture);
  std::memcpy(palette768, pic.colours, std::min(pic.colourBytes / 3 * 3, kMaxColourMap));
}
