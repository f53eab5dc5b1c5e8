// The map edit screen driven headless by an input script: a hill by right
// click, trees, a paved road by two clicks, water and a fill around it, a
// map text, the second button page, and the quit question. The pictures stay
// in the build folder (map-edit-check/) for a person to look at.
#include <gtest/gtest.h>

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
  // Each action waits for the screen at rest after it, never for a time;
  // the game runs on the virtual clock. The line editor reads one key a
  // pass: the letters go one at a time.
  auto typed = [](const std::string& text) {
    std::string keys;
    for (char c : text) keys += std::string("key ") + c + "\nawait idle\n";
    return keys;
  };
  auto key = [](const std::string& name) { return "key " + name + "\nawait idle\n"; };
  // A prompt or question may come to rest once before it is drawn and reads
  // its keys: the mouse is moved again where it stands and the rest awaited.
  auto settle = [](const std::string& at) { return "move " + at + "\nawait idle\n"; };
  auto snapshot = [&](const char* name) { return "snapshot " + (out / name).string() + "\n"; };
  // The entry cursor 50, 40 is held inside the 40 x 30 map: the view opens
  // on its last hex.
  auto at = [](int16_t c, int16_t r) { return MapScreenPoint(40, 30, 39, 29, c, r); };
  const std::string road = at(38, 26), text = at(38, 24);
  // The mouse goes inside the map first: at the window's edge it scrolls the
  // view.
  std::string script = "move 300 240\nawait screen MAP EDIT\n" + settle("300 240") + snapshot("opened.png");
  script += key("2") + "rclick " + at(33, 23) + "\nawait idle\n";  // a level 2 hill
  script += key("t") + "click " + at(37, 23) + "\nawait idle\n";   // trees
  script += key("p") + "click " + at(32, 26) + "\nawait idle\nclick " + road + "\nawait idle\n";
  script += key("6") + settle(road) + typed("2") + key("Enter");  // fill range 2
  script += key("w") + "click " + at(35, 28) + "\nawait idle\n" + key("7");  // water and a fill
  script += key("i") + "click " + text + "\nawait idle\n" + settle(text) + typed("Ford") + key("Enter");
  // Esc at the height prompt changes nothing (the prompt reports Esc as
  // -9999, which would otherwise become the height).
  script += "text *\nawait idle\n" + settle(text) + key("Esc");
  script += settle(text) + snapshot("painted.png");
  script += key("n") + settle(text) + snapshot("page-two.png");
  script += key("q") + settle(text) + snapshot("quit-question.png") + "key y\n";
  ASSERT_NO_FATAL_FAILURE(game.StartScripted("map edit check", "map-edit.txt", script));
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
  unsetenv("VARN_SCRIPT");
  unsetenv("VARN_CLOCK");
  UseVirtualClock(false);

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
