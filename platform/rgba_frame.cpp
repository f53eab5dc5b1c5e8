// The 8-bit frame seen through the palette as 32-bit pixels, once for every
// frame the window shows, so it has to keep up with a plain copy of the
// 32-bit frame.
//
// One lookup a pixel costs a load, a load and a store for every 4 bytes
// written, and the gathers a compiler or AVX2 makes of it are slower still on
// the processors we run on. Looked up two pixels at a time instead, through a
// table of every pair of palette indices (65536 entries of two 32-bit pixels,
// 512 KB), the loads halve and each store writes 8 bytes; the table is built
// again only when the palette is not the one it was built from.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/gfx.h"
#include "platform/window.h"

namespace {

constexpr size_t kPairs = 65536;

struct PaletteLookup {
  uint32_t rgba[256];
};

PaletteLookup LookupOf(const uint8_t* palette) {
  PaletteLookup lut;
  for (int i = 0; i < 256; ++i)
    lut.rgba[i] = 0xFF000000u | (uint32_t(palette[i * 3]) << 16) | (uint32_t(palette[i * 3 + 1]) << 8) |
                  uint32_t(palette[i * 3 + 2]);
  return lut;
}

// Entry a + 256 * b holds pixel a in its low half and pixel b in its high
// half: two indices read as one little-endian 16-bit value give the two
// pixels in the order they are stored.
struct PairTable {
  uint8_t palette[768] = {};
  bool built = false;
  std::unique_ptr<uint64_t[]> pairs{new uint64_t[kPairs]};

  const uint64_t* For(const uint8_t* from, const PaletteLookup& lut) {
    if (built && std::memcmp(palette, from, sizeof palette) == 0) return pairs.get();
    for (size_t b = 0; b < 256; ++b) {
      const uint64_t high = uint64_t{lut.rgba[b]} << 32;
      uint64_t* row = pairs.get() + b * 256;
      for (size_t a = 0; a < 256; ++a) row[a] = high | lut.rgba[a];
    }
    std::memcpy(palette, from, sizeof palette);
    built = true;
    return pairs.get();
  }
};

void ConvertPlain(const uint8_t* src, size_t n, const PaletteLookup& lut, uint32_t* out) {
  for (size_t i = 0; i < n; ++i) out[i] = lut.rgba[src[i]];
}

// Eight pixels a step: their indices read as one 64-bit value, four pairs
// looked up and stored.
void ConvertPairs(const uint8_t* src, size_t n, const uint64_t* pairs, const PaletteLookup& lut, uint32_t* out) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t indices;
    std::memcpy(&indices, src + i, sizeof indices);
    const uint64_t p0 = pairs[indices & 0xFFFF], p1 = pairs[(indices >> 16) & 0xFFFF];
    const uint64_t p2 = pairs[(indices >> 32) & 0xFFFF], p3 = pairs[indices >> 48];
    std::memcpy(out + i, &p0, 8);
    std::memcpy(out + i + 2, &p1, 8);
    std::memcpy(out + i + 4, &p2, 8);
    std::memcpy(out + i + 6, &p3, 8);
  }
  ConvertPlain(src + i, n - i, lut, out + i);
}

// The whole frame at once into packed rows, else row by row into rows
// outPitch bytes apart.
template <class Convert>
void EachRun(const Surface* surface, uint32_t* out, int outPitch, Convert convert) {
  const size_t w = static_cast<size_t>(surface->width), h = static_cast<size_t>(surface->height);
  if (outPitch <= 0 || static_cast<size_t>(outPitch) == w * 4) {
    convert(surface->pixels, w * h, out);
    return;
  }
  for (size_t y = 0; y < h; ++y)
    convert(surface->pixels + y * w, w,
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + y * static_cast<size_t>(outPitch)));
}

}  // namespace

void ConvertToRgba(const Surface* surface, const uint8_t* palette, uint32_t* out, int outPitch) {
  const PaletteLookup lut = LookupOf(palette);
  // A frame too small to repay building the table (a few pixels of a test)
  // and a processor that would read the pair's halves the other way round
  // take one lookup a pixel.
  const size_t n = static_cast<size_t>(surface->width) * static_cast<size_t>(surface->height);
  if (std::endian::native != std::endian::little || n < kPairs / 4) {
    EachRun(surface, out, outPitch,
            [&](const uint8_t* src, size_t count, uint32_t* to) { ConvertPlain(src, count, lut, to); });
    return;
  }
  static PairTable table;
  const uint64_t* pairs = table.For(palette, lut);
  EachRun(surface, out, outPitch,
          [&](const uint8_t* src, size_t count, uint32_t* to) { ConvertPairs(src, count, pairs, lut, to); });
}
