// JPEG pictures: the true-colour pictures of the game folder (the splash
// picture, the launcher's backgrounds) read into 32-bit pixels, and written
// back for the tools that make them.
//
// A picture comes from outside, so the decoder takes nothing on trust: a
// damaged file (cut short, garbage, a stream the library warns about) or one
// of an absurd size is refused whole and the call returns false. It never
// prints and never ends the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xFFRRGGBB, rows top first, width pixels a row
};

// The largest picture the decoder accepts: no side over kMaxJpegSide and no
// more than kMaxJpegPixels in all, and no file over kMaxJpegFileBytes.
constexpr int kMaxJpegSide = 8192;
constexpr int64_t kMaxJpegPixels = int64_t{4096} * 4096;
constexpr size_t kMaxJpegFileBytes = size_t{64} << 20;

// Decodes a JPEG held in memory. Greyscale and colour (YCbCr, RGB) pictures
// are read; false, with *image left empty, for anything damaged or refused.
bool DecodeJpeg(const uint8_t* data, size_t size, RgbImage* image);

// Reads and decodes the JPEG file at a game path (see gamepath.h).
bool LoadJpegFile(std::string_view gamePath, RgbImage* image);

// Encodes pixels (0x??RRGGBB, the top byte ignored) as a baseline colour
// JPEG of the given quality (1..100). False when the size is refused.
bool EncodeJpeg(const uint32_t* pixels, int width, int height, int quality, std::vector<uint8_t>* out);

// Encodes as above and writes the file at a real path; false when either
// step fails (a file that could not be written whole is removed).
bool SaveJpegFile(const std::string& path, const uint32_t* pixels, int width, int height, int quality);
