// Seeded runs of the whole map generator checked against what every map must
// be, the size adjustments and overrides of a run, the anchor and zone plan,
// and one run pinned by a checksum of the map tables, so that a change in the
// order of the passes or their draws is seen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/scenario_record.h"
#include "flow/tables.h"
#include "game/game_tables.h"
#include "saves/campaign_state.h"
#include "core/hex_geometry.h"
#include "core/pool.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/buildings.h"
#include "terrain/generator_passes.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"
#include "terrain/streams_roads.h"

namespace {

// The generator runs as in the game: over the memory pool, from which the
// building pass takes its work grid.
class MapGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTables();
    if (!PoolPresent()) {
      ASSERT_TRUE(PoolInit(4u << 20));
    }
    gScenario.Month = 6;
    gScenario.Year = 85;
    gScenario.Mission[0] = 3;  // side 0 defends
    gScenario.Mission[1] = 0;
    gScenario.HomeEdge[0] = 0;
    gScenario.HomeEdge[1] = 1;
    RiverWidthPreset = 3;
  }

  // A map of a region in a season; the climate follows the region's byte as
  // the location choice sets it.
  void Generate(int region, int season, int w, int h, uint64_t seed) {
    gMaxX = w;
    gMaxY = h;
    gScenario.MapRegionCode = static_cast<uint16_t>(region);
    gScenario.Season = static_cast<uint8_t>(season);
    const int climate = RegionTerrainTable[region][kRegionClimate];
    gScenario.Climate = static_cast<uint8_t>(climate == 1 ? 3 : climate == 0 ? 0 : 2);
    gScenario.Month = season == gen::kWinter ? 1 : 6;
    SeedRandom(seed);
    GenerateMapForRegion(0);
  }
};

bool IsBorder(int x, int y) { return x == 0 || y == 0 || x == gMaxX - 1 || y == gMaxY - 1; }

// What every generated map must be.
void ExpectSoundMap(const char* what) {
  SCOPED_TRACE(what);
  int badType = 0, noTile = 0, wetBuilding = 0, loneRoad = 0, badBorder = 0, streamAbove = 0;
  const int borderSet = TerrainValue(kBorderType, kTtTileSet);
  for (int x = 0; x < gMaxX; ++x) {
    for (int y = 0; y < gMaxY; ++y) {
      const HexRec& h = gBlock[x][y];
      if (gTerId[x][y] <= 0 || gTerId[x][y] >= kTerrainTypes) ++badType;
      if (gTerrain[x][y] == kNoTile) ++noTile;
      if ((h.flags & (kHexStoneBuilding | kHexWoodenBuilding)) && (h.flags & kHexWater || h.height < -1))
        ++wetBuilding;
      if ((h.flags & kHexStream) && h.height >= 0) ++streamAbove;
      if (IsBorder(x, y)) {
        if (gTerrain[x][y] / kFramesPerTileSet != borderSet || gRoad[x][y] != kNoTile || gRiver[x][y] != kNoTile ||
            gField[x][y] != kNoTile || gPaved[x][y] != kNoTile || gEdge[x][y].count != 0)
          ++badBorder;
        continue;
      }
      // A road piece inside the map always meets another one.
      if (gRoad[x][y] != kNoTile && gRoad[x][y] >= 0) {
        bool joined = false;
        for (int d = 0; d < 6 && !joined; ++d) {
          int16_t nx, ny;
          HexStep(static_cast<int16_t>(d), 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
          joined = !InPlayArea(nx, ny) || gRoad[nx][ny] != kNoTile || gPaved[nx][ny] != kNoTile;
        }
        if (!joined) ++loneRoad;
      }
    }
  }
  EXPECT_EQ(badType, 0) << "every hex has a terrain type";
  EXPECT_EQ(noTile, 0) << "every hex has a ground picture";
  EXPECT_EQ(wetBuilding, 0) << "no building stands in water";
  EXPECT_EQ(streamAbove, 0) << "streams lie below the ground";
  EXPECT_EQ(loneRoad, 0) << "road pieces join";
  EXPECT_EQ(badBorder, 0) << "the border is reset";
}

struct RunCase {
  int region, season, w, h;
};

TEST_F(MapGeneratorTest, WholeRunsGiveSoundMapsAtEverySize) {
  const RunCase cases[] = {
      {0, gen::kSummer, 160, 200},  {0, gen::kWinter, 60, 40},   {12, gen::kDesert, 160, 200},
      {19, gen::kSummer, 60, 40},   {239, gen::kWinter, 160, 200}, {96, gen::kSummer, 60, 40},
      {240, gen::kSummer, 20, 20},  {100, gen::kSummer, 60, 40},  {250, gen::kDesert, 20, 20},
      {56, gen::kSummer, 160, 200}, {300, gen::kSummer, 20, 20},  {6, gen::kSummer, 80, 60},
      {64, gen::kWinter, 60, 40},
  };
  // Railways and hedgerows come into play too.
  RailwayChance = 60;
  uint64_t seed = 11;
  for (const RunCase& c : cases) {
    Generate(c.region, c.season, c.w, c.h, ++seed);
    char what[64];
    std::snprintf(what, sizeof what, "region %d season %d %dx%d", c.region, c.season, c.w, c.h);
    ExpectSoundMap(what);
    EXPECT_EQ(LocRoadsideCode, -1) << what;
    EXPECT_EQ(LocSeasonCode, 0) << what;
  }
}

TEST_F(MapGeneratorTest, RiverCrossingAndBeachMapsAreSound) {
  gScenario.Mission[0] = 0;  // side 0 assaults
  gScenario.Mission[1] = 3;
  gWideRiver = 1;
  RiverWidthPreset = 3;
  Generate(0, gen::kSummer, 80, 60, 5);
  EXPECT_EQ(LastRiverWidthDigit, 3);
  EXPECT_EQ(gWideRiver, 1);
  int water = 0;
  for (int x = 1; x < gMaxX - 1; ++x)
    for (int y = 1; y < gMaxY - 1; ++y) water += (gBlock[x][y].flags & kHexWater) ? 1 : 0;
  EXPECT_GT(water, gMaxY) << "a wide river crosses the map";
  ExpectSoundMap("river crossing");

  gWideRiver = 0;
  LocBeachLanding = 1;
  Generate(0, gen::kSummer, 80, 60, 6);
  EXPECT_EQ(gBeach, 1);
  EXPECT_EQ(LocBeachLanding, 0);
  // Side 0 lands from its home edge on the left: the left half is sea.
  EXPECT_TRUE(gBlock[5][30].flags & kHexWater);
  ExpectSoundMap("beach landing");
}

TEST_F(MapGeneratorTest, MapSizeRaisesUrbanisationAndTrees) {
  struct Case {
    int w, h, urb, trees, wantUrb, wantTrees;
  } cases[] = {
      {160, 200, 6, 3, 14, 10},  // 6 + 3 (rows) + 5 (columns); 3 + 7
      {40, 120, 2, 0, 3, 0},     // raised to 3, never above; no trees stay none
      {160, 200, 0, 1, 0, 8},    // no urbanisation is never raised
      {60, 40, 3, 3, 3, 3},      // a small map keeps its values
  };
  for (const Case& c : cases) {
    gMaxX = c.w;
    gMaxY = c.h;
    gScenario.Season = gen::kSummer;
    SeedRandom(3);
    GenerateRandomMap(0, 0, static_cast<int16_t>(c.urb), static_cast<int16_t>(c.trees), 0, 1, 0, 0);
    EXPECT_EQ(GenUrbanLevel, c.wantUrb) << c.w << "x" << c.h;
    EXPECT_EQ(GenTreeLevel, c.wantTrees) << c.w << "x" << c.h;
  }
}

TEST_F(MapGeneratorTest, TheScenarioEditorIgnoresOverridesAndBuildsNoRiver) {
  ScenarioEditorActive = 1;
  gWideRiver = 1;
  LocSeasonCode = 2;
  LocUrbanisation = 9;
  Generate(0, gen::kSummer, 60, 40, 8);
  EXPECT_EQ(gScenario.Season, gen::kSummer) << "the season override is dropped";
  EXPECT_EQ(LastRiverWidthDigit, -1) << "no river is widened";
  // Region 0's villages (4) grow by 2 or 3 before they are scattered.
  EXPECT_GE(GenUrbanLevel, 6) << "the urbanisation override is dropped";
  EXPECT_LE(GenUrbanLevel, 7) << "the urbanisation override is dropped";
  EXPECT_GE(gScenario.VictoryHexColumn[0], 1) << "the victory placement still ran";
  EXPECT_LE(gScenario.VictoryHexColumn[0], 58) << "the victory placement still ran";
}

TEST_F(MapGeneratorTest, KeptUrbanisationReplacesTheArgumentOutsideCampaigns) {
  gMaxX = 60;
  gMaxY = 40;
  gScenario.Season = gen::kSummer;
  LocUrbanisationKept = 6;
  SeedRandom(4);
  GenerateRandomMap(0, 0, 2, 0, 0, 1, 0, 0);
  EXPECT_EQ(GenUrbanLevel, 6);
  EXPECT_EQ(LocUrbanisationKept, -1);
  EXPECT_EQ(LocUrbanisation, 0);
  EXPECT_EQ(GenCityMap, 1);
}

TEST_F(MapGeneratorTest, TheAnchorLiesOnTheMapOnTheDefendersSide) {
  struct Case {
    int w, h, mission0, mission1, edge0, edge1;
  } cases[] = {
      {160, 200, 3, 0, 0, 1}, {160, 200, 0, 3, 0, 1}, {20, 20, 3, 0, 0, 1},
      {60, 40, 2, 2, 0, 1},   {33, 150, 0, 0, 0, 1},  {159, 21, 3, 0, 1, 0},
  };
  for (const Case& c : cases) {
    gMaxX = c.w;
    gMaxY = c.h;
    gScenario.Mission[0] = static_cast<uint8_t>(c.mission0);
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission1);
    gScenario.HomeEdge[0] = static_cast<uint8_t>(c.edge0);
    gScenario.HomeEdge[1] = static_cast<uint8_t>(c.edge1);
    for (uint64_t seed = 1; seed < 40; ++seed) {
      SeedRandom(seed);
      PlanMapZones();
      const int col = gScenario.VictoryHexColumn[0], row = gScenario.VictoryHexRow[0];
      ASSERT_TRUE(OnMap(col, row)) << c.w << "x" << c.h << " anchor " << col << "," << row;
      EXPECT_EQ(ZoneGrid[col / 10][row / 10], 0);
      for (int i = 1; i < 21; ++i) EXPECT_EQ(gScenario.VictoryHexColumn[i], 222);
    }
    // A defending side 0 on the left puts the anchor in column zone a * 0.2.
    if (c.mission0 == 3 && c.mission1 == 0 && c.edge0 == 0) {
      EXPECT_EQ(gScenario.VictoryHexColumn[0] / 10, static_cast<int>(c.w / 10 * 0.2));
      EXPECT_EQ(gScenario.VictoryHexOwner[0], 0);
    }
  }
}

TEST_F(MapGeneratorTest, WidthOneLeavesNoWaterAndNoRiverMap) {
  gMaxX = 40;
  gMaxY = 30;
  gScenario.Season = gen::kSummer;
  GroundCover = 1;
  SeedRandom(9);
  ClearMap();
  for (int y = 1; y < gMaxY - 1; ++y) {
    gBlock[20][y].flags = kHexStream;
    gBlock[20][y].height = -2;
  }
  gWideRiver = 1;
  WidenRivers(1);
  EXPECT_EQ(gWideRiver, 0);
  for (int x = 0; x < gMaxX; ++x)
    for (int y = 0; y < gMaxY; ++y) ASSERT_FALSE(gBlock[x][y].flags & (kHexStream | kHexWater)) << x << "," << y;

  ClearMap();
  for (int y = 1; y < gMaxY - 1; ++y) gBlock[20][y].flags = kHexStream;
  WidenRivers(3);
  EXPECT_EQ(gWideRiver, 1);
  EXPECT_TRUE(gBlock[21][10].flags & kHexWater) << "a water core of distance 1";
  EXPECT_EQ(gTerId[20][10], 40);
}

TEST_F(MapGeneratorTest, ZeroLevelsLayNothing) {
  gMaxX = 60;
  gMaxY = 40;
  gScenario.Season = gen::kSummer;
  GroundCover = 1;
  ClearMap();
  std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(gBlock), reinterpret_cast<uint8_t*>(gBlock) + sizeof gBlock);
  GenStreamsLevel = 0;
  GenerateStreams(0);
  GenerateHills(0, 5, 3);
  WalkHighGrass(0);
  WalkLakes(-5);
  WalkMud(0);
  PlantOrchards(0);
  ScatterVillages(0);
  PaintBankHexes(30, 20, 333, 333, 5);
  EXPECT_EQ(std::memcmp(before.data(), gBlock, sizeof gBlock), 0);
}

// FNV-1a over the tables a map file holds.
uint32_t MapChecksum() {
  uint32_t hash = 2166136261u;
  auto mix = [&hash](const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) hash = (hash ^ b[i]) * 16777619u;
  };
  mix(gBlock, sizeof gBlock);
  mix(gTerrain, sizeof gTerrain);
  mix(gRiver, sizeof gRiver);
  mix(gRoad, sizeof gRoad);
  mix(gPaved, sizeof gPaved);
  mix(gField, sizeof gField);
  mix(gTerId, sizeof gTerId);
  return hash;
}

TEST_F(MapGeneratorTest, ASeededRunIsPinned) {
  Generate(0, gen::kSummer, 80, 60, 1234);
  const uint32_t first = MapChecksum();
  Generate(0, gen::kSummer, 80, 60, 1234);
  EXPECT_EQ(MapChecksum(), first) << "equal seeds give equal maps";
  EXPECT_EQ(first, 3391263224u) << "the pinned map of region 0 changed: a pass or its draws moved";
}

// The benchmark's regions at its four sizes, one after the other as a player
// makes them (what one map leaves can shorten the passes of the next), with
// their hex edges: faster passes must leave every saved byte as it was, and
// make the same number of draws.
TEST_F(MapGeneratorTest, BenchmarkRegionsArePinned) {
  struct Case {
    int region, w, h;
    uint32_t checksum;
    uint64_t randomState;  // where the draws of the run end
  };
  const Case cases[] = {
      {0, 160, 200, 1670284705u, 0x475bda95eaeaf3a1ull},
      {12, 160, 200, 3607327000u, 0x54db79412bce942cull},
      {96, 160, 200, 1669600310u, 0x35b382461268deeaull},
      {0, 120, 100, 3101489478u, 0x33fc38666e602b51ull},
      {12, 120, 100, 3316748613u, 0xcda21acd089a1eedull},
      {96, 120, 100, 1333717495u, 0x4ecf82968b77947bull},
      {0, 80, 60, 3289456286u, 0xa81976c682791b57ull},
      {12, 80, 60, 243631268u, 0xe1f32b36d0731be5ull},
      {96, 80, 60, 1817170671u, 0xcd87ca3a31913ff9ull},
      {0, 60, 40, 494892291u, 0x5788080a90a29c0bull},
      {12, 60, 40, 354367048u, 0x34784672f074d1d4ull},
      {96, 60, 40, 533886439u, 0x9e68b2b48a46acd3ull},
      {96, 160, 200, 4004824573u, 0x35b382461268deeaull},  // again, after a small map
  };
  for (const Case& c : cases) {
    const int climate = RegionTerrainTable[c.region][kRegionClimate];
    Generate(c.region, climate == 0 ? gen::kDesert : gen::kSummer, c.w, c.h, 1);
    uint32_t hash = MapChecksum();
    const auto* b = reinterpret_cast<const uint8_t*>(gEdge);
    for (size_t i = 0; i < sizeof gEdge; ++i) hash = (hash ^ b[i]) * 16777619u;
    EXPECT_EQ(hash, c.checksum) << "region " << c.region << " at " << c.w << "x" << c.h;
    EXPECT_EQ(RandomState.state, c.randomState) << "the draws of region " << c.region << " at " << c.w << "x" << c.h;
  }
}

}  // namespace
