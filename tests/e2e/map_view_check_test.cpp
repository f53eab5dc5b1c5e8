// Draws a hand-made test map with the starter art at every zoom level, the way
// the game's screens do, and keeps the snapshots in the build folder
// (map-check/zoomN.png) for a person to look at. The full-size view is pinned
// by a checksum, so any change to the drawing or the art is seen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "../support/headless_game.h"
#include "platform/window.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/animation.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/terrain_overlays.h"
#include "shell/zoom_art.h"
#include "core/hex_map.h"

namespace {

// Bands of the plain terrains of distinct tile sets, a road and a stream
// across them, then the transitions between the bands.
void MakeTestMap() {
  gMaxX = 44;
  gMaxY = 30;
  GroundCover = 1;
  ClearMap();
  SeedRandom(7);
  std::set<int> sets;
  std::vector<int> types;
  for (int t = 1; t < kTerrainTypes && types.size() < 14; ++t) {
    const TerrainRow& row = TerrainTypeTable[t];
    // Plain ground of its own art: set 23 is the empty "no terrain" ground,
    // and kinds without a transition rank (trees) stand over ground.
    const int set = row[kTtTileSet];
    if (row[kTtVariants] <= 0 || row[kTtLevel] != 0 || row[kTtRank] < 0 || set == 23 || set == 24 || set == 57)
      continue;
    if (!sets.insert(row[kTtTileSet]).second) continue;
    types.push_back(t);
  }
  ASSERT_GE(types.size(), 4u);
  for (int x = 1; x < gMaxX - 1; ++x)
    for (int y = 1; y < gMaxY - 1; ++y) {
      int type = types[static_cast<size_t>((x - 1) / 3) % types.size()];
      gTerId[x][y] = static_cast<int16_t>(type);
      gTerrain[x][y] = RandomVariantTile(type);
    }
  for (int x = 1; x < gMaxX - 1; ++x) {
    gRoad[x][8] = 24 * kFramesPerTileSet + 0;  // secondary road, west to east
    gBlock[x][8].flags |= kHexSecondaryRoad;
    gRiver[x][11] = StreamTileCode(133);  // stream, east to west
    gBlock[x][11].flags |= kHexStream;
  }
  for (int x = 9; x < 14; ++x) {
    gPaved[x][6] = static_cast<TileCode>(29 * kFramesPerTileSet + (x % 3) * 10);  // stone houses by the road
    gBlock[x][6].flags |= kHexStoneBuilding;
  }
  for (int x = 2; x < 6; ++x)
    for (int y = 13; y < 16; ++y) {
      gRoad[x][y] = static_cast<TileCode>(9 * kFramesPerTileSet + (x + y) % 18);  // a wood
      gBlock[x][y].flags |= kHexTrees;
    }
  BuildTerrainTransitions();
  // Map objects: fires burning on three hexes beside the wood.
  for (int i = 0; i < 3; ++i) {
    const int row = kLocFireFirst + i;
    gLoc[row] = LocRec{};
    gLoc[row].picture1 = 6405;
    gLoc[row].picture2 = -1;
    gLoc[row].direction1 = 5;
    gLoc[row].direction2 = -1;
    SetObjectHex(row, 6 + i, 13 + i);
  }
}

// Of the map view's pixels only: the message pane shows the progress of the
// scaled-art building, which depends on what was built before.
uint64_t ViewChecksum() {
  const PaneRec& view = PaneTable[kPaneMapView].rec;
  uint64_t h = 1469598103934665603ull;
  for (int y = view.y0; y <= view.y1; ++y)
    for (int x = view.x0; x <= view.x1; ++x) h = (h ^ BackBuffer->pixels[y * BackBuffer->width + x]) * 1099511628211ull;
  return h;
}

TEST(MapViewCheck, TestMapDrawsAtEveryZoom) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("map check"));
  MakeTestMap();

  const std::filesystem::path out = std::filesystem::path(VARN_BINARY_DIR) / "map-check";
  std::filesystem::create_directories(out);
  uint64_t fullSize = 0;
  for (int zoom = 0; zoom < kZoomLevels; ++zoom) {
    ClearScreen(0);
    SetZoom(zoom);
    ViewCellsFromPane(kPaneMapView);
    CentreView(7, 12, false, 0);
    DrawMapView(false, 0);
    FlipScreen();
    char name[32];
    std::snprintf(name, sizeof name, "zoom%d.png", zoom);
    ASSERT_TRUE(SaveDisplayedFrame((out / name).string())) << name;
    // Something of the map is drawn at every level: the view is not one colour.
    const PaneRec& view = PaneTable[kPaneMapView].rec;
    std::set<int> colours;
    for (int y = view.y0; y <= view.y1; y += 7)
      for (int x = view.x0; x <= view.x1; x += 7) colours.insert(BackBuffer->pixels[y * BackBuffer->width + x]);
    EXPECT_GT(colours.size(), 8u) << "zoom " << zoom;
    if (zoom == kZoomFullSize) fullSize = ViewChecksum();
  }
  // Pinned when the starter art or the drawing changes on purpose: look at
  // map-check/zoom4.png, then take the value printed here.
  std::printf("full-size view checksum: %llu\n", static_cast<unsigned long long>(fullSize));
  const uint64_t kFullSizeChecksum = 1795635521447507009ull;
  if (kFullSizeChecksum != 0) {
    EXPECT_EQ(fullSize, kFullSizeChecksum);
  }

  // A shot across the full-size view and an explosion, caught while they
  // play; when they have played the view is as it was.
  SetZoom(kZoomFullSize);
  ViewCellsFromPane(kPaneMapView);
  CentreView(7, 12, false, 0);
  DrawMapView(false, 0);
  FlipScreen();
  const uint64_t beforeShots = ViewChecksum();
  EXPECT_EQ(beforeShots, fullSize);
  static std::filesystem::path snapshot;
  static int ticks;
  snapshot = out / "shot.png";
  ticks = 0;
  AnimTiming.idle = [](uint32_t ms) {
    if (++ticks == 6) SaveDisplayedFrame(snapshot.string());
    kAnimRealTiming.idle(ms);
  };
  ShowShot(8, 12, 15, 8, 1, 1500, -1);
  ShowExplosion(260, 200, 1526, 3, 1, true);
  AnimTiming = kAnimRealTiming;
  EXPECT_GE(ticks, 6);
  EXPECT_TRUE(std::filesystem::exists(snapshot));
  EXPECT_EQ(ViewChecksum(), beforeShots) << "the view is put back after the animations";
}

}  // namespace
