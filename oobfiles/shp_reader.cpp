#include <cstring>

#include "oobfiles/picture_readers.h"

namespace {

int32_t Le32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool Fail(std::string* error, const char* text) {
  if (error) *error = text;
  return false;
}

// The run-length rows of one shape into its image (top row first).
void DecodeShpRows(const uint8_t* data, size_t length, int64_t first, int64_t last, int64_t left,
                   uint8_t transparent, EightBitImage& image) {
  const int64_t width = image.width, height = image.height;
  if (width == 0 || height == 0) return;
  // A first row outside the picture (at or past its height too) starts the
  // rows at the top, keeping the rows' count.
  int64_t row = first, lastRow = last;
  if (first < 0 || first >= height) {
    row = 0;
    lastRow = last - first;
  }
  if (lastRow < 0 || lastRow >= height) lastRow = height - 1;
  const int64_t x0 = (left < 0 || left > width) ? 0 : left;
  int64_t x = x0;
  size_t in = 0;
  auto put = [&](uint8_t colour) {
    if (x < width) image.pixels[static_cast<size_t>(row * width + x)] = colour;
    ++x;
  };
  while (in < length && row <= lastRow) {
    if (in == length - 1) break;  // the data's last byte is never acted on
    const uint8_t k = data[in++];
    if (k == 0) {
      ++row;
      x = x0;
    } else if (k == 1) {
      const uint8_t n = data[in++];
      for (int i = 0; i < n && x < width; ++i) put(transparent);
    } else if (k & 1) {
      // Literal bytes past the right edge are passed over, so the next
      // control byte is still a control byte.
      const size_t n = std::min<size_t>(k / 2, length - in);
      for (size_t i = 0; i < n; ++i) put(data[in + i]);
      in += n;
    } else {
      const uint8_t colour = data[in++];
      for (int i = 0; i < k / 2 && x < width; ++i) put(colour);
    }
  }
}

}  // namespace

bool ReadShpShape(const uint8_t* data, size_t size, int entry, uint8_t transparent, EightBitImage* out,
                  std::string* error) {
  if (size < 8) return Fail(error, "Stream read error");
  if (std::memcmp(data, "1.10", 4) != 0) return Fail(error, "Invalid file");
  int32_t count = Le32(data + 4);
  if (count > 255) count = 255;
  if (count < 0) count = 0;
  if (size < 8 + 8 * static_cast<size_t>(count)) return Fail(error, "Stream read error");
  if (entry < 0 || entry >= count) return Fail(error, "required icon not available");
  const uint32_t offset = static_cast<uint32_t>(Le32(data + 8 + 8 * entry));
  if (offset > size || size - offset < 24) return Fail(error, "Stream read error");
  const uint8_t* shape = data + offset;
  EightBitImage image;
  image.height = Le16(shape);
  image.width = Le16(shape + 2);
  if (static_cast<int64_t>(image.width) * image.height > kMostPicturePixels) return Fail(error, "Picture too large");
  image.palette = ShpPalette;
  image.colours = 256;
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, transparent);
  DecodeShpRows(shape + 24, size - offset - 24, Le32(shape + 12), Le32(shape + 20), Le32(shape + 8), transparent,
                image);
  *out = std::move(image);
  return true;
}
