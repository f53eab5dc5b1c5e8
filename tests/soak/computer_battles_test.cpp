// Battles of the computer against itself from set-up to report with no
// input: seeded battles whose tables hold together after every side turn,
// whose saves load back to the same bytes and which refuse damaged copies;
// and the same seed giving the same battle.
#include <gtest/gtest.h>

#include <string>

#include "soak/battle_player.h"
#include "soak_fixture.h"

namespace {

using ComputerBattles = SoakFixture;

// The seed's battle on a small map with small forces, to keep the test
// command short; the soak plays them at their full size.
BattleSpecRec SmallBattle(uint64_t seed) {
  BattleSpecRec s = BattleSpecOfSeed(seed);
  s.columns = 40;
  s.rows = 30;
  return s;
}

BattleOptionsRec SmallForces() {
  BattleOptionsRec o;
  o.points[0] = o.points[1] = 2500;
  return o;
}

void ExpectWhole(const BattleRunRec& run) {
  EXPECT_TRUE(run.ended) << BattleLine(run);
  EXPECT_GE(run.turns, 1);
  for (const std::string& f : run.faults) ADD_FAILURE() << BattleLine(run) << "\n" << f;
  EXPECT_EQ(run.refusals.size(), 3u) << "each damaged copy was refused";
  for (const std::string& r : run.refusals) EXPECT_NE(r.find("QxSv242.dat"), std::string::npos) << r;
}

TEST_F(ComputerBattles, SeededBattlesPlayToTheirReport) {
  for (uint64_t seed : {11u, 23u}) {
    const BattleRunRec run = PlayComputerBattle(SmallBattle(seed), SmallForces());
    std::printf("%s\n", BattleLine(run).c_str());
    ExpectWhole(run);
    EXPECT_GT(run.units[0], 1);
    EXPECT_GT(run.units[1], 1);
    EXPECT_GE(run.roundTrips, 1);
    EXPECT_FALSE(run.report.empty());
  }
}

// The line of a battle without its seconds.
std::string LineWithoutTime(const BattleRunRec& run) {
  const std::string line = BattleLine(run);
  return line.substr(0, line.rfind("; "));
}

// Small seeded battles end as they always have: what the computer decides,
// and every draw it takes, may grow faster but must not change.
TEST_F(ComputerBattles, SmallSeededBattlesEndAsTheyAlwaysHave) {
  const struct {
    uint64_t seed;
    const char* line;
  } cases[] = {
      {3, "seed 3: Egypt vs U.S.Army, 6/1999, region 38, 40x30, 91 units; 25 turns (50 side turns), side 0 broken, "
          "player 1 decisive defeat (48:4505); ok"},
      {8, "seed 8: U.S.Army vs Israel, 3/1979, region 45, 40x30, 96 units; 22 turns (45 side turns), turn limit, "
          "player 1 victory (3504:902); ok"},
      {14, "seed 14: Egypt vs GB, 9/1948, region 106, 40x30, 134 units; 23 turns (47 side turns), turn limit, "
           "player 1 defeat (1105:2930); ok"},
  };
  for (const auto& c : cases) {
    const BattleRunRec run = PlayComputerBattle(SmallBattle(c.seed), SmallForces());
    EXPECT_EQ(LineWithoutTime(run), c.line);
  }
}

TEST_F(ComputerBattles, TheSameSeedPlaysTheSameBattle) {
  const BattleRunRec a = PlayComputerBattle(SmallBattle(5), SmallForces());
  const BattleRunRec b = PlayComputerBattle(SmallBattle(5), SmallForces());
  std::printf("%s\n%s\n", BattleLine(a).c_str(), BattleLine(b).c_str());
  ExpectWhole(a);
  ExpectWhole(b);
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.report, b.report) << "the report screens drew the same texts";
  ASSERT_FALSE(a.finalSave.empty());
  EXPECT_TRUE(a.finalSave == b.finalSave) << "the final saves are the same bytes";
}

}  // namespace
