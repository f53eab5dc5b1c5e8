// Game files come from other machines and other players: whatever bytes a
// save file holds, reading it must stay inside every table and buffer, and a
// file that is refused must change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/save_container.h"
#include "core/pool.h"
#include "core/turn_events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    const std::filesystem::path& p = ProcessFuzzFolder("varn-fuzz-saves");
    for (const char* d : {"saved games", "PBEM Games", "maps"}) std::filesystem::create_directories(p / d);
    SetGameFolderRoot(p.string());
    PoolInit(40000000);
    RecorderEnabled = 1;
    return p;
  }();
  if (size < 1) return 0;
  // The first byte picks the kind of file and the list it is read with. A
  // file must hold every block its reader takes, so a short list lets small
  // inputs reach the tables too.
  static const SaveBlockList fewBlocks = [] {
    SaveBlockList list{};
    for (int32_t id : {16, 20, 38, 39, 54}) AddSaveBlockId(id, &list);
    return list;
  }();
  const int pick = data[0] % 4;
  const int kinds[] = {kSaveKindGame, kSaveKindPbem, kSaveKindMap, kSaveKindMap};
  const SaveBlockList* lists[] = {&SavedGameBlockList, &PbemBlockList, &MapReadBlockList, &fewBlocks};
  const int kind = kinds[pick];
  if (FILE* f = OpenGameFile(SaveFileName(kind, 1, 0), "wb")) {
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
  }
  const bool read = ReadSaveFile(kind, 1, 0, lists[pick]);
  // What a PBEM file brings goes on into the counters and the path log: its
  // folder fields and nation codes are the other player's.
  if (read && kind == kSaveKindPbem) {
    if (!PasswordGame()) gEmail[4] = '?';
    RestorePbemCounters(1);
    WritePbemPathLog(1);
    RecordedFolderIsCurrent(PbemCounters.folder[1]);
  }
  ReleaseRecorderStreams();
  return 0;
}
