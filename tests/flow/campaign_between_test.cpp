// The steps between campaign battles: the purchase points of the next
// battle, the points earned by the last one, repairs, the refit of core units
// and the clean-up of the map and the force.
#include <gtest/gtest.h>

#include "../forces/forces_fixture.h"
#include "forces/cost_rules.h"
#include "movement/crews.h"
#include "flow/campaign_between.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "terrain/tables.h"

namespace {

struct CampaignBetweenTest : ForcesFixture {
  void SetUp() override {
    ForcesFixture::SetUp();
    gCampNum = kGameGeneratedCampaign;
  }
  static int NewFormation(int side, int stage) {
    const int f = CreateFormation(side);
    EXPECT_GE(f, 0);
    gForm[f].inUse = 1;
    gForm[f].side = static_cast<int16_t>(side);
    gForm[f].campaignFlag = static_cast<uint8_t>(stage);
    return f;
  }
  static void Missions(int m1, int m2) {
    gScenario.Mission[0] = static_cast<uint8_t>(m1);
    gScenario.Mission[1] = static_cast<uint8_t>(m2);
  }
};

struct PointsCase {
  const char* why;
  int m1, m2;
  int32_t force;
  std::initializer_list<int32_t> draws;
  int32_t expected;
};

TEST_F(CampaignBetweenTest, BattlePointsFollowMissionsAndCaps) {
  const PointsCase cases[] = {
      // 2600 x 36 / 100 = 936: the force alone is over the defender's cap.
      {"defender above the cap", 3, 0, 26001, {0}, 0},
      // 900 + 101 = 1001 points would take the force past 26000.
      {"defender pushed over the cap", 3, 0, 25000, {101}, 0},
      {"defender just at the cap", 3, 0, 25000, {100}, 1000},
      // Neither factor: a meeting engagement keeps force / 10.
      {"meeting engagement", 1, 1, 10000, {7}, 1007},
      // The floor of an advance is half the base points of 1500.
      {"advance floor", 1, 1, 2000, {0}, 750},
      // A stored Mission of 7 indexes no table: factor 100, the delay floor.
      {"stored mission 7", 7, 1, 10000, {3}, 1003},
      // Assault: 1000 x 278 / 100 = 2780, + 1000 % 1000 + 3000, then + 5.
      {"assault", 0, 3, 10000, {1500, 5}, 2780 + 500 + 3000 + 5},
  };
  for (const PointsCase& c : cases) {
    Missions(c.m1, c.m2);
    Queue(c.draws);
    EXPECT_EQ(CampaignBattlePoints(c.force), c.expected) << c.why;
  }
}

TEST_F(CampaignBetweenTest, BattlePointsOfSpecialBattleAndDifficulty) {
  Missions(1, 1);
  gSpecialBattle = 2;
  gScenario.CampaignDifficulty = -2;  // base 2000, + 200
  Queue({0});
  // 20000 / 10 = 2000 halved: 1000, + 200 for the easier level.
  EXPECT_EQ(CampaignBattlePoints(20000), 1200);
}

TEST_F(CampaignBetweenTest, PlayerTwoPointsFromTheForce) {
  Missions(1, 1);
  EXPECT_EQ(PlayerTwoCampaignPoints(5000), 5000) << "meeting engagement: player 1's force";
  gBeach = 1;
  EXPECT_EQ(PlayerTwoCampaignPoints(5000), 5100) << "and the landing bonus of an attacker";
  gBeach = 0;
  Missions(0, 3);
  EXPECT_EQ(PlayerTwoCampaignPoints(5000), 5000 * 36 / 100 + 100 + 50);
  Missions(3, 0);
  EXPECT_EQ(PlayerTwoCampaignPoints(10), 150) << "at least 150";
}

TEST_F(CampaignBetweenTest, EarnedPointsAndThePoolCap) {
  // A force of 3000 after a decisive victory in a special battle.
  const int tank = NewUnit(kMbtSlot);
  ASSERT_GE(tank, 0);
  gUnit[tank].core = 1;
  gUnit[tank].cost = 3000;
  ASSERT_EQ(SideForceCost(0), 3000);
  gScenario.LastResult[0] = 2;
  gSpecialBattle = 2;
  EXPECT_EQ(EarnedBattlePoints(0), 2030);  // 620 x 1.33 = 824, x 1.25 = 1030, + 1000
  EXPECT_EQ(RebuildPointsFor(0), 2230);
  gMoney = 0;
  AddBattlePointsToPool(0);
  EXPECT_EQ(gMoney, 2230);

  // A pool of 19990 with 100 more points stays at 20000.
  gSpecialBattle = 0;
  gUnit[tank].cost = 0;  // (0 + 100) x 0.2 = 20, raised to 150 ...
  gScenario.LastResult[0] = -2;
  EXPECT_EQ(RebuildPointsFor(0), 150 + 66);
  gScenario.LastResult[0] = 0;
  gMoney = 19990;
  AddBattlePointsToPool(0);
  EXPECT_EQ(gMoney, 20000);
  gScenario.LastResult[0] = 9;  // no result of the scale: the draw's 100
  EXPECT_EQ(RebuildPointsFor(0), 250);
}

TEST_F(CampaignBetweenTest, EmailPoolsAreSwapped) {
  gCampNum = kGamePbemCampaign;
  gMoney2[1] = 500;
  gScenario.LastResult[1] = 0;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 7;
  AddBattlePointsToPool(1);
  EXPECT_EQ(gMoney, 500 + 150 + 100);
  EXPECT_EQ(int32_t{gScenario.SideScore[0]}, 0);
  EXPECT_EQ(int32_t{gScenario.SideScore[1]}, 0);
}

TEST_F(CampaignBetweenTest, RepairCostsAndTheirLook) {
  const int hq = NewUnit(kHqSlot);  // a type cost of 40
  ASSERT_GE(hq, 0);
  struct {
    int damage, shown, charged;
  } cases[] = {{7, 4, 3}, {1, 1, 1}, {0, 0, 0}, {90, 20, 20}};
  for (const auto& c : cases) {
    gUnit[hq].damage = static_cast<uint16_t>(c.damage);
    EXPECT_EQ(FixCostShown(hq), c.shown) << c.damage;
    EXPECT_EQ(FixCost(hq), c.charged) << c.damage;
  }

  gUnit[hq].damage = 7;
  gMoney = 2;
  FixUnit(hq);
  EXPECT_EQ(int{gUnit[hq].damage}, 7) << "too few points: nothing happens";
  gMoney = 10;
  gSpent = 0;
  gUnit[hq].men = 2;
  gUnit[hq].status = kStatusRouted;
  FixUnit(hq);
  EXPECT_EQ(int{gUnit[hq].damage}, 0);
  EXPECT_EQ(gMoney, 7);
  EXPECT_EQ(gSpent, 3);
  EXPECT_EQ(gUnit[hq].men, 6);
  EXPECT_EQ(gUnit[hq].status, kStatusReady);

  // Fix All restores an undamaged unit's men without cost.
  gUnit[hq].men = 1;
  FixAllUnits(0);
  EXPECT_EQ(gUnit[hq].men, 6);
  EXPECT_EQ(gMoney, 7);
}

TEST_F(CampaignBetweenTest, RefitRestoresAmmunitionAndClearsTheBattle) {
  const int tank = NewUnit(kMbtSlot);
  const int squad = NewUnit(kSquadSlot);
  ASSERT_GE(tank, 0);
  ASSERT_GE(squad, 0);
  for (int row : {tank, squad}) {
    gUnit[row].core = 1;
    std::memset(gUnit[row].rounds, 0, sizeof gUnit[row].rounds);
    gUnit[row].orderWord = 5;
    gUnit[row].carrier = gUnit[row].nextPassenger = 3;
    gUnit[row].suppression = 40;
    gUnit[row].slotKnockedOut[0] = 1;
    gUnit[row].dugIn = 1;
    gUnit[row].dischargers = 9;
  }
  gUnit[squad].radio = 1;
  RefitCoreUnits();
  const UnitRec& t = gUnit[tank];
  EXPECT_EQ(t.rounds[0][kAmmoHe], 20);
  EXPECT_EQ(t.rounds[0][kAmmoAp], 30);
  EXPECT_EQ(t.rounds[0][kAmmoSabot], 12);
  EXPECT_EQ(t.rounds[0][kAmmoHeat], 9);
  EXPECT_EQ(t.rounds[1][kAmmoHe], 50);
  EXPECT_EQ(t.rounds[1][kAmmoSabot], 0);
  EXPECT_EQ(t.dischargers, 6);
  EXPECT_EQ(t.fireControl, 12);
  EXPECT_EQ(gUnit[squad].dischargers, 0) << "infantry keeps no dischargers";
  EXPECT_EQ(gUnit[squad].radio, 1) << "a radio is never taken away";
  for (int row : {tank, squad}) {
    EXPECT_EQ(int{gUnit[row].orderWord}, -1);
    EXPECT_EQ(int{gUnit[row].carrier}, -1);
    EXPECT_EQ(int{gUnit[row].nextPassenger}, -1);
    EXPECT_EQ(gUnit[row].slotKnockedOut[0], 0);
    EXPECT_EQ(gUnit[row].dugIn, 0);
    EXPECT_LE(gUnit[row].suppression, 1);
  }
}

TEST_F(CampaignBetweenTest, CleanupKeepsTheCoreAndClearsTheRest) {
  gCamp = 1;
  const int tank = NewUnit(kMbtSlot);
  const int crew = NewUnit(kCrewSlot);
  gCamp = 0;
  ASSERT_GE(tank, 0);
  ASSERT_GE(crew, 0);
  ASSERT_TRUE(gUnit[tank].core);
  gUnit[crew].core = 1;
  gUnit[crew].oobSlot = kCrewOobSlot;
  gUnit[crew].status = kStatusDestroyed;
  gUnit[crew].crewLink = static_cast<int16_t>(tank);
  gUnit[tank].crewLink = static_cast<int16_t>(crew);
  gUnit[tank].status = kStatusRouted;
  SetObjectHex(tank, 5, 5);
  const int oneBattle = NewFormation(0, 2), enemy = NewFormation(1, 1), core = NewFormation(0, 1);
  SetObjectHex(2005, 3, 3);  // a victory flag
  gPri[0][0].used = 1;
  ForceBroken[1] = 1;

  CampaignBattleCleanup();
  EXPECT_EQ(gUnit[crew].inPlay, 0) << "the crew of a lost vehicle goes";
  EXPECT_EQ(int{gUnit[tank].crewLink}, -1);
  EXPECT_EQ(gUnit[tank].status, kStatusReady);
  EXPECT_EQ(int{gLoc[tank].column}, -1);
  EXPECT_FALSE(gForm[oneBattle].inUse);
  EXPECT_FALSE(gForm[enemy].inUse);
  EXPECT_TRUE(gForm[core].inUse);
  EXPECT_EQ(int{gLoc[2005].column}, -1);
  EXPECT_EQ(gPri[0][0].used, 0);
  EXPECT_EQ(ForceBroken[1], 0);

  // A user campaign keeps the map's objects; an e-mail campaign player 2's
  // core formations.
  gCampNum = kGameUserCampaign;
  SetObjectHex(2005, 3, 3);
  CampaignBattleCleanup();
  EXPECT_EQ(int{gLoc[2005].column}, 3);
  gCampNum = kGamePbemCampaign;
  const int enemyCore = NewFormation(1, 1);
  CampaignBattleCleanup();
  EXPECT_TRUE(gForm[enemyCore].inUse);
}

}  // namespace
