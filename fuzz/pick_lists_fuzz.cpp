// The pick-list files are plain text anyone may edit: any bytes, in each of
// the three files, must read without fault, and every plan read from them
// must drive a whole computer purchase without fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "no_disk_waits.h"
#include "ai/computer_purchase.h"
#include "ai/pick_lists.h"
#include "flow/tables.h"
#include "platform/gamepath.h"
#include "forces/tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    auto p = std::filesystem::temp_directory_path() / "varn-fuzz-picklists";
    std::filesystem::create_directories(p / "game data" / "picklists");
    SetGameFolderRoot(p.string());
    return p;
  }();
  const std::filesystem::path folder = root / "game data" / "picklists";
  for (const char* name : {"PK200700.dat", "PK007000.dat", "PK007003.dat", "P0070001.dat", "P0070003.dat"})
    if (FILE* f = std::fopen((folder / name).c_str(), "wb")) {
      std::fwrite(data, 1, size, f);
      std::fclose(f);
    }
  // Nothing is bought without an order of battle, so only the purchase's
  // own values need their start each run.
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
  // Without an order of battle nothing is bought, but every step reads its
  // plan values.
  gAllowed = 5;
  ComputerPurchase(1, 7);
  return 0;
}
