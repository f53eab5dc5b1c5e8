#include "forces/oob_loading.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/gamepath.h"

uint8_t OobImage[obat::kImageSize];
int16_t LoadedOobNation = -1;

namespace {

// A file is read here first, so that a failed read leaves the image whole.
uint8_t gStaging[obat::kImageSize];

}  // namespace

uint8_t* LoadOobFile(int nation) {
  if (nation == LoadedOobNation && nation >= 0) return OobImage;
  if (nation < 0 || nation > 999) return nullptr;
  char path[40];
  std::snprintf(path, sizeof path, "game data/oobs/obat%.3d.obf", nation);
  FILE* file = OpenGameFile(path, "rb");
  if (!file) return nullptr;
  std::memset(gStaging, 0, sizeof gStaging);
  // The image has room for one valid file and no more: a longer file is read
  // only as far as the image goes.
  const size_t read = std::fread(gStaging, 1, sizeof gStaging, file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (read == 0 || failed) return nullptr;
  std::memcpy(OobImage, gStaging, sizeof OobImage);
  LoadedOobNation = static_cast<int16_t>(nation);
  return OobImage;
}

void ForgetLoadedOob() { LoadedOobNation = -1; }

uint8_t OobByte(size_t column, int slot, int slots, int width, int index) {
  if (slot < 0 || slot >= slots || index < 0 || index >= width) return 0;
  return OobImage[column + static_cast<size_t>(slot) * width + index];
}

uint16_t OobWord(size_t column, int slot, int slots) {
  return static_cast<uint16_t>(OobByte(column, slot, slots, 2, 0) | OobByte(column, slot, slots, 2, 1) << 8);
}
