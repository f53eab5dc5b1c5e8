#include "forces/oob_loading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/gamepath.h"

int16_t LoadedOobNation = -1;

namespace {

// A file is read here first, so that a failed read leaves the image whole.
uint8_t gStaging[kObatFileSize];

}  // namespace

uint8_t* LoadOobFile(int nation) {
  if (nation == LoadedOobNation && nation >= 0) return OobImage.bytes.data();
  if (nation < 0 || nation > 999) return nullptr;
  char path[40];
  std::snprintf(path, sizeof path, "game data/oobs/obat%.3d.obf", nation);
  FILE* file = OpenGameFile(path, "rb");
  if (!file) return nullptr;
  // A valid file fits the game's image exactly; a longer one is read only as
  // far as that.
  const size_t read = std::fread(gStaging, 1, sizeof gStaging, file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (read == 0 || failed) return nullptr;
  std::fill(OobImage.bytes.begin(), OobImage.bytes.end(), uint8_t{0});
  std::memcpy(OobImage.bytes.data(), gStaging, read);
  OobImage.length = static_cast<int32_t>(read);
  LoadedOobNation = static_cast<int16_t>(nation);
  return OobImage.bytes.data();
}

void ForgetLoadedOob() { LoadedOobNation = -1; }

uint8_t OobByte(int column, int slot, int slots, int width, int index) {
  if (slot < 0 || slot >= slots || index < 0 || index >= width) return 0;
  return ObatByte(OobImage.bytes.data(), column, slot, width, index);
}

uint16_t OobWord(int column, int slot, int slots, int width, int index) {
  if (slot < 0 || slot >= slots || index < 0 || 2 * index + 1 >= width) return 0;
  return ObatWord(OobImage.bytes.data(), column, slot, width, index);
}
