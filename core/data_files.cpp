/*
 * Reads game files whole and keeps one shape table in memory as the current set. LoadGraphicsFile
 * hands its block to the caller, while UseShapeFile keeps ownership here, so a pointer from
 * CurrentShapeSet dies at the next change of set or release.
 */
#include "core/data_files.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/gamepath.h"
#include "platform/names.h"
#include "platform/window.h"
#include "core/loaded_files.h"
#include "core/pool.h"

int16_t GameCdDrive = -1;
char SoundFolder[32] = "";
bool ShiftModifierEnabled = false;

namespace {

const char* const kGraphicsFolder = "game data/graphics/";
const char* const kSoundsFolder = "game data\\sounds\\";

void* gShapeSet = nullptr;
std::string gShapeSetName;

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && SameNameIgnoringCase(s.substr(s.size() - tail.size()), tail);
}

// Names come from the game's code and data; one that names a folder keeps
// the load from leaving the folder it belongs to.
bool PlainName(const char* name) { return name && *name && !std::strpbrk(name, "/\\"); }

}  // namespace

int32_t DataFileSize(const char* path) { return FileSize(path); }

void* LoadDataFile(const char* path, void* buffer) { return LoadWholeFile(path, buffer); }

void* LoadGraphicsFile(const char* name) {
  if (!PlainName(name)) return nullptr;
  const std::string path = kGraphicsFolder + std::string(name);
  if (EndsWith(name, ".shp")) return LoadShapeTableFile(path.c_str());
  return LoadDataFile(path.c_str(), nullptr);
}

bool UseShapeFile(const char* name) {
  if (!name) return false;
  // The name alone is not enough: it is kept after a failed load or a release, when the set itself
  // is null.
  if (gShapeSet && SameNameIgnoringCase(gShapeSetName, name)) return true;
  ReleaseShapeSet();
  gShapeSetName = name;
  // Only shape tables become the shape set, whatever the file is called.
  gShapeSet = PlainName(name) ? LoadShapeTableFile((kGraphicsFolder + gShapeSetName).c_str()) : nullptr;
  return gShapeSet != nullptr;
}

const void* CurrentShapeSet() { return gShapeSet; }
const char* CurrentShapeSetName() { return gShapeSetName.c_str(); }

void ReleaseShapeSet() {
  // Clearing the pointer through PoolFree's result makes a second release harmless.
  if (gShapeSet) gShapeSet = PoolFree(gShapeSet);
}

bool FindSoundFolder(const char* name) {
  // Without a name the folder path itself is probed; with one, the file inside it.
  std::string probe = kSoundsFolder;
  if (name && *name) {
    if (!PlainName(name)) {
      SoundFolder[0] = '\0';
      return false;
    }
    probe += name;
  }
  const bool found = GameFileExists(probe);
  // Stores the folder without the probed file name; its 17 characters and zero fit the 32 bytes.
  std::strcpy(SoundFolder, found ? kSoundsFolder : "");
  return found;
}

void EnableShiftModifier() { ShiftModifierEnabled = true; }

bool ShiftModifierHeld() { return ShiftModifierEnabled && IsShiftDown(); }
