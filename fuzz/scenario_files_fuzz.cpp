// Scenario, tournament and campaign files, and the comment files beside
// every slot, come from other players and from the scenario utility: whatever
// bytes they hold, the game's and the scenario utility's readers stay inside
// every table, and what the utility shows of a loaded scenario (the unit
// report, the formations and leaders, the scenario's values and briefing)
// is built without fault.
//
// Byte 0 picks the kind of file; the rest is the file, given too to the
// slot's comment and briefing files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "no_disk_waits.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "scenutil/formation_editor.h"
#include "scenutil/scenario_data.h"
#include "scenutil/slot_files.h"
#include "scenutil/unit_change.h"
#include "scenutil/unit_report.h"
#include "shell/pool.h"
#include "shell/tables.h"

namespace {

// What the scenario utility shows of the loaded scenario.
void ShowInScenarioUtility() {
  ReportGrid report = EmptyReport();
  FillUnitReport(&report);
  for (int player = 0; player < 2; ++player) FillUnitLists(player, player == 1, false, report);
  for (int row = 0; row < kFormationRows; ++row) {
    std::vector<std::string> lines;
    std::vector<int> leaders;
    FormationListLine(row);
    FormationHeadline(row, SubUnitLines(row, &lines, &leaders));
  }
  FillLeaderGrid();
  for (int row = 0; row < 40; ++row) UnitDetails(row);
  ScenarioDataFromTables();
  ReadScenarioBriefing(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    const auto p = std::filesystem::temp_directory_path() / "varn-fuzz-scenarios";
    for (const char* d : {"scenarios", "saved games", "PBEM Games", "maps", "campaigns", "game data/oobs"})
      std::filesystem::create_directories(p / d);
    SetGameFolderRoot(p.string());
    PoolInit(40000000);
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  ResetGameTables();
  const int pick = data[0] % 5;
  const int kinds[] = {kSaveKindScenario, kSaveKindScenario, kSaveKindTournament, kSaveKindCampaignBattle,
                       kSaveKindCampaignMap};
  const int kind = kinds[pick];
  const int second = kind == kSaveKindCampaignBattle || kind == kSaveKindCampaignMap ? 2 : 0;
  if (!ReplaceGameFile(SaveFileName(kind, 1, second), data + 1, size - 1)) return 0;
  for (int commented : {kSaveKindGame, kSaveKindMap, kSaveKindScenario, kSaveKindTournament})
    ReplaceGameFile(SlotCommentFileName(commented, 1), data + 1, size - 1);
  ReplaceGameFile(ScenarioBriefingName(1), data + 1, size - 1);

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
