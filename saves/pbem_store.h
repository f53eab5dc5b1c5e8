// The PBEM record store: a file of the game folder that keeps, for each of
// the 250 PBEM slots, how often each player of the game in that slot loaded,
// quit and failed a check on this machine, so that a load can be compared
// with what this machine saw. The game and the scenario utility both create
// and read it, with the constants below.
//
// Format: 250 records of 394 signed 32-bit little-endian words (1,576 bytes),
// record n at byte n x 1,576, 394,000 bytes in all. Six words of a record, at
// kStoreCounterWords, are the slot's counters; every other word is filler
// drawn anew at each write, in the bands of FillStoreFiller, so the counters
// do not stand out. A new store starts every counter of slot n at
// StoreCounterStart (n, counter).
//
// The store is an ordinary data file under a plain name; its file time is
// left as the system sets it.
#pragma once

#include <cstdint>

#include "saves/tables.h"

constexpr const char* kPbemStoreName = "PBEM Records.dat";
// What the start menu says when a PBEM check cannot read the store's record.
constexpr const char* kPbemStoreUnreadable = "Security - PBEM record store \"PBEM Records.dat\" cannot be read\n";
constexpr int kStoreSlots = 250;
constexpr int kStoreRecordBytes = kStoreRecordWords * 4;
constexpr int kStoreBytes = kStoreSlots * kStoreRecordBytes;
static_assert(kStoreRecordBytes == 1576 && kStoreBytes == 394000);

// The six counters of a record, in this order, and the word each lies at.
enum StoreCounter : int {
  kStoreLoads1,
  kStoreQuits1,
  kStoreFails1,
  kStoreLoads2,
  kStoreQuits2,
  kStoreFails2,
  kStoreCounters
};
constexpr int kStoreCounterWords[kStoreCounters] = {23, 97, 151, 212, 283, 340};
// Where a record's filler is reseeded from the clock.
constexpr int kStoreReseedWord = 197;
int32_t StoreCounterStart(int slot, int counter);

static_assert(sizeof(PbemSecurityRec) == kStoreRecordBytes);

// Makes the store with every slot's counters at their start values, unless a
// store already exists (it is never overwritten). False when the store could
// not be written.
bool CreatePbemStore();
// Reads the slot's record into StoreRecord (cleared first). False for a slot
// outside 0..249, a missing store, or a record that is not there whole.
bool ReadStoreRecord(int slot);
// Puts StoreRecord at the slot, draws every record's filler anew and replaces
// the store whole, so every other slot keeps its counters. A missing store is
// made anew around the record (the other slots at their start values). A
// store that exists but cannot be read whole, or is not 394,000 bytes, is
// left alone and reported on the console: writing it would lose the other
// slots. False then, and for a slot outside 0..249 or a failed write.
bool WriteStoreRecord(int slot);
// Why the last store write failed; empty after a success.
const char* PbemStoreError();
// Draws StoreRecord's filler anew: words 0..99 below 30,000, 100..196 below
// 1,000, then the generator reseeded from the clock, 197..299 below 32,000,
// 300..393 below 100; the counter words are kept.
void FillStoreFiller();
// Kept for the callers that reset the store's time: the store is left with
// the file time the system gives it, so this does nothing.
void ResetStoreTimestamp();

// Empties a text file in the game folder (creating it when missing).
void ClearTextFile(const char* name);
// Appends one formatted line to a text file of the game folder.
void AppendTextLine(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
