// The scrambling of PBEM game and tournament scenario files. Each byte is
// combined by exclusive-or with a key byte that depends only on its position
// in the file and on the slot, so one pass scrambles and the same pass
// unscrambles.
#pragma once

#include <cstddef>
#include <cstdint>

struct ScrambleKeyRec {
  uint8_t table[5][5];  // ScrambleKeyTable: row by slot, column by position
  uint8_t headerFactor, headerAddend;  // the 20 header bytes: factor * position + addend
  uint8_t periodFactor, periodAddend;  // every (factor * slot + addend)th position
  uint8_t periodOddKey, periodEvenKey;
  uint8_t windowLow, windowHigh;       // the window's two addends
  uint8_t windowKey;
};
static_assert(sizeof(ScrambleKeyRec) == 34);

// The key all programs share: section "game", key "PBEMScrambleKey" of the
// shared settings file, 68 hexadecimal digits (the 34 bytes of
// ScrambleKeyRec in order). Without the key the built-in value is used; a
// value that is not 68 digits, or whose header function would leave the
// file's magic readable, is reported once on the console and the built-in
// value used instead.
extern const char* const kScrambleKeySetting;
extern const char* const kBuiltInScrambleKey;
ScrambleKeyRec CurrentScrambleKey();
// Reads 68 hexadecimal digits into a key; false when the text is no usable key.
bool ParseScrambleKey(const char* text, ScrambleKeyRec* key);

uint8_t ScrambleByte(uint8_t byte, uint32_t position, int16_t slot, const ScrambleKeyRec& key);
// ScrambleByte over size bytes in place, the first lying at file position
// `position`.
void ScrambleBytes(uint8_t* data, size_t size, uint32_t position, int16_t slot, const ScrambleKeyRec& key);

// One pass over the PBEM (which 0) or tournament (which 1) file of the slot,
// written to the file's ".new" name and renamed over it once every byte is
// written. False, with the file untouched, when it cannot be read, is larger
// than any game file (LargestSaveFileBytes), or the new file cannot be
// written whole.
bool ScramblePbemFile(int16_t slot, int which);
