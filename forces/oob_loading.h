// Loading one nation's order-of-battle file into the image the game keeps in
// memory (OobImage of oobfiles/obat_image.h), and checked reads of its
// columns.
#pragma once

#include <cstdint>

#include "oobfiles/obat_image.h"

// Nation of the file in OobImage; -1 before any file is loaded.
extern int16_t LoadedOobNation;

// The image holding nation's file "game data/oobs/obat%.3d.obf": at once when
// that nation is loaded already, else after reading at most 191,080 bytes of
// the file (a shorter file leaves the rest of the image zero). nullptr when
// the file is missing, empty or unreadable; the image and LoadedOobNation
// then stay as they were.
uint8_t* LoadOobFile(int nation);
// Makes the next LoadOobFile read its file again (after the files changed).
void ForgetLoadedOob();

// Byte `index` of a slot of a column `width` bytes a slot, and a 16-bit
// value of a two-byte column, of the loaded image. A slot outside the
// column's `slots` reads as 0.
uint8_t OobByte(int column, int slot, int slots, int width = 1, int index = 0);
uint16_t OobWord(int column, int slot, int slots, int width = 2, int index = 0);
