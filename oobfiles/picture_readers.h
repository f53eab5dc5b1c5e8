// The data editor's picture readers: LBM unit photos (IFF "ILBM" planar or
// chunky "PBM ", uncompressed or ByteRun1) and single shapes of "1.10"
// shape files. Both give an 8-bit image with its palette, or refuse the
// file with a short message; neither reads or writes outside its buffers,
// whatever the file holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct EightBitImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;        // width bytes a row, top row first
  std::array<uint8_t, 768> palette{}; // red, green, blue; colours past the map are black
  int colours = 0;                    // colours the file gave
};

// Pictures larger than this many pixels are refused; unit photos are
// 160 by 80 and icons under 128 by 128.
constexpr int64_t kMostPicturePixels = 4096 * 4096;

// --- LBM ---------------------------------------------------------------
// A chunky (PBM) row is one byte a pixel, width bytes. A planar (ILBM) row
// is eight plane rows, plane 0 first, each one bit a pixel (the leftmost in
// the top bit) padded to a whole 16-bit word: PlanarRowBytes(width) bytes.
// On failure the image is unchanged and error holds one of "Invalid file",
// "Only supports 8 bit planes", "unsupported compression algorithm",
// "Stream read error" (the file ends inside its headers), "Picture too
// large" or "Picture body too short" (a body that cannot fill the picture,
// which is refused before it is decoded). A damaged ByteRun1 body is no
// error: the picture is all colour 255. A file without a body is all
// colour 0.
bool ReadLbmPicture(const uint8_t* data, size_t size, EightBitImage* out, std::string* error);
// ByteRun1 from src into dst; false when the body is damaged (a run past
// the end of dst or a literal past the end of src).
bool UnpackByteRun1(const uint8_t* src, size_t srcLength, uint8_t* dst, size_t dstLength);
// Whether a body of that many bytes can give decodedBytes: raw bytes one
// for one, ByteRun1 at most 128 for every two.
bool LbmBodyCanFill(uint64_t bodyLength, bool packed, uint64_t decodedBytes);
// The bytes of one planar row of a picture that wide.
size_t PlanarRowBytes(int width);
// Planar rows (PlanarRowBytes(width) bytes each) to width bytes a row.
void PlanarToChunky(const uint8_t* rows, int height, int width, uint8_t* pixels);

// --- SHP ---------------------------------------------------------------
// The colour table of every decoded shape: the game's palette.
extern const std::array<uint8_t, 768> ShpPalette;

// Decodes index entry `entry` (counted from 0; at most 255 entries are
// read) of a shape file. Pixels no run writes are `transparent`. Errors:
// "Invalid file", "required icon not available", "Stream read error",
// "Picture too large".
bool ReadShpShape(const uint8_t* data, size_t size, int entry, uint8_t transparent, EightBitImage* out,
                  std::string* error);

// Reads a whole file at a game path; false when it cannot be opened or is
// larger than any picture file can be.
bool ReadPictureFile(const std::string& gamePath, std::vector<uint8_t>* bytes);
