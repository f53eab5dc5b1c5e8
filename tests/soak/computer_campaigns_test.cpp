// A generated campaign of the computer against itself with no input: its
// battles play from the set-up to the final summary, the tables hold
// together after every side turn and between the battles, and every save on
// the way loads back to the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "soak/battle_player.h"
#include "soak/campaign_player.h"
#include "soak_fixture.h"

namespace {

using ComputerCampaigns = SoakFixture;

TEST_F(ComputerCampaigns, ASeededCampaignPlaysItsBattlesToTheEnd) {
  // The seed's campaign of two battles on a small map with a small starting
  // force, to keep the test command short; the soak plays them as drawn.
  CampaignSpecRec spec = CampaignSpecOfSeed(4);
  spec.columns = spec.rows = 30;
  spec.startPoints = 700;
  CampaignOptionsRec options;
  options.battles = 2;
  const CampaignRunRec run = PlayComputerCampaign(spec, options);
  std::printf("%s\n", CampaignLine(run).c_str());
  EXPECT_TRUE(run.finished) << CampaignLine(run);
  for (const std::string& f : run.faults) ADD_FAILURE() << CampaignLine(run) << "\n" << f;
  ASSERT_FALSE(run.fought.empty());
  EXPECT_TRUE(run.commanderLost || run.fought.size() == 2u) << CampaignLine(run);
  for (const CampaignBattleRec& b : run.fought) {
    EXPECT_GE(b.turns, 1);
    EXPECT_GT(b.units[0], 1);
    EXPECT_GT(b.units[1], 1);
  }
  // After each tally and each settling, and at the end.
  EXPECT_GE(run.roundTrips, static_cast<int>(run.fought.size()) + 1);
}

}  // namespace
