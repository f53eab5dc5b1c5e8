// Fair play in PBEM games: the live counters of the game being played, the
// counting of loads and quits into the game file and this machine's record
// store (saves/pbem_store.h), the check of a loaded PBEM game, its log
// "PBEMPaths.txt" and the status panel. All of it applies only in a password
// game (PasswordGame) and to PBEM slots 0..249.
//
// Game folders never travel or lie in a log as text: the folder fields of a
// game file hold a folder's fingerprint, "#" and 32 hexadecimal digits of a
// salted yescrypt hash of the upper-cased absolute folder, which the check
// compares with the fingerprint of the folder it runs in. A field without the
// "#" is the folder text of an older file and is compared as text.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_records.h"

constexpr int kPbemSlots = 250;
bool PbemSlotInRange(int slot);

// PbemCounters (saves/tables.h) back to all zero, as a new game starts.
void ClearPbemCounters();

// Results of CheckPbemLoad.
enum PbemCheckCode : int {
  kPbemCheckPassed = 0,
  kPbemCheckRecounted = 1,  // counters disagreed: a fail was counted and the game saved again
  kPbemCheckStoreUnreadable = 2,
  kPbemCheckOob1Missing = 3,
  kPbemCheckOob1Changed = 4,
  kPbemCheckOob2Changed = 5,
  kPbemCheckOob2Missing = 6,
  kPbemCheckFolder1Changed = 7,
  kPbemCheckFolder2Changed = 8,
  kPbemCheckWrongSlot = 9,
  kPbemCheckOpponentReloaded = 10,
  kPbemCheckBasicPassed = 998,
  kPbemCheckUnknown = 999,
};

// Adds the loads and quits to the player's (0 player 1, 1 player 2) counters,
// records the slot, the order-of-battle sums and player 1's folder when player
// 1 has just bought (phases 6 and 11) and player 2's folder when player 2
// deploys (phase 1), copies the counters into the game's PBEM BLOCK and
// stores both players' counters in the slot's store record.
void CountPbemEvent(int slot, int player, int loads, int quits);
// The PBEM BLOCK of a loaded game into PbemCounters (all but its slot).
void RestorePbemCounters(int slot);
// The checks of a PBEM game just loaded into the slot, in order; the first
// that fails gives the code. Writes "PBEMPaths.txt" when it gets that far.
int CheckPbemLoad(int slot);
// Empties and rewrites "PBEMPaths.txt": the slot, the turn, the player to
// move, the fingerprints of the current and both recorded folders, and both
// nations. No password and no folder text goes into it.
void WritePbemPathLog(int slot);

// The byte sum of "game data/OObs/obat%.3d.obf" of the nation, 1 when the
// file cannot be opened (also for a nation outside 0..999).
int32_t OobFileSum(int nation);
bool OobFileReadable(int nation);
// The fingerprint of the game folder the program runs in.
std::string CurrentFolderFingerprint();
// Whether a recorded folder field (256 bytes, perhaps without its zero)
// names the folder the program runs in.
bool RecordedFolderIsCurrent(const char* field);

// The status panel of the fair-play counters on the message pane, in a
// password game only: with wait until a key, else for 2 seconds.
void ShowPbemSecurityStatus(bool wait);
