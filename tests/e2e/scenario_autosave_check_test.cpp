// The scenario editor's EXIT in the game process: the battle goes into
// scenario slot 999 with its comment, and loading that scenario for play
// brings back exactly the map that was saved; a write that fails says why
// and leaves no comment behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "flow/scenario_setup.h"
#include "flow/tables.h"
#include "location/hex_painter.h"
#include "location/tables.h"
#include "platform/gamepath.h"
#include "saves/game_loading.h"
#include "saves/slot_comments.h"
#include "saves/tables.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/text.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/line_tiles.h"
#include "terrain/streams_roads.h"
#include "terrain/tables.h"

namespace {

namespace fs = std::filesystem;

// Copies the raw bytes of the map tables, one after another in a fixed order, into a vector of its
// own, so the result outlives a later ClearMap. Whole arrays are taken, not just the part within
// gMaxX and gMaxY, so a stray change outside the 40 by 30 map shows up too. The sizeof needs real
// arrays here: on a pointer it would copy only a few bytes.
std::vector<uint8_t> MapTables() {
  std::vector<uint8_t> out;
  auto add = [&](const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  add(gBlock, sizeof gBlock);
  add(gTerrain, sizeof gTerrain);
  add(gRiver, sizeof gRiver);
  add(gRoad, sizeof gRoad);
  add(gPaved, sizeof gPaved);
  add(gField, sizeof gField);
  add(gTerId, sizeof gTerId);
  add(gMapText, sizeof gMapText);
  return out;
}

// The fixed seed makes every run start from the same random state. ScenarioEditorActive stays 1
// afterwards; each test sets it back to 0 at its end.
void PaintSmallMap() {
  gMaxX = 40;
  gMaxY = 30;
  gScenario.Season = 1;
  gScenario.Month = 6;
  GroundCover = 1;
  ClearMap();
  ScenarioEditorActive = 1;
  SeedRandom(9);
  for (int16_t x = 10; x < 14; ++x) PaintHex(x, 10, kToolTrees);
  PaintHexRange(20, 20, kToolWater, 3);
  TracePavedRoad(3, 5, 35, 6, -1);
  PaintHex(30, 12, kToolHill2);
  // The label takes two steps: its text goes into slot 1, and hex 30,12 refers to it by that
  // number.
  std::snprintf(gMapText[1], kMapTextChars, "%s", "Hill 112");
  gBlock[30][12].mapTextSlot = 1;
  RelinkLineTiles();
  BuildTerrainTransitions();
}

TEST(ScenarioAutoSaveCheck, TheEditorsExitStoresWhatLoadingBringsBack) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("scenario auto-save check"));
  PaintSmallMap();
  gScenario.Nation[0] = 7;
  gScenario.Nation[1] = 11;
  // Taken before the exit, which changes globals such as gMaxY.
  const std::vector<uint8_t> saved = MapTables();
  AutoSaveAndLeaveScenarioSetup();
  EXPECT_EQ(gMaxY, 200) << "the map height goes back to 200 rows on leaving";
  EXPECT_EQ(gScenario.IsScenario, 0);
  ReadScenarioComment(kAutoSaveScenarioSlot);
  EXPECT_STREQ(ScenarioComment, "AUTOSAVED SCENARIO");

  // Map and texts are wiped first, so that a match below has to come from the load and not from
  // what was left in memory.
  ClearMap();
  std::memset(gMapText, 0, sizeof gMapText);
  ASSERT_TRUE(LoadScenarioForPlay(kAutoSaveScenarioSlot));
  EXPECT_EQ(gMaxX, 40);
  // The exit left 200 here, so 30 can only have come from the load.
  EXPECT_EQ(gMaxY, 30);
  EXPECT_EQ(gScenario.IsScenario, 1);
  EXPECT_EQ(gScenario.Phase, kPhaseSide0Turn);
  EXPECT_TRUE(MapTables() == saved) << "the map tables after the load equal those saved";
  ScenarioEditorActive = 0;
}

TEST(ScenarioAutoSaveCheck, AFailedWriteLeavesNoComment) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("scenario auto-save failure"));
  PaintSmallMap();
  // A comment already in the folder would look like one left by the failed write.
  const fs::path comment = game.folder() / SlotCommentFileName(2, kAutoSaveScenarioSlot);
  fs::remove(comment);
  GameWriteFault = [](GameWriteStep, uint64_t, size_t) { return true; };
  // The failure is told (with screen updates off its box waits for no key).
  static std::vector<std::string> printed;
  // The list is static so that the hook, a lambda without captures, can reach it; it therefore
  // keeps its texts if the test is repeated in one process.
  printed.clear();
  TextState.hook = [](const PaneRec*, int, int, const uint8_t*, const char* text) { printed.emplace_back(text); };
  UsePresenter(QuietPresenter());
  AutoSaveAndLeaveScenarioSetup();
  // Presenter, hook and write fault are put back before the checks, so that later tests do not
  // inherit them.
  UsePresenter(ScreenPresenter());
  TextState.hook = nullptr;
  GameWriteFault = nullptr;
  EXPECT_FALSE(fs::exists(comment)) << comment;
  EXPECT_EQ(MapSidesFixed, 0) << "the screen is left all the same";
  const std::string why = "Could not write scenarios/qxscn999.dat: the previous file is kept";
  // The find compares whole strings, so the reason has to reach the hook as one text, not split
  // over lines.
  EXPECT_TRUE(std::find(printed.begin(), printed.end(), why) != printed.end()) << "the reason is shown";
  ScenarioEditorActive = 0;
}

}  // namespace
