// An order-of-battle file is the modder's: the game takes its unit types,
// weapons and formations for the purchase, the computer's force and every
// unit it creates. Whatever a file holds, buying from it stays inside every
// table. The input patches a starter nation's file (191,080 bytes, far more
// than an input), may cut it short, and sets the battle's date and missions.
//
// Byte 0: year and missions; byte 1: a cut of the file (0: none); then
// patches of three bytes of offset and one of value each.
//
// The file stays open between inputs and only its changed bytes are put
// back: an input touches a few hundred bytes of it at most. Only the tables
// the purchase and the unit creation write are reset; the map, the saves'
// and the battle's tables keep their start values since nothing driven here
// writes them.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "ai/computer_purchase.h"
#include "ai/tables.h"
#include "datakit/starter_oobs.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "forces/tables.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"
#include "core/pool.h"
#include "screens/tables.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

constexpr int kNation = 7, kOpponent = 11;

std::vector<uint8_t> StarterFile() {
  const auto& p = ProcessFuzzFolder("varn-fuzz-game-oob");
  std::filesystem::create_directories(p / "game data" / "oobs");
  SetGameFolderRoot(p.string());
  PoolInit(40000000);
  std::string error;
  for (int nation : {kOpponent, kNation}) {
    ObatMessage message;
    if (!BuildStarterOob(nation, VARN_DATAKIT_SOURCES "/oobs", &error) || SaveObat(nation, "game data/oobs", &message) != 0) {
      std::fprintf(stderr, "The starter order of battle %d cannot be made: %s%s\n", nation, error.c_str(),
                   message.text.c_str());
      std::abort();
    }
  }
  std::vector<uint8_t> bytes;
  if (!ReadGameFileBytes("game data/oobs/obat007.obf", &bytes)) std::abort();
  return bytes;
}

void Battle(uint8_t setting) {
  ForgetLoadedOob();
  ClockSeedingOn = 0;
  SeedRandom(setting);
  // Every place off the map, copied from one table made once.
  static const std::vector<LocRec> offMap(std::size(gLoc), LocRec{-1, -1, 0, -1, -1, 5, -1, 0, 0, 0, 1});
  std::memcpy(gLoc, offMap.data(), sizeof gLoc);
  gMaxX = 60;
  gMaxY = 40;
  gScenario.Nation[0] = kOpponent;
  gScenario.Nation[1] = kNation;
  gScenario.Month = 6;
  gScenario.Year = static_cast<uint8_t>(46 + (setting & 63) % 75);
  gScenario.Mission[0] = setting >> 6 & 1 ? 3 : 0;
  gScenario.Mission[1] = setting >> 7 ? 3 : 1;
  gScenario.TurnCount = 30;
  gScenario.Visibility = 30;
  PlayerControl = kControlSide1Computer;
  gAirControl[1] = 4;
  gAllowed = 400;
  gSpent = 0;
  gMineBuy = 0;
}

// The tables that the loading, the purchase and the unit creation write,
// back at their start values.
void ResetDrivenTables() {
  ResetShellTables();
  ResetForcesTables();
  ResetFlowTables();
  ResetScreensTables();
  ResetAiTables();
}

// The starter file on disk and in memory, and the offsets an input changed.
struct OobFile {
  std::vector<uint8_t> starter, bytes;
  std::vector<size_t> changed;
  int fd = -1;
};

OobFile& File() {
  static OobFile f = [] {
    OobFile o;
    o.starter = StarterFile();
    o.bytes = o.starter;
    o.changed.reserve(4096);
    const auto path = ResolveGamePath("game data/oobs/obat007.obf");
    o.fd = path ? ::open(path->c_str(), O_RDWR) : -1;
    if (o.fd < 0) std::abort();
    ResetGameTables();
    return o;
  }();
  return f;
}

// Writes the input's file: the previous input's changes are undone in
// memory, this input's made, and the whole image written over the file in
// one call (the cut shortens it).
bool WriteInputFile(OobFile& f, const uint8_t* data, size_t size) {
  for (size_t at : f.changed) f.bytes[at] = f.starter[at];
  f.changed.clear();
  for (size_t i = 2; i + 4 <= size; i += 4) {
    const size_t at = (data[i] | data[i + 1] << 8 | data[i + 2] << 16) % f.starter.size();
    f.bytes[at] = data[i + 3];
    f.changed.push_back(at);
  }
  const size_t length = f.starter.size() - data[1] * 700u;
  return ::pwrite(f.fd, f.bytes.data(), length, 0) == static_cast<ssize_t>(length) &&
         ::ftruncate(f.fd, static_cast<off_t>(length)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OobFile& file = File();
  if (size < 2) return 0;
  ResetDrivenTables();
  if (!WriteInputFile(file, data, size)) return 0;

  Battle(data[0]);
  if (!LoadOobFile(kNation)) return 0;
  BuildTypeAvailability(1);
  for (int slot = 0; slot < kObatFormationSlots; slot += 7) {
    FormationAvailableAtDate(slot);
    FormationBuyCategory(slot);
    BuildFormationBuyList(slot, 1);
  }
  ComputerPurchase(1, kNation);
  RecountUnits(1);
  RebuildTypeCaches(true);
  for (int row = 0; row < kUnitRows; ++row)
    if (gUnit[row].inPlay) CacheUnitWeapons(row);
  ForgetLoadedOob();
  return 0;
}
