#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "flow/tables.h"
#include "game/game_tables.h"
#include "movement/tables.h"
#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "platform/gfx.h"
#include "core/game_records.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

constexpr int kBackground = 77;  // what the back buffer holds around pane 7

void NoWait(uint32_t) {}

struct MinimapFixture : ::testing::Test {
  void (*savedWait)(uint32_t) = MapViewWait;

  void SetUp() override {
    gScreen = ScreenSizeRec{};
    CreateScreenSurfaces();
    DefinePane(kPaneMapView, 0, 18, 534, 438);
    DefinePane(kPaneMinimap, 538, 399, 638, 479);
    UsePresenter(QuietPresenter());
    MapViewWait = NoWait;
    ResetGameTables();
    SetZoom(4);
    SetOrigin(0, 0);
    MinimapOrigin = MinimapOriginRec{};
    PickedUnit = 5;
    InputState = InputStateRec{};
    std::memset(gLoc, 255, sizeof gLoc);
    gScenario.Season = 1;
    gScenario.Month = 6;
    std::memset(gScenario.VictoryHexColumn, 222, sizeof gScenario.VictoryHexColumn);
    std::memset(gScenario.VictoryHexRow, 222, sizeof gScenario.VictoryHexRow);
  }
  void TearDown() override {
    MapViewWait = savedWait;
    FreeScreenSurfaces();
    UsePresenter(ScreenPresenter());
    InputState = InputStateRec{};
  }

  static void SetOrigin(int c, int r) {
    MapViewState.originCol = static_cast<int16_t>(c);
    MapViewState.originRow = static_cast<int16_t>(r);
  }
  static int Window(int x, int y) { return ReadPixel(PaneTable[kPaneMinimap].pane, x, y); }
  static int Back(int x, int y) { return ReadPixel(BackBufferPane, x, y); }
  static void PlaceUnit(int u, int c, int r, int side, int hidden = 0, int status = 0, int formation = 0) {
    gUnit[u].inPlay = 1;
    gUnit[u].side = static_cast<uint8_t>(side);
    gUnit[u].status = static_cast<uint8_t>(status);
    gUnit[u].formation = static_cast<uint16_t>(formation);
    gLoc[u].column = static_cast<int16_t>(c);
    gLoc[u].row = static_cast<int16_t>(r);
    gLoc[u].ownerSide = static_cast<int16_t>(side);
    gLoc[u].hidden = static_cast<uint8_t>(hidden);
    gLoc[u].stackIndex = 0;
    gLoc[u].stackCount = 1;
    if (u >= gUnitRowCount) gUnitRowCount = static_cast<int16_t>(u + 1);
  }
};

using MinimapColours = MinimapFixture;

TEST_F(MinimapColours, RulesInOrderTheLastOneWins) {
  struct Case {
    const char* what;
    uint32_t flags;
    int height, type, season, month;
    bool evenHex;
    int colour;
  };
  const Case cases[] = {
      {"plain ground", 0, 0, 0, 1, 6, true, 24},
      {"swamp", kHexSwamp, 0, 0, 1, 6, true, 212},
      {"field of a crop type", kHexField, 0, 235, 1, 6, true, 100},
      {"field of another type", kHexField, 0, 10, 1, 6, true, 96},
      {"height 10", 0, 10, 0, 1, 6, true, 25},
      {"tall grass at 15", kHexTallGrass, 15, 0, 1, 6, true, 178},
      {"tall grass at 25", kHexTallGrass, 25, 0, 1, 6, true, 32},
      {"height 95", 0, 95, 0, 1, 6, true, 43},
      {"mud under a hill", kHexMud, 45, 0, 1, 6, true, 35},
      {"stream", kHexStream, 0, 0, 1, 6, true, 127},
      {"stream at -1", kHexStream, -1, 0, 1, 6, true, 240},
      {"water at -1", kHexWater, -1, 0, 1, 6, true, 230},
      {"winter type 431 in January", 0, 0, 431, 2, 1, true, 9},
      {"type 431 in winter March", 0, 0, 431, 2, 3, true, 24},
      {"type 431 in summer", 0, 0, 431, 1, 1, true, 24},
      {"paved clear", kHexPavedClear, 0, 0, 1, 6, true, 6},
      {"type 482", 0, 0, 482, 1, 6, true, 35},
      {"building", kHexStoneBuilding, 0, 0, 1, 6, true, 4},
      {"winter grass, even", kHexWinterClear, 0, 0, 1, 6, true, 78},
      {"winter grass, odd", kHexWinterClear, 0, 0, 1, 6, false, 24},
      {"grass over a building", kHexGrass | kHexWoodenBuilding, 0, 0, 1, 6, false, 31},
      {"soft sand, even", kHexSoftSand, 0, 0, 1, 6, true, 20},
      {"trees, even", kHexTrees, 0, 0, 1, 6, true, 210},
      {"trees, odd", kHexTrees, 0, 0, 1, 6, false, 24},
      {"impassable trees, odd", kHexImpassable | kHexTrees, 0, 0, 1, 6, false, 89},
      {"paved road", kHexPavedRoad, 0, 0, 1, 6, true, 3},
      {"both road kinds", kHexPavedRoad | kHexSecondaryRoad, 0, 0, 1, 6, true, 146},
      {"trench", kHexTrench | kHexWoodenBridge, 0, 0, 1, 6, true, 148},
      {"railway over everything", kHexRailway | kHexTrees | kHexWater | kHexTrench, -1, 431, 2, 1, true, 1},
      {"tramline", kHexTramline, 0, 0, 1, 6, false, 1},
  };
  for (const Case& c : cases) {
    const int x = c.evenHex ? 4 : 5, y = 6;
    gBlock[x][y].flags = c.flags;
    gBlock[x][y].height = static_cast<int16_t>(c.height);
    gTerId[x][y] = static_cast<int16_t>(c.type);
    gScenario.Season = static_cast<uint8_t>(c.season);
    gScenario.Month = static_cast<uint8_t>(c.month);
    EXPECT_EQ(MinimapHexColour(x, y), c.colour) << c.what;
  }
  // Even means both coordinates: a hex in an even column of an odd row is not.
  gBlock[4][7].flags = kHexTrees;
  EXPECT_EQ(MinimapHexColour(4, 7), 24);
}

// Painting is what a screen shows: these cases run with screen updates on
// (the fixture keeps them off for the clicks, whose centring would draw the
// whole map view).
struct MinimapDrawing : MinimapFixture {
  void SetUp() override {
    MinimapFixture::SetUp();
    UsePresenter(ScreenPresenter());
  }
};

TEST_F(MinimapDrawing, WindowOriginIsClamped) {
  struct Case {
    int maxX, maxY, col, row, wantCol, wantRow;
  };
  const Case cases[] = {
      {160, 200, 150, 190, 60, 120}, {160, 200, -5, -5, 0, 0}, {160, 200, 30, 40, 30, 40},
      {100, 80, 20, 20, 0, 0},       {90, 60, 5, 5, 0, 0},     {101, 81, 5, 5, 1, 1},
  };
  for (const Case& c : cases) {
    gMaxX = c.maxX;
    gMaxY = c.maxY;
    MinimapOrigin = {static_cast<int16_t>(c.col), static_cast<int16_t>(c.row)};
    DrawMinimap(2, false);
    EXPECT_EQ(MinimapOrigin.col, c.wantCol) << "map " << c.maxX << " by " << c.maxY;
    EXPECT_EQ(MinimapOrigin.row, c.wantRow) << "map " << c.maxX << " by " << c.maxY;
  }
}

TEST_F(MinimapDrawing, WindowShowsTheMapFromItsOrigin) {
  MinimapOrigin = {10, 20};
  gBlock[13][22].flags = kHexSwamp;
  gBlock[10][20].flags = kHexPavedRoad;
  gBlock[109][99].flags = kHexRailway;
  SetOrigin(100, 150);  // the view's outline out of the way
  DrawMinimap(2, false);
  EXPECT_EQ(Window(3, 2), 212);
  EXPECT_EQ(Window(0, 0), 3);
  EXPECT_EQ(Window(99, 79), 1);
  EXPECT_EQ(Window(50, 40), 24);
  // A map narrower than the window leaves the rest black.
  gMaxX = 60;
  MinimapOrigin = {0, 0};
  DrawMinimap(2, false);
  EXPECT_EQ(Window(59, 10), 24);
  EXPECT_EQ(Window(60, 10), 0);
}

TEST_F(MinimapDrawing, ViewOutlineAndVictoryFlags) {
  MinimapOrigin = {10, 20};
  SetOrigin(30, 40);  // 9 by 9: corners at 20, 20 and 29, 29 of the window
  gScenario.VictoryHexColumn[3] = 15;
  gScenario.VictoryHexRow[3] = 25;
  DrawMinimap(2, false);
  EXPECT_EQ(Window(20, 20), 15);
  EXPECT_EQ(Window(29, 20), 15);
  EXPECT_EQ(Window(29, 29), 15);
  EXPECT_EQ(Window(20, 29), 15);
  EXPECT_EQ(Window(25, 25), 24) << "only the outline";
  EXPECT_EQ(Window(5, 5), 24) << "victory flags off";
  gPref[kPrefObjectiveFlags] = 1;
  DrawMinimap(2, false);
  for (const auto& p : {std::pair{5, 5}, {6, 5}, {5, 6}, {6, 6}}) EXPECT_EQ(Window(p.first, p.second), 13);
  EXPECT_EQ(Window(7, 5), 24);
}

TEST_F(MinimapDrawing, UnitsAsTheSideSeesThem) {
  MinimapOrigin = {10, 20};
  SetOrigin(100, 150);
  SelectedFormation = 7;
  PlaceUnit(0, 15, 25, 0);                 // own
  PlaceUnit(1, 30, 30, 1);                 // enemy in sight
  PlaceUnit(2, 40, 30, 1, /*hidden=*/1);   // enemy unseen
  PlaceUnit(3, 50, 30, 0, 0, 0, 7);        // own, selected formation
  PlaceUnit(4, 60, 30, 0, 0, /*status=*/4);  // abandoned
  PlaceUnit(5, 9, 30, 0);                  // left of the window
  PlaceUnit(6, 70, 30, 0, /*hidden=*/1);   // own units show hidden or not
  gUnit[6].side = 1;                       // and it is the place that says whose
  DrawMinimap(0, false);
  EXPECT_EQ(Window(5, 5), 14);
  EXPECT_EQ(Window(20, 10), 15);
  EXPECT_EQ(Window(21, 10), 15);
  EXPECT_EQ(Window(20, 11), 24);
  EXPECT_EQ(Window(30, 10), 24);
  for (const auto& p : {std::pair{40, 10}, {41, 10}, {40, 11}, {41, 11}}) EXPECT_EQ(Window(p.first, p.second), 10);
  EXPECT_EQ(Window(50, 10), 24);
  EXPECT_EQ(Window(0, 10), 24);
  EXPECT_EQ(Window(60, 10), 14);

  // Side 1's view of the same units.
  DrawMinimap(1, false);
  EXPECT_EQ(Window(5, 5), 15);
  EXPECT_EQ(Window(6, 5), 15);
  EXPECT_EQ(Window(20, 10), 14);
  EXPECT_EQ(Window(30, 10), 14);

  // Side 2 shows no units at all.
  DrawMinimap(2, false);
  for (const auto& p : {std::pair{5, 5}, {20, 10}, {30, 10}, {40, 10}}) EXPECT_EQ(Window(p.first, p.second), 24);

  // During the air operations the computer's side is shown from the other side.
  PlayerControl = 1;
  AirOperationsActive = 1;
  DrawMinimap(1, false);
  EXPECT_EQ(Window(5, 5), 14);
  EXPECT_EQ(Window(20, 10), 15);
  PlayerControl = 2;
  DrawMinimap(1, false);
  EXPECT_EQ(Window(20, 10), 14);
}

TEST_F(MinimapDrawing, MarksOutsideTheWindowAreClipped) {
  // Pane 7 in the middle of the back buffer, so that anything drawn past its
  // right or bottom edge would land on pixels we can see.
  DefinePane(kPaneMinimap, 200, 100, 300, 180);
  FillPane(BackBufferPane, kBackground);
  gPref[kPrefObjectiveFlags] = 1;
  MinimapOrigin = {60, 120};
  SetOrigin(70, 130);
  gScenario.VictoryHexColumn[0] = 159;  // the window's bottom-right hex
  gScenario.VictoryHexRow[0] = 199;
  gScenario.VictoryHexColumn[1] = 100;  // the others stay unused, at 222
  gScenario.VictoryHexRow[1] = 150;
  PlaceUnit(0, 159, 130, 0, 0, 0, 3);  // own block on the last column
  PlaceUnit(1, 159, 150, 1);           // enemy pair on the last column
  PlaceUnit(2, 100, 199, 0, 0, 0, 3);  // own block on the last row
  SelectedFormation = 3;
  DrawMinimap(0, false);
  EXPECT_EQ(Window(99, 79), 13);
  EXPECT_EQ(Window(40, 30), 13);
  EXPECT_EQ(Window(99, 10), 10);
  EXPECT_EQ(Window(99, 30), 15);
  EXPECT_EQ(Window(40, 79), 10);
  // Nothing beside or below pane 7.
  for (int y = 95; y < 190; ++y) EXPECT_EQ(Back(300, y), kBackground) << "right of the window, row " << y;
  for (int y = 95; y < 190; ++y) EXPECT_EQ(Back(301, y), kBackground) << "right of the window, row " << y;
  for (int x = 195; x < 310; ++x) EXPECT_EQ(Back(x, 180), kBackground) << "below the window, column " << x;
  for (int x = 195; x < 310; ++x) EXPECT_EQ(Back(x, 181), kBackground) << "below the window, column " << x;
  // An unused victory hex at 222, 222 would fall at 162, 102 of the window.
  EXPECT_EQ(Back(200 + 162, 100 + 102), kBackground);
  EXPECT_EQ(Back(200 + 163, 100 + 103), kBackground);
}

// While screen updates are off the whole map is not painted for nobody; the
// origin is still kept on the map, and the minimap last asked for is painted
// the moment updates come back, before anything else draws, with its marks
// as they were when it was asked for.
TEST_F(MinimapDrawing, UnseenWhileUpdatesAreOffAndPaintedWhenTheyComeBack) {
  const PaneRec* window = PaneTable[kPaneMinimap].pane;
  FillPane(window, kBackground);
  SetOrigin(100, 150);
  PlaceUnit(0, 15, 25, 0);
  UsePresenter(QuietPresenter());
  MinimapOrigin = {150, 190};
  DrawMinimap(1, true);
  EXPECT_EQ(MinimapOrigin.col, 60) << "clamped as ever";
  EXPECT_EQ(MinimapOrigin.row, 120);
  MinimapOrigin = {10, 20};
  DrawMinimap(0, false);  // the last asking is the one painted
  for (const auto& p : {std::pair{0, 0}, {5, 5}, {99, 79}}) EXPECT_EQ(Window(p.first, p.second), kBackground);
  // Moved on afterwards, unseen: the unit and the window as they were asked
  // for are what the screen would have shown.
  PlaceUnit(0, 40, 50, 0);
  MinimapOrigin = {0, 0};
  UsePresenter(ScreenPresenter());
  EXPECT_EQ(Window(0, 0), 24);
  EXPECT_EQ(Window(5, 5), 14) << "the own unit, as side 0 saw it";
  EXPECT_EQ(Window(30, 30), 24);
  EXPECT_EQ(Window(99, 79), 24);

  // Once painted it is not owed any more.
  FillPane(window, kBackground);
  UsePresenter(QuietPresenter());
  UsePresenter(ScreenPresenter());
  EXPECT_EQ(Window(5, 5), kBackground);
}

using MinimapClicks = MinimapFixture;

TEST_F(MinimapClicks, ClickCentresTheView) {
  // The top-left pixel with the window at 0, 0 centres on hex 0, 0.
  InputState.mouseX = 538;
  InputState.mouseY = 399;
  InputState.leftClick = 1;
  SetOrigin(50, 50);
  EXPECT_TRUE(MinimapClick(0, true));
  EXPECT_EQ(MapViewState.originCol, 0);
  EXPECT_EQ(MapViewState.originRow, 0);
  EXPECT_EQ(CursorHex.col, 0);
  EXPECT_EQ(CursorHex.row, 0);
  EXPECT_EQ(LastMapClick.col, 0);
  EXPECT_EQ(LastMapClick.row, 0);
  EXPECT_EQ(LastMapClick.percent, -1);
  EXPECT_EQ(PickedUnit, -1);

  // Offset 30, 20 from a window at 10, 5 is hex 40, 25.
  MinimapOrigin = {10, 5};
  PickedUnit = 4;
  CursorHex.col = 9;
  InputState.mouseX = 568;
  InputState.mouseY = 419;
  EXPECT_TRUE(MinimapClick(0, false));
  EXPECT_EQ(MapViewState.originCol, 36);
  EXPECT_EQ(MapViewState.originRow, 21);
  EXPECT_EQ(MinimapOrigin.col, 36);
  EXPECT_EQ(MinimapOrigin.row, 21);
  EXPECT_EQ(CursorHex.col, 9) << "the cursor stays without the switch";
  EXPECT_EQ(PickedUnit, 4);
}

TEST_F(MinimapClicks, OnlyLeftClicksInsideTheWindow) {
  struct Case {
    int x, y;
    bool left, right, inside;
  };
  const Case cases[] = {
      {637, 478, true, false, true},  {638, 450, true, false, false}, {537, 450, true, false, false},
      {600, 479, true, false, false}, {600, 398, true, false, false}, {600, 450, false, true, false},
      {600, 450, false, false, false},
  };
  for (const Case& c : cases) {
    MinimapOrigin = {0, 0};
    SetOrigin(70, 70);
    InputState.mouseX = c.x;
    InputState.mouseY = c.y;
    InputState.leftClick = c.left ? 1 : 0;
    InputState.rightClick = c.right ? 1 : 0;
    EXPECT_EQ(MinimapClick(0, true), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(MapViewState.originCol != 70, c.inside) << c.x << "," << c.y;
  }
}

using MinimapPixels = MinimapFixture;

TEST_F(MinimapPixels, DimAndEraseRectangles) {
  const PaneRec* pane = PaneTable[kPaneMinimap].pane;
  const int from[] = {0, 15, 16, 127, 128, 200, 239, 240, 255};
  const int dimmed[] = {128, 143, 128, 239, 128, 200, 239, 176, 191};
  for (int i = 0; i < 9; ++i) WritePixel(pane, i, 0, from[i]);
  WritePixel(pane, 9, 0, 5);
  DimRect(kPaneMinimap, 0, 0, 8, 0);  // inclusive: 9 stays
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Window(i, 0), dimmed[i]) << "colour " << from[i];
  EXPECT_EQ(Window(9, 0), 5);

  FillPane(pane, 44);
  WritePixel(pane, 3, 3, 0);
  EraseRect(kPaneMinimap, 2, 2, 4, 4);
  for (int y = 1; y <= 5; ++y)
    for (int x = 1; x <= 5; ++x)
      EXPECT_EQ(Window(x, y), x >= 2 && x <= 4 && y >= 2 && y <= 4 ? 0 : 44) << x << "," << y;
  // Rectangles reaching past the pane stay inside it.
  EraseRect(kPaneMinimap, 95, 75, 120, 90);
  DimRect(kPaneMinimap, -5, -5, 0, 0);
  EXPECT_EQ(Window(99, 79), 0);
  EXPECT_EQ(Window(0, 0), 44 + 112);
}

}  // namespace
