#include "movement/auto_save.h"

bool AutoSaveGame() { return true; }
