/*
 * Locates each player's password inside the gEmail bytes, where a first byte of zero means that
 * none is set.
 */
#include "core/game_records.h"

#include <cstring>

bool PasswordGame() { return gEmail[4] != 0 || gEmail[14] != 0; }

char* PasswordField(int side) { return reinterpret_cast<char*>(&gEmail[side == 1 ? 14 : 4]); }

bool PlayerHasPassword(int side) { return PasswordField(side)[0] != 0; }

int PasswordLength(int side) { return static_cast<int>(strnlen(PasswordField(side), kPasswordChars)); }
