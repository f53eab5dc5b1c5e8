#include "saves/game_tables.h"

bool PasswordGame() { return gEmail[4] != 0 || gEmail[14] != 0; }

