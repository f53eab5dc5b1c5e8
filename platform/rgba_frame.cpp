// The 8-bit frame seen through the palette as 32-bit pixels, once for every
// frame the window shows, so it has to keep up with a plain copy of the
// 32-bit frame.
//
// A 256-entry lookup is one load a pixel for a plain loop, and the gathers a
// compiler turns it into are no faster on the processors we run on. Where
// the processor has byte permutes over two registers (AVX-512 VBMI), each
// colour channel's 256 bytes sit in four registers and 64 pixels are looked
// up at once; elsewhere the plain loop does the work.
#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"
#include "platform/window.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VARN_BYTE_PERMUTES 1
#endif

namespace {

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

void ConvertPlain(const uint8_t* src, size_t n, const PaletteLookup& lut, uint32_t* out) {
  for (size_t i = 0; i < n; ++i) out[i] = lut.rgba[src[i]];
}

#ifdef VARN_BYTE_PERMUTES
#define VARN_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

bool HasByteVectors() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vbmi");
  return has;
}

// One channel of 64 pixels: the low 128 entries from one register pair, the
// high 128 from the other, chosen by each index's top bit.
VARN_VBMI inline __m512i LookUpChannel(const __m512i (&table)[4], __m512i index, __mmask64 high) {
  const __m512i low = _mm512_permutex2var_epi8(table[0], index, table[1]);
  const __m512i upper = _mm512_permutex2var_epi8(table[2], index, table[3]);
  return _mm512_mask_blend_epi8(high, low, upper);
}

// Four 128-bit lanes picked from two registers. The zero-masking form with
// every lane kept: the plain one starts from an undefined register, which
// the compiler takes for an uninitialised value.
template <int kPick>
VARN_VBMI inline __m512i Lanes(__m512i a, __m512i b) {
  return _mm512_maskz_shuffle_i64x2(0xFF, a, b, kPick);
}

VARN_VBMI void ConvertByteVectors(const uint8_t* src, size_t n, const PaletteLookup& lut, uint32_t* out) {
  alignas(64) uint8_t channel[3][256];  // blue, green, red
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 3; ++c) channel[c][i] = static_cast<uint8_t>(lut.rgba[i] >> (8 * c));
  __m512i table[3][4];
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 4; ++k) table[c][k] = _mm512_load_si512(channel[c] + 64 * k);
  const __m512i opaque = _mm512_set1_epi8(static_cast<char>(0xFF));
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    const __m512i index = _mm512_loadu_si512(src + i);
    const __mmask64 high = _mm512_movepi8_mask(index);
    const __m512i blue = LookUpChannel(table[0], index, high);
    const __m512i green = LookUpChannel(table[1], index, high);
    const __m512i red = LookUpChannel(table[2], index, high);
    // Bytes to pixels within each 128-bit lane: q0 holds pixels 0..3 of each
    // lane's sixteen, q1 4..7, q2 8..11, q3 12..15.
    const __m512i bgLow = _mm512_unpacklo_epi8(blue, green), bgHigh = _mm512_unpackhi_epi8(blue, green);
    const __m512i raLow = _mm512_unpacklo_epi8(red, opaque), raHigh = _mm512_unpackhi_epi8(red, opaque);
    const __m512i q0 = _mm512_unpacklo_epi16(bgLow, raLow), q1 = _mm512_unpackhi_epi16(bgLow, raLow);
    const __m512i q2 = _mm512_unpacklo_epi16(bgHigh, raHigh), q3 = _mm512_unpackhi_epi16(bgHigh, raHigh);
    // Then the 4 by 4 lanes transposed, so that every register holds sixteen
    // pixels in a row.
    const __m512i t0 = Lanes<0x44>(q0, q1), t1 = Lanes<0xEE>(q0, q1);
    const __m512i t2 = Lanes<0x44>(q2, q3), t3 = Lanes<0xEE>(q2, q3);
    _mm512_storeu_si512(out + i, Lanes<0x88>(t0, t2));
    _mm512_storeu_si512(out + i + 16, Lanes<0xDD>(t0, t2));
    _mm512_storeu_si512(out + i + 32, Lanes<0x88>(t1, t3));
    _mm512_storeu_si512(out + i + 48, Lanes<0xDD>(t1, t3));
  }
  ConvertPlain(src + i, n - i, lut, out + i);
}
#endif

void ConvertPixels(const uint8_t* src, size_t n, const PaletteLookup& lut, uint32_t* out) {
#ifdef VARN_BYTE_PERMUTES
  if (HasByteVectors()) {
    ConvertByteVectors(src, n, lut, out);
    return;
  }
#endif
  ConvertPlain(src, n, lut, out);
}

}  // namespace

void ConvertToRgba(const Surface* surface, const uint8_t* palette, uint32_t* out, int outPitch) {
  const PaletteLookup lut = LookupOf(palette);
  const size_t w = static_cast<size_t>(surface->width), h = static_cast<size_t>(surface->height);
  if (outPitch <= 0 || static_cast<size_t>(outPitch) == w * 4) {
    ConvertPixels(surface->pixels, w * h, lut, out);
    return;
  }
  for (size_t y = 0; y < h; ++y)
    ConvertPixels(surface->pixels + y * w, w, lut,
                  reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + y * static_cast<size_t>(outPitch)));
}
