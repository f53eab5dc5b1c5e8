// The strength pictures of foot units and gun teams, and the direction a
// breaking unit retreats in.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "combat/retreat_choice.h"
#include "combat/strength_icons.h"
#include "core/hex_geometry.h"

namespace {

using UnitPicturesTest = BattleFixture;

TEST_F(UnitPicturesTest, StrengthPictures) {
  struct Case {
    const char* why;
    int unitClass, men, side;  // side 1 uses figure set 2
    int picture1, picture2;
  } cases[] = {
      {"a full squad of set 2", 68, 13, 1, 1200, -1},
      {"more than 13 counts as 13", 68, 20, 1, 1200, -1},
      {"one man left", 68, 1, 1, 1236, -1},
      {"set 0, six men", 68, 6, 0, 1021, -1},
      {"anti-tank team", 2, 3, 1, 1242, -1},
      {"machine-gun team", 4, 3, 0, 1060, -1},
      {"cavalry, 5 men", 3, 5, 1, 1254, -1},
      {"a towed gun with 5 crew keeps its gun", 9, 5, 1, 777, 3003},
      {"a motorcycle keeps its picture", 49, 2, 1, 777, 555},
      {"no men: only the second picture goes", 9, 0, 1, 777, -1},
      {"a tank is no team", 59, 4, 1, 777, 555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetBattlefield();
    const int u = AddTestUnit(5, 5, {.side = c.side, .unitClass = c.unitClass, .men = c.men});
    gLoc[u].picture1 = 777;
    gLoc[u].picture2 = 555;
    gLoc[u].direction1 = 4;
    SetStrengthIcon(u);
    EXPECT_EQ(+gLoc[u].picture1, c.picture1);
    EXPECT_EQ(+gLoc[u].picture2, c.picture2);
  }
  const int gun = AddTestUnit(6, 5, {.side = 1, .unitClass = 9, .men = 5});
  gLoc[gun].direction1 = 4;
  SetStrengthIcon(gun);
  EXPECT_EQ(+gLoc[gun].direction2, 4) << "the crew faces as the gun";
}

using RetreatTest = BattleFixture;

TEST_F(RetreatTest, HomeEdgeEnemiesAndObstacles) {
  // Side 0's home edge is on the left: home is west (3).
  const int squad = AddTestUnit(15, 10, {.morale = 60});
  LastFirer = -1;
  EXPECT_EQ(RetreatDirection(squad), 3);

  // An enemy last firer 3 hexes away closes every way on the map.
  const int firer = AddTestUnit(18, 10, {.side = 1});
  LastFirer = static_cast<int16_t>(firer);
  for (int d = 0; d < 6; ++d) EXPECT_EQ(RetreatDirectionScore(squad, d), -2) << d;
  EXPECT_EQ(RetreatDirection(squad), 3) << "and the unit goes home";
  LastFirer = -1;

  // Beside the home edge the way off the map wins.
  const int edge = AddTestUnit(1, 10);
  EXPECT_EQ(RetreatDirection(edge), 3);

  // A vehicle never retreats onto dragon's teeth; a foot unit may.
  const int tank = AddTestUnit(15, 20, {.unitClass = 59, .moveClass = 3, .vehicle = true});
  int16_t c, r;
  HexStep(3, 1, 15, 20, &c, &r);
  gDragon[c][r] = 1;
  EXPECT_EQ(RetreatDirectionScore(tank, 3), -2);
  const int foot = AddTestUnit(15, 24);
  HexStep(3, 1, 15, 24, &c, &r);
  gDragon[c][r] = 1;
  EXPECT_GT(RetreatDirectionScore(foot, 3), 0);
}

// A retreat never ends in a hex the enemy holds: with every way on the map
// closed by a near firer the unit goes home, and when an enemy stands on the
// home hex it cannot retreat at all, instead of falling back into it.
TEST_F(RetreatTest, NeverIntoTheEnemysHex) {
  const int squad = AddTestUnit(15, 10, {.morale = 60});
  LastFirer = static_cast<int16_t>(AddTestUnit(18, 10, {.side = 1}));
  int16_t c, r;
  HexStep(3, 1, 15, 10, &c, &r);
  const int holder = AddTestUnit(c, r, {.side = 1});
  struct Case {
    const char* what;
    int status, expected;
  } cases[] = {
      {"a ready enemy at home", kStatusReady, kNoRetreat},
      {"a pinned one", kStatusPinned, kNoRetreat},
      {"a retreating one does not hold the hex", kStatusRetreating, 3},
  };
  for (const Case& k : cases) {
    gUnit[holder].status = static_cast<uint8_t>(k.status);
    EXPECT_EQ(RetreatDirection(squad), k.expected) << k.what;
  }
  LastFirer = -1;
}

TEST_F(RetreatTest, SurroundedUnitsMayNotGetAway) {
  const int squad = AddTestUnit(15, 10, {.morale = 40});
  for (int16_t d : {0, 1, 5}) {
    int16_t c, r;
    HexStep(d, 1, 15, 10, &c, &r);
    AddTestUnit(c, r, {.side = 1});
  }
  // Three held neighbours against 2 + random(3) = 2, then morale 40 below
  // random(120) = 100: no way out.
  Queue({0, 100});
  EXPECT_EQ(RetreatDirection(squad), kNoRetreat);
  // Morale holds (random(120) 10): the first free neighbour.
  Queue({0, 10});
  EXPECT_EQ(RetreatDirection(squad), 2);
  // An enemy in the unit's own hex: min(40 - 5, 90) < random(100) = 50 fails.
  AddTestUnit(15, 10, {.side = 1});
  Queue({2, 50});
  EXPECT_EQ(RetreatDirection(squad), kNoRetreat);
  EXPECT_EQ(CountEnemyReadyInHex(15, 10, 0), 1);
  EXPECT_EQ(CountOtherSideInHex(15, 10, 1), 1) << "the squad itself";
}

}  // namespace
