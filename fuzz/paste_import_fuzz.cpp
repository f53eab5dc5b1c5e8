// Any text offered to the three paste-buffer imports: refused whole or read
// whole, never past the file.
#include <cstdint>
#include <cstdio>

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
  // A plain write: the imports read the file, and the safe replacement's
  // temporary file and rename would cost more than the three reads.
  FILE* f = OpenGameFile("in.csv", "wb");
  if (!f) return 0;
  const bool written = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written) return 0;
  ImportUnitPasteCsv("in.csv");
  ImportWeaponPasteCsv("in.csv");
  ImportFormationPasteCsv("in.csv");
  return 0;
}
