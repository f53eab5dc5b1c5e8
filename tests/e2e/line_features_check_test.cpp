// Lays every kind of line feature on an empty 60 x 40 map the way the map
// edit screen does (a stream, a paved and a secondary road over it, a railway
// across both roads, hedgerows, a trench line, a town and a hill), checks that
// every piece joins its neighbours, and keeps snapshots of each place in the
// build folder (line-check/*.png) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "../support/headless_game.h"
#include "../support/line_pieces.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "core/terrain_overlays.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/placement.h"
#include "terrain/streams_roads.h"

namespace {

struct Place {
  const char* name;
  int16_t x, y;
};

// The first hex (column by column) that has every flag of the set, or the
// map's middle.
Place FirstWith(const char* name, uint32_t flags) {
  for (int16_t x = 0; x < gMaxX; ++x)
    for (int16_t y = 0; y < gMaxY; ++y)
      if ((gBlock[x][y].flags & flags) == flags) return {name, x, y};
  return {name, static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2)};
}

int CountFlag(uint32_t flag) {
  int n = 0;
  for (int x = 0; x < gMaxX; ++x)
    for (int y = 0; y < gMaxY; ++y) n += (gBlock[x][y].flags & flag) != 0;
  return n;
}

void LayTestMap() {
  gMaxX = 60;
  gMaxY = 40;
  gScenario.Season = 1;
  gScenario.Month = 6;
  gScenario.Climate = 0;
  GroundCover = 1;
  GenTreeLevel = 0;
  gWideRiver = 0;
  std::memset(ZoneGrid, 0, sizeof(ZoneGrid));
  ClearMap();
  SeedRandom(21);
  for (int16_t x = 0; x < gMaxX; ++x)
    for (int16_t y = 0; y < gMaxY; ++y) PlaceClearTerrain(x, y);
  // A hill in the south-east, five levels high.
  for (int16_t x = 40; x < 58; ++x)
    for (int16_t y = 27; y < 39; ++y) {
      const int level = 5 - HexDistance(x, y, 50, 33);
      if (level <= 0) continue;
      PlaceHillLevel(x, y, static_cast<int16_t>(level));
      gBlock[x][y].height = static_cast<int16_t>(10 * level);
    }
  PlaceCityGrid(12, 16, 4);
  TraceStream(30, 1, 28, 38, -1);
  TracePavedRoad(1, 8, 58, 10, -1);
  TraceSecondaryRoad(1, 25, 58, 23, -1);
  TraceRailway(36, 1, 38, 38, -1);
  // The map edit screen joins both clicked hexes after each line.
  int16_t out = 0;
  const int16_t hedges[][4] = {{3, 30, 20, 31}, {3, 35, 22, 37}, {22, 29, 25, 36}};
  for (const auto& h : hedges) {
    TraceHedgerow(h[0], h[1], h[2], h[3], -1);
    gRiver[h[0]][h[1]] = HedgerowJoinTile(h[0], h[1], out);
    gRiver[h[2]][h[3]] = HedgerowJoinTile(h[2], h[3], out);
  }
  ScenarioEditorActive = 0;
  ActiveSide = 0;
  gMineBuy2[0] = 40;
  ASSERT_NE(TraceTrench(42, 13, 52, 18, -1), -1);
  gRiver[42][13] = TrenchJoinTile(42, 13, out);
  gRiver[52][18] = TrenchJoinTile(52, 18, out);
  BuildTerrainTransitions();
}

TEST(LineFeaturesCheck, EveryPieceJoinsAndEveryPlaceDraws) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("line check"));
  ASSERT_NO_FATAL_FAILURE(LayTestMap());

  const std::vector<std::string> loose = line_pieces::UnjoinedSides();
  EXPECT_TRUE(loose.empty()) << loose.size() << " loose sides, first " << loose.front();
  EXPECT_GT(CountFlag(kHexStream), 30);
  EXPECT_GT(CountFlag(kHexPavedRoad), 40);
  EXPECT_GT(CountFlag(kHexSecondaryRoad), 40);
  EXPECT_GT(CountFlag(kHexRailway), 30);
  EXPECT_GT(CountFlag(kHexHedgerow), 30);
  EXPECT_GT(CountFlag(kHexTrench), 8);
  EXPECT_GT(CountFlag(kHexStoneBuilding | kHexWoodenBuilding), 10);
  EXPECT_GE(CountFlag(kHexStoneBridge), 1) << "the paved road bridges the stream";
  EXPECT_GE(CountFlag(kHexWoodenBridge), 1) << "the secondary road bridges the stream";
  EXPECT_EQ(gMineBuy2[0], 40 - CountFlag(kHexTrench));

  const std::filesystem::path out = std::filesystem::path(VARN_BINARY_DIR) / "line-check";
  std::filesystem::create_directories(out);
  const Place places[] = {{"whole", 30, 20},
                          FirstWith("paved-bridge", kHexStoneBridge),
                          FirstWith("secondary-bridge", kHexWoodenBridge),
                          FirstWith("rail-paved", kHexRailway | kHexPavedRoad),
                          FirstWith("rail-secondary", kHexRailway | kHexSecondaryRoad),
                          {"hedgerows", 13, 33},
                          {"trench", 47, 16},
                          {"town", 12, 16},
                          {"hill", 50, 33}};
  for (const Place& p : places) {
    SetZoom(std::strcmp(p.name, "whole") == 0 ? 0 : kZoomFullSize);
    ViewCellsFromPane(kPaneMapView);
    ClearScreen(0);
    CentreView(p.x, p.y, false, 0);
    DrawMapView(false, 0);
    FlipScreen();
    ASSERT_TRUE(SaveDisplayedFrame((out / (std::string(p.name) + ".png")).string())) << p.name;
  }
}

}  // namespace
