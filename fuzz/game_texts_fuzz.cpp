// The game's plain text files are the modder's to write: scenario texts,
// briefings, outcome and campaign texts and help pages (all shown by the text
// page viewer), the palette's colour cycles, the leader names and the rank
// names. Whatever one holds, it is read and shown without fault.
//
// Byte 0 of the input picks the reader (low two bits) and, for the viewer,
// the width of its box; byte 1 is the page's first byte; the rest is the
// file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "../tests/support/tiny_font.h"
#include "platform/gamepath.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "core/name_tables.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

namespace {

const char* const kTextFiles[] = {"scenarios/qxscn001.txt", "game data/cycle.dat", "game data/names/ldr00.dat",
                                  "game data/ranks/rnk00.dat"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> font = [] {
    const auto p = ProcessFuzzFolder("varn-fuzz-texts");
    for (const char* d : {"scenarios", "game data/names", "game data/ranks"}) std::filesystem::create_directories(p / d);
    SetGameFolderRoot(p.string());
    PoolInit(4u << 20);
    gScreen.width = 320;
    gScreen.height = 200;
    CreateScreenSurfaces();
    return MakeTinyFont();
  }();
  if (size < 2) return 0;
  const int reader = data[0] & 3;
  // The readers are the shell's and touch only its tables; the names and
  // ranks of the other nations come from files no input writes.
  ResetShellTables();
  if (!ReplaceGameFile(kTextFiles[reader], data + 2, size - 2)) return 0;
  switch (reader) {
    case 0: {
      TextState = TextStateRec{};
      TextState.font = font.data();
      const int width = 1 + (data[0] >> 2) * 4;
      for (int32_t start = data[1], page = 0; start >= 0 && start < kTextFileEnd && page < 8; ++page)
        start = ShowTextFile(kTextFiles[0], 10, 10, 10 + width, 150, false, start);
      break;
    }
    case 1:
      ReadCycleRanges();
      StartPaletteCycling();
      for (int step = 0; step < 4; ++step) CyclePalette();
      StopPaletteCycling();
      ResetCycleRanges();
      break;
    case 2:
      ReadLeaderNameFile(0);
      break;
    default:
      ReadRankNameFile(0);
  }
  return 0;
}
