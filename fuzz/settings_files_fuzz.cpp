// Every settings file of the game folder is plain text a player or another
// program may have edited: the shared settings, the preferences, the op-fire
// schemes, the sound list and the editors' settings. Whatever one holds, each
// program's reader takes it without fault, and what it read (the scramble
// key above all, whose values become periods and windows) works as read.
//
// Byte 0 picks the reader; the rest is its file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "launcher/nation_table.h"
#include "oobfiles/editor_lookups.h"
#include "platform/gamepath.h"
#include "platform/profile.h"
#include "core/game_records.h"
#include "saves/preferences.h"
#include "saves/scrambler.h"
#include "saves/tables.h"
#include "combat/opfire_filters.h"
#include "core/settings.h"
#include "shell/sound.h"
#include "shell/tables.h"

namespace {

// Each reader with the file it reads.
struct SettingsReaderRec {
  const char* file;
  void (*read)();
};

const SettingsReaderRec kReaders[] = {
    {"game data/VARNGAME.INI",
     [] {
       for (SettingsReader reader : {SettingsReader::Game, SettingsReader::MapEditor, SettingsReader::ScenarioUtility}) {
         gSettingsReader = reader;
         GameSettings();
       }
       gSettingsReader = SettingsReader::Game;
       for (int16_t level = -1; level <= 4; ++level) {
         gPref[kPrefSoundVolume] = level;
         SoundStartVolume(true);
       }
     }},
    {"game data/Game Preferences.ini", [] { ReadPreferences(); }},
    {"game data/opfire.INI",
     [] {
       for (int scheme = 0; scheme <= 4; ++scheme) {
         OpFireFilterRec record{};
         ReadOpFireSettings(scheme, &record);
       }
     }},
    {"game data/sounds/SOUNDS.INI",
     [] {
       // The game looks one name up per sound it plays; here all are looked
       // up at once, from one read of the list.
       const ProfileBatch list(kSoundList);
       for (int n = -1; n < 258; n += 3) SoundEffectFile(n);
       for (int n = -1; n < 11; ++n) SoundTrackFile(n);
     }},
    {"tolvane/tlzuv.ini",
     [] {
       ReadEditorSettings("tolvane/tlzuv.ini");
       for (int c = 0; c < 256; ++c) UnitClassName(static_cast<uint8_t>(c));
       for (int n = -2; n < 102; ++n) NationName(static_cast<int16_t>(n));
     }},
    {"tolvane/tlzuv.ini",
     [] {
       ClearNationTable();
       LoadNationNames("\\tolvane\\tlzuv.ini");
       for (int n = -1; n < 96; ++n) PlayerNationCaption(n);
     }},
    // The scramble key's values become periods and windows.
    {"game data/VARNGAME.INI",
     [] {
       const ScrambleKeyRec key = CurrentScrambleKey();
       uint8_t bytes[64] = {};
       for (int16_t slot : {int16_t{0}, int16_t{1}, int16_t{249}, int16_t{-1}}) {
         ScrambleBytes(bytes, sizeof bytes, 0, slot, key);
         ScrambleBytes(bytes, sizeof bytes, 0xFFFFFFC0u, slot, key);
       }
     }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    const auto p = ProcessFuzzFolder("varn-fuzz-settings");
    std::filesystem::create_directories(p / "game data" / "sounds");
    std::filesystem::create_directories(p / "tolvane");
    SetGameFolderRoot(p.string());
    GameFolder[0] = '\0';
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  const SettingsReaderRec& reader = kReaders[data[0] % std::size(kReaders)];
  // The readers take the e-mail passwords and the preferences (the saves'
  // tables) as they find them; every other value they read, they set first.
  ResetSavesTables();
  if (!ReplaceGameFile(reader.file, data + 1, size - 1)) return 0;
  reader.read();
  return 0;
}
