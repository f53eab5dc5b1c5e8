// The e-mail record's passwords (the tables themselves are in saves/tables.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "saves/tables.h"

// Either player's password (bytes 4 and 14 of the e-mail record) makes a
// password game.
bool PasswordGame();
