// Fonts in our FNT1 layout (platform/formats.md) and the starter fonts,
// rasterised from the system's DejaVu typefaces when the folder is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datakit/data_file.h"

struct FontGlyph {
  int width = 0;               // 0..255
  std::vector<uint8_t> bits;   // height rows of width bytes, top row first
};

// The header, one 5-byte entry per glyph (characters first .. first + count
// - 1), then the bitmaps in character order. extraValue goes to byte 12.
std::vector<uint8_t> EncodeFont(int first, int height, uint32_t extraValue, const std::vector<FontGlyph>& glyphs);

// The pixel value that carries a glyph's ink; 0 is "not drawn".
constexpr uint8_t kFontInk = 9;
constexpr int kFontFirstChar = 32;
constexpr int kFontLastChar = 127;

// One starter font: its file in "game data/fonts", the typeface, the cell
// height in rows and the typeface's pixel size (0: the largest that fits).
struct StarterFont {
  const char* file;
  const char* typeface;  // a DejaVu file name
  int height;
  int size;
};
extern const StarterFont kStarterFonts[7];

// The path of a system font file by name, looked for in the usual font
// folders; empty when it is not installed.
std::string FindSystemFont(const std::string& fileName);

// Glyphs for characters 32..127 in cells of the given height, ink kFontInk
// where the rendered coverage is at least half, from the typeface at the
// pixel size (0: the largest whose letters and digits fit the cell). False
// with a message when the typeface cannot be read.
bool RasteriseFont(const std::string& fontPath, int height, std::vector<FontGlyph>* glyphs, std::string* error,
                   int pixelSize = 0);

// The seven fonts, under "game data/fonts/". False with a message when a
// typeface is missing or cannot be read.
bool StarterFontFiles(std::vector<DataFile>* files, std::string* error);
