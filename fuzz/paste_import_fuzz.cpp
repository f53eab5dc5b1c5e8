// Any text offered to the three paste-buffer imports: refused whole or read
// whole, never past the file.
#include <cstdint>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "oobfiles/paste_files.h"
#include "platform/gamepath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    SetGameFolderRoot(ProcessFuzzFolder("varn-fuzz-paste").string());
    return true;
  }();
  (void)ready;
  if (!ReplaceGameFile("in.csv", data, size)) return 0;
  ImportUnitPasteCsv("in.csv");
  ImportWeaponPasteCsv("in.csv");
  ImportFormationPasteCsv("in.csv");
  return 0;
}
