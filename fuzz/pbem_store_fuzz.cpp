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
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "flow/tables.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_passwords.h"
#include "saves/pbem_store.h"
#include "saves/scrambler.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "core/pool.h"
#include "shell/tables.h"

// The phase of an e-mail campaign battle in which player 2 is to buy.
constexpr uint8_t kPhaseCampaignPlayer2Buys = 11;

namespace {

// The folder, with a fresh store, made once. The clock's seeds stand fixed,
// as in a scripted run: every write then reseeds its records alike and draws
// their filler once, and an input that fails fails again when run alone. The
// filler is never read back, so no check depends on its values.
struct Folder {
  std::filesystem::path root = ProcessFuzzFolder("varn-fuzz-pbem-store");
  std::string store = (root / kPbemStoreName).string();
  std::vector<uint8_t> freshStore;
  // Player 2's password "?" as its token. A game is saved with a plain
  // password sealed by the slow hash first (a few hundredths of a second);
  // the token is made once here, so the save a recount writes holds the same
  // field without hashing it for every input. Player 2's, since a game in
  // which player 1 has a password is scrambled as it is written: millions of
  // bytes of start values that no input reaches (the fuzzed file is
  // scrambled below all the same). Should the hash fail, the plain password
  // stands (sealed at each save, as before).
  char password[kPasswordField] = {'?'};

  Folder() {
    for (const char* d : {"PBEM Games", "game data/oobs"}) std::filesystem::create_directories(root / d);
    std::filesystem::remove(store);
    SetGameFolderRoot(root.string());
    setenv("VARN_RANDOM_SEED", "1946", 1);
    PoolInit(4000000);
    ResetGameTables();
    CreatePbemStore();
    ReadGameFileBytes(kPbemStoreName, &freshStore);
    if (SetPlayerPassword(1, "?")) std::memcpy(password, PasswordField(1), sizeof password);
    ResetGameTables();
  }

  // Puts the fresh store back over the last one in place (the same pages,
  // without a new file and a rename for every input), the slot's record
  // from the input, `size` bytes in all.
  bool PutStore(int slot, const uint8_t* record, size_t recordBytes, size_t size) const {
    const int fd = ::open(store.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return false;
    const size_t fresh = std::min(size, freshStore.size());
    bool ok = ::pwrite(fd, freshStore.data(), fresh, 0) == static_cast<ssize_t>(fresh);
    if (ok && PbemSlotInRange(slot)) {
      const size_t at = static_cast<size_t>(slot) * kStoreRecordBytes;
      const size_t n = at < size ? std::min(recordBytes, size - at) : 0;
      ok = ::pwrite(fd, record, n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
    }
    ok = ok && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    ::close(fd);
    return ok;
  }
};

// The tables the checks, the counting and the saves they write change are
// put back for every input: the shell's (the generator), the flow's (the
// scenario) and the saves' (passwords, the fair-play block, the counters,
// the store record, the recorder rows). The other folders' tables are only
// read, when a recount saves the game: they stay as the first reset left
// them.
void ResetChangedTables() {
  ResetShellTables();
  ResetFlowTables();
  ResetSavesTables();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Folder folder;
  if (size < 2) return 0;
  ResetChangedTables();
  const int slot = data[0] < kPbemSlots ? data[0] : data[0] - 256;
  const uint8_t flags = data[1];
  const uint8_t phase = flags & 15;
  if (phase == kPhasePlayer2Buys || phase == kPhaseCampaignPlayer2Buys || phase == kPhasePlayer2Deploys) return 0;
  gScenario.Phase = phase;
  gPBEMMode = flags & 16 ? kBasicPbemSecurity : 0;
  std::memcpy(PasswordField(1), folder.password, kPasswordField);
  data += 2;
  size -= 2;
  const size_t block = std::min(size, sizeof PbemBlock);
  std::memcpy(&PbemBlock, data, block);
  data += block;
  size -= block;

  // The store cut short ends inside its second half.
  const size_t storeBytes = flags & 32 ? kStoreBytes / 2 + size : kStoreBytes;
  if (!folder.PutStore(slot, data, std::min<size_t>(size, kStoreRecordBytes), storeBytes)) return 0;

  CheckPbemLoad(slot);
  RestorePbemCounters(slot);
  // The count that follows a load; each rewrites the whole store.
  CountPbemEvent(slot, flags >> 6 & 1, flags >> 6 & 1, flags >> 7);
  if (!PbemSlotInRange(slot)) return 0;
  const std::string game = SaveFileName(kSaveKindPbem, slot, 0);
  if (ReplaceGameFile(game, data, size)) ScramblePbemFile(static_cast<int16_t>(slot), 0);
  // The game file goes again, so the folder holds no file of an earlier
  // input: a name that is not there is looked for among the folder's
  // entries, and 250 left-over files made every such look slow.
  std::error_code ec;
  std::filesystem::remove(folder.root / game, ec);
  return 0;
}
