// The information line over the map: what it says about the hex and the unit
// under the pointer, which unit of a stack it picks, and the cursor that
// tells whether a click there could fire. Runs over the starter folder on a
// generated map; the line of each case is kept as a picture in the build
// folder (info-line-check/).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "forces/oob_loading.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUsM60A3 = 38, kUsRifleSquad = 7, kRuRifleSquad = 6;

std::string gLine;
void KeepText(const PaneRec*, int, int, const uint8_t*, const char* text) { gLine += text; }

struct InfoLineMapCheck : ::testing::Test {
  HeadlessGame game;
  fs::path out = fs::path(VARN_BINARY_DIR) / "info-line-check";

  // A screen point over the hex whose height in the hex lies in
  // [low, high) per cent.
  static bool PointOver(int16_t column, int16_t row, int low, int high, int* px, int* py) {
    int cx = 0, cy = 0;
    CellCentrePixel(column - MapViewState.originCol, row - MapViewState.originRow, &cx, &cy);
    const PaneSlotRec& pane = PaneTable[kPaneMapView];
    for (int dy = -40; dy <= 40; ++dy) {
      int16_t c = -1, r = -1, percent = 0;
      const int x = pane.x0 + cx, y = pane.y0 + cy + dy;
      if (!MapPointToHex(kPaneMapView, x, y, &c, &r, &percent)) continue;
      if (c == column && r == row && percent >= low && percent < high) {
        *px = x;
        *py = y;
        return true;
      }
    }
    return false;
  }
  // The line for the pointer at x, y, as printed, and the cursor it chose
  // (1 the gunsight).
  static std::string LineAt(int x, int y, int* cursor) {
    gLine.clear();
    InputState.mouseX = x;
    InputState.mouseY = y;
    InfoLineState.lastMouseX = -1;
    SelectCursor(MouseShapes, 2);
    ShowInfoLine(15, true);
    *cursor = SelectedCursorKind();
    return gLine;
  }
};

TEST_F(InfoLineMapCheck, TheLineDescribesTheMapAndTheCursorSaysWhatCanBeEngaged) {
  ASSERT_NO_FATAL_FAILURE(game.Start("info line check"));
  fs::create_directories(out);
  GenerateBattlefield(85, 85, 4, 40, 4, 30);
  std::memset(gUnit, 0, sizeof gUnit);
  gUnitRowCount = 0;
  ActiveSide = 0;
  ViewSide = 0;
  ShowAllUnits = 0;
  gScenario.Visibility = 30;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  const int tank = NewStarterUnit(kUsM60A3, 0, 10, 15);
  const int stack[3] = {NewStarterUnit(kUsRifleSquad, 0, 12, 20), NewStarterUnit(kUsRifleSquad, 0, 12, 20),
                        NewStarterUnit(kUsRifleSquad, 0, 12, 20)};
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(11), nullptr);
  const int enemy = NewStarterUnit(kRuRifleSquad, 1, 16, 15);
  const int hidden = NewStarterUnit(kRuRifleSquad, 1, 16, 18);
  for (int u : {tank, stack[0], stack[1], stack[2], enemy, hidden}) ASSERT_GE(u, 0);
  gLoc[hidden].hidden = 1;
  std::snprintf(gUnit[stack[1]].name, sizeof gUnit[stack[1]].name, "Middle Squad");

  LayoutScreen();
  RestoreInfoLine();
  SetZoom(kZoomFullSize);
  CentreView(14, 17, false, 0);
  DrawMapView(true, 0);
  UseMapInfoLine(true);
  TargetingUnit = static_cast<int16_t>(tank);
  SetTextHook(KeepText);
  UsePresenter(ScreenPresenter());

  struct Case {
    const char* name;
    int16_t column, row;
    int low, high;                    // the pointer's height in the hex
    std::function<void()> before;     // switches for the case
    std::vector<const char*> says;    // parts of the line
    std::vector<const char*> omits;
    bool aims;                        // the gunsight cursor
  } cases[] = {
      {"an own unit: its formation place, name, hex and ground", 10, 15, 0, 100, nullptr,
       {"> ", gUnit[tank].name, "Hex 10,15", "Height "}, {}, false},
      {"an enemy in sight and reach: no formation place, the gunsight", 16, 15, 0, 100, nullptr,
       {gUnit[enemy].name, "Hex 16,15"}, {"> "}, true},
      {"unit targets off: the same enemy under the arrow", 16, 15, 0, 100, [] { UnitTargetOn = 0; },
       {gUnit[enemy].name}, {}, false},
      {"the middle of a stack of three picks the second unit", 12, 20, 34, 66, nullptr, {"Middle Squad"}, {},
       false},
      {"a hidden enemy is not named: the hex is described", 16, 18, 0, 100, nullptr, {"Hex 16,18", "Density"},
       {gUnit[hidden].name}, false},
      {"an empty hex with hex targets on: the gunsight", 18, 14, 0, 100, [] { HexTargetOn = 1; },
       {"Hex 18,14", "Height "}, {}, true},
      {"hex descriptions off: nothing printed, the cursor still answers", 18, 14, 0, 100,
       [] {
         HexInfoOn = 0;
         HexTargetOn = 1;
       },
       {}, {"Hex"}, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseMapInfoLine(true);
    InfoLineState.lastUnit = -1;
    if (c.before) c.before();
    int x = 0, y = 0;
    ASSERT_TRUE(PointOver(c.column, c.row, c.low, c.high, &x, &y));
    int cursor = -1;
    const std::string line = LineAt(x, y, &cursor);
    for (const char* part : c.says) EXPECT_NE(line.find(part), std::string::npos) << line;
    for (const char* part : c.omits) EXPECT_EQ(line.find(part), std::string::npos) << line;
    EXPECT_EQ(cursor, c.aims ? 1 : 0) << line;
    FlipScreen();
    EXPECT_TRUE(SaveDisplayedFrame((out / ("case" + std::to_string(index++) + ".png")).string()));
  }

  // Off the map view the line forgets the map and is cleared once.
  UseMapInfoLine(true);
  int x = 0, y = 0;
  ASSERT_TRUE(PointOver(10, 15, 0, 100, &x, &y));
  int cursor = -1;
  LineAt(x, y, &cursor);
  EXPECT_EQ(InfoLineState.showsMapInfo, 1);
  LineAt(600, 200, &cursor);
  EXPECT_EQ(InfoLineState.showsMapInfo, 0);
  EXPECT_EQ(cursor, 0);
  SetTextHook(nullptr);
}

}  // namespace
