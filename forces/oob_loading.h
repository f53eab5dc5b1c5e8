// Loading one nation's order-of-battle file into the image the game keeps in
// memory (OobImage of oobfiles/obat_image.h), and checked reads of its
// columns.
#pragma once

#include <cstdint>
#include <string>

#include "forces/tables.h"
#include "oobfiles/obat_image.h"


// The image holding nation's file "game data/oobs/obat%.3d.obf": at once when
// that nation is loaded already, else after reading the file's first 191,080
// bytes. The file is checked as the data editor checks it: nullptr when it
// is missing or unreadable, shorter than 191,080 bytes (cut short, empty) or
// longer than the 200,000 bytes the editor reads; the image and
// LoadedOobNation then stay as they were, and OobLoadError says why.
uint8_t* LoadOobFile(int nation);
// Why the last LoadOobFile that looked at a file gave none, naming the file
// ("game data/oobs/obat013.obf is missing"); empty after one that loaded.
const std::string& OobLoadError();
// Makes the next LoadOobFile read its file again (after the files changed).
void ForgetLoadedOob();

// Byte `index` of a slot of a column `width` bytes a slot, and a 16-bit
// value of a two-byte column, of the loaded image. A slot outside the
// column's slotCount slots reads as 0. Inline: the purchase and the scenario
// utility read every slot of a column many times over.
inline uint8_t OobByte(int column, int slot, int slotCount, int width = 1, int index = 0) {
  if (slot < 0 || slot >= slotCount || index < 0 || index >= width) return 0;
  return ObatByte(OobImage.bytes.data(), column, slot, width, index);
}
inline uint16_t OobWord(int column, int slot, int slotCount, int width = 2, int index = 0) {
  if (slot < 0 || slot >= slotCount || index < 0 || 2 * index + 1 >= width) return 0;
  return ObatWord(OobImage.bytes.data(), column, slot, width, index);
}
