// The starter folder's user campaign 1, as the build wrote it from
// datakit/campaigns/campaign001.csv: its record, its node path and each
// node's battle file with player 2's force, and the auxiliaries of node 1.
#include <gtest/gtest.h>

#include <cstring>

#include "flow/tables.h"
#include "forces/tables.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/user_campaign.h"
#include "core/pool.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

// Points the loaders at the starter template itself, so the tests read the built files in place.
// TearDown still runs when the pool assertion in SetUp fails.
struct StarterCampaign : ::testing::Test {
  void SetUp() override {
    ResetGameTables();
    ASSERT_TRUE(PoolInit(32u << 20));
    SetGameFolderRoot(VARN_STARTER_TEMPLATE);
  }
  void TearDown() override {
    PoolRelease();
    SetGameFolderRoot("");
  }
  // Counts one side's units in play: auxiliary true takes those with campaignStatus above 0, false
  // those at 0 or below.
  static int Units(int side, bool auxiliary) {
    int n = 0;
    for (const UnitRec& u : gUnit) n += u.inPlay && u.side == side && (u.campaignStatus > 0) == auxiliary;
    return n;
  }
};

TEST_F(StarterCampaign, TheRecordFollowsItsTable) {
  ASSERT_TRUE(ReadUserCampaign(1));
  const UserCampaignFileRec& c = UserCampaignRec;
  EXPECT_STREQ(c.CampaignName, "Spring on the Fulda");
  // The unary plus copies the field into a plain int, since EXPECT_EQ binds references and this
  // record has two-byte fields at odd offsets.
  EXPECT_EQ(+c.CampaignNation, 12);
  EXPECT_EQ(+c.CoreType, 0) << "open core";
  EXPECT_EQ(+c.LinkedNodeCount, 4);
  EXPECT_EQ(+c.NodeBuyPoints[0], 3000);
  // Node 0 goes to 1 on a win, else to 2; 1 and 2 to 3; 3 ends.
  const int links[4][5] = {{2, 2, 2, 1, 1}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {1000, 1000, 1000, 1000, 1000}};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(+c.NodeUsed[n], 1);
    EXPECT_EQ(+c.NodeEnemyNation[n], 11);
    EXPECT_EQ(+c.NodeYear[n], 85);
    // Result r runs from decisive defeat at 0 to decisive victory at 4, so node 0 leads to node 1
    // for r of 3 and 4.
    for (int r = 0; r < kCampaignResults; ++r) EXPECT_EQ(+c.NodeNext[n][r], links[n][r]) << n << ", " << r;
  }
  EXPECT_EQ(+c.NodeWideRiver[1], 1) << "the river crossing";
  EXPECT_EQ(+c.NodeUsed[4], 0);
}

TEST_F(StarterCampaign, EachNodesBattleHoldsPlayerTwosForce) {
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    // Every load fills the same global tables, so finding no auxiliaries at node 2 straight after
    // node 1 also shows that the earlier battle's units are gone.
    ASSERT_TRUE(ReadSaveFile(kSaveKindCampaignBattle, 1, n, nullptr)) << SaveFileError();
    EXPECT_GT(Units(1, false), 3);
    EXPECT_EQ(Units(0, false), 0) << "player 1 brings the carried force";
    if (n == 1)
      EXPECT_GT(Units(0, true), 0) << "the auxiliaries of the river crossing";
    else
      EXPECT_EQ(Units(0, true), 0);
    EXPECT_EQ(+gScenario.Nation[1], 11);
    EXPECT_EQ(+gWideRiver, n == 1 ? 1 : 0);
  }
}

}  // namespace
