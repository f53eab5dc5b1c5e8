// Damaged JPEG pictures: the decoder must refuse them or read them whole,
// without reading out of bounds, leaking, hanging or ending the program.
//
// From byte 0 = 128 on, the input patches a small picture the encoder made
// (three bytes of offset and one of value each), so that short inputs reach
// the decoder's later stages; below, and for an input that begins as a JPEG
// file does (FF D8), the input is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/jpeg_image.h"

namespace {

std::vector<uint8_t> EncodedPicture() {
  std::vector<uint32_t> pixels(24 * 16);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) | 0xFF000000u;
  std::vector<uint8_t> bytes;
  if (!EncodeJpeg(pixels.data(), 24, 16, 75, &bytes)) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> encoded = EncodedPicture();
  std::vector<uint8_t> file;
  // A JPEG file begins FF D8 and is taken as it is, so that whole pictures
  // (the starter folder's, as seeds) are inputs too.
  const bool picture = size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
  if (size > 0 && data[0] >= 128 && !picture) {
    file = encoded;
    for (size_t i = 1; i + 4 <= size; i += 4)
      file[(data[i] | data[i + 1] << 8 | data[i + 2] << 16) % file.size()] = data[i + 3];
  } else {
    file.assign(data, data + size);  // exact size, so ASan sees overreads
  }
  RgbImage image;
  if (DecodeJpeg(file.data(), file.size(), &image)) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
      std::abort();
  } else if (!image.pixels.empty()) {
    std::abort();
  }
  return 0;
}
