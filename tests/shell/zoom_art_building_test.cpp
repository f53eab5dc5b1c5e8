// A game folder without the scaled terrain art of a zoom level (as with a
// modder's new tile sets): the first map view at that level makes the art it
// needs, says in the message pane which set it prepares, and is drawn whole,
// exactly as a view drawn later from the files written. The snapshot is kept
// in the build folder (zoom-art-check/building.png) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "core/terrain_overlays.h"
#include "shell/text.h"
#include "shell/zoom_art.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

constexpr int kZoom = 2;

// Bands of plain ground of distinct tile sets, a road across them, and the
// transitions between the bands.
void MakeBandedMap() {
  gMaxX = 40;
  gMaxY = 30;
  ClearMap();
  std::vector<int> types;
  std::set<int> sets;
  for (int t = 1; t < kTerrainTypes && types.size() < 8; ++t) {
    const TerrainRow& row = TerrainTypeTable[t];
    if (row[kTtVariants] <= 0 || row[kTtLevel] != 0 || row[kTtRank] < 0 || !sets.insert(row[kTtTileSet]).second)
      continue;
    types.push_back(t);
  }
  ASSERT_GE(types.size(), 4u);
  for (int x = 1; x < gMaxX - 1; ++x)
    for (int y = 1; y < gMaxY - 1; ++y) {
      const int type = types[static_cast<size_t>((x - 1) / 4) % types.size()];
      gTerId[x][y] = static_cast<int16_t>(type);
      gTerrain[x][y] = RandomVariantTile(type);
    }
  for (int x = 1; x < gMaxX - 1; ++x) {
    gRoad[x][12] = 24 * kFramesPerTileSet + 0;
    gBlock[x][12].flags |= kHexSecondaryRoad;
  }
  BuildTerrainTransitions();
}

std::vector<std::string> gPrinted;
void RecordPrint(const PaneRec*, int, int, const uint8_t*, const char* text) { gPrinted.push_back(text ? text : ""); }

std::vector<uint8_t> PanePixels(int slot) {
  const PaneRec& r = PaneTable[slot].rec;
  std::vector<uint8_t> px;
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) px.push_back(BackBuffer->pixels[y * BackBuffer->width + x]);
  return px;
}

void ForgetZoomArt() {
  for (void*& set : TerrainShapes[kZoom])
    if (set) set = PoolFree(set);
}

TEST(ZoomArtBuilding, FirstViewWithoutTheArtSaysWhatItPreparesAndIsDrawnWhole) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("zoom art building"));
  const fs::path graphics = game.folder() / "game data" / "graphics";
  for (int set = 0; set < 100; ++set) {
    char name[32];
    std::snprintf(name, sizeof name, "ter%2.2dz%d.shp", set, kZoom);
    fs::remove(graphics / name);
  }
  ForgetZoomArt();
  ASSERT_NO_FATAL_FAILURE(MakeBandedMap());

  gPrinted.clear();
  TextState.hook = RecordPrint;
  ClearScreen(0);
  SetZoom(kZoom);
  ViewCellsFromPane(kPaneMapView);
  CentreView(gMaxX / 2, gMaxY / 2, false, 0);
  TextState.hook = nullptr;
  const std::vector<uint8_t> firstView = PanePixels(kPaneMapView);
  const std::vector<uint8_t> message = PanePixels(kPaneMessage);
  FlipScreen();
  const fs::path out = fs::path(VARN_BINARY_DIR) / "zoom-art-check";
  fs::create_directories(out);
  EXPECT_TRUE(SaveDisplayedFrame((out / "building.png").string()));

  // Each set the view needed was named as it was made, its file written.
  std::set<int> named;
  int marks = 0;
  for (const std::string& text : gPrinted) {
    int zoom = -1, set = -1;
    if (std::sscanf(text.c_str(), "Preparing the terrain art of zoom level %d: tile set %d", &zoom, &set) == 2) {
      EXPECT_EQ(zoom, kZoom) << text;
      EXPECT_TRUE(named.insert(set).second) << "named twice: " << text;
    } else if (text == ">" || text == ".") {
      ++marks;
    }
  }
  EXPECT_GE(named.size(), 5u);
  EXPECT_GE(marks, static_cast<int>(2 * named.size()));
  std::set<int> written;
  for (const auto& e : fs::directory_iterator(graphics)) {
    int set = -1, zoom = -1;
    if (std::sscanf(e.path().filename().c_str(), "ter%2dz%1d.shp", &set, &zoom) == 2 && zoom == kZoom)
      written.insert(set);
  }
  EXPECT_EQ(written, named);
  // The message pane shows the words (the last set's) and the marks.
  int lit = 0;
  for (uint8_t p : message) lit += p != 0;
  EXPECT_GT(lit, 200);

  // Drawn again from the files written, the view is the same to the pixel:
  // making the art drew nothing over it.
  ForgetZoomArt();
  gPrinted.clear();
  TextState.hook = RecordPrint;
  DrawMapView(false, 0);
  TextState.hook = nullptr;
  for (const std::string& text : gPrinted) EXPECT_EQ(text.rfind("Preparing", 0), std::string::npos) << text;
  EXPECT_EQ(PanePixels(kPaneMapView), firstView);
  SetZoom(kZoomFullSize);
}

}  // namespace
