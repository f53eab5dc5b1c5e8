/*
 * Checks the geometry of the map view: zoom, the way between cells, hexes and pixels, limits at
 * the map's edge, scrolling, cursor steps and clicks on units. SetUp builds a map pane of known
 * size with map drawing switched off, so the expected numbers can be worked out by hand. The tests
 * write to the shared state, chiefly MapViewState, InputState and CursorHex, call a routine and
 * read that state back. Waits are recorded and not slept through, and TearDown puts back the
 * settings and hooks that outlast a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "movement/occupancy.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "platform/gfx.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

// Pane 0 as the 640 by 480 layout has it: 534 by 420 pixels from 0, 18.
constexpr int kPaneX = 0, kPaneY = 18, kPaneW = 534, kPaneH = 420;

// Filled through RecordWait, which SetUp puts in place of the real wait. Tests can so count the
// waits and see their lengths without losing time.
std::vector<uint32_t> gWaits;
void RecordWait(uint32_t ms) { gWaits.push_back(ms); }

struct MapViewFixture : ::testing::Test {
  // These two are copied when the fixture is built, before SetUp changes the originals, so
  // TearDown can put the earlier values back.
  GameSettingsRec savedSettings = gSettings;
  void (*savedWait)(uint32_t) = MapViewWait;

  void SetUp() override {
    gScreen = ScreenSizeRec{};
    CreateScreenSurfaces();
    DefinePane(kPaneMapView, kPaneX, kPaneY, kPaneX + kPaneW, kPaneY + kPaneH);
    // The edge scrolling test counts on this place: mouse points 600, 470 and 637, 478 fall inside
    // the pane, 639, 470 just to its right.
    DefinePane(kPaneMinimap, 538, 399, 638, 479);
    UsePresenter(QuietPresenter());  // no map drawing: these tests look at the geometry
    ResetGameTables();
    // Comes after the panes are defined, because the view size follows from the map pane. Zoom 4
    // gives 9 by 9 cells.
    SetZoom(4);
    InputState = InputStateRec{};
    std::memset(gLoc, 255, sizeof gLoc);
    // The sensitivity is the width in pixels of the scrolling zone at the screen's edge, the speed
    // the wait taken with each scroll.
    gSettings.ScrollSensitivity = 12;
    gSettings.ScrollSpeed = 500;
    gWaits.clear();
    MapViewWait = RecordWait;
  }
  void TearDown() override {
    MapViewWait = savedWait;
    FreeScreenSurfaces();
    gSettings = savedSettings;
    UsePresenter(ScreenPresenter());
    InputState = InputStateRec{};
  }

  static void SetOrigin(int c, int r) {
    // Written without any clamping, so a test can start from an origin off the map.
    MapViewState.originCol = static_cast<int16_t>(c);
    MapViewState.originRow = static_cast<int16_t>(r);
  }
  // A unit in play on a hex at a place in its stack.
  static void PlaceUnit(int u, int c, int r, int index, int count, int side = 0, int hidden = 0) {
    gUnit[u].inPlay = 1;
    gUnit[u].side = static_cast<uint8_t>(side);
    gLoc[u].column = static_cast<int16_t>(c);
    gLoc[u].row = static_cast<int16_t>(r);
    // Index and count are taken as given and not worked out from the units on the hex, so a test
    // must pass numbers that agree. OccupancyGrid is not filled here either, and tests that need
    // it do so themselves.
    gLoc[u].stackIndex = static_cast<uint8_t>(index);
    gLoc[u].stackCount = static_cast<uint8_t>(count);
    gLoc[u].ownerSide = static_cast<int16_t>(side);
    gLoc[u].hidden = static_cast<uint8_t>(hidden);
    if (u >= gUnitRowCount) gUnitRowCount = static_cast<int16_t>(u + 1);
  }
  // A left or right click at a pixel of pane 0.
  static void Click(int x, int y, bool left = true) {
    // The mouse is kept in screen pixels, so the pane's corner is added.
    InputState.mouseX = kPaneX + x;
    InputState.mouseY = kPaneY + y;
    InputState.leftClick = left ? 1 : 0;
    InputState.rightClick = left ? 0 : 1;
  }
};

using MapViewZoom = MapViewFixture;

// A level outside 0 to 5 falls back to 4. The view size counts whole cells: at level 4 a column
// takes 52 pixels and the shifted rows 26 more, so (534 - 26) / 52 gives 9, and (420 - 13) / 44
// gives 9 rows.
TEST_F(MapViewZoom, LevelsSetScaleStepAndViewSize) {
  struct Case {
    int asked, level, scale, step, width, height;
  };
  // View sizes of the 534 by 420 pane at each level.
  const Case cases[] = {
      {0, 0, 15000, 16, 48, 59}, {1, 1, 30000, 8, 22, 23}, {2, 2, 45000, 4, 14, 15},
      {3, 3, 60000, 2, 10, 11},  {4, 4, 65536, 2, 9, 9},    {5, 5, 98304, 2, 6, 6},
      {9, 4, 65536, 2, 9, 9},    {-1, 4, 65536, 2, 9, 9},   {6, 4, 65536, 2, 9, 9},
  };
  for (const Case& c : cases) {
    SetZoom(c.asked);
    EXPECT_EQ(MapViewState.zoomLevel, c.level) << "asked " << c.asked;
    EXPECT_EQ(MapViewState.zoomScale, c.scale) << "asked " << c.asked;
    EXPECT_EQ(MapViewState.scrollStep, c.step) << "asked " << c.asked;
    EXPECT_EQ(MapViewState.width, c.width) << "asked " << c.asked;
    EXPECT_EQ(MapViewState.height, c.height) << "asked " << c.asked;
    EXPECT_EQ(CurrentZoomGeometry(), ZoomGeometry[c.level]);
  }
}

TEST_F(MapViewZoom, ViewCellsUsesTheOutlineEntries) {
  SetZoom(4);
  // The width is 182 pixels: 26 for the half hex that odd rows are shifted, then three columns of
  // 52. The height is 13 and two rows of 44.
  ViewCells(26 + 52 * 3, 13 + 44 * 2);  // exactly three by two
  EXPECT_EQ(MapViewState.width, 3);
  EXPECT_EQ(MapViewState.height, 2);
  ViewCells(26 + 52 * 3 - 1, 13 + 44 * 2 - 1);  // one pixel short of each
  EXPECT_EQ(MapViewState.width, 2);
  EXPECT_EQ(MapViewState.height, 1);
  // A pane one pixel short of two by three cells, its right and bottom edges
  // exclusive.
  DefinePane(kFirstFreePane, 10, 20, 10 + 26 + 52 * 2 - 1, 20 + 13 + 44 * 3 - 1);
  // The pane is 129 by 144 pixels, which gives 103 / 52 = 1 column and 131 / 44 = 2 rows. Counting
  // the right and bottom edges as part of the pane would give 2 and 3.
  ViewCellsFromPane(kFirstFreePane);
  EXPECT_EQ(MapViewState.width, 1);
  EXPECT_EQ(MapViewState.height, 2);
}

TEST_F(MapViewZoom, ResetPutsTheViewAndCursorHome) {
  // The state is first moved away from its home values, so that each value found below must come
  // from the reset.
  SetZoom(0);
  SetOrigin(30, 40);
  CursorHex = {7, 8, 1, 99};
  MapViewState.gridMode = 0;
  // Zeros here let the first and last rows show that the reset fills the table with -1 again.
  std::memset(gLoc, 0, sizeof gLoc);
  ResetMapView();
  EXPECT_EQ(MapViewState.originCol, 0);
  EXPECT_EQ(MapViewState.originRow, 0);
  EXPECT_EQ(MapViewState.gridMode, 1);
  EXPECT_EQ(MapViewState.mapPane, 0);
  EXPECT_EQ(MapViewState.zoomLevel, 4);
  EXPECT_EQ(MapViewState.width, 9);
  EXPECT_EQ(MapViewState.height, 9);
  EXPECT_EQ(gLoc[0].column, -1);
  EXPECT_EQ(gLoc[kLocRows - 1].ownerSide, -1);
  // The field is an unsigned byte, so -1 reads as 255.
  EXPECT_EQ(gLoc[kLocRows - 1].stackCount, 255);
  EXPECT_EQ(CursorHex.col, 1);
  EXPECT_EQ(CursorHex.row, 1);
  EXPECT_EQ(CursorHex.hidden, 0);
  EXPECT_EQ(CursorHex.picture, TerrainTypeTable[0][kTtTileSet] * 250 + 1);
}

using MapViewMapping = MapViewFixture;

// Rows that are odd on the map are shifted half a column right. The map row counts and not the
// cell row: with origin row 1 at level 0, cell 2, 0 is shifted to 22 + 6 = 28, while cell 2, 1
// lies on row 2 and stays at 22.
TEST_F(MapViewMapping, CellCornersByLevelAndRowParity) {
  struct Case {
    int level, originRow, cellCol, cellRow, x, y;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},     {0, 0, 2, 1, 28, 7},     {0, 1, 2, 0, 28, 0},  {0, 1, 2, 1, 22, 7},
      {1, 0, 4, 1, 104, 18},  {2, 0, 1, 3, 53, 81},    {3, 1, 0, 1, 0, 36},  {4, 0, 1, 1, 78, 44},
      {5, 0, 3, 2, 234, 132},
      {4, 0, -1, -1, -78, -44},  // row -1's remainder is -1: shifted left, never drawn
  };
  for (const Case& c : cases) {
    SetZoom(c.level);
    SetOrigin(5, c.originRow);
    int x = -9, y = -9;
    CellToPixel(c.cellCol, c.cellRow, &x, &y);
    EXPECT_EQ(x, c.x) << "level " << c.level << " cell " << c.cellCol << "," << c.cellRow;
    EXPECT_EQ(y, c.y) << "level " << c.level << " cell " << c.cellCol << "," << c.cellRow;
  }
  SetZoom(4);
  SetOrigin(0, 0);
  int x, y;
  // The centre is the cell's corner, 78, 44, plus 26 each way.
  CellCentrePixel(1, 1, &x, &y);
  EXPECT_EQ(x, 78 + 26);
  EXPECT_EQ(y, 44 + 26);
}

TEST_F(MapViewMapping, CellsOffTheMapHaveNoHex) {
  // A map of 20 by 30 has its last hex at 19, 29. From origin column 15, cell column 4 is the last
  // with a hex, and cell column 5 would be column 20.
  gMaxX = 20;
  gMaxY = 30;
  struct Case {
    int originCol, originRow, cellCol, cellRow;
    bool exists;
    int col, row;
  };
  const Case cases[] = {
      {0, 0, 0, 0, true, 0, 0},     {5, 6, 3, 4, true, 8, 10},    {0, 0, -1, 0, false, -1, -1},
      {0, 0, 0, -1, false, -1, -1}, {15, 0, 4, 0, true, 19, 0},   {15, 0, 5, 0, false, -1, -1},
      {0, 25, 0, 4, true, 0, 29},   {0, 25, 0, 5, false, -1, -1},
  };
  for (const Case& c : cases) {
    SetOrigin(c.originCol, c.originRow);
    // 77 is no expected answer, so the checks show that column and row are written in every case,
    // with -1 where there is no hex.
    int16_t col = 77, row = 77;
    EXPECT_EQ(CellToHex(c.cellCol, c.cellRow, &col, &row), c.exists);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
    int x = 1234, y = 5678;
    EXPECT_EQ(CellToHexAndPixel(c.cellCol, c.cellRow, &col, &row, &x, &y), c.exists);
    if (!c.exists) {
      EXPECT_EQ(col, -1);
      EXPECT_EQ(x, 1234) << "no pixel for a cell without a hex";
      EXPECT_EQ(y, 5678);
    }
  }
}

// Goes from a cell to its centre pixel and back through MapPointToHex, which has to undo both the
// scaling and the shift of odd rows at each level.
TEST_F(MapViewMapping, CentrePixelMapsBackToItsHexAtEveryLevel) {
  const int cells[][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 4}};
  for (int level = 0; level < kZoomLevels; ++level) {
    for (int originRow : {6, 7}) {  // both parities of the shifted rows
      SetZoom(level);
      SetOrigin(10, originRow);
      for (const auto& cell : cells) {
        int x, y;
        CellCentrePixel(cell[0], cell[1], &x, &y);
        int16_t col = -5, row = -5, percent = -5;
        ASSERT_TRUE(MapPointToHex(kPaneMapView, kPaneX + x, kPaneY + y, &col, &row, &percent))
            << "level " << level << " cell " << cell[0] << "," << cell[1];
        EXPECT_EQ(col, 10 + cell[0]) << "level " << level << " origin row " << originRow;
        EXPECT_EQ(row, originRow + cell[1]) << "level " << level << " origin row " << originRow;
        // The centre lies about halfway down, but whole pixels at small scales move it a little: 5
        // pixels down a hex 11 wide is 45 per cent.
        EXPECT_GE(percent, 45);
        EXPECT_LE(percent, 55);
      }
    }
  }
}

// The percentage is the distance below the hex's top, times 100, over the column step: 13 * 100 /
// 52 = 25. Hexes are taller than the row step, so the point at y 51 is past the next row's start
// at 44 and still belongs to hex 1, 0.
TEST_F(MapViewMapping, PointsAndTheirHeightInTheHex) {
  struct Case {
    int level, x, y;  // in pane 0
    int col, row, percent;
  };
  const Case cases[] = {
      {4, 0, 0, 0, 0, 0},        // the top-left pixel
      {4, 26, 13, 0, 0, 25},     {4, 26 + 52, 51, 1, 0, 98},  // the foot of hex 1, 0
      {4, 26 + 26, 44 + 26, 0, 1, 50},                         // odd rows sit half a hex right
      {0, 0, 0, 0, 0, 0},        {0, 11 * 3 + 5, 7 * 2 + 5, 3, 2, 45},
  };
  for (const Case& c : cases) {
    SetZoom(c.level);
    SetOrigin(0, 0);
    int16_t col = -5, row = -5, percent = -5;
    ASSERT_TRUE(MapPointToHex(kPaneMapView, kPaneX + c.x, kPaneY + c.y, &col, &row, &percent));
    EXPECT_EQ(col, c.col) << "level " << c.level << " at " << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << "level " << c.level << " at " << c.x << "," << c.y;
    EXPECT_EQ(percent, c.percent) << "level " << c.level << " at " << c.x << "," << c.y;
  }
}

TEST_F(MapViewMapping, PointsOutsideThePaneOrOffTheMap) {
  // Each point lies just past one edge. The right and bottom edges are exclusive, so 534 is the
  // first x outside the pane.
  const int outside[][2] = {{-1, 0}, {0, -1}, {kPaneW, 10}, {10, kPaneH}};
  for (const auto& p : outside) {
    int16_t col = 77, row = 77, percent = 77;
    EXPECT_FALSE(MapPointToHex(kPaneMapView, kPaneX + p[0], kPaneY + p[1], &col, &row, &percent));
    EXPECT_EQ(col, 77) << "outs untouched outside the pane";
    EXPECT_EQ(row, 77);
    EXPECT_EQ(percent, 77);
  }
  // Inside the pane but over cells that have no hex.
  SetOrigin(300, 0);
  // Column 300 is past the map's 160. Unlike a point outside the pane, this one does write its
  // outs: -1, -1 and 0.
  int16_t col = 77, row = 77, percent = 77;
  EXPECT_FALSE(MapPointToHex(kPaneMapView, kPaneX + 100, kPaneY + 100, &col, &row, &percent));
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(percent, 0);
}

using MapViewClamp = MapViewFixture;

// The furthest origin is the map size less 1 less the view size: 160 - 1 - 9 = 150. On a map of 20
// with a view 48 wide that is -29, and the origin is left there and not raised to 0. Callers must
// therefore expect a negative origin on small maps.
TEST_F(MapViewClamp, OriginStaysOnTheMap) {
  struct Case {
    int maxX, maxY, width, height, col, row, wantCol, wantRow;
  };
  const Case cases[] = {
      {160, 200, 9, 9, 155, 195, 150, 190}, {160, 200, 9, 9, -5, -3, 0, 0},
      {160, 200, 9, 9, 150, 190, 150, 190}, {160, 200, 9, 9, 151, 0, 150, 0},
      {160, 200, 48, 59, 140, 170, 111, 140},
      {20, 20, 48, 59, 5, 5, -29, -40},  // a map smaller than the view
  };
  for (const Case& c : cases) {
    gMaxX = c.maxX;
    gMaxY = c.maxY;
    MapViewState.width = static_cast<int16_t>(c.width);
    MapViewState.height = static_cast<int16_t>(c.height);
    SetOrigin(c.col, c.row);
    ClampView();
    EXPECT_EQ(MapViewState.originCol, c.wantCol) << "from " << c.col << "," << c.row;
    EXPECT_EQ(MapViewState.originRow, c.wantRow) << "from " << c.col << "," << c.row;
  }
}

// Half of 9 is 4, so centring on 80, 100 gives origin 76, 96. The minimap window takes the same
// origin within its own limits, 60 and 120, and so becomes 60, 96.
TEST_F(MapViewClamp, CentringAtTheEdgesMovesTheMinimapWindow) {
  struct Case {
    int col, row, originCol, originRow, miniCol, miniRow;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {80, 100, 76, 96, 60, 96},
      {159, 199, 150, 190, 60, 120},
      {3, 150, 0, 146, 0, 120},
  };
  for (const Case& c : cases) {
    CentreView(c.col, c.row, false, 0);
    EXPECT_EQ(MapViewState.originCol, c.originCol) << "centred on " << c.col << "," << c.row;
    EXPECT_EQ(MapViewState.originRow, c.originRow) << "centred on " << c.col << "," << c.row;
    EXPECT_EQ(MinimapOrigin.col, c.miniCol) << "centred on " << c.col << "," << c.row;
    EXPECT_EQ(MinimapOrigin.row, c.miniRow) << "centred on " << c.col << "," << c.row;
  }
}

// The answer is true when either coordinate had to change. The last hex, 159, 199, is still on the
// map and comes back as it was.
TEST_F(MapViewClamp, HexesClampIntoTheMap) {
  struct Case {
    int col, row;
    bool clamped;
    int wantCol, wantRow;
  };
  const Case cases[] = {
      {5, 5, false, 5, 5},        {-1, 5, true, 0, 5},       {160, 5, true, 159, 5},
      {5, 200, true, 5, 199},     {-3, -4, true, 0, 0},      {159, 199, false, 159, 199},
  };
  for (const Case& c : cases) {
    int16_t col = static_cast<int16_t>(c.col), row = static_cast<int16_t>(c.row);
    EXPECT_EQ(ClampHexToMap(&col, &row), c.clamped) << c.col << "," << c.row;
    EXPECT_EQ(col, c.wantCol);
    EXPECT_EQ(row, c.wantRow);
  }
}

using MapViewScroll = MapViewFixture;

// The minimap window moves by the same amount as the view, each held within its own limits. The
// wait is taken even if nothing moved.
TEST_F(MapViewScroll, ScrollMovesViewAndMinimapAndAlwaysWaits) {
  SetOrigin(50, 50);
  MinimapOrigin = {30, 40};
  EXPECT_TRUE(Scroll(0, 2));
  EXPECT_EQ(MapViewState.originRow, 52);
  EXPECT_EQ(MinimapOrigin.row, 42);
  EXPECT_EQ(MinimapOrigin.col, 30);
  EXPECT_TRUE(Scroll(-2, 0));
  EXPECT_EQ(MapViewState.originCol, 48);
  EXPECT_EQ(MinimapOrigin.col, 28);
  EXPECT_EQ(gWaits, (std::vector<uint32_t>{500, 500}));

  // At the right edge nothing moves, and the wait is still taken.
  SetOrigin(150, 50);
  // The view starts at 150, its furthest column here. The window at 20 would have room to move, so
  // its staying shows that it follows only a view that moved.
  MinimapOrigin = {20, 40};
  gWaits.clear();
  EXPECT_FALSE(Scroll(2, 0));
  EXPECT_EQ(MapViewState.originCol, 150);
  EXPECT_EQ(MinimapOrigin.col, 20);
  EXPECT_EQ(gWaits, std::vector<uint32_t>{500});

  // The minimap window keeps within the map.
  SetOrigin(50, 50);
  // One short of the limit on one axis and one above 0 on the other, so a step of 2 overshoots
  // both: 61 is cut to 60 and -1 to 0.
  MinimapOrigin = {59, 1};
  EXPECT_TRUE(Scroll(2, -2));
  EXPECT_EQ(MinimapOrigin.col, 60);
  EXPECT_EQ(MinimapOrigin.row, 0);

  // On a map no wider than the window the window's column stays.
  gMaxX = 100;
  // The window covers 100 by 80 hexes, so this map leaves it no room in either direction, while
  // the view itself can still move.
  gMaxY = 80;
  SetOrigin(50, 50);
  MinimapOrigin = {0, 0};
  EXPECT_TRUE(Scroll(2, 2));
  EXPECT_EQ(MinimapOrigin.col, 0);
  EXPECT_EQ(MinimapOrigin.row, 0);
}

// The first key held in the order up, down, left, right wins, and the others are dropped with it.
// The number of presses does not matter: three downs at zoom 4 move one step of 2. The step comes
// from the zoom level, 16 at level 0.
TEST_F(MapViewScroll, ArrowKeysOneKeyPerCall) {
  struct Case {
    int level, up, down, left, right, dCol, dRow;
  };
  const Case cases[] = {
      {4, 1, 0, 0, 0, 0, -2},  {4, 0, 3, 0, 0, 0, 2},   {4, 0, 0, 1, 1, -2, 0},
      {4, 1, 1, 1, 1, 0, -2},  {4, 0, 0, 0, 2, 2, 0},   {0, 0, 0, 0, 1, 16, 0},
      {1, 0, 1, 0, 0, 0, 8},   {2, 0, 0, 1, 0, -4, 0},
  };
  for (const Case& c : cases) {
    SetZoom(c.level);
    SetOrigin(60, 60);
    InputState.upArrows = c.up;
    InputState.downArrows = c.down;
    InputState.leftArrows = c.left;
    InputState.rightArrows = c.right;
    // The middle of the screen is outside the edge zones, so only the keys can scroll.
    InputState.mouseX = 320;
    InputState.mouseY = 240;
    EXPECT_TRUE(ScrollView());
    EXPECT_EQ(MapViewState.originCol, 60 + c.dCol) << "level " << c.level;
    EXPECT_EQ(MapViewState.originRow, 60 + c.dRow) << "level " << c.level;
    EXPECT_EQ(InputState.upArrows + InputState.downArrows + InputState.leftArrows + InputState.rightArrows, 0);
  }
  // A key that cannot move the view still spends the keys.
  SetZoom(4);
  SetOrigin(0, 60);
  InputState.leftArrows = 2;
  EXPECT_FALSE(ScrollView());
  EXPECT_EQ(InputState.leftArrows, 0);
}

// The zones reach 12 pixels in from each edge: x up to 12 or from 628, y up to 12 or from 468.
// Sideways is tried first, and up or down only if that did not move the view.
TEST_F(MapViewScroll, ScreenEdgeZones) {
  struct Case {
    int originCol, x, y;
    bool moved;
    int dCol, dRow;
    // A blocked sideways try takes its wait too, so falling back to up or down makes two.
    size_t waits;
  };
  // Sensitivity 12 on a 640 by 480 screen.
  const Case cases[] = {
      {50, 12, 240, true, -2, 0, 1},   {50, 13, 240, false, 0, 0, 0},  {50, 628, 240, true, 2, 0, 1},
      {50, 627, 240, false, 0, 0, 0},  {50, 320, 12, true, 0, -2, 1},  {50, 320, 468, true, 0, 2, 1},
      {50, 5, 5, true, -2, 0, 1},      // a corner scrolls sideways only
      {0, 5, 5, true, 0, -2, 2},       // unless the side is blocked
      {150, 639, 470, true, 0, 2, 2},  // blocked to the right, so down
      {50, 600, 470, false, 0, 0, 0},  // resting over the minimap
      {50, 637, 478, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SetOrigin(c.originCol, 50);
    InputState.mouseX = c.x;
    InputState.mouseY = c.y;
    gWaits.clear();
    EXPECT_EQ(ScrollView(), c.moved) << "mouse " << c.x << "," << c.y;
    EXPECT_EQ(MapViewState.originCol, c.originCol + c.dCol) << "mouse " << c.x << "," << c.y;
    EXPECT_EQ(MapViewState.originRow, 50 + c.dRow) << "mouse " << c.x << "," << c.y;
    EXPECT_EQ(gWaits.size(), c.waits) << "mouse " << c.x << "," << c.y;
  }
}

using MapViewCursor = MapViewFixture;

// Steps go one hex at a time and stop at the map's edge, so five to the right from column 158 end
// at 159. Because odd rows are shifted, direction 1 leads from 5, 4 to 5, 5 but from 5, 5 to 6, 6.
// Direction 7 moves nothing.
TEST_F(MapViewCursor, StepsStayOnTheMap) {
  struct Case {
    int col, row, direction, count, wantCol, wantRow;
  };
  const Case cases[] = {
      {0, 5, 3, 1, 0, 5},     {5, 5, 0, 3, 8, 5},       {158, 5, 0, 5, 159, 5},
      {5, 4, 1, 1, 5, 5},     {5, 5, 1, 1, 6, 6},       {5, 0, 5, 1, 5, 0},
      {5, 5, 0, 0, 5, 5},     {5, 5, 7, 1, 5, 5},
  };
  for (const Case& c : cases) {
    CursorHex.col = static_cast<int16_t>(c.col);
    CursorHex.row = static_cast<int16_t>(c.row);
    StepCursor(c.direction, false, false, c.count);
    EXPECT_EQ(CursorHex.col, c.wantCol) << "from " << c.col << "," << c.row << " dir " << c.direction;
    EXPECT_EQ(CursorHex.row, c.wantRow) << "from " << c.col << "," << c.row << " dir " << c.direction;
  }
  SetOrigin(0, 0);
  CursorHex = {40, 50, 0, 1};
  // Two steps right put the cursor on 42, 50, and centring takes 4 off each: 38, 46.
  StepCursor(0, false, true, 2);
  EXPECT_EQ(MapViewState.originCol, 38);
  EXPECT_EQ(MapViewState.originRow, 46);
  SetOrigin(0, 0);
  // The cursor still goes on from 42 to 44, and only the view stays.
  StepCursor(0, true, true, 2);  // a redraw does not centre
  EXPECT_EQ(MapViewState.originCol, 0);
  EXPECT_EQ(CursorHex.col, 44);
}

// A cursor near the view's edge shifts the view by the scroll step, 2, so column 51 gives origin
// 48. One outside the view centres it: 60 - 4 = 56. KeepCursorWellInView centres sooner, already
// for column 50 or 57, which are still in view.
TEST_F(MapViewCursor, KeepingTheCursorInView) {
  struct Case {
    bool well;
    int col, row, originCol, originRow;
  };
  // The view is 9 by 9 from 50, 50.
  const Case cases[] = {
      {false, 54, 54, 50, 50}, {false, 51, 54, 48, 50}, {false, 58, 54, 52, 50},
      {false, 54, 58, 50, 52}, {false, 54, 51, 50, 48}, {false, 60, 54, 56, 50},
      {false, 49, 49, 45, 45},
      {true, 51, 54, 48, 50},  {true, 56, 56, 50, 50},  {true, 50, 54, 46, 50},
      {true, 57, 54, 53, 50},  {true, 54, 57, 50, 53},
  };
  for (const Case& c : cases) {
    // An earlier case may have moved the view, and the expected origins are all worked out from
    // 50, 50.
    SetOrigin(50, 50);
    CursorHex.col = static_cast<int16_t>(c.col);
    CursorHex.row = static_cast<int16_t>(c.row);
    if (c.well)
      KeepCursorWellInView();
    else
      KeepCursorInView();
    EXPECT_EQ(MapViewState.originCol, c.originCol) << (c.well ? "well " : "") << c.col << "," << c.row;
    EXPECT_EQ(MapViewState.originRow, c.originRow) << (c.well ? "well " : "") << c.col << "," << c.row;
  }
  SetOrigin(50, 50);
  // The given hex is treated as the cursor is above: near the edge it shifts the view by 2, and
  // outside it centres the view, 70 - 4 = 66.
  KeepHexInView(51, 54);
  EXPECT_EQ(MapViewState.originCol, 48);
  SetOrigin(50, 50);
  KeepHexInView(70, 54);
  EXPECT_EQ(MapViewState.originCol, 66);
  SetOrigin(0, 0);
  CursorHex = {1, 1, 0, 1};
  KeepCursorInView();  // moving off the map's corner is clamped
  EXPECT_EQ(MapViewState.originCol, 0);
  EXPECT_EQ(MapViewState.originRow, 0);
}

using MapViewClick = MapViewFixture;

// Hex 3, 4 at zoom 4 with the view at 0, 0: its cell's corner is 156, 176 and
// its column step 52, so a point 10 pixels down is 19 per cent, 40 pixels 76.
constexpr int kHexX = 156 + 26, kHexY = 176;

// With two units the hex is split in two bands at 50 per cent. 25 pixels down is 25 * 100 / 52 =
// 48 and picks index 0, and 26 pixels is 50 and picks index 1.
TEST_F(MapViewClick, StackPickByHeightInTheHex) {
  PlaceUnit(0, 3, 4, 0, 2);
  PlaceUnit(1, 3, 4, 1, 2);
  struct Case {
    int dy, picked, percent;
  };
  const Case cases[] = {{10, 0, 19}, {40, 1, 76}, {0, 0, 0}, {26, 1, 50}, {25, 0, 48}};
  for (const Case& c : cases) {
    // Without this, a click on the spot last clicked would keep the earlier pick.
    LastMapClick = LastMapClickRec{};
    Click(kHexX, kHexY + c.dy);
    EXPECT_TRUE(ClickMapHex());
    EXPECT_EQ(PickedUnit, c.picked) << "dy " << c.dy;
    EXPECT_EQ(CursorHex.col, 3);
    EXPECT_EQ(CursorHex.row, 4);
    EXPECT_EQ(LastMapClick.col, 3);
    EXPECT_EQ(LastMapClick.row, 4);
    EXPECT_EQ(LastMapClick.percent, c.percent);
    EXPECT_EQ(InputState.leftClick, 0) << "the click is spent";
  }
}

// A second click on the same spot returns the pick already made without looking at the units
// again. Code that changes units under the cursor must reset LastMapClick to get a fresh pick.
TEST_F(MapViewClick, SameSpotKeepsThePick) {
  PlaceUnit(0, 3, 4, 0, 2);
  PlaceUnit(1, 3, 4, 1, 2);
  Click(kHexX, kHexY + 10);
  ASSERT_TRUE(ClickMapHex());
  ASSERT_EQ(PickedUnit, 0);
  gUnit[0].inPlay = 0;  // it would no longer be picked
  Click(kHexX, kHexY + 10);
  EXPECT_TRUE(ClickMapHex());
  EXPECT_EQ(PickedUnit, 0);
  // Forgetting the last click picks afresh.
  LastMapClick = LastMapClickRec{};
  Click(kHexX, kHexY + 10);
  EXPECT_TRUE(ClickMapHex());
  // Unit 1 is still on the hex but belongs to the lower band, so it does not stand in for the
  // missing unit.
  EXPECT_EQ(PickedUnit, -1);
}

TEST_F(MapViewClick, HiddenEnemiesAndTheOccupancyFallback) {
  PlaceUnit(0, 3, 4, 0, 2, /*side=*/1, /*hidden=*/1);
  PlaceUnit(1, 3, 4, 1, 2, /*side=*/1, /*hidden=*/0);
  // The click falls in the band of unit 0. Being hidden from the active side, it gives no pick,
  // and the visible unit 1 is not offered in its place.
  Click(kHexX, kHexY + 10);
  EXPECT_TRUE(ClickMapHex());
  EXPECT_EQ(PickedUnit, -1) << "a hidden enemy is not picked";
  ActiveSide = 1;
  LastMapClick = LastMapClickRec{};
  Click(kHexX, kHexY + 10);
  EXPECT_TRUE(ClickMapHex());
  EXPECT_EQ(PickedUnit, 0) << "an own hidden unit is";
  ActiveSide = 0;

  // 54 pixels down is past every band (103 per cent): no unit unless the
  // occupancy grid says the hex is taken, and then the first visible one.
  LastMapClick = LastMapClickRec{};
  Click(kHexX, kHexY + 54);
  EXPECT_TRUE(ClickMapHex());
  EXPECT_EQ(LastMapClick.percent, 103);
  EXPECT_EQ(PickedUnit, -1);
  // The grid holds 200 rows for each column, so hex 3, 4 is entry 604.
  OccupancyGrid[3 * 200 + 4] = 2;
  Click(kHexX, kHexY + 54);  // the same spot: the fallback still looks
  EXPECT_TRUE(ClickMapHex());
  // Unit 0 comes first but is a hidden enemy again, so the search goes on to unit 1.
  EXPECT_EQ(PickedUnit, 1);
  // Not on the border ring.
  PlaceUnit(2, 0, 4, 0, 1);
  // Marked as taken, so the missing pick below comes from the border column and not from an empty
  // grid.
  OccupancyGrid[0 * 200 + 4] = 1;
  Click(26, kHexY + 54);
  EXPECT_TRUE(ClickMapHex());
  EXPECT_EQ(CursorHex.col, 0);
  EXPECT_EQ(PickedUnit, -1);
}

// A click outside the pane is still used up, so it cannot act later, but the cursor stays where it
// was.
TEST_F(MapViewClick, MissesAndNoClick) {
  PlaceUnit(0, 3, 4, 0, 1);
  EXPECT_FALSE(ClickMapHex()) << "no click flag";
  InputState.mouseX = 600;  // right of pane 0
  InputState.mouseY = 100;
  InputState.leftClick = 1;
  InputState.rightClick = 1;
  CursorHex.col = 9;
  EXPECT_FALSE(ClickMapHex());
  EXPECT_EQ(CursorHex.col, 9);
  EXPECT_EQ(InputState.leftClick, 0);
  EXPECT_EQ(InputState.rightClick, 0) << "every click flag is reset";
}

// The side given to the call decides what is seen, not ActiveSide. Side 0 cannot pick the hidden
// unit of side 1, side 1 can, and -1 sees units of both sides.
TEST_F(MapViewClick, RightClickPicksWhatTheSideSees) {
  PlaceUnit(0, 3, 4, 0, 1, /*side=*/1, /*hidden=*/1);
  struct Case {
    int side, picked;
  };
  const Case cases[] = {{0, -1}, {1, 0}, {-1, 0}};
  for (const Case& c : cases) {
    LastMapClick = LastMapClickRec{};
    Click(kHexX, kHexY + 10, /*left=*/false);
    EXPECT_TRUE(RightClickMapHex(c.side));
    EXPECT_EQ(PickedUnit, c.picked) << "side " << c.side;
    EXPECT_EQ(InputState.rightClick, 0);
  }
  Click(kHexX, kHexY + 10, /*left=*/true);
  EXPECT_FALSE(RightClickMapHex(0)) << "a left click is not a right click";
  // The left click is left standing for whoever handles that button.
  EXPECT_EQ(InputState.leftClick, 1);
  // No fallback for the right button.
  OccupancyGrid[3 * 200 + 4] = 1;
  // The same grid entry made a left click find a unit below the bands. Here the point at 103 per
  // cent gives none, even for side -1, which could pick the hidden unit above.
  LastMapClick = LastMapClickRec{};
  Click(kHexX, kHexY + 54, /*left=*/false);
  EXPECT_TRUE(RightClickMapHex(-1));
  EXPECT_EQ(PickedUnit, -1);
}

}  // namespace
