// The user campaign runner: a node's battle merged with the carried force,
// the path through the nodes by result, the end links, a game resumed after
// its tally, and the starting points of a new campaign.
#include "flow/user_campaign_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/battle_fixture.h"
#include "../support/temp_folder.h"
#include "ai/tables.h"
#include "game/game_tables.h"
#include "saves/campaign_battle_load.h"
#include "flow/campaign_runs.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/user_campaign.h"
#include "saves/user_campaign_values.h"
#include "core/pool.h"

namespace {

// --- LoadCampaignBattle -------------------------------------------------------------

struct CampaignBattleMerge : BattleFixture {
  TempGameFolder folder;
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(PoolInit(8u << 20));
    std::filesystem::create_directories(folder.path() / "campaigns");
  }
  void TearDown() override {
    PoolRelease();
    BattleFixture::TearDown();
  }
  static int Unit(const char* name, int side, int formation, int16_t column, int16_t row) {
    const int u = AddTestUnit(column, row, UnitSpec{.side = side});
    std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "%s", name);
    gUnit[u].formation = static_cast<uint16_t>(formation);
    gUnit[u].core = 0;
    gUnit[u].leader = static_cast<int16_t>(u);
    std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "Leader %s", name);
    gLeader[u].unit = static_cast<int16_t>(u);
    gLeader[u].inUse = 1;
    return u;
  }
  static void Formation(int row, int side, int letter) {
    gForm[row].inUse = 1;
    gForm[row].side = static_cast<int16_t>(side);
    gForm[row].letterNumber = static_cast<int16_t>(letter);
    std::snprintf(gForm[row].name, sizeof gForm[row].name, "Formation %d", row);
  }
  // The battle file of campaign 2 at the node: side 0's "Core" unit and
  // "Aux" auxiliary (a fixed one with its preset hex), side 1's "Enemy"
  // dug in.
  static void WriteBattleFile(int node) {
    ResetBattlefield();
    Formation(0, 0, 7);
    Formation(3, 0, 9);
    Formation(5, 1, 2);
    Unit("Core", 0, 0, 4, 4);
    const int aux = Unit("Aux", 0, 3, 5, 5);
    gUnit[aux].campaignStatus = 2;
    gUnit[aux].entryColumn = 5;
    gUnit[aux].entryRow = 5;
    const int enemy = Unit("Enemy", 1, 5, 20, 20);
    gLoc[EntrenchRow(enemy)].column = 20;
    gLoc[EntrenchRow(enemy)].row = 20;
    gScenario.HomeEdge[0] = 1;
    gScenario.Nation[0] = 40;
    gMoney = 1;
    ASSERT_TRUE(WriteSaveFile(kSaveKindCampaignBattle, 2, node, nullptr));
  }
  // What the campaign carries before the call.
  static void CampaignValues() {
    gCampNum = 3;
    gMoney = 4321;
    gScenario.Nation[0] = 12;
    gScenario.UserCampaignNode = 1;
    gScenario.BattlesFought = 6;
    gScenario.MarginalVictories[0] = 3;
  }
  static int Row(const char* name) {
    for (int u = 0; u < kUnitRows; ++u)
      if (gUnit[u].inPlay && std::strcmp(gUnit[u].name, name) == 0) return u;
    return -1;
  }
};

TEST_F(CampaignBattleMerge, AFixedCoreTakesTheFilesOwnForceAsCore) {
  WriteBattleFile(0);
  ResetBattlefield();
  Formation(0, 0, 0);
  Unit("Bought", 0, 0, 3, 3);
  CampaignValues();
  ASSERT_TRUE(LoadCampaignBattle(2, 0, true));
  EXPECT_EQ(Row("Bought"), -1) << "nothing is carried into a fixed core's first battle";
  EXPECT_EQ(Row("Aux"), -1) << "auxiliaries join from the second node on";
  ASSERT_EQ(Row("Core"), 0);
  EXPECT_EQ(+gUnit[0].core, 1);
  EXPECT_EQ(+gLoc[0].column, 4) << "the file's own place";
  ASSERT_EQ(Row("Enemy"), 1);
  EXPECT_EQ(+gUnit[1].side, 1);
  EXPECT_EQ(+gFormCon[gUnit[1].formation], 1) << "player 2 is the computer's";
  EXPECT_EQ(+gFormCon[gUnit[0].formation], 0);
  EXPECT_EQ(+gLoc[EntrenchRow(1)].column, 20) << "player 2's trench came along";
  EXPECT_EQ(+gLeader[1].unit, 1);
  EXPECT_STREQ(gLeader[1].name, "Leader Enemy");
  // The campaign's values stand over the file's.
  EXPECT_EQ(gMoney, 4321);
  EXPECT_EQ(+gScenario.Nation[0], 12);
  EXPECT_EQ(+gScenario.BattlesFought, 6);
  EXPECT_EQ(+gScenario.MarginalVictories[0], 3);
  EXPECT_EQ(+gScenario.HomeEdge[1], 0);
}

// The carried force keeps its carrier, passenger and crew links whatever
// rows it had; the file's auxiliary joins it, not as core; the second read
// of the set-up adds no auxiliary again.
TEST_F(CampaignBattleMerge, TheCarriedForceKeepsItsLinksAndTheAuxiliaryJoins) {
  WriteBattleFile(1);
  ResetBattlefield();
  Formation(8, 0, 0);
  for (int i = 0; i < 5; ++i) Unit("Gone", 1, 8, -1, -1);  // player 2's last force
  const int truck = Unit("Truck", 0, 8, 3, 3);
  const int rifles = Unit("Rifles", 0, 8, -1, -1);
  const int crew = Unit("Crew", 0, 8, -1, -1);
  gUnit[truck].core = gUnit[rifles].core = gUnit[crew].core = 1;
  CarryTestUnit(truck, rifles);
  gUnit[truck].crewLink = static_cast<int16_t>(crew);
  gUnit[crew].crewLink = static_cast<int16_t>(truck);
  CampaignValues();
  ASSERT_TRUE(LoadCampaignBattle(2, 1, false));
  EXPECT_EQ(Row("Gone"), -1);
  EXPECT_EQ(Row("Core"), -1) << "the file's core is not carried";
  ASSERT_EQ(Row("Truck"), 0);
  ASSERT_EQ(Row("Rifles"), 1);
  ASSERT_EQ(Row("Crew"), 2);
  EXPECT_EQ(+gUnit[1].carrier, 0);
  EXPECT_EQ(+gUnit[0].nextPassenger, 1);
  EXPECT_EQ(+gUnit[0].crewLink, 2);
  EXPECT_EQ(+gUnit[2].crewLink, 0);
  const int aux = Row("Aux");
  ASSERT_EQ(aux, 3);
  EXPECT_EQ(+gUnit[aux].core, 0) << "an auxiliary does not carry over";
  EXPECT_EQ(+gUnit[aux].entryColumn, 5) << "its preset hex stays";
  EXPECT_EQ(+gForm[gUnit[aux].formation].letterNumber, +gUnit[aux].formation);
  EXPECT_EQ(Row("Enemy"), 4);

  CampaignSecondPass = true;
  const bool again = LoadCampaignBattle(2, 1, false);
  CampaignSecondPass = false;
  ASSERT_TRUE(again);
  int auxiliaries = 0;
  for (int u = 0; u < kUnitRows; ++u) auxiliaries += gUnit[u].inPlay && std::strcmp(gUnit[u].name, "Aux") == 0;
  EXPECT_EQ(auxiliaries, 1);
  EXPECT_EQ(Row("Enemy"), 4);
}

// A merge that does not fit the tables changes nothing of the force, the
// places and the scenario; an unreadable file neither.
TEST_F(CampaignBattleMerge, AMergeThatDoesNotFitPutsEverythingBack) {
  WriteBattleFile(1);
  ResetBattlefield();
  Formation(0, 0, 0);
  for (int i = 0; i < 999; ++i) Unit("Carried", 0, 0, static_cast<int16_t>(i % 30), static_cast<int16_t>(i / 30 % 30));
  CampaignValues();
  auto copy = [](const void* p, size_t n) { return std::vector<uint8_t>(static_cast<const uint8_t*>(p),
                                                                        static_cast<const uint8_t*>(p) + n); };
  const auto units = copy(gUnit, sizeof gUnit), leaders = copy(gLeader, sizeof gLeader);
  const auto forms = copy(gForm, sizeof gForm), places = copy(gLoc, sizeof gLoc);
  const auto scenario = copy(&gScenario, sizeof gScenario);
  for (int node : {1, 7}) {
    SCOPED_TRACE(node == 1 ? "999 carried units, an auxiliary and an enemy" : "no battle file");
    EXPECT_FALSE(LoadCampaignBattle(2, node, false));
    EXPECT_EQ(copy(gUnit, sizeof gUnit), units);
    EXPECT_EQ(copy(gLeader, sizeof gLeader), leaders);
    EXPECT_EQ(copy(gForm, sizeof gForm), forms);
    EXPECT_EQ(copy(gLoc, sizeof gLoc), places);
    EXPECT_EQ(copy(&gScenario, sizeof gScenario), scenario);
    EXPECT_EQ(gMoney, 4321);
    EXPECT_EQ(+gCampNum, 3);
  }
}

// --- RunUserCampaign -----------------------------------------------------------------

// The runner over recording calls: each battle ends at once with the next
// result of the script.
struct Runner : ::testing::Test {
  TempGameFolder folder;
  static inline std::vector<int> results, played, saved;
  static inline std::vector<bool> summaries;
  static inline int tallies = 0, updates = 0, purchases = 0;
  static inline int32_t allowedAtPurchase = -1;

  void SetUp() override {
    ResetGameTables();
    std::filesystem::create_directories(folder.path() / "campaigns");
    results.clear();
    played.clear();
    saved.clear();
    summaries.clear();
    tallies = updates = purchases = 0;
    allowedAtPurchase = -1;
    UserCampaignCalls = RecordingCalls();
    std::strcpy(UserCampaignRec.CampaignName, "Test campaign");
    UserCampaignRec.CampaignNation = 12;
    for (int n = 0; n < 8; ++n) {
      UserCampaignRec.NodeUsed[n] = 1;
      UserCampaignRec.NodeYear[n] = 85;
      UserCampaignRec.NodeMonth[n] = 6;
      UserCampaignRec.NodeEnemyNation[n] = 11;
      UserCampaignRec.NodeTurnCount[n] = 12;
    }
    // 0 goes to 1 on a win or a draw, else to 2; 1 and 2 go to 3; 3 ends
    // by 999 after a defeat or a draw and by 1000 after a win.
    const uint16_t links[4][5] = {{2, 2, 1, 1, 1}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {999, 999, 999, 1000, 1000}};
    std::memcpy(UserCampaignRec.NodeNext, links, sizeof links);
  }
  void TearDown() override { UserCampaignCalls = kDefaultUserCampaignCalls; }

  static UserCampaignCallsRec RecordingCalls() {
    UserCampaignCallsRec c = kDefaultUserCampaignCalls;
    c.ShowCampaignText = [](int, int, int, const char*, bool) { return true; };
    c.ErrorBox = [](const char*) {};
    c.BuyHeadquarters = [](int) {};
    c.PurchaseScreen = [](int) {
      ++purchases;
      allowedAtPurchase = gAllowed;
      return 1;
    };
    c.ReadCampaignMap = [](int, int) {
      gMaxX = 40;
      return true;
    };
    c.LoadCampaignBattle = [](int, int node, bool) {
      if (!CampaignSecondPass) played.push_back(node);
      return true;
    };
    c.RefitCoreUnits = c.SettleUnitsAfterBattle = c.CampaignBattleCleanup = c.RollAirSorties = [] {};
    c.StageAirTransports = c.HoldBackReinforcements = [] {};
    c.RebuildMenu = c.PlaceSideAtMapEdge = c.PlaceUnitsAtMapEdge = c.AutoDeploySide = [](int) {};
    c.RemoveCrewsAndLosses = c.EntrenchSide = c.PlanArtillery = c.EndSideTurn = c.ComputerSideTurn = [](int) {};
    c.PlaceUnitsAtPresetHexes = [](unsigned char) {};
    c.SetCampaignBattlePoints = [](bool) { return true; };
    c.DeployMenu = c.TurnMenu = [](int) -> uint8_t { return 1; };
    c.BattleEndTest = []() -> uint8_t { return 0; };
    c.TallyBattleEnd = [] {
      ++tallies;
      gScenario.LastResult[0] = static_cast<int16_t>(results.at(tallies - 1));
    };
    c.ForceCommanderLost = [](int) { return false; };
    c.SpecialBattleScreen = [](int) -> int16_t { return 1; };
    c.SaveGameList = [](int) { saved.push_back(gScenario.UserCampaignNode); };
    c.UpdateUnitsAfterBattle = [] { ++updates; };
    c.CampaignFinishedScreen = [](bool final) { summaries.push_back(final); };
    return c;
  }
  static void Save(int number) { ASSERT_TRUE(WriteUserCampaign(number)); }
};

TEST_F(Runner, TheNodesFollowTheResultsToTheEnd) {
  struct Case {
    std::vector<int> results, path;
    const char* why;
  } cases[] = {
      {{2, -1, 0}, {0, 1, 3}, "a win to 1, then 3, whose draw link is 999"},
      {{-2, 1, 1}, {0, 2, 3}, "a defeat to 2, then 3, whose victory link is 1000"},
  };
  Save(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    Save(4);
    results = c.results;
    gScenario.CampaignStarted = 0;
    RunUserCampaign(4);
    EXPECT_EQ(played, c.path);
    EXPECT_EQ(tallies, 3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(+gScenario.BattlesFought, 3);
    EXPECT_EQ(summaries, (std::vector<bool>{false, false, true})) << "a running summary between, the final at the end";
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_EQ(purchases, 1) << "an open core buys its start";
    EXPECT_GE(saved.back(), 999);
  }
}

// A game saved after its tally (Phase 5) goes on from the node the result
// chose, without a second tally.
TEST_F(Runner, AResumedTalliedBattleIsCountedOnce) {
  Save(4);
  gScenario.CampaignStarted = 1;
  gScenario.Phase = 5;
  gScenario.UserCampaignNode = 3;
  gScenario.BattlesFought = 2;
  results = {1};
  RunUserCampaign(4);
  EXPECT_EQ(played, (std::vector<int>{3}));
  EXPECT_EQ(tallies, 1) << "only node 3's battle";
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(+gScenario.BattlesFought, 4);

  // Saved after the last battle's tally: straight to the final summary.
  SetUp();
  Save(4);
  gScenario.CampaignStarted = 1;
  gScenario.Phase = 5;
  gScenario.UserCampaignNode = 1000;
  gScenario.BattlesFought = 3;
  RunUserCampaign(4);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(tallies, 0);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(+gScenario.BattlesFought, 4);
  EXPECT_EQ(summaries, std::vector<bool>{true});
}

TEST_F(Runner, TheStartingPointsComeFromNodeZero) {
  struct Case {
    int32_t nodeZero;
    int16_t preference;
    int32_t allowed;
    const char* why;
  } cases[] = {
      {-800, 0, 800, "a negative value: exactly that many"},
      {800, 0, 800, "a positive value"},
      {0, 0, 0, "none"},
      {0, 1234, 1234, "none: the preference's points"},
      {INT32_MIN, 0, INT32_MAX, "the size of the least 32-bit value does not overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    UserCampaignRec.NodeBuyPoints[0] = c.nodeZero;
    UserCampaignRec.NodeBuyPoints[5] = 50;
    Save(4);
    gPref[kPrefPoint0] = c.preference;
    // A node left by an earlier campaign does not set the points.
    gScenario.UserCampaignNode = 5;
    gScenario.CampaignStarted = 0;
    results = {2, 2, 2};
    RunUserCampaign(4);
    EXPECT_EQ(allowedAtPurchase, c.allowed);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), 0);
  }
}

// A node that cannot be played, and a campaign file that is no campaign,
// end the run at the start menu with the error box.
TEST_F(Runner, AnUnusableNodeEndsTheRun) {
  static std::string box;
  struct Case {
    void (*spoil)();
    const char* file;
  } cases[] = {
      {[] { UserCampaignRec.NodeMission[1][1] = 4; }, "campaigns/C004s001.dat"},
      {[] { UserCampaignRec.NodeYear[1] = 121; }, "campaigns/C004s001.dat"},
      {[] { UserCampaignRec.NodeTurnCount[1] = 0; }, "campaigns/C004s001.dat"},
      {[] { UserCampaignRec.NodeEnemyNation[1] = 100; }, "campaigns/C004s001.dat"},
      {[] { UserCampaignRec.NodeDeploymentLine[1][0] = 39; }, "campaigns/C004s001.dat"},
      {[] { UserCampaignRec.CampaignNation = 150; }, "campaigns/C004s000.dat"},
      {[] { UserCampaignRec.CampaignName[0] = 0; }, "campaigns/ucamp004.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SetUp();
    UserCampaignCalls.ErrorBox = [](const char* name) { box = name; };
    box.clear();
    c.spoil();
    Save(4);
    results = {2, 2};
    gScenario.CampaignStarted = 0;
    RunUserCampaign(4);
    EXPECT_EQ(box, c.file);
    EXPECT_EQ(std::count(summaries.begin(), summaries.end(), true), 0) << "the campaign is not over";
  }
}

}  // namespace

namespace {

// The steps between battles read the current node's limits; a node of 999
// or more is the end of the campaign, whose limit is the normal rule.
TEST(UserCampaignNodeLimits, ANodePastTheLastHasNone) {
  ResetGameTables();
  UserCampaignRec.NodeBuyPoints[0] = -800;
  UserCampaignRec.NodeSupportPoints[0] = 300;
  UserCampaignRec.NodeBuyPoints[998] = 700;
  struct Case {
    uint16_t node;
    int32_t buy, support;
  } cases[] = {{0, -800, 300}, {998, 700, 0}, {999, 0, 0}, {1000, 0, 0}, {65535, 0, 0}};
  for (const Case& c : cases) {
    gScenario.UserCampaignNode = c.node;
    EXPECT_EQ(UserNodeBuyPoints(), c.buy) << c.node;
    EXPECT_EQ(UserNodeSupportPoints(), c.support) << c.node;
  }
}

}  // namespace
