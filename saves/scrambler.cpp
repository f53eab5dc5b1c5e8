#include "saves/scrambler.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gamepath.h"
#include "platform/profile.h"
#include "saves/resources.h"
#include "saves/save_container.h"
#include "core/settings.h"

const char* const kScrambleKeySetting = "PBEMScrambleKey";
const char* const kBuiltInScrambleKey =
    // ScrambleKeyTable, five rows of five.
    "5ac3179e2b" "e4718d36c0" "4f92a75be1" "0d68f32c95" "b7194ee26a"
    // Header factor and addend, period factor and addend, the period's odd
    // and even keys, the window's addends and its key.
    "2d9107350b" "c6a9184e";

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A header function that gives 0 for every byte of the magic text would
// leave a scrambled file looking plain.
bool HeaderIsScrambled(const ScrambleKeyRec& key) {
  for (uint32_t position = 0; position < 15; ++position)
    if (((key.headerFactor * position + key.headerAddend) & 0xFF) != 0) return true;
  return false;
}

}  // namespace

bool ParseScrambleKey(const char* text, ScrambleKeyRec* key) {
  if (!text || std::strlen(text) != 2 * sizeof(ScrambleKeyRec)) return false;
  uint8_t bytes[sizeof(ScrambleKeyRec)];
  for (size_t i = 0; i < sizeof bytes; ++i) {
    const int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  ScrambleKeyRec parsed;
  std::memcpy(&parsed, bytes, sizeof parsed);
  if (!HeaderIsScrambled(parsed)) return false;
  *key = parsed;
  return true;
}

bool ScrambleKeyReported = false;

ScrambleKeyRec CurrentScrambleKey() {
  ScrambleKeyRec key{};
  ParseScrambleKey(kBuiltInScrambleKey, &key);
  char text[100];
  const std::string path = std::string(GameFolder) + kSharedSettingsPath;
  GetPrivateProfileString("game", kScrambleKeySetting, kBuiltInScrambleKey, text, sizeof text, path.c_str());
  if (!ParseScrambleKey(text, &key) && !ScrambleKeyReported) {
    ScrambleKeyReported = true;
    std::printf("PBEMScrambleKey in Varngame.ini is not a valid key: the built-in key is used\n");
  }
  return key;
}

uint8_t ScrambleByte(uint8_t byte, uint32_t position, int16_t slot, const ScrambleKeyRec& k) {
  int key = k.table[static_cast<uint16_t>(slot) % 5][position % 5];
  const int64_t period = static_cast<int64_t>(k.periodFactor) * slot + k.periodAddend;
  if (period > 0 && position % period == 0) key = (position & 1) ? k.periodOddKey : k.periodEvenKey;
  const int64_t low = static_cast<int64_t>(slot) + k.windowLow;
  const int64_t high = static_cast<int64_t>(key) - slot + k.windowHigh;
  if (position > low && position < high) key = k.windowKey;
  if (position < 20) return static_cast<uint8_t>(byte ^ ((k.headerFactor * position + k.headerAddend) & 0xFF));
  return static_cast<uint8_t>(byte ^ key);
}

// ScrambleByte over a run. Past the header and the window (no key, at most
// 255, opens the window as far as 256 + windowHigh - slot) every byte takes
// its slot's row of the table by position, except every period-th byte:
// so the row is laid over the run eight bytes at a time and the period's
// bytes put right after. A PBEM save is scrambled at every write, so this is
// the whole cost of its scrambling.
void ScrambleBytes(uint8_t* data, size_t size, uint32_t position, int16_t slot, const ScrambleKeyRec& k) {
  if (size > UINT32_MAX - position) {
    // Positions would wrap around: byte by byte, as the rule says.
    for (size_t i = 0; i < size; ++i)
      data[i] = ScrambleByte(data[i], static_cast<uint32_t>(position + i), slot, k);
    return;
  }
  const int64_t windowEnd = 255 + static_cast<int64_t>(k.windowHigh) - slot;
  const int64_t plainFrom = std::max<int64_t>(20, windowEnd);
  const uint64_t start = position;
  size_t i = 0;
  for (; i < size && static_cast<int64_t>(start + i) < plainFrom; ++i)
    data[i] = ScrambleByte(data[i], static_cast<uint32_t>(start + i), slot, k);
  if (i == size) return;

  const uint8_t* row = k.table[static_cast<uint16_t>(slot) % 5];
  const uint64_t first = start + i;
  uint8_t pattern[40];  // five rows' worth: a whole number of words
  for (int j = 0; j < 40; ++j) pattern[j] = row[(first + static_cast<uint64_t>(j)) % 5];
  for (; i + sizeof pattern <= size; i += sizeof pattern)
    for (size_t w = 0; w < sizeof pattern; w += 8) {
      uint64_t d, p;
      std::memcpy(&d, data + i + w, 8);
      std::memcpy(&p, pattern + w, 8);
      d ^= p;
      std::memcpy(data + i + w, &d, 8);
    }
  for (size_t j = 0; i < size; ++i, ++j) data[i] ^= pattern[j];

  const int64_t period = static_cast<int64_t>(k.periodFactor) * slot + k.periodAddend;
  if (period <= 0) return;
  const uint64_t step = static_cast<uint64_t>(period);
  const uint64_t end = start + size;
  for (uint64_t at = first % step == 0 ? first : first + (step - first % step); at < end; at += step) {
    const uint8_t periodKey = (at & 1) ? k.periodOddKey : k.periodEvenKey;
    data[at - start] ^= static_cast<uint8_t>(row[at % 5] ^ periodKey);
  }
}

bool ScramblePbemFile(int16_t slot, int which) {
  const int kind = which == 0 ? kSaveKindPbem : kSaveKindTournament;
  const std::string name = SaveFileName(kind, slot, 0);
  if (name.empty()) return false;
  // The file may come from the other player: one larger than any game file
  // is left as it is rather than cut to what was read.
  std::vector<uint8_t> bytes;
  const size_t largest = LargestSaveFileBytes();
  if (!ReadGameFileBytes(name, &bytes, largest + 1) || bytes.size() > largest) return false;
  ScrambleBytes(bytes.data(), bytes.size(), 0, slot, CurrentScrambleKey());
  const std::string fresh = name.substr(0, name.size() - 4) + ".new";
  GameFileWriter out;
  return out.Open(name, fresh) && out.Write(bytes.data(), bytes.size()) && out.Commit();
}
