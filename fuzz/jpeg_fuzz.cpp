// Damaged JPEG pictures: the decoder must refuse them or read them whole,
// without reading out of bounds, leaking, hanging or ending the program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/jpeg_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RgbImage image;
  if (DecodeJpeg(data, size, &image)) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
      std::abort();
  } else if (!image.pixels.empty()) {
    std::abort();
  }
  return 0;
}
