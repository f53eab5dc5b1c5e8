#include "saves/pbem_store.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gamepath.h"
#include "shell/random.h"

namespace {

std::string gStoreError;

bool StoreSlotInRange(int slot) { return slot >= 0 && slot < kStoreSlots; }

static_assert(std::is_sorted(std::begin(kStoreCounterWords), std::end(kStoreCounterWords)));

// Draws a record's filler word by word from the first, skipping the counter
// words (kStoreCounterWords is in increasing order). Every write of the
// store draws the filler of all 250 records, so the record is filled where
// it lies.
void FillFiller(PbemSecurityRec& r) {
  const int* counter = kStoreCounterWords;
  auto band = [&](int first, int last, int16_t below) {
    for (int w = first; w <= last; ++w) {
      if (counter != std::end(kStoreCounterWords) && w == *counter) {
        ++counter;
        continue;
      }
      r.words[w] = RandomBelow(below);
    }
  };
  band(0, 99, 30000);
  band(100, kStoreReseedWord - 1, 1000);
  SeedRandomFromClock();
  band(kStoreReseedWord, 299, 32000);
  band(300, kStoreRecordWords - 1, 100);
}

// The record of a slot as a new store holds it; its filler is drawn when it
// is written.
PbemSecurityRec StartRecord(int slot) {
  PbemSecurityRec r{};
  for (int c = 0; c < kStoreCounters; ++c) r.words[kStoreCounterWords[c]] = StoreCounterStart(slot, c);
  return r;
}

// Draws the filler of every record and writes them all in one replacement.
bool WriteStoreImage(std::vector<PbemSecurityRec>& image) {
  for (PbemSecurityRec& r : image) FillFiller(r);
  if (ReplaceGameFile(kPbemStoreName, image.data(), image.size() * sizeof(PbemSecurityRec))) return true;
  gStoreError = std::string("The PBEM record store ") + kPbemStoreName + " could not be written";
  std::printf("%s\n", gStoreError.c_str());
  return false;
}

}  // namespace

int32_t StoreCounterStart(int slot, int counter) { return (slot * 13 + counter * 29 + 7) % 61; }

void FillStoreFiller() { FillFiller(StoreRecord); }

bool CreatePbemStore() {
  if (GameFileExists(kPbemStoreName)) return true;
  std::vector<PbemSecurityRec> image(kStoreSlots);
  for (int s = 0; s < kStoreSlots; ++s) image[s] = StartRecord(s);
  return WriteStoreImage(image);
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
  std::vector<PbemSecurityRec> image(kStoreSlots);
  if (GameFileExists(kPbemStoreName)) {
    std::vector<uint8_t> bytes;
    if (!ReadGameFileBytes(kPbemStoreName, &bytes, kStoreBytes + 1) || bytes.size() != kStoreBytes) {
      gStoreError = std::string("The PBEM record store ") + kPbemStoreName +
                    " cannot be read whole; it is left as it is and nothing was counted";
      std::printf("%s\n", gStoreError.c_str());
      return false;
    }
    std::memcpy(image.data(), bytes.data(), kStoreBytes);
  } else {
    for (int s = 0; s < kStoreSlots; ++s) image[s] = StartRecord(s);
  }
  image[slot] = StoreRecord;
  return WriteStoreImage(image);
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
