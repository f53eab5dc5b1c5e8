// The e-mail record's passwords (the tables themselves are in saves/tables.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "saves/tables.h"

// Either player's password (bytes 4 and 14 of the e-mail record) makes a
// password game.
bool PasswordGame();
// Player 1's (side 0) or player 2's password field of gEmail: 10 bytes, up to
// 9 characters and a zero. A field without its zero (a damaged or foreign
// file) still reads as at most 9 characters.
constexpr int kPasswordField = 10, kPasswordChars = 9;
char* PasswordField(int side);
bool PlayerHasPassword(int side);
int PasswordLength(int side);
