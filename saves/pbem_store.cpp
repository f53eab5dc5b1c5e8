#include "saves/pbem_store.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/gamepath.h"
#include "saves/tables.h"
#include "core/random.h"
#include "shell/tables.h"

namespace {

std::string gStoreError;

bool StoreSlotInRange(int slot) { return slot >= 0 && slot < kStoreSlots; }

static_assert(std::is_sorted(std::begin(kStoreCounterWords), std::end(kStoreCounterWords)));

// The words of the store while it is written: every write passes the whole
// store through here. Scratch only, never game state.
PbemSecurityRec gStoreImage[kStoreSlots];

// A band of filler words drawn below one bound, in the order they are drawn.
// The head of a record is drawn before the generator is reseeded from the
// clock, the tail after.
struct FillerBand {
  int first, last;
  int16_t below;
};
constexpr FillerBand kHeadBands[] = {{0, 99, 30000}, {100, kStoreReseedWord - 1, 1000}};
constexpr FillerBand kTailBands[] = {{kStoreReseedWord, 299, 32000}, {300, kStoreRecordWords - 1, 100}};

// Calls run(first, end, below) for each stretch of filler words of the
// bands, in order, stopping short of every counter word.
template <typename Run>
void ForEachFillerRun(const FillerBand (&bands)[2], Run run) {
  for (const FillerBand& b : bands) {
    int from = b.first;
    for (int c : kStoreCounterWords) {
      if (c < b.first || c > b.last) continue;
      run(from, c, b.below);
      from = c + 1;
    }
    run(from, b.last + 1, b.below);
  }
}

void DrawBands(PbemSecurityRec& r, const FillerBand (&bands)[2]) {
  ForEachFillerRun(bands, [&](int from, int end, int16_t below) {
    for (int w = from; w < end; ++w) r.words[w] = RandomBelow(below);
  });
}

void CopyBands(PbemSecurityRec& to, const PbemSecurityRec& from, const FillerBand (&bands)[2]) {
  ForEachFillerRun(bands, [&](int first, int end, int16_t) {
    std::memcpy(&to.words[first], &from.words[first], static_cast<size_t>(end - first) * sizeof to.words[0]);
  });
}

// What the generator draws from one state is always the same, and the
// records of one write are often reseeded alike (a fixed seed, or a clock
// that has not moved on). So the filler that follows the last state seen
// after a reseed is kept: the tail of that record, the head of the next one,
// and where the generator stood after each.
struct SeededFiller {
  bool known = false;
  uint64_t start = 0;
  PbemSecurityRec words{};
  uint64_t afterTail = 0, afterHead = 0;
};
SeededFiller gSeeded;

// The filler of a record made the kept filler, its counter words kept.
void CopyFiller(PbemSecurityRec& r, const PbemSecurityRec& filler) {
  int32_t counters[kStoreCounters];
  for (int c = 0; c < kStoreCounters; ++c) counters[c] = r.words[kStoreCounterWords[c]];
  r = filler;
  for (int c = 0; c < kStoreCounters; ++c) r.words[kStoreCounterWords[c]] = counters[c];
}

// Draws the filler of the records in order, word by word from the first,
// skipping the counter words, each record's tail after a reseed from the
// clock; the draws the last reseed has already made are taken as kept.
// Values queued for the generator are drawn as they come, never kept.
void FillFiller(PbemSecurityRec* records, int count) {
  bool headKept = false;  // this record's head follows the kept state
  for (int i = 0; i < count; ++i) {
    PbemSecurityRec& r = records[i];
    if (headKept)
      RandomState.state = gSeeded.afterHead;
    else
      DrawBands(r, kHeadBands);
    SeedRandomFromClock();
    // (Values are queued only before a write, so a kept head never meets
    // them.)
    if (QueuedRandomValues() > 0) {
      DrawBands(r, kTailBands);
      continue;
    }
    if (gSeeded.known && gSeeded.start == RandomState.state) {
      // Reseeded as the last record was: its filler whole.
      if (headKept)
        CopyFiller(r, gSeeded.words);
      else
        CopyBands(r, gSeeded.words, kTailBands);
    } else {
      if (headKept) CopyBands(r, gSeeded.words, kHeadBands);
      gSeeded.known = true;
      gSeeded.start = RandomState.state;
      DrawBands(gSeeded.words, kTailBands);
      gSeeded.afterTail = RandomState.state;
      DrawBands(gSeeded.words, kHeadBands);
      gSeeded.afterHead = RandomState.state;
      CopyBands(r, gSeeded.words, kTailBands);
    }
    RandomState.state = gSeeded.afterTail;
    headKept = true;
  }
}

// The record of a slot as a new store holds it; its filler is drawn when it
// is written.
PbemSecurityRec StartRecord(int slot) {
  PbemSecurityRec r{};
  for (int c = 0; c < kStoreCounters; ++c) r.words[kStoreCounterWords[c]] = StoreCounterStart(slot, c);
  return r;
}

void StartImage() {
  for (int s = 0; s < kStoreSlots; ++s) gStoreImage[s] = StartRecord(s);
}

// The store as it stands into the image; false unless it is there and holds
// exactly kStoreBytes.
bool ReadStoreImage() {
  FILE* f = OpenGameFile(kPbemStoreName, "rb");
  if (!f) return false;
  const bool whole = std::fread(gStoreImage, 1, kStoreBytes, f) == static_cast<size_t>(kStoreBytes) &&
                     std::fgetc(f) == EOF && !std::ferror(f);
  std::fclose(f);
  return whole;
}

// Draws the filler of every record of the image and writes them all in one
// replacement.
bool WriteStoreImage() {
  FillFiller(gStoreImage, kStoreSlots);
  if (ReplaceGameFile(kPbemStoreName, gStoreImage, sizeof gStoreImage)) return true;
  gStoreError = std::string("The PBEM record store ") + kPbemStoreName + " could not be written";
  std::printf("%s\n", gStoreError.c_str());
  return false;
}

}  // namespace

void ResetPbemStoreCache() {
  gStoreError.clear();
  std::memset(gStoreImage, 0, sizeof gStoreImage);
  gSeeded = SeededFiller{};
}

int32_t StoreCounterStart(int slot, int counter) { return (slot * 13 + counter * 29 + 7) % 61; }

void FillStoreFiller() { FillFiller(&StoreRecord, 1); }

bool CreatePbemStore() {
  if (GameFileExists(kPbemStoreName)) return true;
  StartImage();
  return WriteStoreImage();
}

bool ReadStoreRecord(int slot) {
  if (!StoreSlotInRange(slot)) return false;
  StoreRecord = PbemSecurityRec{};
  FILE* f = OpenGameFile(kPbemStoreName, "rb");
  if (!f) return false;
  PbemSecurityRec r;
  const bool whole = std::fseek(f, static_cast<long>(slot) * kStoreRecordBytes, SEEK_SET) == 0 &&
                     std::fread(&r, sizeof r, 1, f) == 1;
  std::fclose(f);
  if (whole) StoreRecord = r;
  return whole;
}

bool WriteStoreRecord(int slot) {
  gStoreError.clear();
  if (!StoreSlotInRange(slot)) {
    gStoreError = "There is no PBEM slot " + std::to_string(slot);
    return false;
  }
  if (!GameFileExists(kPbemStoreName)) {
    StartImage();
  } else if (!ReadStoreImage()) {
    gStoreError = std::string("The PBEM record store ") + kPbemStoreName +
                  " cannot be read whole; it is left as it is and nothing was counted";
    std::printf("%s\n", gStoreError.c_str());
    return false;
  }
  gStoreImage[slot] = StoreRecord;
  return WriteStoreImage();
}

const char* PbemStoreError() { return gStoreError.c_str(); }

void ResetStoreTimestamp() {}

void ClearTextFile(const char* name) {
  if (FILE* f = OpenGameFile(name, "w")) std::fclose(f);
}

void AppendTextLine(const char* name, const char* format, ...) {
  FILE* f = OpenGameFile(name, "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fclose(f);
}
