// User campaign files pass between players: whatever bytes a campaign file
// holds, reading it and playing it node by node must stay inside every
// table. The input patches a small campaign (the file is 140,905 bytes, far
// more than an input), may cut the file short, and gives the results of the
// battles; the runner plays it with every screen and battle pass off.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "flow/tables.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "saves/campaign_battle_load.h"
#include "flow/campaign_runs.h"
#include "core/game_records.h"
#include "saves/tables.h"
#include "saves/user_campaign.h"
#include "flow/user_campaign_runner.h"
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

// The arrays of the file that hold a value for each node: where each
// starts and how many bytes a node has in it.
struct NodeArray {
  size_t offset, bytesPerNode;
};
using R = UserCampaignFileRec;
constexpr NodeArray kNodeArrays[] = {
    {offsetof(R, NodeYear), sizeof R::NodeYear / kCampaignNodes},
    {offsetof(R, NodeMonth), sizeof R::NodeMonth / kCampaignNodes},
    {offsetof(R, NodeEnemyNation), sizeof R::NodeEnemyNation / kCampaignNodes},
    {offsetof(R, NodeMission), sizeof R::NodeMission / kCampaignNodes},
    {offsetof(R, NodeTurnCount), sizeof R::NodeTurnCount / kCampaignNodes},
    {offsetof(R, NodeVisibility), sizeof R::NodeVisibility / kCampaignNodes},
    {offsetof(R, NodeScenarioName), sizeof R::NodeScenarioName / kCampaignNodes},
    {offsetof(R, NodeUsed), sizeof R::NodeUsed / kCampaignNodes},
    {offsetof(R, NodeWideRiver), sizeof R::NodeWideRiver / kCampaignNodes},
    {offsetof(R, NodeBeach), sizeof R::NodeBeach / kCampaignNodes},
    {offsetof(R, NodeNext), sizeof R::NodeNext / kCampaignNodes},
    {offsetof(R, NodeSupportPoints), sizeof R::NodeSupportPoints / kCampaignNodes},
    {offsetof(R, NodeBuyPoints), sizeof R::NodeBuyPoints / kCampaignNodes},
    {offsetof(R, NodeDeploymentLine), sizeof R::NodeDeploymentLine / kCampaignNodes},
    {offsetof(R, NodeAirStrikes), sizeof R::NodeAirStrikes / kCampaignNodes},
};
constexpr int kBaseNodes = 4;

// The node whose values hold byte `at` of the file, -1 for a byte of no
// node.
int NodeOfByte(size_t at) {
  for (const NodeArray& a : kNodeArrays)
    if (at >= a.offset && at < a.offset + a.bytesPerNode * kCampaignNodes)
      return static_cast<int>((at - a.offset) / a.bytesPerNode);
  return -1;
}

// The checks of one node of the record as read.
void CheckNode(int n) {
  CampaignNodeUsable(n);
  CampaignNodeLinesUsable(n);
  for (int r = -3; r <= 3; ++r) NextCampaignNode(n, r);
}

// The base campaign: four nodes, each leading to the next, the last to the
// end.
std::vector<uint8_t> BaseCampaign() {
  std::vector<uint8_t> file(kUserCampaignSize, 0);
  UserCampaignFileRec& c = *reinterpret_cast<UserCampaignFileRec*>(file.data());
  std::strcpy(c.CampaignName, "Fuzzed");
  c.CampaignNation = 12;
  for (int n = 0; n < kBaseNodes; ++n) {
    c.NodeUsed[n] = 1;
    c.NodeYear[n] = 85;
    c.NodeMonth[n] = 6;
    c.NodeEnemyNation[n] = 11;
    c.NodeTurnCount[n] = 10;
    for (int r = 0; r < kCampaignResults; ++r) c.NodeNext[n][r] = static_cast<uint16_t>(n == 3 ? 1000 : n + 1);
  }
  return file;
}

struct CampaignFile {
  std::vector<uint8_t> base;
  int fd = -1;
  uint8_t* mapped = nullptr;  // the file's bytes, shared with what reads it
  std::vector<size_t> patched;
  // The nodes an input's patches reach; the header's values (before the
  // first node array) reach every node.
  std::vector<int> nodes;
  std::vector<uint8_t> nodeMarked = std::vector<uint8_t>(kCampaignNodes);
  bool headerPatched = false;
};

// The campaign file of this process's game folder, written once.
CampaignFile& File() {
  static CampaignFile* file = [] {
    auto* f = new CampaignFile;
    f->base = BaseCampaign();
    if (!ReplaceGameFile(UserCampaignFileName(1), f->base.data(), f->base.size())) std::abort();
    const std::optional<std::string> real = ResolveGamePath(UserCampaignFileName(1));
    f->fd = real ? ::open(real->c_str(), O_RDWR | O_CLOEXEC) : -1;
    void* m = f->fd < 0 ? MAP_FAILED : ::mmap(nullptr, kUserCampaignSize, PROT_READ | PROT_WRITE, MAP_SHARED, f->fd, 0);
    if (m == MAP_FAILED) std::abort();
    f->mapped = static_cast<uint8_t*>(m);
    return f;
  }();
  return *file;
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

  // The campaign file is the base campaign mapped into memory; the
  // patches (three bytes of offset and one of value each) go straight into
  // it, the cut shortens it, and both are undone after the run, so an input
  // does not rewrite 140 kilobytes.
  CampaignFile& file = File();
  std::vector<size_t>& patched = file.patched;
  patched.clear();
  file.nodes.clear();
  file.headerPatched = false;
  for (size_t i = 2 + results; i + 4 <= size; i += 4) {
    const size_t at = (data[i] | data[i + 1] << 8 | data[i + 2] << 16) % kUserCampaignSize;
    file.mapped[at] = data[i + 3];
    patched.push_back(at);
    const int n = NodeOfByte(at);
    if (at < kNodeArrays[0].offset) file.headerPatched = true;
    if (n >= kBaseNodes && !file.nodeMarked[n]) {
      file.nodeMarked[n] = 1;
      file.nodes.push_back(n);
    }
  }
  const size_t length = kUserCampaignSize - cut * 500;
  if (cut && ::ftruncate(file.fd, static_cast<off_t>(length)) != 0) std::abort();

  // The run reads the file into the campaign record and leaves the record
  // as it read it; the checks below then look at that record with the map
  // width and points preference the run found.
  const int32_t maxX = gMaxX;
  const auto point0 = gPref[kPrefPoint0];
  UserCampaignCalls = QuietCalls();
  gScenario.CampaignStarted = 0;
  RunUserCampaign(1);
  UserCampaignCalls = kDefaultUserCampaignCalls;
  gMaxX = maxX;
  gPref[kPrefPoint0] = point0;
  // What the run's read returned: a campaign is a record whose name is set,
  // and a refused file leaves the record empty. Every node the input's
  // bytes reach is checked: the base nodes, the nodes patched, and all of
  // them when the header was; the other nodes hold the base file's zeros,
  // whose checks are the same for every input.
  if (UserCampaignRec.CampaignName[0] != 0) {
    if (file.headerPatched) {
      for (int n = 0; n < kCampaignNodes; ++n) CheckNode(n);
    } else {
      for (int n = 0; n < kBaseNodes; ++n) CheckNode(n);
      for (int n : file.nodes) CheckNode(n);
    }
    UserCampaignStartingPoints();
  }
  for (int n : file.nodes) file.nodeMarked[n] = 0;

  if (cut) {
    if (::ftruncate(file.fd, static_cast<off_t>(kUserCampaignSize)) != 0) std::abort();
    std::memcpy(file.mapped + length, file.base.data() + length, kUserCampaignSize - length);
  }
  for (size_t at : patched) file.mapped[at] = file.base[at];
  return 0;
}
