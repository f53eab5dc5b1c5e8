/*
 * Checks RaiseLowRidges and TerraceHills on small square maps through the global tables they
 * change. Each test builds a TerraceMap first, because its constructor resets the tables and
 * clears the map, then plants heights or terrain, runs one pass and reads gBlock, gTerId and gRoad
 * back. Where the exact walk matters, the random values are queued beforehand and the count left
 * over shows how many the pass drew.
 */
#include "game/game_tables.h"
#include "terrain/terraces.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

struct TerraceMap {
  // Holds no data and restores nothing on destruction: the size and season stay in the globals
  // until the next test sets them.
  TerraceMap(int w, int h, int season) {
    ResetGameTables();
    gMaxX = w;
    gMaxY = h;
    gScenario.Season = static_cast<uint8_t>(season);
    gScenario.MapRegionCode = 1;
    ClearMap();
    SeedRandom(11);
  }
};

int Height(int x, int y) { return gBlock[x][y].height; }

}  // namespace

TEST(RaiseLowRidges, NothingForNoDensity) {
  TerraceMap map(20, 20, 1);
  const int32_t v[] = {1, 2, 3};
  QueueRandomValues(v, 3);
  RaiseLowRidges(0);
  RaiseLowRidges(-4);
  // All three values still queued means that neither zero nor a negative density made a draw.
  EXPECT_EQ(QueuedRandomValues(), 3);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) EXPECT_EQ(Height(x, y), 0);
}

// The first walk moves in its own base direction until its first turn (the
// walk direction is never read before it is set).
TEST(RaiseLowRidges, FirstWalkStartsInItsBaseDirection) {
  const struct { int base; int dx, dy; } cases[] = {{0, 1, 0}, {3, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    TerraceMap map(20, 20, 1);
    gBlock[8 + 2 * c.dx][8].height = 3;  // level 0 with a random part: not lifted
    const int16_t lifted = static_cast<int16_t>(GroundCover + 1);
    // The queue must match the pass draw for draw, so a variant value is queued only if the lifted
    // terrain has variants.
    const bool variantDraw = TerrainValue(lifted, kTtVariants) > 0;
    std::vector<int32_t> q = {4, 4, c.base};  // start (8, 8), base direction
    for (int step = 0; step < 5; ++step) {
      // Step 2 lands on the planted height 3, which is not lifted and so takes no variant draw.
      if (variantDraw && step != 2) q.push_back(0);
      q.push_back(98);  // no turn
    }
    QueueRandomValues(q.data(), static_cast<int>(q.size()));
    RaiseLowRidges(1);
    EXPECT_EQ(QueuedRandomValues(), 0);
    for (int step = 0; step < 5; ++step) {
      const int x = 8 + step * c.dx;
      EXPECT_EQ(Height(x, 8), step == 2 ? 3 : 10) << x;
      if (step != 2) {
        EXPECT_EQ(gTerId[x][8], lifted);
      }
    }
    // For base 0 the five steps cover columns 8 to 12, so column 13 must be untouched; for base 3
    // they cover 8 down to 4.
    EXPECT_EQ(Height(8 + 5 * c.dx, 8), 0);
    EXPECT_EQ(Height(8, 9), 0);
  }
}

TEST(RaiseLowRidges, WaterAndSwampAreNotLifted) {
  TerraceMap map(20, 20, 1);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) gTerId[x][y] = (x + y) % 3 == 0 ? 10 : ((x + y) % 3 == 1 ? 30 : 333);
  RaiseLowRidges(6);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) EXPECT_EQ(Height(x, y), 0);
}

TEST(TerraceHills, SmallDensityRunsOnlyTheFirstRing) {
  TerraceMap map(24, 24, 2);
  gBlock[12][12].height = 20;
  gBlock[13][12].height = -3;
  gTerId[13][12] = 40;
  gRoad[11][12] = 300;
  gBlock[11][12].flags = kHexSecondaryRoad | kHexStoneBuilding;
  gBlock[11][12].obstacleHeight = 20;
  TerraceHills(3);
  for (int x = 1; x < 23; ++x) {
    for (int y = 1; y < 23; ++y) {
      // Distance 3 is deliberately left unasserted: up to 2 must be raised, from 4 on must be
      // flat.
      const int d = HexDistance(static_cast<int16_t>(x), static_cast<int16_t>(y), 12, 12);
      if (x == 13 && y == 12) continue;
      if (d == 0) {
        EXPECT_EQ(Height(x, y), 20);
      } else if (d <= 2) {
        EXPECT_EQ(Height(x, y), 10) << x << "," << y;
        EXPECT_EQ(gTerId[x][y], GroundCover + 1);
      } else if (d >= 4) {
        EXPECT_EQ(Height(x, y), 0) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Height(13, 12), -3);
  EXPECT_EQ(gTerId[13][12], 40);
  EXPECT_EQ(gRoad[11][12], kNoTile);
  // Adding 0u makes a temporary, since EXPECT_EQ takes references and a packed field cannot be
  // bound to one.
  EXPECT_EQ(0u + gBlock[11][12].flags, 0u);
  EXPECT_EQ(Height(11, 12), 10);
}

TEST(TerraceHills, SecondRingRaisesWhatTheFirstRaised) {
  TerraceMap map(30, 30, 2);
  gBlock[15][15].height = 20;
  TerraceHills(5);
  for (int dir = 0; dir < 6; ++dir) {
    int16_t x = 0, y = 0;
    HexStep(static_cast<int16_t>(dir), 1, 15, 15, &x, &y);
    // 10 from the first ring plus 10 from the second; three steps out only the first ring's 10
    // remains.
    EXPECT_EQ(Height(x, y), 20) << x << "," << y;
    EXPECT_EQ(gTerId[x][y], GroundCover + 2);
  }
  int16_t x = 0, y = 0;
  HexStep(0, 3, 15, 15, &x, &y);
  EXPECT_EQ(Height(x, y), 10);
}

TEST(TerraceHills, FullRoughChanceAndNoOddHeightsLeft) {
  TerraceMap map(40, 40, 2);
  GenHillDensity = 100;
  GenRoughLevel = 100;  // chance 100 of 50: always rough
  gBlock[20][20].height = 20;
  gBlock[8][30].height = 20;
  gBlock[30][5].height = 23;
  TerraceHills(8);
  for (int x = 1; x < 39; ++x)
    for (int y = 1; y < 39; ++y) {
      if (Height(x, y) > 0) {
        EXPECT_EQ(Height(x, y) % 2, 0) << x << "," << y;
      }
    }
  // An odd height drops by one, 23 to 22.
  EXPECT_EQ(Height(30, 5), 22);
  EXPECT_EQ(gTerId[21][20], 22 + 3);  // winter rough kind, ring 3
  EXPECT_NE(gBlock[21][20].flags & kHexRough, 0u);
  // Three rings of 10 each.
  EXPECT_EQ(Height(21, 20), 30);
}
