// Battles of the computer against itself from set-up to report with no
// input: seeded battles whose tables hold together after every side turn,
// whose saves load back to the same bytes and which refuse damaged copies,
// each ending as it always has; and the same seed giving the same battle.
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

// The line of a battle without its seconds.
std::string LineWithoutTime(const BattleRunRec& run) {
  const std::string line = BattleLine(run);
  return line.substr(0, line.rfind("; "));
}

// Each battle also ends with the line it has always ended with: what the
// computer decides, and every draw it takes, may grow faster but must not
// change.
TEST_F(ComputerBattles, SeededBattlesPlayToTheirReport) {
  const struct {
    uint64_t seed;
    const char* line;
  } cases[] = {
      {11, "seed 11: France vs Egypt, 9/1993, region 57, 40x30, 101 units; 32 turns (65 side turns), turn limit, "
           "player 1 victory (5074:690); ok"},
      {23, "seed 23: Egypt vs Syria, 4/1959, region 71, 40x30, 158 units; 23 turns (47 side turns), turn limit, "
           "player 1 defeat (1030:2870); ok"},
  };
  for (const auto& c : cases) {
    const BattleRunRec run = PlayComputerBattle(SmallBattle(c.seed), SmallForces());
    std::printf("%s\n", BattleLine(run).c_str());
    ExpectWhole(run);
    EXPECT_EQ(LineWithoutTime(run), c.line);
    EXPECT_GT(run.units[0], 1);
    EXPECT_GT(run.units[1], 1);
    EXPECT_GE(run.roundTrips, 1);
    EXPECT_FALSE(run.report.empty());
  }
}

TEST_F(ComputerBattles, TheSameSeedPlaysTheSameBattle) {
  const BattleRunRec a = PlayComputerBattle(SmallBattle(5), SmallForces());
  const BattleRunRec b = PlayComputerBattle(SmallBattle(5), SmallForces());
  std::printf("%s\n%s\n", BattleLine(a).c_str(), BattleLine(b).c_str());
  ExpectWhole(a);
  ExpectWhole(b);
  EXPECT_EQ(LineWithoutTime(a),
            "seed 5: Russia vs Israel, 5/1969, region 27, 40x30, 86 units; 21 turns (43 side turns), turn limit, "
            "player 1 draw (2044:2656); ok")
      << "and the battle it has always played";
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.report, b.report) << "the report screens drew the same texts";
  ASSERT_FALSE(a.finalSave.empty());
  EXPECT_TRUE(a.finalSave == b.finalSave) << "the final saves are the same bytes";
}

// A battle built after another one in the same process, once the tables are
// reset, is the battle a fresh process builds: nothing the first battle left
// outside the reset (a menu, a key, a cache, a hook) reaches the second.
TEST_F(ComputerBattles, ABattleAfterAnotherIsTheBattleOfAFreshStart) {
  const BattleRunRec first = PlayComputerBattle(SmallBattle(5), SmallForces());
  const BattleRunRec between = PlayComputerBattle(SmallBattle(23), SmallForces());
  const BattleRunRec again = PlayComputerBattle(SmallBattle(5), SmallForces());
  ExpectWhole(first);
  ExpectWhole(between);
  ExpectWhole(again);
  EXPECT_EQ(LineWithoutTime(first), LineWithoutTime(again));
  EXPECT_EQ(first.report, again.report) << "the report screens drew the same texts";
  ASSERT_FALSE(first.finalSave.empty());
  ASSERT_EQ(first.finalSave.size(), again.finalSave.size());
  size_t at = 0;
  while (at < first.finalSave.size() && first.finalSave[at] == again.finalSave[at]) ++at;
  EXPECT_EQ(at, first.finalSave.size()) << "the final saves differ from byte " << at;
}

}  // namespace
