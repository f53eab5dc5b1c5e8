// The e-mail game's fair-play checks read two outside things: the PBEM
// record store of this machine (a player may have edited it) and the
// counters a hand-over file brings from the other player's. Whatever both
// hold, the load check and the counting stay inside their records and never
// overflow, and the store is rewritten whole or left as it was.
//
// Byte 0 is the slot, byte 1 the phase (low four bits), the security mode
// (bit 4), whether the store is cut short (bit 5), the player counted and
// whether a load is counted (bit 6) and a quit (bit 7); then come the file's fair-play block and this slot's
// record of the store, each as far as the input goes. The phases that name
// this folder by its slow hash are left out, so that the checks stay fast
// enough to run millions of times.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "flow/tables.h"
#include "platform/gamepath.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_store.h"
#include "saves/scrambler.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "shell/pool.h"
#include "shell/tables.h"

// The phase of an e-mail campaign battle in which player 2 is to buy.
constexpr uint8_t kPhaseCampaignPlayer2Buys = 11;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> freshStore = [] {
    const auto& p = ProcessFuzzFolder("varn-fuzz-pbem-store");
    for (const char* d : {"PBEM Games", "game data/oobs"}) std::filesystem::create_directories(p / d);
    std::filesystem::remove(p / kPbemStoreName);
    SetGameFolderRoot(p.string());
    PoolInit(4000000);
    CreatePbemStore();
    std::vector<uint8_t> bytes;
    ReadGameFileBytes(kPbemStoreName, &bytes);
    return bytes;
  }();
  if (size < 2) return 0;
  ResetGameTables();
  const int slot = data[0] < kPbemSlots ? data[0] : data[0] - 256;
  const uint8_t flags = data[1];
  const uint8_t phase = flags & 15;
  if (phase == kPhasePlayer2Buys || phase == kPhaseCampaignPlayer2Buys || phase == kPhasePlayer2Deploys) return 0;
  gScenario.Phase = phase;
  gPBEMMode = flags & 16 ? kBasicPbemSecurity : 0;
  gEmail[4] = '?';
  data += 2;
  size -= 2;
  const size_t block = std::min(size, sizeof PbemBlock);
  std::memcpy(&PbemBlock, data, block);
  data += block;
  size -= block;

  // One buffer for every input: a fresh one of the store's size would be
  // mapped and cleared anew each time.
  static std::vector<uint8_t> store;
  store.assign(freshStore.begin(), freshStore.end());
  if (PbemSlotInRange(slot))
    std::memcpy(&store[static_cast<size_t>(slot) * kStoreRecordBytes], data, std::min<size_t>(size, kStoreRecordBytes));
  if (flags & 32) store.resize(store.size() / 2 + size);
  if (!ReplaceGameFile(kPbemStoreName, store.data(), store.size())) return 0;

  CheckPbemLoad(slot);
  RestorePbemCounters(slot);
  // The count that follows a load; each rewrites the whole store.
  CountPbemEvent(slot, flags >> 6 & 1, flags >> 6 & 1, flags >> 7);
  if (PbemSlotInRange(slot) && ReplaceGameFile(SaveFileName(kSaveKindPbem, slot, 0), data, size))
    ScramblePbemFile(static_cast<int16_t>(slot), 0);
  return 0;
}
