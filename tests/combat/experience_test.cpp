// Experience for kills, hits and shots, to units and their leaders, with the
// draws queued.
#include <gtest/gtest.h>

#include "forces/leaders.h"
#include "combat/experience_gains.h"
#include "screens/tables.h"
#include "../support/small_battlefield.h"

namespace {

struct Experience : SmallBattlefield {
  // A unit of the class with its own leader row and a type worth `value`.
  static int Soldier(int unitClass, int experience, int value = 50) {
    const int u = Add({0, 0, 0, 4, 4, unitClass});
    gUnit[u].experience = static_cast<uint8_t>(experience);
    gUnit[u].leader = static_cast<int16_t>(u);
    const int type = u % kUnitTypeRows;
    UnitTypeTable[type].cost = static_cast<int16_t>(value);
    UnitTypeTable[type].inUse = 1;
    gUnit[u].typeRow = static_cast<int16_t>(type);
    return u;
  }
};

TEST_F(Experience, HitsAndShotsGainByExperienceBand) {
  // Every draw is 9 before its modulo: RandomBelow (p) gives 4 for p = 5, 1
  // for p = 2 and 0 for p = 1; p = 0 draws nothing.
  struct Case {
    int experience, hit, fire;
    int rally, full, half;  // leader words after both gains
  } cases[] = {{74, 5, 2, 5, 5, 2}, {75, 2, 1, 1, 1, 0}, {99, 2, 1, 1, 1, 0}, {100, 1, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    Reset();
    const int u = Soldier(68, c.experience);
    Queue({9, 9, 9, 9, 9, 9, 9, 9});
    GainHitExperience(u);
    GainFireExperience(u);
    EXPECT_EQ(gUnitExp[u], c.hit + c.fire);
    // An infantry unit's category is infantry: the full draw there, half
    // draws for artillery and armour.
    EXPECT_EQ(gLeadExp[u][0], c.rally);
    EXPECT_EQ(gLeadExp[u][1], c.full);
    EXPECT_EQ(gLeadExp[u][2], c.half);
    EXPECT_EQ(gLeadExp[u][3], c.half);
  }
}

TEST_F(Experience, TheCommandCategoryFollowsTheClassKind) {
  struct Case {
    int unitClass;
    int fullWord;  // gLeadExp word that takes the full draw
  } cases[] = {{68, 1}, {59, 3}, {5, 2}};  // rifle squad (kind 4), tank (1), team weapon (3)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitClass);
    Reset();
    const int u = Soldier(c.unitClass, 50);
    Queue({0, 4, 4, 4});
    AddLeaderExperience(u, 5, u);
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(gLeadExp[u][w], w == c.fullWord ? 4 : 2);
  }
}

TEST_F(Experience, AKillIsWorthItsValueTimesTheKillersGreenness) {
  const int killer = Soldier(68, 70);
  const int victim = Soldier(59, 50, 25);  // worth more than 10: counts as 10
  const int head = Soldier(55, 50);
  gUnit[killer].formation = 3;
  gForm[3].commander = static_cast<int16_t>(head);
  gUnit[killer].suppression = 4;
  gLeader[killer].kills = 7;
  // d = 10 x 20 = 200: the killer's leader draws from 400, then two unit
  // draws from 200, then the formation leader's from 100.
  Queue({399, 1, 2, 3, 199, 198, 99, 50, 40, 30});
  EXPECT_EQ(CreditKill(killer, victim), killer);
  EXPECT_EQ(gLeadExp[killer][0], 399) << "the leader amount is the full 2 x d";
  EXPECT_EQ(gUnitExp[killer], 199 + 198);
  EXPECT_EQ(gLeadExp[head][0], 99);
  EXPECT_EQ(+gLeader[killer].kills, 8);
  EXPECT_LT(gUnit[killer].suppression, 4) << "a kill calms the killer";
}

TEST_F(Experience, KillsOfOrByNobodyAndRowsOfAnyNumber) {
  const int victim = Soldier(68, 50);
  CreditKill(-1, victim);
  CreditKill(victim, -1);
  CreditKill(victim, 900);
  EXPECT_EQ(gUnitExp[victim], 0);
  EXPECT_EQ(+gLeader[victim].kills, 0);

  // Without a leader the kill is not counted on any leader row.
  const int lone = Soldier(68, 130, 2);
  gUnit[lone].leader = -1;
  gLeader[0].kills = 0;
  CreditKill(lone, victim);
  EXPECT_EQ(+gLeader[0].kills, 0);

  // Rows from 500 on gain like the others.
  while (gUnitRowCount < 600) Add({0, 0, 0, 4, 4});
  const int high = Soldier(68, 50);
  ASSERT_GE(high, 500);
  GainHitExperience(high);
  EXPECT_EQ(gUnitExp[high], 5);
}

}  // namespace
