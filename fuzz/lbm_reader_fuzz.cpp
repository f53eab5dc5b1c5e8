// Damaged LBM pictures: the reader refuses them or gives an image whose
// pixels match its size.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "oobfiles/picture_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);  // exact size, so ASan sees overreads
  EightBitImage image;
  std::string error;
  if (ReadLbmPicture(file.data(), file.size(), &image, &error) &&
      image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    std::abort();
  return 0;
}
