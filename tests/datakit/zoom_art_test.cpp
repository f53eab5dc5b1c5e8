// The starter folder holds the terrain art of every zoom level, and its files
// are byte for byte what the game makes itself: in a copy of the folder
// without the scaled files, the game's own builder makes sets of every kind
// at every zoom level again and writes exactly the datakit's bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "datakit/terrain_art.h"
#include "platform/gfx.h"
#include "shell/map_view.h"
#include "core/pool.h"
#include "core/rescache.h"
#include "shell/zoom_art.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::error_code ec;
  std::vector<uint8_t> bytes(static_cast<size_t>(fs::file_size(path, ec)));
  if (ec) return {};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  return bytes;
}

bool Same(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

constexpr int kScaledZooms[] = {0, 1, 2, 3, 5};

std::string ScaledName(int set, int zoom) {
  char name[32];
  std::snprintf(name, sizeof name, "ter%2.2dz%d.shp", set, zoom);
  return name;
}

TEST(StarterZoomArt, EveryZoomLevelOfEverySetIsThere) {
  const fs::path starter = fs::path(VARN_STARTER_TEMPLATE) / "game data" / "graphics";
  for (int set = 0; set < kTerrainSetCount; ++set) {
    const std::vector<uint8_t> fullSize = ReadAll(starter / ScaledName(set, kZoomFullSize));
    for (int zoom : kScaledZooms) {
      const std::vector<uint8_t> scaled = ReadAll(starter / ScaledName(set, zoom));
      ASSERT_TRUE(ShapeTableValid(scaled.data(), scaled.size())) << ScaledName(set, zoom);
      EXPECT_EQ(ShapeFrameCount(scaled.data()), ShapeFrameCount(fullSize.data())) << ScaledName(set, zoom);
    }
  }
}

TEST(StarterZoomArt, IsWhatTheGameBuildsItself) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("zoom art"));
  const fs::path graphics = game.folder() / "game data" / "graphics";
  const fs::path starter = fs::path(VARN_STARTER_TEMPLATE) / "game data" / "graphics";
  // Ground, a stream, trees, the cursor's set, roads, single buildings,
  // building blocks, smoke and fire, a shore, hedgerows and the largest set.
  const int sets[] = {0, 6, 9, 23, 24, 25, 27, 32, 34, 50, 74};
  for (int zoom : kScaledZooms)
    for (int set : sets) fs::remove(graphics / ScaledName(set, zoom));
  for (auto& level : TerrainShapes)
    for (void*& set : level)
      if (set) set = PoolFree(set);

  for (int zoom : kScaledZooms) {
    SetZoom(zoom);
    for (int set : sets) {
      const std::string name = ScaledName(set, zoom);
      ASSERT_TRUE(BuildZoomShapes(set)) << name;
      ASSERT_EQ(MapViewState.zoomLevel, zoom) << "no room for " << name;
      const std::vector<uint8_t> made = ReadAll(graphics / name);
      EXPECT_TRUE(Same(made, ReadAll(starter / name))) << name;
      // What the game keeps in memory is what it wrote.
      const void* kept = TerrainShapes[zoom][set];
      ASSERT_NE(kept, nullptr) << name;
      ASSERT_EQ(ShapeTableSize(kept), made.size()) << name;
      EXPECT_EQ(std::memcmp(kept, made.data(), made.size()), 0) << name;
    }
  }
  SetZoom(kZoomFullSize);
}

}  // namespace
