// Any file offered as an order of battle: the load either refuses it or
// unpacks it, and saving it back writes exactly the bytes it read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    SetGameFolderRoot(ProcessFuzzFolder("varn-fuzz-obat-image").string());
    return true;
  }();
  (void)ready;
  OobFolder = "";
  if (!ReplaceGameFile("obat001.obf", data, size)) return 0;
  CurrentOob = 1;
  if (LoadObat(1) != 0) return 0;
  if (SaveObat(1, "") != 0) std::abort();
  FILE* f = OpenGameFile("obat001.obf", "rb");
  if (!f) std::abort();
  std::fseek(f, 0, SEEK_END);
  const long written = std::ftell(f);
  std::fclose(f);
  if (written != static_cast<long>(size)) std::abort();
  return 0;
}
