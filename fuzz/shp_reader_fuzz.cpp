// Damaged shape files: every entry the reader accepts decodes inside its
// image.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "oobfiles/picture_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int entry = data[0];
  std::vector<uint8_t> file(data + 1, data + size);  // exact size, so ASan sees overreads
  EightBitImage image;
  std::string error;
  if (ReadShpShape(file.data(), file.size(), entry, 240, &image, &error) &&
      image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    std::abort();
  return 0;
}
