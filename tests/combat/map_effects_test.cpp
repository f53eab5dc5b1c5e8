// Smoke levels, tiles and drift, smoke dischargers and smoke fire, impact
// scatter, terrain damage markers, broken bridges, fire and collapse.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "combat/smoke.h"
#include "combat/terrain_damage.h"
#include "core/hex_geometry.h"

namespace {

using MapEffectsTest = BattleFixture;

// Gives the frame within tile set 32, or -1 for a hex without a smoke tile. A tile stored as 32 *
// kFramesPerTileSet + 15 comes back as 15, so the tests can compare plain frame numbers.
int SmokeFrame(int16_t column, int16_t row) {
  return gSmoke[column][row] == kNoTile ? -1 : gSmoke[column][row] - 32 * kFramesPerTileSet;
}

TEST_F(MapEffectsTest, SmokeLevelsAndTiles) {
  struct Case {
    const char* why;
    // The level reached does not settle the tile by itself: 60 reached by a puff of 60 shows
    // frames 0 to 4, while 100 reached by a puff of 40 shows 5 to 14.
    int before, amount, level;
    int firstFrame, lastFrame;  // -1 -1: no tile
  } cases[] = {
      {"14 shows no tile", 10, 4, 14, -1, -1},
      {"15 is thin smoke", 10, 5, 15, 15, 19},
      {"30 is medium smoke", 20, 10, 30, 5, 14},
      {"a big puff is dense smoke", 0, 60, 60, 0, 4},
      {"at most 100", 90, 40, 100, 5, 14},
      {"burning hexes keep burning", 101, 40, 101, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    gBlock[5][5].smokeLevel = static_cast<uint8_t>(c.before);
    // All cases share one hex, so the tile is wiped first; a frame left by the previous case would
    // otherwise spoil the two cases that expect none.
    gSmoke[5][5] = kNoTile;
    AddSmoke(5, 5, c.amount);
    EXPECT_EQ(+gBlock[5][5].smokeLevel, c.level);
    const int frame = SmokeFrame(5, 5);
    // The exact frame is left to chance, so a case gives a first and last frame, and -1 asks for
    // no tile at all.
    if (c.firstFrame < 0) {
      EXPECT_EQ(frame, -1);
    } else {
      EXPECT_GE(frame, c.firstFrame);
      EXPECT_LE(frame, c.lastFrame);
    }
  }
  AddSmoke(0, 5, 50);
  AddSmoke(static_cast<int16_t>(gMaxX - 1), 5, 50);
  EXPECT_EQ(+gBlock[0][5].smokeLevel, 0) << "outside columns 1..width-2";
  AddSmoke(5, 0, 50);
  EXPECT_EQ(+gBlock[5][0].smokeLevel, 50) << "row 0 takes smoke";
}

TEST_F(MapEffectsTest, BurningHexesSmokeDownwindEveryTurn) {
  // Wind to the west: the smoke goes into hexes the pass has already visited,
  // so it is not thinned again this turn.
  gScenario.WindDirection = 3;
  gScenario.CurrentTurn = 3;
  // Level 101 marks a burning hex. It lies above the smoke limit of 100, and the pass neither
  // thins it nor uses it up.
  gBlock[10][10].smokeLevel = 101;
  gBlock[20][20].smokeLevel = 50;
  // The other smoky hex: its refreshed tile, then random(100) 99 > 25 keeps
  // it from drifting.
  Queue({99, 99});
  ThinAndDriftSmoke();
  // Both queued values must be gone, which shows that the smoky hex drew its tile and its drift
  // chance.
  EXPECT_EQ(QueuedRandomValues(), 0);
  // Pairs of direction and smoke level: 10 straight downwind and 5 in the directions on either
  // side of it.
  const int16_t expected[3][2] = {{3, 10}, {2, 5}, {4, 5}};
  for (const auto& e : expected) {
    int16_t c, r;
    HexStep(e[0], 1, 10, 10, &c, &r);
    EXPECT_EQ(+gBlock[c][r].smokeLevel, e[1]) << "direction " << e[0];
  }
  EXPECT_EQ(+gBlock[10][10].smokeLevel, 101);
  EXPECT_EQ(+gBlock[20][20].smokeLevel, 35) << "thinned to 0.7 without drifting";
}

TEST_F(MapEffectsTest, DischargersThrowSmokeAlongTheTurret) {
  const int tank = AddTestUnit(10, 10, {.unitClass = 59, .vehicle = true});
  gUnit[tank].dischargers = 2;
  gLoc[tank].direction1 = 0;  // hull east
  gLoc[tank].picture2 = 5012;
  gLoc[tank].direction2 = 3;  // turret west
  // Hull and turret point opposite ways, so smoke in directions 2, 3 and 4 can only have followed
  // the turret's 3. One discharger covers all three hexes.
  FireSmokeDischargers(tank);
  for (int16_t d : {2, 3, 4}) {
    int16_t c, r;
    HexStep(d, 1, 10, 10, &c, &r);
    EXPECT_EQ(+gBlock[c][r].smokeLevel, 75) << d;
  }
  EXPECT_EQ(+gBlock[11][10].smokeLevel, 0);
  EXPECT_EQ(+gUnit[tank].dischargers, 1);
}

TEST_F(MapEffectsTest, SmokeFireWithoutRoundsDropsTheOrder) {
  const int mortar = AddTestUnit(5, 5, {.unitClass = 5});
  gUnit[mortar].orderWord = 1002;
  gUnit[mortar].rangingCount = 2;
  // The mortar has no smoke rounds yet, so the call must clear the order and the ranging count and
  // leave the target hex without smoke.
  SmokeFire(mortar, 0, 12, 5);
  EXPECT_EQ(+gUnit[mortar].orderWord, -1);
  EXPECT_EQ(+gUnit[mortar].rangingCount, 0);
  EXPECT_EQ(+gBlock[12][5].smokeLevel, 0);

  AddTestWeapon(3, 5, 4);
  gUnit[mortar].weapons[0] = 3;
  gUnit[mortar].smokeRounds = 5;
  // The mortar is its own spotter here, so no second unit is needed to observe the fire.
  gUnit[mortar].spotter = static_cast<int16_t>(mortar);
  gUnit[mortar].fireCount = 1;
  // The first call dropped the order to -1, so it has to be given again before the mortar can
  // fire.
  gUnit[mortar].orderWord = 1002;
  SmokeFire(mortar, 0, 12, 5);
  EXPECT_EQ(+gUnit[mortar].smokeRounds, 4);
  EXPECT_EQ(+gUnit[mortar].rangingCount, 1);
  EXPECT_EQ(RoundFired, 1);
  // The round may scatter, so the whole map is searched instead of the aimed hex. The firer's own
  // hex is left out of the count.
  int smoky = 0;
  for (int16_t x = 1; x < gMaxX - 1; ++x)
    for (int16_t y = 0; y < gMaxY; ++y)
      if (gBlock[x][y].smokeLevel >= 80 && !(x == 5 && y == 5)) ++smoky;
  EXPECT_EQ(smoky, 1) << "one round of 80 smoke landed";
  EXPECT_TRUE(Printed("making SMOKE") || Printed("firing SMOKE"));
}

TEST_F(MapEffectsTest, ScatterStaysWithinItsStepsAndOnTheMap) {
  SeedRandom(5);
  // With n = 0 the distance must be 0 as well, so a round allowed no steps has to land exactly on
  // its aim point.
  for (int n = 0; n < 8; ++n)
    for (int i = 0; i < 50; ++i) {
      int16_t c, r;
      ScatterImpact(static_cast<int16_t>(n), 15, 15, &c, &r);
      EXPECT_LE(HexDistance(15, 15, c, r), n);
    }
  // Both column and row are kept on the map, whichever leaves it first.
  std::vector<int32_t> northWest(6, 4);
  QueueRandomValues(northWest.data(), 6);
  int16_t c, r;
  // Six equal draws push the impact the same way at every step. From 1, 1 it would soon leave the
  // map, and it must end at column 1, row 0, the corner of the playable area.
  ScatterImpact(6, 1, 1, &c, &r);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(r, 0);
  ScatterImpact(3, 0, 0, &c, &r);
  EXPECT_EQ(c, 0) << "a start off the playable map is returned as it is";
}

TEST_F(MapEffectsTest, DamageMarkersGrowAndStay) {
  EXPECT_FALSE(gBlock[5][5].flags & kHexHole);
  DamageHexTerrain(5, 5, 5);
  EXPECT_FALSE(gBlock[5][5].flags & kHexHole) << "below 6 nothing";
  // Strength 8: random(100) 70 passes the skip chance of 60; light damage of
  // kind 0 (random 0) at level 0 (random 0).
  Queue({70, 0, 0});
  DamageHexTerrain(5, 5, 8);
  ASSERT_TRUE(gBlock[5][5].flags & kHexHole);
  // The marker's row is not returned by the call, so it is looked up by its hex among the location
  // rows from kLocOtherFirst on. The assertion after the search keeps -1 from being used as an
  // index.
  int marker = -1;
  for (int r = kLocOtherFirst; r < kLocRows; ++r)
    if (gLoc[r].column == 5 && gLoc[r].row == 5) marker = r;
  ASSERT_GE(marker, 0);
  EXPECT_EQ(+gLoc[marker].picture1, 1220 + 188);
  const int expected[] = {1221, 1222, 1222};
  // Only the skip chance is queued now, since an existing marker keeps its kind and just moves up
  // a level: 1408 becomes 1409, then 1410, and stays at 1410.
  for (int e : expected) {
    Queue({70});
    DamageHexTerrain(5, 5, 8);
    EXPECT_EQ(+gLoc[marker].picture1, e + 188) << "levels 0, 1, 2 and then it stays";
  }
  DamageHexTerrain(6, 5, -1);  // forced, no chance drawn
  Queue({99, 1});  // heavy damage of kind 3
  DamageHexTerrain(7, 5, 99);
  for (int r = kLocOtherFirst; r < kLocRows; ++r) {
    if (gLoc[r].column == 7 && gLoc[r].row == 5) {
      EXPECT_EQ(+gLoc[r].picture1, 1230 + 188) << "strength 99: level 5";
    }
  }
  EXPECT_TRUE(gBlock[6][5].flags & kHexHole);
  gBlock[8][5].flags = kHexStream;
  // 99 is the highest result of random(100), so it is the stream, not the skip chance, that keeps
  // the marker away.
  Queue({99});
  DamageHexTerrain(8, 5, 30);
  EXPECT_FALSE(gBlock[8][5].flags & kHexHole) << "no marker on a stream";
}

TEST_F(MapEffectsTest, ABrokenBridgeTakesEverythingOnItDown) {
  gBlock[10][10].flags = kHexStoneBridge | kHexSecondaryRoad | kHexWater;
  gRoad[10][10] = 24 * kFramesPerTileSet + 38;
  const int tank = AddTestUnit(10, 10, {.unitClass = 59, .vehicle = true});
  const int squad = AddTestUnit(-1, -1);
  // The squad rides on the tank and has no hex of its own, so its loss below shows that passengers
  // go down with their carrier.
  CarryTestUnit(tank, squad);
  const int truck = AddTestUnit(10, 10, {.unitClass = 23, .vehicle = true});
  Queue({50, 9});  // a stone bridge holds with random(10) 9
  DamageHexTerrain(10, 10, 30);
  EXPECT_TRUE(gBlock[10][10].flags & kHexStoneBridge);
  // The same strength and the same first draw as before; only the second draw, 1 in place of 9,
  // breaks the bridge.
  Queue({50, 1});
  DamageHexTerrain(10, 10, 30);
  // The road goes together with the bridge that carried it, both as a flag and as a picture.
  EXPECT_FALSE(gBlock[10][10].flags & (kHexStoneBridge | kHexSecondaryRoad));
  EXPECT_EQ(gRoad[10][10], kNoTile);
  for (int u : {tank, squad, truck}) EXPECT_EQ(+gUnit[u].status, kStatusDestroyed) << u;
  EXPECT_EQ(+gLoc[tank].column, -1);
}

TEST_F(MapEffectsTest, NapalmSetsWoodsAndBuildingsAlight) {
  AddTestWeapon(9, 18, 20);
  gBlock[5][5].flags = kHexTrees | kHexStoneBuilding;
  Queue({46, 0});  // 46 > 30 + 5 + 10: only smoke
  ImpactEffectOnHex(5, 5, 9, 0);
  EXPECT_EQ(+gBlock[5][5].smokeLevel, 15);
  // 45 equals the limit and still starts a fire, so the comparison includes the limit. The level
  // jumps from 15 to 101 and is not added up.
  Queue({45, 3});
  ImpactEffectOnHex(5, 5, 9, 0);
  EXPECT_EQ(+gBlock[5][5].smokeLevel, 101);
  // Fire has frames of its own, beyond the 0 to 19 used for smoke.
  EXPECT_EQ(SmokeFrame(5, 5), 23);
  EXPECT_EQ(SmokeShown, 1);
}

TEST_F(MapEffectsTest, AHeavyRoundBringsABuildingDown) {
  AddTestWeapon(11, 2, 30);
  gBlock[5][5].flags = kHexStoneBuilding;
  gPaved[5][5] = 29 * kFramesPerTileSet + 4;
  const int squad = AddTestUnit(5, 5, {.men = 9});
  // No fire (random(190) 189), collapse (random(150) 0), smoke tile, damage
  // chance, marker kind, no fire on the rubble, men lost, then no neighbour
  // falls.
  Queue({189, 0, 0, 50, 0, 99, 2, 99, 99, 99, 99, 99, 99});
  // The queue must match the order of the draws exactly. The seventh value, 2, is the number of
  // men lost, and the six values of 99 after it serve the six neighbouring hexes.
  ImpactEffectOnHex(5, 5, 11, 0);
  EXPECT_FALSE(gBlock[5][5].flags & kHexStoneBuilding);
  EXPECT_TRUE(gBlock[5][5].flags & kHexRough);
  EXPECT_EQ(gRoad[5][5], gPaved[5][5]) << "the building's picture moves to the rubble layer";
  EXPECT_EQ(+gBlock[5][5].smokeLevel, 40);
  EXPECT_EQ(+gUnit[squad].men, 7);
}

}  // namespace
