// Fonts: validation, metrics and glyph drawing. Layout in platform/formats.md.
#include <algorithm>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

using gfx::Clip;
using gfx::ClipOf;
using gfx::Le16;
using gfx::Le32;

namespace {

// Reads a loaded font in place: a 16-byte header, a table of 5-byte glyph entries, then glyph
// pixels, one byte each. FontValid has to accept the data first, because measuring and drawing
// receive no size and follow the table's offsets unchecked. Both find a character through GlyphOf,
// so they agree on which ones exist.
constexpr size_t kHeader = 16;
constexpr size_t kEntry = 5;  // u8 width, u32 offset
constexpr uint32_t kMaxHeight = 4096;

struct Glyph {
  const uint8_t* bits;
  int width;
};

// The glyph of ch, or width 0 when the font has none.
Glyph GlyphOf(const void* font, int ch) {
  if (!font) return {nullptr, 0};
  const uint8_t* f = static_cast<const uint8_t*>(font);
  // Widened so that an extreme ch falls out of range instead of overflowing. With first character
  // 32 and count 96, ch 65 gives entry 33, while 128 gives 96 and is refused.
  const int64_t index = int64_t{ch} - Le16(f + 4);
  if (index < 0 || index >= Le16(f + 6)) return {nullptr, 0};
  const uint8_t* e = f + kHeader + index * kEntry;
  return {f + Le32(e + 1), e[0]};
}

}  // namespace

bool FontValid(const void* font, size_t size) {
  if (!font || size < kHeader) return false;
  const uint8_t* f = static_cast<const uint8_t*>(font);
  if (!gfx::Tag(f, "FNT1")) return false;
  const uint32_t first = Le16(f + 4), count = Le16(f + 6), height = Le32(f + 8);
  if (first + count > 0x10000u || height == 0 || height > kMaxHeight) return false;
  const uint64_t tableEnd = kHeader + uint64_t{count} * kEntry;
  if (tableEnd > size) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = f + kHeader + i * kEntry;
    // Summed in 64 bits, so an offset near the 32-bit limit cannot wrap past the size test.
    const uint64_t offset = Le32(e + 1), bytes = uint64_t{e[0]} * height;
    if (bytes == 0) continue;  // an empty glyph reads nothing
    if (offset < tableEnd || offset + bytes > size) return false;
  }
  return true;
}

int FontHeight(const void* font) {
  return font ? static_cast<int>(Le32(static_cast<const uint8_t*>(font) + 8)) : 0;
}

int GlyphWidth(const void* font, int ch) { return GlyphOf(font, ch).width; }

void DrawGlyph(const PaneRec* pane, int x, int y, const void* font, int ch, const uint8_t* table) {
  const Glyph g = GlyphOf(font, ch);
  Clip c;
  if (g.width == 0 || !ClipOf(pane, &c)) return;
  if (!table) table = gfx::kIdentity;
  const int64_t h = FontHeight(font);
  // For x = -3, width 8 and c.left = 0, columns 0 to 4 are drawn, and each row skips its first 3
  // bytes.
  const int64_t a = std::max<int64_t>(x, c.left), b = std::min<int64_t>(int64_t{x} + g.width - 1, c.right);
  const int64_t top = std::max<int64_t>(y, c.top), bottom = std::min<int64_t>(int64_t{y} + h - 1, c.bottom);
  for (int64_t row = top; row <= bottom; ++row) {
    const uint8_t* src = g.bits + (row - y) * g.width + (a - x);
    uint8_t* dst = c.At(a, row);
    for (int64_t i = 0; i <= b - a; ++i)
      if (const uint8_t v = src[i]) dst[i] = table[v];
  }
}
