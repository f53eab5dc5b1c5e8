#include "datakit/fuzz_seeds.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <system_error>
#include <unistd.h>

#include "oobfiles/obat_image.h"
#include "oobfiles/paste_files.h"
#include "platform/gamepath.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Seed {
  std::string name;
  Bytes bytes;
};
using Seeds = std::vector<Seed>;

bool ReadWhole(const fs::path& path, Bytes* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The files of a folder of the starter folder whose names end in the suffix
// (in any case), by name, the first `count` of those no larger than `most`
// bytes: small files keep a target's runs quick.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& suffix, size_t count,
                              uintmax_t most = UINTMAX_MAX) {
  std::vector<fs::path> all;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) && Lower(e.path().filename().string()).ends_with(Lower(suffix)) &&
        e.file_size(ec) <= most)
      all.push_back(e.path());
  std::sort(all.begin(), all.end());
  if (all.size() > count) all.resize(count);
  return all;
}

Bytes Joined(const Bytes& head, const Bytes& file) {
  Bytes out = head;
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

std::string Hex(const Bytes& head) {
  std::string s;
  char two[3];
  for (uint8_t b : head) {
    std::snprintf(two, sizeof two, "%02x", b);
    s += two;
  }
  return s;
}

// Each file with the head bytes before it, the seed named after both.
bool AddFiles(Seeds* seeds, const Bytes& head, const std::vector<fs::path>& files, std::string* error,
              const std::function<Bytes(const Bytes&)>& change = nullptr) {
  if (files.empty()) {
    *error = "the starter folder lacks the files of a seed";
    return false;
  }
  for (const fs::path& f : files) {
    Bytes bytes;
    if (!ReadWhole(f, &bytes)) {
      *error = f.string() + " cannot be read";
      return false;
    }
    const std::string name = head.empty() ? f.filename().string() : Hex(head) + "-" + f.filename().string();
    seeds->push_back({name, Joined(head, change ? change(bytes) : bytes)});
  }
  return true;
}

// Seeds of their head bytes alone: the targets that patch a file of their
// own take the file unpatched from them.
void AddHeads(Seeds* seeds, std::initializer_list<Bytes> heads) {
  for (const Bytes& h : heads) seeds->push_back({Hex(h), h});
}

// --- Game files -------------------------------------------------------------
//
// The starter campaign's battles are the starter folder's game files: each
// is a save container (saves/save_container.h), the 20-byte header and then
// blocks, each a 9-byte header (32-bit id, 32-bit stored length, packed flag)
// and its bytes. A campaign battle carries every block of a scenario; a saved
// game also carries the recorder's records (block 48), and a PBEM game the
// fair-play block (55) and the security mode (58): all zero, they are a game
// with nothing recorded and nothing counted yet.

constexpr size_t kContainerHeader = 20, kBlockHeader = 9;

void AppendZeroBlock(Bytes* file, int32_t id, int32_t length) {
  uint8_t header[kBlockHeader] = {};
  std::memcpy(header, &id, 4);
  std::memcpy(header + 4, &length, 4);
  file->insert(file->end(), header, header + kBlockHeader);
  file->insert(file->end(), static_cast<size_t>(length), 0);
}

Bytes AsSavedGame(const Bytes& battle) {
  Bytes file = battle;
  AppendZeroBlock(&file, 48, 72);
  return file;
}

Bytes AsPbemGame(const Bytes& battle) {
  Bytes file = AsSavedGame(battle);
  AppendZeroBlock(&file, 55, 552);
  AppendZeroBlock(&file, 58, 4);
  return file;
}

// The packed blocks of a game file no longer than `most` bytes, each after
// the two bytes of the run-packing target's capacity.
bool AddPackedBlocks(Seeds* seeds, const fs::path& game, size_t most, size_t count, std::string* error) {
  Bytes file;
  if (!ReadWhole(game, &file)) {
    *error = game.string() + " cannot be read";
    return false;
  }
  size_t added = 0;
  for (size_t at = kContainerHeader; at + kBlockHeader <= file.size() && added < count;) {
    int32_t id, length;
    std::memcpy(&id, file.data() + at, 4);
    std::memcpy(&length, file.data() + at + 4, 4);
    const bool packed = file[at + 8] == 1;
    at += kBlockHeader;
    if (length < 0 || static_cast<size_t>(length) > file.size() - at) break;
    if (packed && static_cast<size_t>(length) <= most) {
      const Bytes head = {0x0F, 0xFF};  // the largest capacity the target gives
      seeds->push_back({"block" + std::to_string(id) + "-" + game.filename().string(),
                        Joined(head, Bytes(file.begin() + static_cast<long>(at),
                                           file.begin() + static_cast<long>(at) + length))});
      ++added;
    }
    at += static_cast<size_t>(length);
  }
  if (added == 0) *error = game.string() + " holds no packed block";
  return added > 0;
}

// --- Paste files ------------------------------------------------------------

// The first records of a starter order of battle in the data editor's three
// paste files, as its Copy and Export would write them.
bool AddPasteFiles(Seeds* seeds, const fs::path& starter, std::string* error) {
  constexpr int kNation = 12, kRecords = 30;
  constexpr size_t kLines = kRecords + 2;  // the title, the headers, the records
  SetGameFolderRoot(starter.string());
  OobFolder = "game data/oobs";
  ObatMessage message;
  if (LoadObat(kNation, &message) != 0) {
    *error = "the starter order of battle cannot be read: " + message.text;
    return false;
  }
  CurrentOob = kNation;
  ClearPasteBuffers();
  for (int n = 1; n <= kRecords; ++n) {
    UnitPasteBuffer[n] = {OobUnits[n], kNation, 1};
    WeaponPasteBuffer[n] = {OobWeapons[n], kNation, 1};
    FormationPasteBuffer[n] = {OobFormations[n], kNation, 1};
  }
  // Written in a folder of their own, never into the starter folder.
  const fs::path scratch = fs::temp_directory_path() / ("varn-fuzz-seeds-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(scratch, ec);
  SetGameFolderRoot(scratch.string());
  const std::pair<const char*, bool (*)(const std::string&, ObatMessage*)> exports[] = {
      {"units.csv", ExportUnitPasteCsv}, {"weapons.csv", ExportWeaponPasteCsv}, {"formations.csv", ExportFormationPasteCsv}};
  bool ok = true;
  for (const auto& [name, write] : exports) {
    Bytes bytes;
    if (!write(name, &message) || !ReadWhole(scratch / name, &bytes)) {
      *error = std::string("the paste file ") + name + " cannot be made: " + message.text;
      ok = false;
      break;
    }
    // The slots the file does not reach are left as they were: the first
    // records are a whole file.
    size_t at = 0;
    for (size_t line = 0; line < kLines && at < bytes.size(); ++line) {
      const auto end = std::find(bytes.begin() + static_cast<long>(at), bytes.end(), '\n');
      at = static_cast<size_t>(end - bytes.begin()) + (end == bytes.end() ? 0 : 1);
    }
    bytes.resize(at);
    seeds->push_back({name, bytes});
  }
  fs::remove_all(scratch, ec);
  ClearPasteBuffers();
  return ok;
}

// --- The targets ------------------------------------------------------------

// The seeds of one target; its input layout is described at the top of its
// fuzz/NAME.cpp.
using SeedMaker = bool (*)(const fs::path& starter, Seeds* seeds, std::string* error);

constexpr uintmax_t kSmallFile = 24 * 1024;

const fs::path kData = "game data";

bool GameOobSeeds(const fs::path&, Seeds* seeds, std::string*) {
  // The target patches the starter order of battle it makes itself: byte 0
  // is the year (46 + its low six bits) and the missions, byte 1 the cut.
  AddHeads(seeds, {{0, 0}, {34, 0}, {63, 0}, {64 + 20, 0}, {128 + 45, 0}, {192 + 50, 0}});
  return true;
}

bool GameTextsSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  // Byte 0: the reader (low two bits) and the viewer's width; byte 1 the
  // page's first byte.
  return AddFiles(seeds, {40 << 2, 0}, FilesOf(s / kData / "text", ".txt", 6), e) &&
         AddFiles(seeds, {10 << 2, 0}, FilesOf(s / "scenarios", ".txt", 4), e) &&
         AddFiles(seeds, {63 << 2, 0}, FilesOf(s / "campaigns", ".txt", 3), e) &&
         AddFiles(seeds, {1, 0}, {s / kData / "cycle.dat"}, e) &&
         AddFiles(seeds, {2, 0}, FilesOf(s / kData / "names", ".dat", 3), e) &&
         AddFiles(seeds, {3, 0}, FilesOf(s / kData / "ranks", ".dat", 3), e);
}

bool GraphicsFilesSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  // Byte 0: font, shape table or picture.
  return AddFiles(seeds, {0}, FilesOf(s / kData / "fonts", ".dat", 7), e) &&
         AddFiles(seeds, {1}, FilesOf(s / kData / "graphics", ".shp", 10, kSmallFile), e) &&
         AddFiles(seeds, {2}, FilesOf(s / kData / "pictures", ".lbm", 6, kSmallFile), e);
}

bool JpegSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  AddHeads(seeds, {{128}});  // the target's own small picture, unpatched
  return AddFiles(seeds, {}, FilesOf(s / kData / "pictures" / "interface", ".jpg", 5), e);
}

bool LbmSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  return AddFiles(seeds, {}, FilesOf(s / kData / "pictures", ".lbm", 8, kSmallFile), e) &&
         AddFiles(seeds, {}, {s / kData / "pictures" / "interface" / "palette.lbm"}, e);
}

bool ObatImageSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  return AddFiles(seeds, {}, FilesOf(s / kData / "oobs", ".obf", 99), e);
}

bool PasteSeeds(const fs::path& s, Seeds* seeds, std::string* e) { return AddPasteFiles(seeds, s, e); }

bool PbemStoreSeeds(const fs::path&, Seeds* seeds, std::string*) {
  // No starter file is a record store or a PBEM game: byte 0 is the slot,
  // byte 1 the phase and the switches; the fair-play block and the store
  // record follow, zero as far as the input does not reach.
  AddHeads(seeds, {{7, 3}, {7, 4}, {7, 3 | 16}, {7, 3 | 64}, {7, 4 | 128}, {255, 3}, {0, 0}});
  return true;
}

bool PickListSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  return AddFiles(seeds, {}, FilesOf(s / kData / "picklists", ".dat", 10), e);
}

const fs::path kBattle = fs::path("campaigns") / "C001s000.dat";

bool RunPackingSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  return AddPackedBlocks(seeds, s / kBattle, 8192, 12, e);
}

bool SaveFileSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  // Byte 0: a saved game, a PBEM game, a map, or a map read for a few blocks.
  return AddFiles(seeds, {0}, {s / kBattle}, e, AsSavedGame) && AddFiles(seeds, {1}, {s / kBattle}, e, AsPbemGame) &&
         AddFiles(seeds, {2}, {s / kBattle}, e) && AddFiles(seeds, {3}, {s / kBattle}, e);
}

bool ScenarioFilesSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  // Byte 0: the kind of file (the scenario, tournament and campaign kinds
  // all read the battle), or from 128 on the target's own scenario; a text
  // goes to the slot's comment and briefing files as well.
  AddHeads(seeds, {{128}});
  for (uint8_t kind = 0; kind < 5; ++kind)
    if (!AddFiles(seeds, {kind}, {s / kBattle}, e)) return false;
  return AddFiles(seeds, {0}, FilesOf(s / "scenarios", ".txt", 2), e);
}

bool SettingsFilesSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  // Byte 0 picks the reader; the preferences and the op-fire schemes are
  // written by the game, so the starter folder has none of them.
  return AddFiles(seeds, {0}, {s / kData / "Varngame.ini"}, e) &&
         AddFiles(seeds, {3}, {s / kData / "sounds" / "SOUNDS.INI"}, e) &&
         AddFiles(seeds, {4}, {s / "tolvane" / "TLZUV.ini"}, e) && AddFiles(seeds, {5}, {s / "tolvane" / "TLZUV.ini"}, e) &&
         AddFiles(seeds, {6}, {s / kData / "Varngame.ini"}, e);
}

bool ShpSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  // Byte 0: the entry decoded.
  return AddFiles(seeds, {0}, FilesOf(s / kData / "graphics", ".shp", 10, kSmallFile), e) &&
         AddFiles(seeds, {3}, FilesOf(s / kData / "graphics", ".shp", 3, kSmallFile), e);
}

bool TextInputSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  return AddFiles(seeds, {}, {s / kData / "Varngame.ini", s / "tolvane" / "TLZUV.ini", s / kData / "sounds" / "SOUNDS.INI"},
                  e);
}

bool TurnEndSeeds(const fs::path& s, Seeds* seeds, std::string* e) {
  // A saved game is loaded as one; anything else describes a small battle.
  AddHeads(seeds, {{5, 12, 11, 0x55, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}});
  return AddFiles(seeds, {}, {s / kBattle}, e, AsSavedGame);
}

bool UserCampaignSeeds(const fs::path&, Seeds* seeds, std::string*) {
  // The target plays a small campaign of its own: byte 0 counts the battle
  // results that follow, byte 1 cuts the file.
  AddHeads(seeds, {{0, 0}, {3, 0, 4, 2, 6}, {5, 0, 0, 1, 3, 5, 6}, {1, 2, 3}});
  return true;
}

const std::map<std::string, SeedMaker>& Makers() {
  static const std::map<std::string, SeedMaker> makers = {
      {"game_oob_fuzz", GameOobSeeds},           {"game_texts_fuzz", GameTextsSeeds},
      {"graphics_files_fuzz", GraphicsFilesSeeds}, {"jpeg_fuzz", JpegSeeds},
      {"lbm_reader_fuzz", LbmSeeds},             {"obat_image_fuzz", ObatImageSeeds},
      {"paste_import_fuzz", PasteSeeds},         {"pbem_store_fuzz", PbemStoreSeeds},
      {"pick_lists_fuzz", PickListSeeds},        {"run_packing_fuzz", RunPackingSeeds},
      {"save_file_fuzz", SaveFileSeeds},         {"scenario_files_fuzz", ScenarioFilesSeeds},
      {"settings_files_fuzz", SettingsFilesSeeds}, {"shp_reader_fuzz", ShpSeeds},
      {"text_inputs_fuzz", TextInputSeeds},      {"turn_end_fuzz", TurnEndSeeds},
      {"user_campaign_fuzz", UserCampaignSeeds},
  };
  return makers;
}

}  // namespace

const std::vector<std::string>& FuzzSeedTargets() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, maker] : Makers()) n.push_back(name);
    return n;
  }();
  return names;
}

bool WriteFuzzSeeds(const std::string& target, const std::string& starterFolder, const std::string& corpus,
                    std::string* error) {
  const auto maker = Makers().find(target);
  if (maker == Makers().end()) {
    *error = "there is no fuzz target " + target;
    return false;
  }
  Seeds seeds;
  if (!maker->second(starterFolder, &seeds, error)) return false;
  std::error_code ec;
  fs::create_directories(corpus, ec);
  for (const Seed& seed : seeds) {
    const fs::path path = fs::path(corpus) / ("seed-" + seed.name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
    if (!out) {
      *error = path.string() + " cannot be written";
      return false;
    }
  }
  return true;
}
