// Generates maps for a range of regions in summer, winter and the desert at
// the largest size and at a common small one, and keeps for a person to look
// at (map-generator-check/ in the build folder): an overview of each whole map
// at three pixels a hex in its minimap colours, and the map view as the game
// draws it. Then drives the map generator screen with scripted input: a typed
// value, a generated map, quit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "../support/headless_game.h"
#include "core/scenario_record.h"
#include "platform/image_file.h"
#include "platform/window.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/zoom_art.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"
#include "screens/map_generator_screen.h"

namespace {

namespace fs = std::filesystem;

// The whole map at three pixels a hex, odd rows shifted as on the map.
bool WriteOverview(const fs::path& path) {
  constexpr int kScale = 3;
  const int w = gMaxX * kScale + 2, h = gMaxY * kScale;
  std::vector<uint32_t> pixels(static_cast<size_t>(w * h), 0xFF000000u);
  for (int x = 0; x < gMaxX; ++x) {
    for (int y = 0; y < gMaxY; ++y) {
      const int c = MinimapHexColour(x, y) & 0xFF;
      const uint8_t* rgb = &GamePalette[3 * c];
      const uint32_t rgba = 0xFF000000u | (uint32_t{rgb[2]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[0];
      const int px = x * kScale + (y & 1), py = y * kScale;
      for (int dy = 0; dy < kScale; ++dy)
        for (int dx = 0; dx < kScale; ++dx) pixels[static_cast<size_t>((py + dy) * w + px + dx)] = rgba;
    }
  }
  return WritePngRgba(path.string(), w, h, pixels);
}

class MapGeneratorCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = fs::path(VARN_BINARY_DIR) / "map-generator-check";
    fs::create_directories(out_);
  }
  void TearDown() override {
    unsetenv("VARN_SCRIPT");
    unsetenv("VARN_CLOCK");
    UseVirtualClock(false);
  }

  HeadlessGame game_;
  fs::path out_;
};

struct MapCase {
  int region;
  const char* landscape;
  int season;  // 0 desert, 1 summer, 2 winter
  int month;
};

// The window layer starts once a process, so the screen is driven first and
// the region maps are drawn after it in the same test.
TEST_F(MapGeneratorCheck, TheScreenGeneratesAndRegionsMakeBelievableBattlefields) {

  // The right panel starts at x 534 on a 640 by 480 screen; the first row's
  // value (Urbanisation) lies at 82, 100 of it.
  const fs::path script = game_.folder() / "generator.txt";
  // Each key and click waits for the screen at rest after it, never for a
  // time, on the virtual clock; the number prompt and the generated map are
  // awaited again after the mouse is moved, as a screen may rest once
  // before it draws. The mouse rests on the panel, where it does not scroll
  // the view.
  std::ofstream(script) << "move 620 104\nawait screen MAP GENERATOR\n"
                           "snapshot " << (out_ / "screen-start.png").string() << "\n"
                           "click 620 104\nawait idle\nmove 620 104\nawait idle\n"
                           "text 7\nawait idle\n"
                           "key Enter\nawait idle\n"
                           "key g\nawait idle\nmove 620 104\nawait idle\n"
                           "snapshot " << (out_ / "screen-generated.png").string() << "\n"
                           "key q\nkey Esc\n";
  setenv("VARN_SCRIPT", script.c_str(), 1);
  setenv("VARN_CLOCK", "virtual", 1);
  ASSERT_NO_FATAL_FAILURE(game_.Start("map generator check", true));
  RiverWidthPreset = 4;
  gMaxX = 80;
  gMaxY = 60;
  gScenario.MapRegionCode = 0;
  gScenario.Season = 1;
  gScenario.Month = 6;
  gScenario.Climate = 2;
  GeneratorMapChanged = 0;
  SeedRandom(5);
  GenerateMapForRegion(0);
  MapGeneratorScreen();
  EXPECT_EQ(GeneratorMapChanged, 1) << "the screen generated a map";
  EXPECT_EQ(GenUrbanLevel, 7) << "with the urbanisation typed";
  EXPECT_TRUE(fs::exists(out_ / "screen-start.png"));
  EXPECT_TRUE(fs::exists(out_ / "screen-generated.png"));

  const MapCase cases[] = {
      {0, "north-german-farmland", 1, 6},  {6, "bocage", 1, 7},          {36, "russian-steppe", 2, 1},
      {127, "forest", 2, 12},             {239, "mountains", 1, 8},      {12, "middle-east", 0, 5},
      {145, "red-desert", 0, 3},          {96, "jungle", 1, 6},          {200, "rice-paddies", 1, 8},
      {19, "city", 1, 5},                 {240, "falklands", 2, 6},      {77, "savannah", 1, 2},
  };
  const int sizes[][2] = {{160, 200}, {60, 40}};
  uint64_t seed = 100;
  for (const MapCase& c : cases) {
    for (const auto& size : sizes) {
      gMaxX = size[0];
      gMaxY = size[1];
      gScenario.MapRegionCode = static_cast<uint16_t>(c.region);
      gScenario.Season = static_cast<uint8_t>(c.season);
      gScenario.Month = static_cast<uint8_t>(c.month);
      gScenario.Year = 85;
      const int climate = RegionTerrainTable[c.region][kRegionClimate];
      gScenario.Climate = static_cast<uint8_t>(climate == 1 ? 3 : climate == 0 ? 0 : 2);
      gScenario.Mission[0] = 3;
      gScenario.Mission[1] = 0;
      SeedRandom(++seed);
      GenerateMapForRegion(0);

      char name[96];
      std::snprintf(name, sizeof name, "%03d-%s-%dx%d", c.region, c.landscape, gMaxX, gMaxY);
      ASSERT_TRUE(WriteOverview(out_ / (std::string(name) + "-map.png"))) << name;
      // The kinds of ground a battlefield offers: more than a handful.
      std::set<int> types;
      for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) types.insert(gTerId[x][y]);
      EXPECT_GE(types.size(), 4u) << name;

      ClearScreen(0);
      SetZoom(2);
      ViewCellsFromPane(kPaneMapView);
      CentreView(static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2), false, 0);
      DrawMapView(false, 0);
      DrawMinimap(2, false);
      FlipScreen();
      ASSERT_TRUE(SaveDisplayedFrame((out_ / (std::string(name) + "-view.png")).string())) << name;
    }
  }
}

}  // namespace
