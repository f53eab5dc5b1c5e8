// A small font built in memory in the library's FNT1 layout, for tests that
// draw text and look at the pixels.
//
// It has a glyph for every character 1..255, so a drawer that forgets to skip
// a character would show it. Glyphs are TinyFontWidth(c) wide and
// kTinyFontHeight tall; every pixel carries value 9 (the colour tables' ink)
// except those of row 1, which are 0 (not drawn), so that a band painted
// behind a glyph shows through that row.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kTinyFontHeight = 5;
constexpr int kTinyFontFirst = 1;
constexpr int kTinyFontCount = 255;

inline int TinyFontWidth(int c) {
  switch (c) {
    case ' ': return 2;
    case 'W': return 5;
    case 'i': return 1;
    default: return 3;
  }
}

inline std::vector<uint8_t> MakeTinyFont() {
  std::vector<uint8_t> f;
  auto u16 = [&f](uint32_t v) {
    f.push_back(static_cast<uint8_t>(v));
    f.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  for (char c : {'F', 'N', 'T', '1'}) f.push_back(static_cast<uint8_t>(c));
  u16(kTinyFontFirst);
  u16(kTinyFontCount);
  u32(kTinyFontHeight);
  u32(255);
  uint32_t offset = 16 + 5 * kTinyFontCount;
  for (int c = kTinyFontFirst; c < kTinyFontFirst + kTinyFontCount; ++c) {
    f.push_back(static_cast<uint8_t>(TinyFontWidth(c)));
    u32(offset);
    offset += static_cast<uint32_t>(TinyFontWidth(c) * kTinyFontHeight);
  }
  for (int c = kTinyFontFirst; c < kTinyFontFirst + kTinyFontCount; ++c)
    for (int row = 0; row < kTinyFontHeight; ++row)
      for (int col = 0; col < TinyFontWidth(c); ++col) f.push_back(row == 1 ? 0 : 9);
  return f;
}
