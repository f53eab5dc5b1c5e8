// User campaign files pass between players: whatever bytes a campaign file
// holds, reading it and playing it node by node must stay inside every
// table. The input patches a small campaign (the file is 140,905 bytes, far
// more than an input), may cut the file short, and gives the results of the
// battles; the runner plays it with every screen and battle pass off.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "flow/tables.h"
#include "platform/gamepath.h"
#include "saves/campaign_battle_load.h"
#include "saves/campaign_runs.h"
#include "saves/game_tables.h"
#include "saves/user_campaign.h"
#include "saves/user_campaign_runner.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

const uint8_t* gResults = nullptr;
size_t gResultCount = 0, gBattles = 0;
constexpr size_t kMostBattles = 40;  // a campaign may loop for ever

UserCampaignCallsRec QuietCalls() {
  UserCampaignCallsRec c = kDefaultUserCampaignCalls;
  c.ShowCampaignText = [](int, int, int, const char*, bool) { return true; };
  c.ErrorBox = [](const char*) {};
  c.BuyHeadquarters = [](int) {};
  c.PurchaseScreen = [](int) { return 1; };
  c.ReadCampaignMap = [](int, int) {
    gMaxX = 40;
    return true;
  };
  c.LoadCampaignBattle = [](int, int, bool) { return true; };
  c.RefitCoreUnits = c.SettleUnitsAfterBattle = c.CampaignBattleCleanup = c.RollAirSorties = [] {};
  c.StageAirTransports = c.HoldBackReinforcements = c.UpdateUnitsAfterBattle = [] {};
  c.RebuildMenu = c.PlaceSideAtMapEdge = c.PlaceUnitsAtMapEdge = c.AutoDeploySide = [](int) {};
  c.RemoveCrewsAndLosses = c.EntrenchSide = c.PlanArtillery = c.EndSideTurn = c.ComputerSideTurn = [](int) {};
  c.PlaceUnitsAtPresetHexes = [](unsigned char) {};
  c.SetCampaignBattlePoints = [](bool) { return true; };
  c.DeployMenu = c.TurnMenu = [](int) -> uint8_t { return 1; };
  c.BattleEndTest = []() -> uint8_t { return 0; };
  // Results from the input, some outside -2..2.
  c.TallyBattleEnd = [] {
    const uint8_t b = gResultCount ? gResults[gBattles % gResultCount] : 0;
    gScenario.LastResult[0] = static_cast<int16_t>(b % 7) - 3;
    ++gBattles;
  };
  c.ForceCommanderLost = [](int) { return gBattles >= kMostBattles; };
  c.SpecialBattleScreen = [](int) -> int16_t { return 1; };
  c.SaveGameList = [](int) {};
  c.CampaignFinishedScreen = [](bool) {};
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    const std::filesystem::path& p = ProcessFuzzFolder("varn-fuzz-campaigns");
    std::filesystem::create_directories(p / "campaigns");
    SetGameFolderRoot(p.string());
    return true;
  }();
  (void)ready;
  if (size < 2) return 0;
  ResetGameTables();
  // Byte 0: how many result bytes follow; byte 1: a cut of the file (0: none).
  const size_t results = data[0] % 16;
  const size_t cut = data[1];
  if (size < 2 + results) return 0;
  gResults = data + 2;
  gResultCount = results;
  gBattles = 0;

  // A campaign of four nodes, then the patches: three bytes of offset and
  // one of value each.
  std::vector<uint8_t> file(kUserCampaignSize, 0);
  UserCampaignFileRec& c = *reinterpret_cast<UserCampaignFileRec*>(file.data());
  std::strcpy(c.CampaignName, "Fuzzed");
  c.CampaignNation = 12;
  for (int n = 0; n < 4; ++n) {
    c.NodeUsed[n] = 1;
    c.NodeYear[n] = 85;
    c.NodeMonth[n] = 6;
    c.NodeEnemyNation[n] = 11;
    c.NodeTurnCount[n] = 10;
    for (int r = 0; r < kCampaignResults; ++r) c.NodeNext[n][r] = static_cast<uint16_t>(n == 3 ? 1000 : n + 1);
  }
  for (size_t i = 2 + results; i + 4 <= size; i += 4) {
    const size_t at = (data[i] | data[i + 1] << 8 | data[i + 2] << 16) % kUserCampaignSize;
    file[at] = data[i + 3];
  }
  if (cut) file.resize(kUserCampaignSize - cut * 500);
  if (FILE* f = OpenGameFile(UserCampaignFileName(1), "wb")) {
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  if (ReadUserCampaign(1)) {
    for (int n = 0; n < kCampaignNodes; ++n) {
      CampaignNodeUsable(n);
      CampaignNodeLinesUsable(n);
      for (int r = -3; r <= 3; ++r) NextCampaignNode(n, r);
    }
    UserCampaignStartingPoints();
  }
  UserCampaignCalls = QuietCalls();
  gScenario.CampaignStarted = 0;
  RunUserCampaign(1);
  UserCampaignCalls = kDefaultUserCampaignCalls;
  return 0;
}
