// The victory hex layouts over seeds and map sizes: every hex on the
// playable map and, on an open map, off water and buildings; values and
// owners by mission; the priority targets cleared; the draw budgets on a map
// of water; and where the clusters and the line lie.
#include <algorithm>
#include <cstring>

#include "terrain/victory_hexes.h"
#include "../location/location_fixture.h"

namespace {

class VictoryHexesTest : public LocationTest {
 protected:
  void Battle(int w, int h, int mission0, int mission1, int shotgun) {
    gMaxX = w;
    gMaxY = h;
    gScenario.Mission[0] = static_cast<uint8_t>(mission0);
    gScenario.Mission[1] = static_cast<uint8_t>(mission1);
    gScenario.HomeEdge[0] = 0;
    gScenario.HomeEdge[1] = 1;
    gSettings.QXVShotgunpercent = static_cast<int16_t>(shotgun);
  }
  static void Flood(uint32_t flags) {
    for (auto& column : gBlock)
      for (HexRec& hex : column) hex.flags = flags;
  }
  // How many values the generator gave while fn ran.
  template <typename Fn>
  static int DrawsOf(Fn fn) {
    SeedRandom(77);
    fn();
    const int32_t next = NextRandom();
    SeedRandom(77);
    int n = 0;
    while (NextRandom() != next && n < 1000000) ++n;
    return n;
  }
};

struct SizeCase {
  int w, h;
};
constexpr SizeCase kSizes[] = {{20, 20}, {30, 50}, {60, 40}, {100, 100}, {160, 120}, {160, 200}};

struct LayoutCase {
  const char* why;
  int mission0, mission1, shotgun, control;
};
constexpr LayoutCase kLayouts[] = {
    {"clusters, player 2 assaults, human", 3, 0, 0, 2},
    {"clusters, player 1 advances against a computer", 1, 2, 0, 1},
    {"scattered", 3, 1, 100, 0},
    {"meeting line", 1, 1, 100, 2},
    {"meeting clusters", 1, 1, 0, 1},
    {"meeting clusters, both computer", 1, 1, 0, 3},
};

TEST_F(VictoryHexesTest, EveryLayoutStaysOnThePlayableMapAndOffBlockedHexes) {
  for (const LayoutCase& l : kLayouts) {
    for (const SizeCase& s : kSizes) {
      for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << l.why << " " << s.w << "x" << s.h << " seed " << seed);
        Battle(s.w, s.h, l.mission0, l.mission1, l.shotgun);
        PlayerControl = static_cast<int16_t>(l.control);
        Flood(0);
        // A wet and built-up border ring: hexes may not be taken there.
        for (int x = 0; x < s.w; ++x) gBlock[x][0].flags = gBlock[x][s.h - 1].flags = kHexWater;
        for (int y = 0; y < s.h; ++y) gBlock[0][y].flags = gBlock[s.w - 1][y].flags = kHexStoneBuilding;
        SeedRandom(static_cast<uint64_t>(seed));
        PlaceVictoryHexes();
        for (int i = 0; i < 21; ++i) {
          const int c = gScenario.VictoryHexColumn[i], r = gScenario.VictoryHexRow[i];
          ASSERT_GE(c, 1) << i;
          ASSERT_LE(c, s.w - 2) << i;
          ASSERT_GE(r, 1) << i;
          ASSERT_LE(r, s.h - 2) << i;
          const uint32_t flags = gBlock[c][r].flags;  // packed: read by value
          EXPECT_EQ(flags, 0u) << i;
        }
      }
    }
  }
}

TEST_F(VictoryHexesTest, ValuesAndOwnersFollowTheMissions) {
  struct {
    const char* why;
    int mission0, mission1, h, before;
    int low, high;  // the values a hex may get
    int owner;
  } cases[] = {
      {"a defender that defends", 3, 0, 100, 0, 20 + 150, 20 + 200, 0},
      {"... on 200 rows values reach 245", 0, 3, 200, 0, 45 + 150, 45 + 200, 1},
      {"a delaying defender", 2, 1, 100, 0, 20 + 100, 20 + 150, 0},
      {"a height off the grid takes the row below", 2, 1, 105, 0, 20 + 100, 20 + 150, 0},
      {"values at the threshold stay", 3, 0, 100, 150, 150, 150, 0},
      {"... of the other missions too", 2, 1, 100, 100, 100, 100, 0},
      {"a meeting engagement's clusters are neutral", 1, 1, 100, 0, 20 + 45, 20 + 45, 2},
  };
  for (const auto& c : cases) {
    for (int seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(testing::Message() << c.why << " seed " << seed);
      Battle(80, c.h, c.mission0, c.mission1, 0);
      std::memset(gScenario.VictoryHexValue, c.before, sizeof gScenario.VictoryHexValue);
      SeedRandom(static_cast<uint64_t>(seed));
      PlaceVictoryHexes();
      for (int i = 0; i < 21; ++i) {
        EXPECT_GE(gScenario.VictoryHexValue[i], c.low) << i;
        EXPECT_LE(gScenario.VictoryHexValue[i], c.high) << i;
        EXPECT_EQ(gScenario.VictoryHexOwner[i], c.owner) << i;
      }
    }
  }
}

TEST_F(VictoryHexesTest, TheMeetingLinesFlanksBelongToTheSideOfTheirEdge) {
  for (int edge0 : {0, 1}) {
    for (int seed = 1; seed <= 30; ++seed) {
      Battle(100, 100, 1, 1, 100);
      gScenario.HomeEdge[0] = static_cast<uint8_t>(edge0);
      gScenario.HomeEdge[1] = static_cast<uint8_t>(1 - edge0);
      SeedRandom(static_cast<uint64_t>(seed));
      PlaceVictoryHexes();
      const int left = edge0, right = 1 - edge0;
      EXPECT_EQ(gScenario.VictoryHexOwner[0], 2);
      EXPECT_EQ(gScenario.VictoryHexValue[0], 20 + 200);
      for (int i : {1, 2, 3}) EXPECT_EQ(gScenario.VictoryHexOwner[i], left) << i;
      for (int i : {4, 5, 6}) EXPECT_EQ(gScenario.VictoryHexOwner[i], right) << i;
      EXPECT_EQ(gScenario.VictoryHexValue[3], 20 + 210);
      EXPECT_LE(gScenario.VictoryHexColumn[3], 10) << "the left flank near its edge";
      EXPECT_GE(gScenario.VictoryHexColumn[6], 89) << "the right flank near its edge";
      // The hexes between: a side's own on its outer third (beyond 66.66
      // and before 33.33 columns), else neutral.
      for (int i = 7; i < 21; ++i) {
        const int c = gScenario.VictoryHexColumn[i];
        if (i <= 14) EXPECT_EQ(gScenario.VictoryHexOwner[i], c >= 67 ? right : 2) << i;
        else EXPECT_EQ(gScenario.VictoryHexOwner[i], c <= 33 ? left : 2) << i;
      }
    }
  }
}

// Player 2 attacks from the right: a computer attacker finds the clusters on
// 0.33W, a human one between 0.18W and 0.23W.
TEST_F(VictoryHexesTest, ClustersLieDeeperWhenTheAttackerIsHuman) {
  for (int control : {1, 0}) {
    for (int seed = 1; seed <= 60; ++seed) {
      Battle(100, 100, 3, 0, 0);
      PlayerControl = static_cast<int16_t>(control);
      SeedRandom(static_cast<uint64_t>(seed));
      PlaceVictoryHexes();
      const int c = gScenario.VictoryHexColumn[0];
      if (control == 1) {
        EXPECT_GE(c, 33 - 13) << seed;
        EXPECT_LE(c, 33 + 13) << seed;
      } else {
        EXPECT_GE(c, std::max(4, 18 - 13)) << seed;
        EXPECT_LE(c, 23 + 13) << seed;
      }
    }
  }
}

TEST_F(VictoryHexesTest, EveryLayoutClearsThePriorityTargets) {
  for (const LayoutCase& l : kLayouts) {
    SCOPED_TRACE(l.why);
    Battle(60, 60, l.mission0, l.mission1, l.shotgun);
    for (auto& side : gPri)
      for (PriorityTargetRec& p : side) p = {1, 7, 3, 4};
    PlaceVictoryHexes();
    for (auto& side : gPri)
      for (const PriorityTargetRec& p : side) {
        EXPECT_EQ(p.used, 0);
        EXPECT_EQ(p.shown, 0);
        EXPECT_EQ(p.column, 222);
        EXPECT_EQ(p.row, 222);
      }
  }
}

// On a map of water no hex is ever free, so every search spends its whole
// budget: 999 draws of each cluster centre, 1,000 of each line hex, 999 for
// the three meeting centres together; the last draw stands, on the map.
TEST_F(VictoryHexesTest, BudgetsRunOutOnAMapOfWater) {
  Flood(kHexWater);
  // Clusters on 100 x 100: the layout draw, 21 values, the deep shift, the
  // spread, then four draws a centre; a spread adds 4 x 6 a cluster.
  Battle(100, 100, 3, 0, 0);
  const int clusters = DrawsOf(PlaceVictoryHexes);
  const int base = 1 + 21 + 1 + 1 + 3 * 999 * 4;
  EXPECT_TRUE(clusters == base || clusters == base + 3 * 6 * 4) << clusters;
  // The meeting line: the layout draw, then per draw 4 for the centre hex,
  // 3 for each of the 20 others.
  Battle(100, 100, 1, 1, 100);
  EXPECT_EQ(DrawsOf(PlaceVictoryHexes), 1 + 1000 * (4 + 20 * 3));
  // Meeting clusters: the layout draw and the spread, 999 draws of four for
  // the first centre, one of four for the second, one of six or seven for
  // the third; a spread adds 4 x 6 a cluster.
  Battle(100, 100, 1, 1, 0);
  const int meeting = DrawsOf(PlaceVictoryHexes);
  bool known = false;
  for (int third : {6, 7})
    for (int spread : {0, 72}) known = known || meeting == 2 + 999 * 4 + 4 + third + spread;
  EXPECT_TRUE(known) << meeting;
  for (int i = 0; i < 21; ++i) {
    EXPECT_GE(gScenario.VictoryHexColumn[i], 1);
    EXPECT_LE(gScenario.VictoryHexColumn[i], 98);
  }
  // Scattered: up to 334 draws of each hex, each of three to five values.
  Battle(100, 100, 3, 1, 100);
  const int scattered = DrawsOf(PlaceVictoryHexes);
  EXPECT_GE(scattered, 1 + 21 + 21 * 334 * 3);
  EXPECT_LE(scattered, 1 + 21 + 21 * 334 * 5);
}

// Water everywhere but a dry centre row and a dry column near each edge: a
// blocked neighbour of the first cluster slides along its row away from the
// attacker until it reaches the dry column on the defender's side.
TEST_F(VictoryHexesTest, ABlockedNeighbourSlidesAwayFromTheAttacker) {
  for (int attackerEdge : {1, 0}) {
    SCOPED_TRACE(attackerEdge ? "attacker on the right" : "attacker on the left");
    Flood(kHexWater);
    for (int y = 0; y < 100; ++y) gBlock[2][y].flags = gBlock[97][y].flags = 0;
    for (int x = 0; x < 100; ++x) gBlock[x][50].flags = 0;
    Battle(100, 100, 3, 0, 0);
    gScenario.HomeEdge[1] = static_cast<uint8_t>(attackerEdge);
    gScenario.HomeEdge[0] = static_cast<uint8_t>(1 - attackerEdge);
    PlayerControl = 1;  // the attacker: no deeper shift
    SeedRandom(5);
    PlaceVictoryHexes();
    for (int j = 1; j <= 6; ++j) {
      const int c = gScenario.VictoryHexColumn[j], r = gScenario.VictoryHexRow[j];
      if (r == 50) continue;
      EXPECT_EQ(c, attackerEdge ? 2 : 97) << j << " at row " << r;
    }
  }
}

}  // namespace
