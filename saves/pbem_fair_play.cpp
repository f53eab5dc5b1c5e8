/*
 * Counts loads, quits and fails in e-mail games with passwords and checks them, the
 * order-of-battle files and the game folder when such a game is loaded. PbemCounters is the
 * working copy, PbemBlock the copy kept with the saved game and StoreRecord the one in this
 * machine's store. CountPbemEvent carries the working copy to the other two, RestorePbemCounters
 * fills it from PbemBlock, and CheckPbemLoad compares the sides. StoreRecord is shared by the
 * slots, so ReadStoreRecord has to run for a slot before its words are used or changed.
 */
#include "saves/pbem_fair_play.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/scenario_record.h"
#include "flow/tables.h"
#include "oobfiles/unit_names.h"
#include "platform/gamepath.h"
#include "saves/game_loading.h"
#include "saves/pbem_store.h"
#include "saves/save_container.h"
#include "saves/slow_hash.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

constexpr const char* kPathLog = "PBEMPaths.txt";
// Tells a recorded fingerprint from a folder recorded as a plain path; RecordedFolderIsCurrent
// compares the two kinds differently.
constexpr char kFingerprintMark = '#';
constexpr int kFolderField = 256;

// The phase of an e-mail campaign battle in which player 1 has bought and
// player 2 is to buy, as kPhasePlayer2Buys is in a single battle.
constexpr uint8_t kPhaseCampaignPlayer2Buys = 11;

// A recorded folder field as text, however the file left it.
std::string FieldText(const char* field) { return std::string(field, strnlen(field, kFolderField - 1)); }

// Clearing the whole field first removes the tail of a longer old text and leaves a closing zero,
// as at most 255 characters are copied.
void SetField(char (&field)[kFolderField], const std::string& text) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

// The result points into the caller's buffer and lasts only as long as that. Nation 7 gives
// obat007.obf; callers first limit the nation to 0..999.
const char* OobPath(int nation, char (&path)[48]) {
  std::snprintf(path, sizeof path, "game data/OObs/obat%.3d.obf", nation);
  return path;
}

// Must cover the same fields as RestorePbemCounters, or a value would be lost between saving and
// loading. The block's slot is not among them; CountPbemEvent sets it.
void CopyCountersToBlock() {
  PbemBlock.loads[0] = PbemCounters.loads[0];
  PbemBlock.loads[1] = PbemCounters.loads[1];
  PbemBlock.quits1 = PbemCounters.quits[0];
  PbemBlock.quits2 = PbemCounters.quits[1];
  PbemBlock.fails1 = PbemCounters.fails[0];
  PbemBlock.fails2 = PbemCounters.fails[1];
  PbemBlock.oobSum[0] = PbemCounters.oobSum[0];
  PbemBlock.oobSum[1] = PbemCounters.oobSum[1];
  PbemBlock.handover = PbemCounters.handover;
  SetField(PbemBlock.folder1, FieldText(PbemCounters.folder[0]));
  SetField(PbemBlock.folder2, FieldText(PbemCounters.folder[1]));
}

int32_t& StoreWord(StoreCounter c) { return StoreRecord.words[kStoreCounterWords[c]]; }

// Changes six words only. The rest of StoreRecord stays as last read, which is why CountPbemEvent
// reads the record before calling this.
void CountersIntoStoreRecord() {
  StoreWord(kStoreLoads1) = PbemCounters.loads[0];
  StoreWord(kStoreQuits1) = PbemCounters.quits[0];
  StoreWord(kStoreFails1) = PbemCounters.fails[0];
  StoreWord(kStoreLoads2) = PbemCounters.loads[1];
  StoreWord(kStoreQuits2) = PbemCounters.quits[1];
  StoreWord(kStoreFails2) = PbemCounters.fails[1];
}

// Counters come from the store and from the other player's file, either of
// which may hold any value: one at its largest stays there rather than
// overflowing.
int32_t CountedOn(int32_t counter, int32_t by) {
  // The sum is formed in 64 bits: 2147483647 and 1 make 2147483648, which is then held at
  // 2147483647.
  const int64_t sum = static_cast<int64_t>(counter) + by;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t StoreLoads(int p) { return StoreWord(p == 0 ? kStoreLoads1 : kStoreLoads2); }
int32_t StoreQuits(int p) { return StoreWord(p == 0 ? kStoreQuits1 : kStoreQuits2); }
int32_t& StoreFails(int p) { return StoreWord(p == 0 ? kStoreFails1 : kStoreFails2); }

// The order-of-battle checks: 0 when both files are there with the sums the
// game recorded.
int CheckOobFiles() {
  // Tested before the sum, because OobFileSum gives 1 for a file that cannot be opened and a
  // missing file would otherwise be reported as changed.
  if (!OobFileReadable(gScenario.Nation[0])) return kPbemCheckOob1Missing;
  if (OobFileSum(gScenario.Nation[0]) != PbemBlock.oobSum[0]) return kPbemCheckOob1Changed;
  if (!OobFileReadable(gScenario.Nation[1])) return kPbemCheckOob2Missing;
  if (OobFileSum(gScenario.Nation[1]) != PbemBlock.oobSum[1]) return kPbemCheckOob2Changed;
  return kPbemCheckPassed;
}

// Step 6: the counters of the player to move, as this machine's store has
// them, against the file's. Returns true when they disagreed (a fail is then
// counted and the game saved again).
bool RecountMover(int slot, int mover) {
  if (StoreLoads(mover) == PbemCounters.loads[mover] && StoreQuits(mover) == PbemCounters.quits[mover]) return false;
  StoreFails(mover) = CountedOn(StoreFails(mover), 1);
  PbemCounters.fails[mover] = StoreFails(mover);
  // The loop below reads this copy, so it does not depend on what WriteStoreRecord leaves in
  // StoreRecord.
  const PbemSecurityRec store = StoreRecord;
  WriteStoreRecord(slot);
  // The store's loads and quits win for both players: with 3 loads in the file and 5 in the store,
  // the game goes on with 5.
  for (int p = 0; p < 2; ++p) {
    PbemCounters.loads[p] = store.words[kStoreCounterWords[p == 0 ? kStoreLoads1 : kStoreLoads2]];
    PbemCounters.quits[p] = store.words[kStoreCounterWords[p == 0 ? kStoreQuits1 : kStoreQuits2]];
  }
  // Adding zero changes no tally; the calls serve to copy the corrected counters into PbemBlock
  // and the store before the file is written.
  CountPbemEvent(slot, 0, 0, 0);
  CountPbemEvent(slot, 1, 0, 0);
  if (!WriteSaveFile(kSaveKindPbem, slot, 0, &PbemBlockList)) ShowSaveFailureBox();
  return true;
}

// Hands the code through unchanged, so that a return statement can reseed and report in one step.
int Reseeded(int code) {
  SeedRandomFromClock();
  return code;
}

}  // namespace

bool PbemSlotInRange(int slot) { return slot >= 0 && slot < kPbemSlots; }

void WritePbemPathLog(int slot) {
  ClearTextFile(kPathLog);
  AppendTextLine(kPathLog, "Game         save slot : %d\n", slot);
  AppendTextLine(kPathLog, "Game         Turn      : %d\n", gScenario.CurrentTurn);
  // Any phase other than side 1's turn is logged as player 1.
  AppendTextLine(kPathLog, "Current Player         : Player %d\n", gScenario.Phase == kPhaseSide1Turn ? 2 : 1);
  AppendTextLine(kPathLog, "Current Game directory : %s\n", CurrentFolderFingerprint().c_str());
  AppendTextLine(kPathLog, "Player 1     directory : %s\n", FieldText(PbemCounters.folder[0]).c_str());
  AppendTextLine(kPathLog, "Player 2     directory : %s\n", FieldText(PbemCounters.folder[1]).c_str());
  for (int p = 0; p < 2; ++p)
    AppendTextLine(kPathLog, "Player %d nation        : %d %s\n", p + 1, gScenario.Nation[p],
                   NationNameOrEmpty(gScenario.Nation[p]));
}

void ClearPbemCounters() { PbemCounters = PbemCountersRec{}; }

int32_t OobFileSum(int nation) {
  if (nation < 0 || nation > 999) return 1;
  char path[48];
  FILE* f = OpenGameFile(OobPath(nation, path), "rb");
  if (!f) return 1;
  // A plain sum of the bytes, wrapping at 32 bits: bytes 1, 2 and 255 give 258. The value is the
  // same however the file is split into chunks.
  uint32_t sum = 0;
  uint8_t chunk[65536];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
    for (size_t i = 0; i < n; ++i) sum += chunk[i];
  std::fclose(f);
  return static_cast<int32_t>(sum);
}

bool OobFileReadable(int nation) {
  if (nation < 0 || nation > 999) return false;
  char path[48];
  FILE* f = OpenGameFile(OobPath(nation, path), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

std::string CurrentFolderFingerprint() {
  std::string folder = GameFolderRoot();
  // Upper case makes folders that differ only in the case of their letters give the same
  // fingerprint.
  for (char& c : folder) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string hash = SlowHash(folder, "VarnPbemFolderFp");
  // 22 characters of six bits are the first 16 bytes of the hash.
  static const char kAlphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string hex(1, kFingerprintMark);
  uint32_t bits = 0;
  int held = 0;
  for (size_t i = 0; i < hash.size() && hex.size() < 33; ++i) {
    const char* at = std::strchr(kAlphabet, hash[i]);
    // Each character adds six bits, and a byte is taken from the top once eight are held. "A/"
    // stands for 12 and 1, or 001100 000001: the first eight bits give "30", and the last four
    // wait for the next character. The loop stops at the mark plus 32 hex digits.
    bits = (bits << 6) | static_cast<uint32_t>(at ? at - kAlphabet : 0);
    held += 6;
    if (held >= 8) {
      held -= 8;
      char two[3];
      std::snprintf(two, sizeof two, "%02x", (bits >> held) & 0xFF);
      hex += two;
    }
  }
  return hex;
}

bool RecordedFolderIsCurrent(const char* field) {
  const std::string recorded = FieldText(field);
  // A fingerprint has to match exactly, while a plain path is compared without regard to case.
  if (!recorded.empty() && recorded[0] == kFingerprintMark) return recorded == CurrentFolderFingerprint();
  return strcasecmp(recorded.c_str(), GameFolderRoot().c_str()) == 0;
}

// Does nothing without a password or with a slot out of range. Zero for both counts is a valid
// call, which only brings the block and the store up to date.
void CountPbemEvent(int slot, int player, int loads, int quits) {
  if (!PasswordGame() || !PbemSlotInRange(slot)) return;
  const int p = player == 1 ? 1 : 0;
  PbemCounters.loads[p] = CountedOn(PbemCounters.loads[p], loads);
  PbemCounters.quits[p] = CountedOn(PbemCounters.quits[p], quits);
  const uint8_t phase = gScenario.Phase;
  if (phase == kPhasePlayer2Buys || phase == kPhaseCampaignPlayer2Buys) {
    // Player 1 has just finished buying, so this machine's slot, file sums and folder become the
    // values that later loads are checked against. Player 2's folder is emptied until that player
    // deploys.
    PbemBlock.slot = slot;
    for (int s = 0; s < 2; ++s) PbemCounters.oobSum[s] = OobFileSum(gScenario.Nation[s]);
    SetField(PbemCounters.folder[0], CurrentFolderFingerprint());
    SetField(PbemCounters.folder[1], "");
  } else if (phase == kPhasePlayer2Deploys) {
    SetField(PbemCounters.folder[1], CurrentFolderFingerprint());
  }
  // Comes after the phase branches so that newly recorded sums and folders reach the block as
  // well.
  CopyCountersToBlock();
  ReadStoreRecord(slot);
  CountersIntoStoreRecord();
  WriteStoreRecord(slot);
  ResetStoreTimestamp();
}

// FieldText limits the read of each folder, so a field without its closing zero does not run on
// into the data behind it.
void RestorePbemCounters(int slot) {
  if (!PasswordGame() || !PbemSlotInRange(slot)) return;
  PbemCounters.loads[0] = PbemBlock.loads[0];
  PbemCounters.loads[1] = PbemBlock.loads[1];
  PbemCounters.quits[0] = PbemBlock.quits1;
  PbemCounters.quits[1] = PbemBlock.quits2;
  PbemCounters.fails[0] = PbemBlock.fails1;
  PbemCounters.fails[1] = PbemBlock.fails2;
  PbemCounters.oobSum[0] = PbemBlock.oobSum[0];
  PbemCounters.oobSum[1] = PbemBlock.oobSum[1];
  PbemCounters.handover = PbemBlock.handover;
  SetField(PbemCounters.folder[0], FieldText(PbemBlock.folder1));
  SetField(PbemCounters.folder[1], FieldText(PbemBlock.folder2));
}

// The checks run in a fixed order and the first one that fails gives the result. Counters and
// folder are compared only in the two turn phases, since only then is there a player to move.
int CheckPbemLoad(int slot) {
  if (!PbemSlotInRange(slot)) return kPbemCheckUnknown;
  // This mode ends here: it compares the file sums straight from PbemBlock and uses neither the
  // store nor the counters.
  if (gPBEMMode == kBasicPbemSecurity) {
    const int oob = CheckOobFiles();
    return oob != kPbemCheckPassed ? oob : kPbemCheckBasicPassed;
  }
  if (!ReadStoreRecord(slot)) return kPbemCheckUnknown;
  RestorePbemCounters(slot);
  if (PbemBlock.slot != slot) return kPbemCheckWrongSlot;
  if (!ReadStoreRecord(slot)) return Reseeded(kPbemCheckStoreUnreadable);
  const uint8_t phase = gScenario.Phase;
  const bool turn = phase == kPhaseSide0Turn || phase == kPhaseSide1Turn;
  const int mover = phase == kPhaseSide1Turn ? 1 : 0;
  // Counters that disagree are counted as a fail and the game is saved
  // again; the order-of-battle files and the folder are checked all the same,
  // and refuse the load when they are wrong, so that a changed file or a
  // foreign folder is never let through by a recount.
  const bool recounted = turn && RecountMover(slot, mover);
  if (const int oob = CheckOobFiles(); oob != kPbemCheckPassed) return Reseeded(oob);
  // Written before the folder check, so the log shows the current and recorded folders even when
  // that check refuses the load.
  WritePbemPathLog(slot);
  if (turn && !RecordedFolderIsCurrent(PbemCounters.folder[mover]))
    return Reseeded(mover == 0 ? kPbemCheckFolder1Changed : kPbemCheckFolder2Changed);
  if (recounted) return Reseeded(kPbemCheckRecounted);
  const int opponent = 1 - mover;
  // A recount on the opponent's machine raises the fail count in the file, while this store still
  // has the old one: 0 here against 1 in the file reports the reload.
  if (turn && ReadStoreRecord(slot) && StoreFails(opponent) != PbemCounters.fails[opponent])
    return kPbemCheckOpponentReloaded;
  return Reseeded(kPbemCheckPassed);
}

// Prints nothing in a game without a password. Counts are padded to three digits, so 7 appears as
// 007. The screen is updated before either wait, and the caller's pane is set again afterwards.
void ShowPbemSecurityStatus(bool wait) {
  if (!PasswordGame()) return;
  const int oldPane = TextState.pane;
  FillPane(PaneTable[kPaneMessage].pane, 0);
  SetCurrentPane(kPaneMessage);
  if (gPBEMMode == kBasicPbemSecurity) {
    PrintAt(5, 5, "Basic PBEM Security Mode");
  } else {
    PrintAt(5, 5, "Player 1 (%s): Loads: %3.3d, Quits: %3.3d Fails: %3.3d", NationNameOrEmpty(gScenario.Nation[0]),
            PbemCounters.loads[0], PbemCounters.quits[0], PbemCounters.fails[0]);
    PrintAt(5, 25, "Player 2 (%s): : Loads: %3.3d, Quits: %3.3d Fails: %3.3d", NationNameOrEmpty(gScenario.Nation[1]),
            PbemCounters.loads[1], PbemCounters.quits[1], PbemCounters.fails[1]);
  }
  if (wait) {
    PrintAt(320, 15, "Press any key to continue game...");
    UpdateScreen();
    WaitForKey();
  } else {
    UpdateScreen();
    WaitMs(2000);
  }
  SetCurrentPane(oldPane);
}
