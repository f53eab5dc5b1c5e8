#include "forces/oob_loading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "forces/tables.h"
#include "platform/gamepath.h"

namespace {

std::string gLoadError;
// The read buffer, kept between loads: a purchase and every battle set-up
// load files, and a fresh 200,000-byte buffer each time costs more than the
// read.
std::vector<uint8_t> gReadBytes;

}  // namespace

void ResetOobLoadCache() {
  gLoadError.clear();
  std::vector<uint8_t>().swap(gReadBytes);
}

uint8_t* LoadOobFile(int nation) {
  if (nation == LoadedOobNation && nation >= 0) return OobImage.bytes.data();
  if (nation < 0 || nation > 999) return nullptr;
  char path[40];
  std::snprintf(path, sizeof path, "game data/oobs/obat%.3d.obf", nation);
  // The file is checked as the data editor checks it before anything of it
  // is taken: a file that is not whole would load as zeros, a purchase
  // without headquarters or formations. One byte past the most the editor
  // reads tells a file too long to be an order of battle.
  std::vector<uint8_t>& bytes = gReadBytes;
  if (!ReadGameFileBytes(path, &bytes, kObatImageCapacity + 1)) {
    gLoadError = std::string(path) + (GameFileExists(path) ? " could not be read" : " is missing");
    return nullptr;
  }
  if (bytes.size() < static_cast<size_t>(kObatFileSize)) {
    gLoadError = std::string(path) + " is cut short (" + std::to_string(bytes.size()) + " of " +
                 std::to_string(kObatFileSize) + " bytes)";
    return nullptr;
  }
  if (bytes.size() > static_cast<size_t>(kObatImageCapacity)) {
    gLoadError = std::string(path) + " is too long to be an order of battle file";
    return nullptr;
  }
  gLoadError.clear();
  // A longer file is read only as far as the game's image goes.
  std::fill(OobImage.bytes.begin(), OobImage.bytes.end(), uint8_t{0});
  std::memcpy(OobImage.bytes.data(), bytes.data(), kObatFileSize);
  OobImage.length = kObatFileSize;
  LoadedOobNation = static_cast<int16_t>(nation);
  return OobImage.bytes.data();
}

const std::string& OobLoadError() { return gLoadError; }

void ForgetLoadedOob() { LoadedOobNation = -1; }
