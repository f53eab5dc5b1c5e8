// Data files are read from the game folder only; other places (a game disc,
// a sound folder) come with the preferences.
#include "saves/data_files.h"

#include "shell/pool.h"

int32_t DataFileSize(const char* path) { return FileSize(path); }
void* LoadDataFile(const char* path, void* buffer) { return LoadWholeFile(path, buffer); }
