// Where the game's data files are found and how they are loaded whole.
#pragma once

#include <cstdint>

int32_t DataFileSize(const char* path);
void* LoadDataFile(const char* path, void* buffer);
