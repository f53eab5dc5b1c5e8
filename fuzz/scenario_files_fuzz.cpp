// Scenario, tournament and campaign files, and the comment files beside
// every slot, come from other players and from the scenario utility: whatever
// bytes they hold, the game's and the scenario utility's readers stay inside
// every table, and what the utility shows of a loaded scenario (the unit
// report, the formations and leaders, the scenario's values and briefing)
// is built without fault.
//
// Byte 0 picks the kind of file (below 128) or a patched scenario (from 128
// on: a whole scenario with a few units, written by the game, then patches
// of three bytes of offset and one of value each, so that short inputs reach
// what follows a good read); the rest is the file, given too to the slot's
// comment and briefing files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "scenutil/formation_editor.h"
#include "scenutil/scenario_data.h"
#include "scenutil/slot_files.h"
#include "scenutil/unit_change.h"
#include "scenutil/unit_report.h"
#include "core/pool.h"
#include "shell/tables.h"

namespace {

// What the scenario utility shows of the loaded scenario.
void ShowInScenarioUtility() {
  // One report for every input: a fresh one is a thousand rows of strings,
  // mapped and cleared anew each time. The unit report sets every unit row;
  // what a fresh report brings besides (its titles, no problem found yet) is
  // put back here.
  static ReportGrid report = EmptyReport();
  gFixer.problemFound = false;
  FillUnitReport(&report);
  for (int player = 0; player < 2; ++player) FillUnitLists(player, player == 1, false, report);
  // A formation's unit lines come from a search of every unit row. Only the
  // formations some unit in play names have lines, so the search runs for
  // those and for one formation without units; the others' lines are as
  // empty as that one's.
  bool named[kFormationRows] = {};
  for (const UnitRec& unit : gUnit)
    if (unit.inPlay && unit.formation < kFormationRows) named[unit.formation] = true;
  bool emptySearched = false;
  std::vector<std::string> lines;
  std::vector<int> leaders;
  for (int row = 0; row < kFormationRows; ++row) {
    FormationListLine(row);
    int count = 0;
    if (named[row] || !emptySearched) {
      count = SubUnitLines(row, &lines, &leaders);
      emptySearched = emptySearched || !named[row];
    }
    FormationHeadline(row, count);
  }
  static LeaderGrid leaderGrid;  // kept too, for the same reason
  FillLeaderGrid(&leaderGrid);
  for (int row = 0; row < 40; ++row) UnitDetails(row);
  ScenarioDataFromTables();
  ReadScenarioBriefing(1);
}

// A scenario the game writes: a few units of two nations in formations.
std::vector<uint8_t> WrittenScenario() {
  ResetGameTables();
  for (int n = 0; n < 6; ++n) {
    UnitRec& unit = gUnit[n];
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(n % 2);
    unit.nation = static_cast<uint8_t>(n % 2 ? 11 : 7);
    unit.formation = static_cast<uint16_t>(n % 2);
    unit.men = 5;
    unit.carrier = unit.nextPassenger = unit.crewLink = -1;
    unit.weapons[0] = static_cast<int16_t>(n);
    std::snprintf(unit.name, sizeof unit.name, "Unit %d", n);
  }
  for (int f = 0; f < 2; ++f) {
    gForm[f].inUse = 1;
    gForm[f].side = static_cast<uint8_t>(f);
    gForm[f].head = static_cast<int16_t>(f);
  }
  gScenario.Nation[0] = 7;
  gScenario.Nation[1] = 11;
  gScenario.Year = 85;
  gScenario.Month = 6;
  std::vector<uint8_t> bytes;
  if (!WriteSaveFile(kSaveKindScenario, 2, 0, nullptr) ||
      !ReadGameFileBytes(SaveFileName(kSaveKindScenario, 2, 0), &bytes))
    std::abort();
  return bytes;
}

// Puts an input's bytes into a game file. The game's writer makes the file
// whole through a second file and a rename, which is for a game that may be
// stopped mid-write, not for its readers; after the first write the file's
// bytes are replaced in place.
bool PutGameFile(const std::string& name, const uint8_t* data, size_t size) {
  static std::map<std::string, std::string> written;
  const auto it = written.find(name);
  if (it == written.end()) {
    if (!ReplaceGameFile(name, data, size)) return false;
    written.emplace(name, ResolveGamePath(name).value_or(""));
    return true;
  }
  FILE* f = std::fopen(it->second.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> written = [] {
    const auto& p = ProcessFuzzFolder("varn-fuzz-scenarios");
    for (const char* d : {"scenarios", "saved games", "PBEM Games", "maps", "campaigns", "game data/oobs"})
      std::filesystem::create_directories(p / d);
    SetGameFolderRoot(p.string());
    PoolInit(40000000);
    return WrittenScenario();
  }();
  if (size < 1) return 0;
  ResetGameTables();
  // One buffer for every input: a fresh one of the scenario's size would be
  // mapped and cleared anew each time.
  static std::vector<uint8_t> patched;
  if (data[0] >= 128) {
    patched.assign(written.begin(), written.end());
    for (size_t i = 1; i + 4 <= size; i += 4)
      patched[(data[i] | data[i + 1] << 8 | data[i + 2] << 16) % patched.size()] = data[i + 3];
  }
  const int pick = data[0] % 5;
  const int kinds[] = {kSaveKindScenario, kSaveKindScenario, kSaveKindTournament, kSaveKindCampaignBattle,
                       kSaveKindCampaignMap};
  const int kind = kinds[pick];
  const int second = kind == kSaveKindCampaignBattle || kind == kSaveKindCampaignMap ? 2 : 0;
  const bool patch = data[0] >= 128;
  if (!PutGameFile(SaveFileName(kind, 1, second), patch ? patched.data() : data + 1,
                   patch ? patched.size() : size - 1))
    return 0;
  for (int commented : {kSaveKindGame, kSaveKindMap, kSaveKindScenario, kSaveKindTournament})
    PutGameFile(SlotCommentFileName(commented, 1), data + 1, size - 1);
  PutGameFile(ScenarioBriefingName(1), data + 1, size - 1);

  if (pick == 0) {
    if (LoadScenarioSlot(1)) ShowInScenarioUtility();
  } else if (kind == kSaveKindCampaignMap) {
    ReadSaveFile(kind, 1, second, &CampaignMapBlockList);
  } else {
    ReadSaveFile(kind, 1, second, kind == kSaveKindCampaignBattle ? nullptr : &DefaultBlockList);
  }
  ReadSaveComment(1, 0);
  ReadMapComment(1);
  ScenarioSlotTitle(1);
  ReadTournamentComment(1);
  ReleaseRecorderStreams();
  return 0;
}
