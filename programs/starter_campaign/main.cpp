// starter_campaign: writes the starter folder's user campaign 1 into a game
// folder the datakit has written: the campaign record
// "campaigns/ucamp001.dat" and each node's battle "campaigns/C001s%03d.dat",
// from the table datakit/campaigns/campaign001.csv. Each battle is made as
// a player would make it in the scenario editor: a small generated map,
// player 2's force bought and deployed by the computer, player 1's
// auxiliaries where the table asks for them, then linked to its node as the
// campaign editor links a scenario. No window is opened. Every draw comes
// from a fixed seed, so the same sources give the same bytes.
//
//   starter_campaign GAME_FOLDER
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ai/auto_deploy.h"
#include "flow/campaign_editor.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/user_campaign.h"
#include "core/pool.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/map_generator.h"
#include "terrain/tables.h"

namespace {

constexpr int kCampaign = 1;
constexpr int kMapColumns = 48, kMapRows = 36;
constexpr uint32_t kPoolBytes = 64u << 20;

struct NodeRow {
  int node = 0;
  std::string name;
  int opponent = 0, year = 0, month = 0, mission[2] = {}, turns = 0, visibility = 0, river = 0, beach = 0;
  int next[kCampaignResults] = {};
  int buy = 0, support = 0, air = 0, region = 0, opponentPoints = 0, auxiliaryPoints = 0;
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

// The campaign line into the record and the node lines into rows; false,
// naming the line, when one cannot be used.
bool ReadSource(const char* path, std::vector<NodeRow>* nodes) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "starter_campaign: cannot read %s\n", path);
    return false;
  }
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Fields(line);
    auto number = [&f](size_t i) { return std::atoi(f[i].c_str()); };
    UserCampaignFileRec& c = UserCampaignRec;
    if (f[0] == "campaign" && f.size() == 9) {
      std::snprintf(c.CampaignName, sizeof c.CampaignName, "%s", f[1].c_str());
      c.CampaignNation = static_cast<uint8_t>(number(2));
      c.CoreType = f[3] == "fixed" ? 1 : 0;
      for (int i = 0; i < kCampaignVictoryLevels; ++i) c.VictoryLevel[i] = static_cast<uint16_t>(number(4 + i));
      c.BuyPointsDivisor = static_cast<uint16_t>(number(8));
    } else if (f[0] == "node" && f.size() == 23) {
      NodeRow n;
      n.node = number(1);
      n.name = f[2];
      n.opponent = number(3);
      n.year = number(4);
      n.month = number(5);
      n.mission[0] = number(6);
      n.mission[1] = number(7);
      n.turns = number(8);
      n.visibility = number(9);
      n.river = number(10);
      n.beach = number(11);
      for (int r = 0; r < kCampaignResults; ++r) n.next[r] = number(12 + r);
      n.buy = number(17);
      n.support = number(18);
      n.air = number(19);
      n.region = number(20);
      n.opponentPoints = number(21);
      n.auxiliaryPoints = number(22);
      if (!CampaignGoesOn(n.node)) {
        std::fprintf(stderr, "starter_campaign: %s:%d: no node %d\n", path, lineNumber, n.node);
        return false;
      }
      nodes->push_back(n);
    } else {
      std::fprintf(stderr, "starter_campaign: %s:%d: cannot use the line\n", path, lineNumber);
      return false;
    }
  }
  return true;
}

// The node's battle in the game tables: the map, player 1's auxiliaries and
// player 2's force, each side placed by the computer.
void MakeBattle(const NodeRow& n, int nation) {
  ResetGameTables();
  ForgetLoadedOob();
  SeedRandom(static_cast<uint64_t>(1000 + n.node));
  for (LocRec& place : gLoc) place = LocRec{-1, -1, 0, -1, -1, 5, -1, 0, 0, 0, 1};
  ScenarioRec& s = gScenario;
  s.Nation[0] = static_cast<uint8_t>(nation);
  s.Nation[1] = static_cast<uint8_t>(n.opponent);
  s.Year = static_cast<uint8_t>(n.year);
  s.Month = static_cast<uint8_t>(n.month);
  s.Season = 1;
  s.Climate = 2;
  s.Mission[0] = static_cast<uint8_t>(n.mission[0]);
  s.Mission[1] = static_cast<uint8_t>(n.mission[1]);
  s.TurnCount = static_cast<uint8_t>(n.turns);
  s.Visibility = static_cast<uint8_t>(n.visibility);
  s.HomeEdge[0] = 0;
  s.HomeEdge[1] = 1;
  s.MapRegionCode = static_cast<uint16_t>(n.region);
  s.IsScenario = 1;
  gMaxX = kMapColumns;
  gMaxY = kMapRows;
  gWideRiver = static_cast<uint8_t>(n.river);
  gBeach = static_cast<uint8_t>(n.beach);
  RiverWidthPreset = 1;
  GenerateMapForRegion(0);
  gWideRiver = static_cast<uint8_t>(n.river);
  gBeach = static_cast<uint8_t>(n.beach);
  PlayerControl = kControlBothComputer;
  if (n.auxiliaryPoints > 0) {
    gAllowed = n.auxiliaryPoints;
    gSpent = 0;
    gMineBuy = 0;
    BuyComputerForce(0);
    AutoDeploySide(0);
    for (int u = 0; u < kUnitRows; ++u)
      if (gUnit[u].inPlay && gUnit[u].side == 0) gUnit[u].campaignStatus = 1;
  }
  gAllowed = n.opponentPoints;
  gSpent = 0;
  gMineBuy = 0;
  BuyComputerForce(1);
  gMineBuy2[1] = gMineBuy;
  AutoDeploySide(1);
  gScenario.CurrentTurn = 0;
  gScenario.Phase = 0;
}

// The node's links and points as the table gives them.
void TakeNodeValues(const NodeRow& n) {
  UserCampaignFileRec& c = UserCampaignRec;
  for (int r = 0; r < kCampaignResults; ++r) c.NodeNext[n.node][r] = static_cast<uint16_t>(n.next[r]);
  c.NodeBuyPoints[n.node] = n.buy;
  c.NodeSupportPoints[n.node] = n.support;
  c.NodeAirStrikes[n.node] = static_cast<int16_t>(n.air);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: starter_campaign GAME_FOLDER\n");
    return 2;
  }
  SetGameFolderRoot(argv[1]);
  if (!PoolInit(kPoolBytes)) {
    std::fprintf(stderr, "starter_campaign: no memory pool\n");
    return 1;
  }
  ClockSeedingOn = 0;
  ResetGameTables();
  std::vector<NodeRow> nodes;
  if (!ReadSource(VARN_CAMPAIGN_SOURCE, &nodes)) return 1;
  for (const NodeRow& n : nodes) {
    // The battle's making resets every table: the record is kept aside.
    const UserCampaignFileRec record = UserCampaignRec;
    MakeBattle(n, record.CampaignNation);
    UserCampaignRec = record;
    if (!LinkBattleToNode(kCampaign, n.node, n.name.c_str())) {
      std::fprintf(stderr, "starter_campaign: cannot write the battle of node %d\n", n.node);
      return 1;
    }
    TakeNodeValues(n);
  }
  int linked = 0;
  for (int n = 0; n < kCampaignNodes; ++n) linked += UserCampaignRec.NodeUsed[n] != 0;
  UserCampaignRec.LinkedNodeCount = static_cast<uint16_t>(linked);
  if (!WriteUserCampaign(kCampaign)) {
    std::fprintf(stderr, "starter_campaign: cannot write %s\n", UserCampaignFileName(kCampaign).c_str());
    return 1;
  }
  PoolRelease();
  return 0;
}
