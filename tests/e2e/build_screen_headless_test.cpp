// The build screen driven headless by an input script: the cursor keys
// choose build hexes, a minefield is laid twice over, wire beside it, a
// one-hex trench by Enter twice in trench mode, and q leaves. The pictures
// stay in the build folder (build-screen-check/) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "flow/tables.h"
#include "screens/build_screen.h"
#include "core/hex_geometry.h"
#include "shell/map_view.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

namespace fs = std::filesystem;

TEST(BuildScreenCheck, APlayerLaysMinesWireAndATrench) {
  HeadlessGame game;
  const fs::path out = fs::path(VARN_BINARY_DIR) / "build-screen-check";
  fs::create_directories(out);
  // Each key waits for the screen at rest after it, never for a time, on the
  // virtual clock; before a snapshot the mouse is moved again where it
  // stands, as a screen may rest once before it draws.
  auto snapshot = [&](const char* name) {
    return "move 300 240\nawait idle\nsnapshot " + (out / name).string() + "\n";
  };
  auto keys = [](std::initializer_list<const char*> names) {
    std::string s;
    for (const char* name : names) s += std::string("key ") + name + "\nawait idle\n";
    return s;
  };
  std::string script = "move 300 240\nawait idle\n" + snapshot("opened.png");
  script += keys({"4", "a", "a"});  // west, a mine twice
  script += keys({"6", "6", "w"});  // two east, wire
  script += keys({"3", "t"}) + snapshot("trench-mode.png");
  script += keys({"Return", "Return"});  // a one-hex trench
  script += snapshot("built.png") + "key q\n";
  ASSERT_NO_FATAL_FAILURE(game.StartScripted("build screen check", "build.txt", script));
  ClearSummerBattlefield();
  ActiveSide = 0;
  ViewSide = 0;
  gScenario.HomeEdge[0] = 0;
  gMineBuy2[0] = 6;
  CursorHex.col = 8, CursorHex.row = 9;
  CentreView(8, 9, false, 0);
  BuildScreen();
  unsetenv("VARN_SCRIPT");
  unsetenv("VARN_CLOCK");
  UseVirtualClock(false);
  EXPECT_EQ(gMine[7][9], 1) << "the mines west of the start";
  EXPECT_EQ(gWire[9][9], 1) << "the wire two east of them";
  int16_t tc, tr;
  HexStep(1, 1, 9, 9, &tc, &tr);
  EXPECT_NE(gBlock[tc][tr].flags & kHexTrench, 0u) << "the trench south-east of the wire";
  EXPECT_EQ(gMineBuy2[0], 2) << "two mines, the wire and the trench";
  for (const char* name : {"opened.png", "trench-mode.png", "built.png"}) EXPECT_TRUE(fs::exists(out / name)) << name;
}

}  // namespace
