// The pick-list files are plain text anyone may edit: any bytes, in each of
// the three files, must read without fault, and every plan read from them
// must drive a whole computer purchase without fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "ai/computer_purchase.h"
#include "ai/pick_lists.h"
#include "flow/tables.h"
#include "platform/gamepath.h"
#include "forces/tables.h"
#include "oobfiles/obat_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    auto p = ProcessFuzzFolder("varn-fuzz-picklists");
    std::filesystem::create_directories(p / "game data" / "picklists");
    // The nation's order of battle is a whole file of zeros: it holds
    // nothing to buy, and it is read once and kept, as a game keeps its
    // nation's file, instead of being looked for on every step.
    std::filesystem::create_directories(p / "game data" / "oobs");
    const std::vector<uint8_t> empty(kObatFileSize);
    if (FILE* f = std::fopen((p / "game data" / "oobs" / "obat007.obf").c_str(), "wb")) {
      std::fwrite(empty.data(), 1, empty.size(), f);
      std::fclose(f);
    }
    SetGameFolderRoot(p.string());
    return p;
  }();
  const std::filesystem::path folder = root / "game data" / "picklists";
  for (const char* name : {"PK200700.dat", "PK007000.dat", "PK007003.dat", "P0070001.dat", "P0070003.dat"})
    if (FILE* f = std::fopen((folder / name).c_str(), "wb")) {
      std::fwrite(data, 1, size, f);
      std::fclose(f);
    }
  // Nothing is bought from an empty order of battle, so only the
  // purchase's own values need their start each run.
  gSpent = 0;
  gMineBuy = 0;
  gAirControl[1] = 4;
  gScenario.Month = 6;
  gScenario.Year = 85;
  gScenario.Nation[0] = 3;
  gScenario.Nation[1] = 7;
  ReadPickListSelector(7, 3);
  FindPickList(7, 3);
  LoadPurchasePlan(7, 1);
  // From an empty order of battle nothing is bought, but every step reads
  // its plan values.
  gAllowed = 5;
  ComputerPurchase(1, 7);
  return 0;
}
