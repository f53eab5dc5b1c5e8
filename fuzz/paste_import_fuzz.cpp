// Any text offered to the three paste-buffer imports: refused whole or read
// whole, never past the file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "no_disk_waits.h"
#include "oobfiles/paste_files.h"
#include "platform/gamepath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = [] {
    char dir[] = "/tmp/paste-fuzz-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    SetGameFolderRoot(dir);
    return std::string(dir);
  }();
  if (!ReplaceGameFile("in.csv", data, size)) return 0;
  ImportUnitPasteCsv("in.csv");
  ImportWeaponPasteCsv("in.csv");
  ImportFormationPasteCsv("in.csv");
  return 0;
}
