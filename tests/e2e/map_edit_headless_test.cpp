// The map edit screen driven headless by an input script: a hill by right
// click, trees, a paved road by two clicks, water and a fill around it, a
// map text, the second button page, and the quit question. The pictures stay
// in the build folder (map-edit-check/) for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/headless_game.h"
#include "../support/map_screen_points.h"
#include "flow/tables.h"
#include "screens/map_edit_screen.h"
#include "core/hex_geometry.h"
#include "shell/map_view.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

namespace fs = std::filesystem;

TEST(MapEditCheck, ADesignerPaintsAMap) {
  HeadlessGame game;
  const fs::path out = fs::path(VARN_BINARY_DIR) / "map-edit-check";
  fs::create_directories(out);
  // The line editor reads one key a pass while the script may play two
  // between its reads: the letters go one at a time.
  auto typed = [](const std::string& text) {
    std::string keys;
    for (char c : text) keys += std::string("key ") + c + "\nwait 150\n";
    return keys;
  };
  auto snapshot = [&](const char* name) { return "snapshot " + (out / name).string() + "\n"; };
  // The entry cursor 50, 40 is held inside the 40 x 30 map: the view opens
  // on its last hex.
  auto at = [](int16_t c, int16_t r) { return MapScreenPoint(40, 30, 39, 29, c, r); };
  std::string script = "move 300 240\nwait 1500\n" + snapshot("opened.png");
  script += "key 2\nwait 200\nrclick " + at(33, 23) + "\nwait 300\n";                       // a level 2 hill
  script += "key t\nwait 200\nclick " + at(37, 23) + "\nwait 300\n";                        // trees
  script += "key p\nwait 200\nclick " + at(32, 26) + "\nwait 300\nclick " + at(38, 26) + "\nwait 500\n";
  script += "key 6\nwait 500\n" + typed("2") + "key Enter\nwait 200\n";                               // fill range 2
  script += "key w\nwait 200\nclick " + at(35, 28) + "\nwait 300\nkey 7\nwait 500\n";      // water and a fill
  script += "key i\nwait 200\nclick " + at(38, 24) + "\nwait 1000\n" + typed("Ford") + "key Enter\nwait 300\n";
  // Esc at the height prompt changes nothing (the prompt reports Esc as
  // -9999, which would otherwise become the height).
  script += "text *\nwait 800\nkey Esc\nwait 800\n";
  script += snapshot("painted.png");
  script += "key n\nwait 500\n" + snapshot("page-two.png");
  script += "key q\nwait 300\n" + snapshot("quit-question.png") + "key y\nwait 300\n";
  const fs::path path = game.folder() / "map-edit.txt";
  std::ofstream(path) << script;
  setenv("VARN_SCRIPT", path.c_str(), 1);
  alarm(300);
  ASSERT_NO_FATAL_FAILURE(game.Start("map edit check", true));
  gMaxX = 40;
  gMaxY = 30;
  gScenario.Season = 1;
  gScenario.Month = 6;
  gScenario.Climate = 2;
  GroundCover = 1;
  ClearMap();
  BuildTerrainTransitions();
  ScenarioEditorActive = 1;
  MapEditScreen();
  ScenarioEditorActive = 0;
  alarm(0);
  unsetenv("VARN_SCRIPT");

  int hill = 0, trees = 0, paved = 0, water = 0;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 30; ++y) {
      const uint32_t flags = gBlock[x][y].flags;
      hill += gBlock[x][y].height == 20;
      trees += (flags & kHexTrees) != 0;
      paved += (flags & kHexPavedRoad) != 0;
      water += gTerId[x][y] == 40;
    }
  EXPECT_EQ(hill, 7) << "the right click: the hex and its six neighbours";
  EXPECT_EQ(int{gBlock[33][23].height}, 20) << "the hill's centre";
  EXPECT_EQ(trees, 1);
  EXPECT_GE(paved, 5) << "the road runs from one click to the other";
  EXPECT_EQ(water, 5) << "the fill of range 2 round the water hex: the hex and its neighbours above the border row";
  EXPECT_EQ(int{gTerId[35][28]}, 40);
  EXPECT_EQ(CursorHex.col, 38) << "the last click";
  const int slot = gBlock[CursorHex.col][CursorHex.row].mapTextSlot;
  ASSERT_GT(slot, 0);
  EXPECT_STREQ(gMapText[slot], "Ford");
  EXPECT_GE(int{gBlock[CursorHex.col][CursorHex.row].height}, 0) << "Esc at the height prompt keeps the height";
  for (const char* name : {"opened.png", "painted.png", "page-two.png", "quit-question.png"})
    EXPECT_TRUE(fs::exists(out / name)) << name;
}

}  // namespace
