#include <algorithm>
#include <cstring>

#include "oobfiles/picture_readers.h"
#include "platform/gamepath.h"

namespace {

uint32_t Be32(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
bool Tag(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

bool Fail(std::string* error, const char* text) {
  if (error) *error = text;
  return false;
}

}  // namespace

bool UnpackByteRun1(const uint8_t* src, size_t srcLength, uint8_t* dst, size_t dstLength) {
  size_t in = 0, out = 0;
  while (in < srcLength && out < dstLength) {
    if (in == srcLength - 1) break;  // a control byte with nothing after it is not acted on
    const int n = static_cast<int8_t>(src[in++]);
    if (n >= 0) {
      // Only a literal that runs out of source is damage; one that reaches
      // past the picture fills it to the end and the decoding stops there.
      const size_t count = static_cast<size_t>(n) + 1;
      if (count > srcLength - in) return false;
      const size_t copied = std::min(count, dstLength - out);
      std::memcpy(dst + out, src + in, copied);
      in += count;
      out += copied;
    } else if (n != -128) {
      const size_t count = static_cast<size_t>(1 - n);
      if (count > dstLength - out) return false;
      std::memset(dst + out, src[in++], count);
      out += count;
    }
  }
  return true;
}

size_t PlanarRowBytes(int width) { return 8 * ((static_cast<size_t>(width) + 15) / 16) * 2; }

void PlanarToChunky(const uint8_t* rows, int height, int width, uint8_t* pixels) {
  const size_t w = static_cast<size_t>(width), plane = PlanarRowBytes(width) / 8;
  for (size_t r = 0; r < static_cast<size_t>(height); ++r) {
    const uint8_t* row = rows + r * 8 * plane;
    uint8_t* out = pixels + r * w;
    for (size_t j = 0; j < w; ++j) {
      const uint8_t mask = static_cast<uint8_t>(0x80 >> (j % 8));
      uint8_t v = 0;
      for (size_t k = 0; k < 8; ++k)
        if (row[k * plane + j / 8] & mask) v = static_cast<uint8_t>(v | 1 << k);
      out[j] = v;
    }
  }
}

bool ReadLbmPicture(const uint8_t* data, size_t size, EightBitImage* out, std::string* error) {
  // FORM header, BMHD chunk header and its 20 bytes, CMAP chunk header.
  if (size < 12) return Fail(error, "Stream read error");
  if (!Tag(data, "FORM")) return Fail(error, "Invalid file");
  const bool planar = Tag(data + 8, "ILBM");
  if (size < 40) return Fail(error, "Stream read error");
  if (!Tag(data + 12, "BMHD")) return Fail(error, "Invalid file");
  if (data[28] != 8) return Fail(error, "Only supports 8 bit planes");
  const int width = Be16(data + 20), height = Be16(data + 22);
  const uint8_t compression = data[30];
  if (size < 48) return Fail(error, "Stream read error");
  if (!Tag(data + 40, "CMAP")) return Fail(error, "Invalid file");
  const uint64_t mapBytes = Be32(data + 44);
  if (mapBytes > size - 48) return Fail(error, "Stream read error");
  if (static_cast<int64_t>(width) * height > kMostPicturePixels) return Fail(error, "Picture too large");

  EightBitImage image;
  image.width = width;
  image.height = height;
  // At most 256 colours are taken; the rest of a larger map is skipped.
  image.colours = static_cast<int>(std::min<uint64_t>(mapBytes / 3, 256));
  std::memcpy(image.palette.data(), data + 48, static_cast<size_t>(image.colours) * 3);

  // Chunks after the colour map, each at an even position; the first BODY
  // holds the pixels.
  uint64_t pos = 48 + mapBytes;
  const uint8_t* body = nullptr;
  uint64_t bodyLength = 0;
  while (true) {
    pos += pos & 1;
    if (pos + 8 > size) break;
    const uint64_t length = Be32(data + pos + 4);
    if (Tag(data + pos, "BODY")) {
      body = data + pos + 8;
      bodyLength = std::min<uint64_t>(length, size - pos - 8);
      break;
    }
    pos += 8 + length;
  }
  if (compression > 1) return Fail(error, "unsupported compression algorithm");

  const size_t imageSize = static_cast<size_t>(width) * static_cast<size_t>(height);
  image.pixels.assign(imageSize, 0);
  // A picture with no rows or no columns has nothing to unpack.
  if (imageSize == 0) body = nullptr;
  const size_t bodySize = (planar ? PlanarRowBytes(width) : static_cast<size_t>(width)) * static_cast<size_t>(height);
  // A few hundred bytes may declare millions of pixels; a body that cannot
  // fill them is refused before anything is decoded.
  if (body && !LbmBodyCanFill(bodyLength, compression == 1, bodySize)) return Fail(error, "Picture body too short");
  std::vector<uint8_t> planes;
  uint8_t* decoded = image.pixels.data();
  if (body && planar) {
    planes.assign(bodySize, 0);
    decoded = planes.data();
  }
  bool damaged = false;
  if (body && compression == 1)
    damaged = !UnpackByteRun1(body, bodyLength, decoded, bodySize);
  else if (body)
    std::memcpy(decoded, body, std::min<uint64_t>(bodyLength, bodySize));
  if (damaged)
    std::fill(image.pixels.begin(), image.pixels.end(), uint8_t{255});
  else if (body && planar)
    PlanarToChunky(planes.data(), height, width, image.pixels.data());
  *out = std::move(image);
  return true;
}

bool LbmBodyCanFill(uint64_t bodyLength, bool packed, uint64_t decodedBytes) {
  // ByteRun1 gives at most 128 bytes for every two it reads.
  const uint64_t most = packed ? bodyLength / 2 * 128 : bodyLength;
  return most >= decodedBytes;
}

bool ReadPictureFile(const std::string& gamePath, std::vector<uint8_t>* bytes) {
  // No picture the readers accept needs more than its pixels, a colour map
  // and headers; a larger file is read no further than that.
  constexpr size_t kMostBytes = static_cast<size_t>(kMostPicturePixels) * 2 + 65536;
  return ReadGameFileBytes(gamePath, bytes, kMostBytes);
}
