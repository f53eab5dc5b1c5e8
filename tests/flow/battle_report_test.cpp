// The end of a battle: the result of the two scores, the tally of men,
// losses and victory hexes, the force commander, and the notices.
#include <gtest/gtest.h>

#include "../support/turn_end_fixture.h"
#include "flow/battle_report.h"
#include "flow/force_notices.h"
#include "flow/tables.h"
#include "saves/tables.h"
#include "core/settings.h"

namespace {

constexpr int kRifles = 1, kTank = 12, kCrew = 54;

TEST(BattleResult, TheScoresDecide) {
  struct Case {
    uint32_t a, b;
    int16_t player1, player2;
    uint8_t side;
    const char* why;
  } cases[] = {
      {800, 100, 2, -2, 0, "800 is more than 7.99 x 100"},
      {799, 100, 1, -1, 0, "799 is not: a marginal victory"},
      {100, 800, -1, 1, 1, "8 x 100 is not below 800: player 2 wins only marginally"},
      {100, 801, -2, 2, 1, "player 2 decisively"},
      {0, 0, 0, 0, 2, "equal scores are a draw"},
      {300, 300, 0, 0, 2, "equal scores are a draw"},
      {4000000000u, 600000000u, 1, -1, 0, "large totals do not wrap: 2 x B < A"},
      {600000000u, 4000000000u, -1, 1, 1, "and 8 x A is not below B"},
  };
  for (const Case& c : cases) {
    const BattleResultRec r = ScoreResult(c.a, c.b);
    EXPECT_EQ(r.result[0], c.player1) << c.why;
    EXPECT_EQ(r.result[1], c.player2) << c.why;
    EXPECT_EQ(r.side, c.side) << c.why;
  }
}

TEST(BattleResult, LossKinds) {
  struct Case {
    int unitClass, kind;
  } cases[] = {{12, 1}, {1, 4}, {44, 8}, {253, 8}, {53, 9}, {60, 9}, {47, 9}, {-1, 0}, {300, 0}};
  for (const Case& c : cases) EXPECT_EQ(LossKind(c.unitClass), c.kind) << c.unitClass;
}

class Tally : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    GameEndedByPlayer = 1;  // ended from the orders screen: no report waits
    gSettings.FLAGCheatOn = 0;
  }
  void TearDown() override {
    gSettings = GameSettingsRec{};
    TurnEndFixture::TearDown();
  }
  static int Destroyed(int side, int unitClass, int men) {
    const int u = AddUnit(side, unitClass, 5, 5);
    gUnit[u].status = kStatusDestroyed;
    gUnit[u].casualties = static_cast<uint8_t>(men);
    gUnit[u].typeRow = 0;
    gUnit[u].cost = 50;
    return u;
  }
};

// A destroyed tank that lost 12 men and whose crew lost 2 more counts 14;
// the crew itself is not counted again.
TEST_F(Tally, MenLostCountTheCrewOnce) {
  const int tank = Destroyed(0, kTank, 12);
  const int crew = AddUnit(0, kCrew, 6, 5);
  gUnit[crew].casualties = 2;
  gUnit[crew].typeRow = 0;
  gUnit[tank].crewLink = static_cast<int16_t>(crew);
  gScenario.MenLostTotal[0] = 100;
  TallyBattleEnd();
  EXPECT_EQ(+gScenario.BattleMenLost[0], 14);
  EXPECT_EQ(+gScenario.MenLostTotal[0], 114);
  EXPECT_EQ(+gScenario.BattleLossesByKind[0][1], 1);
  EXPECT_EQ(+gScenario.LossesByKind[0][1], 1);
  EXPECT_EQ(+gScenario.VictoryHexTotal[1], 50u) << "the destroyed tank's cost";
}

// A place owned by side 2 (a damaged save) counts for neither side and
// writes nothing past the two sides' counters.
TEST_F(Tally, AnOwnerOfTwoIsIgnored) {
  const int u = Destroyed(0, kTank, 9);
  gLoc[u].ownerSide = 2;
  const ScenarioRec before = gScenario;
  TallyBattleEnd();
  EXPECT_EQ(+gScenario.BattleMenLost[0], 0);
  EXPECT_EQ(+gScenario.BattleMenLost[1], 0);
  EXPECT_EQ(+gScenario.RecordingSide, +before.RecordingSide);
  EXPECT_EQ(+gScenario.VictoryHexTotal[0], 0u);
  EXPECT_EQ(+gScenario.VictoryHexTotal[1], 0u);
}

// The victory hexes held score; abandoned vehicles of the side that holds
// fewer points are lost (side 0's on a tie); damage scores up to the cost.
TEST_F(Tally, VictoryHexesAbandonedVehiclesAndDamage) {
  for (int i = 0; i < 21; ++i) gScenario.VictoryHexOwner[i] = 2;
  gScenario.VictoryHexOwner[0] = 1;
  gScenario.VictoryHexValue[0] = 40;
  gScenario.VictoryHexOwner[1] = 0;
  gScenario.VictoryHexValue[1] = 30;
  const int left0 = AddUnit(0, kTank, 3, 3);
  gUnit[left0].status = kStatusAbandoned;
  const int left1 = AddUnit(1, kTank, 4, 4);
  gUnit[left1].status = kStatusAbandoned;
  const int hurt = AddUnit(1, kRifles, 6, 6);
  gUnit[hurt].damage = 70;
  gUnit[hurt].cost = 45;
  gScenario.ArtilleryOverload[1] = 7;
  TallyBattleEnd();
  EXPECT_GE(gUnit[left0].status, kStatusDestroyed) << "side 0 holds fewer points";
  EXPECT_EQ(gUnit[left1].status, kStatusAbandoned);
  EXPECT_EQ(gUnit[hurt].damage, 45);
  EXPECT_EQ(+gScenario.VictoryHexTotal[0], 30u + 45u + 7u);
  EXPECT_EQ(+gScenario.VictoryHexTotal[1], 40u + 50u) << "the hex and the lost vehicle's cost";
}

TEST_F(Tally, AQuitBattleIsNotTallied) {
  BattleQuit = 1;
  Destroyed(0, kTank, 5);
  TallyBattleEnd();
  EXPECT_EQ(+gScenario.BattleMenLost[0], 0);
}

// An end request counts only while this machine's debug setting is on, not
// because the game file carries one.
TEST_F(Tally, DebugEndRequestsNeedTheSetting) {
  DebugEndRequest = 3;
  CountBattleScores();
  EXPECT_EQ(+gScenario.VictoryHexTotal[1], 0u);
  gSettings.FLAGCheatOn = 1;
  CountBattleScores();
  EXPECT_EQ(+gScenario.VictoryHexTotal[0], 0u);
  EXPECT_EQ(+gScenario.VictoryHexTotal[1], 2000u);
  EXPECT_EQ(DebugEndRequest, 0);
}

TEST_F(Tally, TheForceCommander) {
  EXPECT_TRUE(ForceCommanderLost(0)) << "a side without units has lost its commander";
  const int hq = AddUnit(0, kTank, 3, 3);
  EXPECT_FALSE(ForceCommanderLost(0));
  gUnit[hq].status = kStatusAbandoned;
  EXPECT_TRUE(ForceCommanderLost(0));
  const int crew = AddUnit(0, kCrew, 3, 4);
  gUnit[hq].crewLink = static_cast<int16_t>(crew);
  gUnit[hq].crewed = 1;
  EXPECT_FALSE(ForceCommanderLost(0)) << "the crew stands in for him";
  gUnit[crew].status = kStatusDestroyed;
  EXPECT_TRUE(ForceCommanderLost(0));
}

TEST_F(Tally, AReplacedLeaderIsNeverAnnounced) {
  const int u = AddUnit(0, kRifles, 3, 3);
  gLeader[u].inUse = 1;
  LeaderChangeNotice(u, 0, u, 2);
  EXPECT_TRUE(NothingPrinted());
  LeaderChangeNotice(u, 0, u, 1);
  EXPECT_TRUE(Printed("LEADER PROMOTED"));
  printed.clear();
  gEmail[4] = 'x';  // player 1 has a password
  LeaderChangeNotice(u, 0, u, 1);
  EXPECT_TRUE(NothingPrinted());
}

TEST_F(Tally, ExperienceGrades) {
  struct Case {
    int experience;
    const char* grade;
  } cases[] = {{49, "green"}, {50, "average"}, {80, "veteran"}, {100, "elite"}};
  for (const Case& c : cases) {
    const int u = AddUnit(0, kRifles, 3, 3);
    gUnit[u].experience = static_cast<uint8_t>(c.experience);
    printed.clear();
    ExperienceGainNotice(u);
    EXPECT_TRUE(Printed(c.grade)) << c.experience;
    EXPECT_TRUE(Printed("improves")) << c.experience;
  }
}

}  // namespace
