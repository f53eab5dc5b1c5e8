// The one order-of-battle file image the game keeps in memory, and loading
// another nation's file into it.
#pragma once

#include <cstdint>

#include "forces/obat_columns.h"

extern uint8_t OobImage[obat::kImageSize];
// Nation of the file in OobImage; -1 before any file is loaded.
extern int16_t LoadedOobNation;

// OobImage holding nation's file "game data/oobs/obat%.3d.obf": at once when
// that nation is loaded already, else after reading at most 191,080 bytes of
// the file (a shorter file leaves the rest of the image zero). nullptr when
// the file is missing, empty or unreadable; the image and LoadedOobNation
// then stay as they were.
uint8_t* LoadOobFile(int nation);
// Makes the next LoadOobFile read its file again (after the files changed).
void ForgetLoadedOob();

// Values of one slot of the loaded image. A slot outside its column's range
// reads as 0.
uint8_t OobByte(size_t column, int slot, int slots, int width = 1, int index = 0);
uint16_t OobWord(size_t column, int slot, int slots);
