#include "saves/slot_lists.h"

void SaveGameList(int) {}
