// Where the game's data files are found and how they are loaded whole: any
// data file of the game folder, the files of "game data/graphics/", the
// current shape set the screens draw their buttons and frames from, the
// sounds folder and the Shift modifier of map clicks.
#pragma once

#include <cstdint>

#include "core/resources.h"

// The file's size in bytes; -1 when it cannot be opened as a file.
int32_t DataFileSize(const char* path);
// The whole file into `buffer` (which the caller guarantees is large enough)
// or, with nullptr, into a new pool block; nullptr when the file is missing,
// empty or cannot be read whole.
void* LoadDataFile(const char* path, void* buffer);

// "game data/graphics/" + name, whole, into a new pool block; nullptr when
// missing. The name must be a plain file name (no folder separators). A
// ".shp" file is a shape table and is refused, as nullptr, unless it passes
// ShapeTableValid for the bytes loaded.
void* LoadGraphicsFile(const char* name);

// Makes the named shape file of "game data/graphics/" the current shape set.
// True at once when that name (in any letter case) is already loaded;
// otherwise the current set is freed and the file loaded, and the result says
// whether it loaded. A file that cannot be loaded leaves no current set, so
// the next call tries again.
bool UseShapeFile(const char* name);
// The current shape set (nullptr when none) and the name it was asked for.
const void* CurrentShapeSet();
const char* CurrentShapeSetName();
// Frees the current shape set. Call it before the pool is released, since a
// block of an old pool must never be freed into a new one.
void ReleaseShapeSet();

// Looks for the sounds folder inside the game folder; with a non-empty name,
// the folder counts only when it holds that file. Sets SoundFolder (empty when
// not found) and says whether it was found.
bool FindSoundFolder(const char* name);

void EnableShiftModifier();
// Whether the modifier is enabled and a Shift key is down at this moment.
bool ShiftModifierHeld();
