#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/shape_tables.h"
#include "../support/temp_folder.h"
#include "../support/tiny_font.h"
#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "platform/gfx.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "screens/tables.h"
#include "forces/formation_table.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/zoom_art.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

// Tile sets of the fixture, drawn full size (zoom 4) from memory; each is a
// whole 53 by 57 tile of its own colour unless said otherwise.
constexpr int kTerrainSet = 1, kRiverSet = 2, kRoadSet = 3, kPavedSet = 4, kFieldSet = 5, kSmokeSet = 6,
              kOverlaySet = 7, kCursorSet = 8, kSmallSet = 9;
constexpr uint8_t kTerrainInk = 20, kRiverInk = 21, kRoadInk = 22, kPavedInk = 23, kFieldInk = 24, kSmokeInk = 25,
                  kOverlayInk = 26, kCursorInk = 27, kSmallInk = 28;
constexpr uint8_t kShadow = 83;

// Pane 0 of the 640 by 480 layout.
constexpr int kPaneX = 0, kPaneY = 18, kPaneW = 534, kPaneH = 420;
// Hex (1, 1) with the view at 0,0 and full-size zoom: its cell corner, and a
// pixel near its centre that no neighbouring tile reaches.
constexpr int kCellX = 78, kCellY = 44;
constexpr int kCentreX = 104, kCentreY = 70;

TileCode Tile(int tileSet, int frame) { return static_cast<TileCode>(tileSet * 250 + frame); }

void NoWait(uint32_t) {}

void* PoolAllocate(int32_t bytes) { return bytes > 0 ? PoolAlloc(static_cast<uint32_t>(bytes)) : nullptr; }

struct Printed {
  std::string text;
  int x, y;
  uint8_t ink;
};
std::vector<Printed> gPrinted;
void RecordPrint(const PaneRec*, int x, int y, const uint8_t* table, const char* text) {
  gPrinted.push_back({text ? text : "", x, y, table ? table[9] : uint8_t(0)});
}

struct MapDrawing : ::testing::Test {
  TempGameFolder folder;
  std::vector<std::vector<uint8_t>> tables;  // art handed to the caches from memory
  GameSettingsRec savedSettings = gSettings;

  void SetUp() override {
    ASSERT_TRUE(PoolInit(48u << 20));
    SetPoolOutOfMemoryHook(nullptr);
    ASSERT_GT(CreateResourceCache(4550, PoolAllocate, PoolFree, GraphicsFilePath, DataFileSize, LoadDataFile), 0);
    ASSERT_TRUE(ReserveGraphicsSlots());
    ForgetDamagedTileSets();
    ForgetDamagedIconFiles();
    gScreen = ScreenSizeRec{};
    CreateScreenSurfaces();
    DefinePane(kPaneMapView, kPaneX, kPaneY, kPaneX + kPaneW, kPaneY + kPaneH);
    DefinePane(kPaneMessage, 0, 438, 534, 480);
    UsePresenter(ScreenPresenter());
    MapViewWait = NoWait;
    for (int i = 0; i < 256; ++i) ColourShiftTable[i] = static_cast<uint8_t>(i >= 16 && i < 128 ? i + 112 : i);
    std::memset(ShadowTable, kShadow, sizeof ShadowTable);
    SetColourTranslation(ColourShiftTable);

    ResetMap();

    for (auto [set, ink] : {std::pair{kTerrainSet, kTerrainInk}, {kRiverSet, kRiverInk}, {kRoadSet, kRoadInk},
                            {kPavedSet, kPavedInk}, {kFieldSet, kFieldInk}, {kSmokeSet, kSmokeInk},
                            {kOverlaySet, kOverlayInk}})
      HandTileSet(4, set, {SolidFrame(53, 57, ink)});
    HandTileSet(4, kCursorSet, {SolidFrame(5, 5, kCursorInk, 2, 2), SolidFrame(5, 5, kCursorInk, 2, 2)});
    HandTileSet(4, kSmallSet, {SolidFrame(10, 10, kSmallInk)});
  }
  void TearDown() override {
    TextState.hook = nullptr;
    std::memset(TerrainShapes, 0, sizeof TerrainShapes);
    std::memset(IconShapes, 0, sizeof IconShapes);
    CloseResourceCache();
    PoolRelease();
    FreeScreenSurfaces();
    gSettings = savedSettings;
    ForgetDamagedTileSets();
    ForgetDamagedIconFiles();
  }

  // The map, its objects and the view's switches as each case starts.
  void ResetMap() {
    ResetGameTables();
    gMaxX = 6;
    gMaxY = 6;
    SetZoom(4);
    for (int x = 0; x < kMapColumns; ++x)
      for (int y = 0; y < kMapRows; ++y) {
        gTerrain[x][y] = Tile(kTerrainSet, 0);
        gRiver[x][y] = gRoad[x][y] = gPaved[x][y] = gField[x][y] = gSmoke[x][y] = kNoTile;
        gTerId[x][y] = 1;
        std::memset(&gBlock[x][y], 0, sizeof(HexRec));
        std::memset(&gEdge[x][y], 0, sizeof(EdgeRec));
      }
    std::memset(gLoc, 255, sizeof gLoc);
    ShowUnitLabels = 0;
    ShowMapText = 0;
    CursorHex.hidden = 1;
    gScenario.Season = 1;
    gPrinted.clear();

    SetColourTranslation(ColourShiftTable);
  }

  void* Keep(const std::vector<TestFrame>& frames) {
    tables.push_back(MakeShapeTable(frames));
    EXPECT_TRUE(ShapeTableValid(tables.back().data(), tables.back().size()));
    return tables.back().data();
  }
  void HandTileSet(int zoom, int set, const std::vector<TestFrame>& frames) { TerrainShapes[zoom][set] = Keep(frames); }
  void HandIconFile(int file, const std::vector<TestFrame>& frames) { IconShapes[file] = Keep(frames); }

  static const PaneRec* Pane() { return PaneTable[kPaneMapView].pane; }
  static int Pixel(int x, int y) { return ReadPixel(Pane(), x, y); }
  static int CountColour(int colour) {
    int n = 0;
    for (int y = 0; y < kPaneH; ++y)
      for (int x = 0; x < kPaneW; ++x) n += Pixel(x, y) == colour;
    return n;
  }
};

// --- Layer order ------------------------------------------------------------

TEST_F(MapDrawing, LayersLieInTheirOrder) {
  struct Case {
    const char* name;
    TileCode river, road, paved, field, smoke;
    uint32_t flags;
    uint8_t smokeShown;
    int overlay;  // an overlay of the overlay set on the hex
    int expected;
  } cases[] = {
      {"terrain alone", -1, -1, -1, -1, -1, 0, 0, 0, kTerrainInk},
      {"river over terrain", Tile(kRiverSet, 0), -1, -1, -1, -1, 0, 0, 0, kRiverInk},
      {"overlay over terrain", -1, -1, -1, -1, -1, 0, 0, 1, kOverlayInk},
      {"river over overlay", Tile(kRiverSet, 0), -1, -1, -1, -1, 0, 0, 1, kRiverInk},
      {"road needs a road flag", Tile(kRiverSet, 0), Tile(kRoadSet, 0), -1, -1, -1, 0, 0, 0, kRiverInk},
      {"road over river", Tile(kRiverSet, 0), Tile(kRoadSet, 0), -1, -1, -1, kHexSecondaryRoad, 0, 0, kRoadInk},
      {"railway over river", Tile(kRiverSet, 0), Tile(kRoadSet, 0), -1, -1, -1, kHexRailway, 0, 0, kRoadInk},
      {"field over road", -1, Tile(kRoadSet, 0), -1, Tile(kFieldSet, 0), -1, kHexSecondaryRoad, 0, 0, kFieldInk},
      {"road in trees over field", -1, Tile(kRoadSet, 0), -1, Tile(kFieldSet, 0), -1, kHexTrees, 0, 0, kRoadInk},
      {"paved over field", -1, -1, Tile(kPavedSet, 0), Tile(kFieldSet, 0), -1, 0, 0, 0, kPavedInk},
      {"paved over road in trees", -1, Tile(kRoadSet, 0), Tile(kPavedSet, 0), -1, -1, kHexTrees, 0, 0, kPavedInk},
      {"smoke hidden", -1, -1, Tile(kPavedSet, 0), -1, Tile(kSmokeSet, 0), 0, 0, 0, kPavedInk},
      {"smoke over everything", -1, -1, Tile(kPavedSet, 0), -1, Tile(kSmokeSet, 0), 0, 1, 0, kSmokeInk},
      {"frame past the set's count", Tile(kRiverSet, 1), -1, -1, -1, -1, 0, 0, 0, kTerrainInk},
      {"tile set without art", Tile(60, 0), -1, -1, -1, -1, 0, 0, 0, kTerrainInk},
  };
  for (const Case& c : cases) {
    ResetMap();
    gRiver[1][1] = c.river;
    gRoad[1][1] = c.road;
    gPaved[1][1] = c.paved;
    gField[1][1] = c.field;
    gSmoke[1][1] = c.smoke;
    gBlock[1][1].flags = c.flags;
    SmokeShown = c.smokeShown;
    if (c.overlay) {
      gEdge[1][1].count = 1;
      const TileCode t = Tile(kOverlaySet, 0);
      std::memcpy(reinterpret_cast<uint8_t*>(&gEdge[1][1]) + 1, &t, 2);
    }
    DrawMapView(false, 0);
    EXPECT_EQ(Pixel(kCentreX, kCentreY), c.expected) << c.name;
  }
}

TEST_F(MapDrawing, MarkedHexesAndTheCursor) {
  gBlock[1][1].mark = 1;
  DrawMapView(false, 0);
  EXPECT_EQ(Pixel(kCentreX, kCentreY), ColourShiftTable[kTerrainInk]);
  EXPECT_EQ(Pixel(kCentreX + 52, kCentreY), kTerrainInk);  // the neighbour is not marked

  // The cursor is drawn last, unscaled, centred on its hex; hidden, not at all.
  gBlock[1][1].mark = 0;
  CursorHex.col = CursorHex.row = 1;
  CursorHex.picture = Tile(kCursorSet, 1);
  CursorHex.hidden = 0;
  SmokeShown = 1;
  gSmoke[1][1] = Tile(kSmokeSet, 0);
  DrawMapView(false, 0);
  EXPECT_EQ(Pixel(kCellX + 26, kCellY + 26), kCursorInk);
  EXPECT_EQ(Pixel(kCellX + 26 - 2, kCellY + 26 - 2), kCursorInk);
  EXPECT_EQ(Pixel(kCellX + 26 + 3, kCellY + 26), kSmokeInk);
  CursorHex.hidden = 1;
  DrawMapView(false, 0);
  EXPECT_EQ(Pixel(kCellX + 26, kCellY + 26), kSmokeInk);
}

TEST_F(MapDrawing, ShadowsOfBuildingsTreesAndBridges) {
  // A small tile on hex (1, 1): its shadow falls 2 left and 8 down at full
  // size, under the tile itself.
  struct Case {
    const char* name;
    int layer;  // 0 paved, 1 field, 2 road
    uint32_t flags;
    bool shadow;
  } cases[] = {
      {"stone building", 0, kHexStoneBuilding, true},
      {"wooden building", 0, kHexWoodenBuilding, true},
      {"bridge over water", 0, kHexWater | kHexStoneBridge, true},
      {"plain paving", 0, kHexPavedClear, false},
      {"trees", 1, kHexTrees, true},
      {"field without trees", 1, kHexField, false},
      {"road over a stream", 2, kHexStream | kHexSecondaryRoad, true},
      {"road on land", 2, kHexSecondaryRoad, false},
  };
  for (const Case& c : cases) {
    ResetMap();
    TileCode(&layer)[kMapColumns][kMapRows] = c.layer == 0 ? gPaved : c.layer == 1 ? gField : gRoad;
    layer[1][1] = Tile(kSmallSet, 0);
    gBlock[1][1].flags = c.flags;
    DrawMapView(false, 0);
    EXPECT_EQ(Pixel(kCellX - 1, kCellY + 16), c.shadow ? kShadow : kTerrainInk) << c.name;
    EXPECT_EQ(Pixel(kCellX + 2, kCellY + 2), kSmallInk) << c.name;
  }
}

TEST_F(MapDrawing, HexGridOnlyAboveTheSmallestZoom) {
  struct Case {
    int zoom;
    int16_t pref;
    bool grid;
  } cases[] = {{4, 1, true}, {4, 0, false}, {1, 1, true}, {0, 1, false}};
  for (const Case& c : cases) {
    SetZoom(c.zoom);
    gPref[kPrefHexSides] = c.pref;
    FillPane(Pane(), 5);
    DrawHexGrid();
    EXPECT_EQ(CountColour(0) > 0, c.grid) << "zoom " << c.zoom << " pref " << c.pref;
  }
  // At full size the east edge of hex (1, 1) runs down x = 52 of its cell.
  SetZoom(4);
  gPref[kPrefHexSides] = 1;
  FillPane(Pane(), 5);
  DrawHexGrid();
  EXPECT_EQ(Pixel(kCellX + 52, kCellY + 20), 0);
  EXPECT_EQ(Pixel(kCellX + 26, kCellY + 28), 5);
}

TEST_F(MapDrawing, HexLinesJoinCellCentres) {
  // Hexes (1, 1) and (3, 1) share a row: the line runs along y = 44 + 26
  // from x = 104 to 208.
  struct Case {
    int colour;
    bool ownColour;
  } cases[] = {{15, false}, {9, true}};
  for (const Case& c : cases) {
    FillPane(Pane(), 0);
    if (c.ownColour)
      DrawHexLineColour(1, 1, 3, 1, c.colour);
    else
      DrawHexLine(1, 1, 3, 1);
    EXPECT_EQ(Pixel(104, 70), c.colour);
    EXPECT_EQ(Pixel(156, 70), c.colour);
    EXPECT_EQ(Pixel(208, 70), c.colour);
    EXPECT_EQ(Pixel(156, 71), 0);
    EXPECT_EQ(CountColour(c.colour), 105);
  }
}

TEST_F(MapDrawing, NothingIsDrawnWhileScreenUpdatesAreOff) {
  FillPane(Pane(), 5);
  UsePresenter(QuietPresenter());
  DrawMapView(false, 0);
  EXPECT_EQ(CountColour(5), kPaneW * kPaneH);
  UsePresenter(ScreenPresenter());
  DrawMapView(false, 0);
  EXPECT_EQ(Pixel(kCentreX, kCentreY), kTerrainInk);
}

// --- Objects and units ------------------------------------------------------

// File 1: frame k is a 6 by 3 bar of colour 100 + k with its origin at its
// top-left pixel, so it shows where it lands and which way it faces.
struct ObjectDrawing : MapDrawing {
  void SetUp() override {
    MapDrawing::SetUp();
    std::vector<TestFrame> frames;
    for (int k = 0; k < 10; ++k) frames.push_back(SolidFrame(6, 3, static_cast<uint8_t>(100 + k)));
    HandIconFile(1, frames);
    FillPane(Pane(), 0);
  }
};

TEST_F(ObjectDrawing, DirectionPicksFrameAndMirror) {
  // Cell (1, 1): the picture point is the column centre, halfway down.
  constexpr int kX = kCellX + 26, kY = kCellY + 26;
  struct Case {
    int code, direction;
    int colour;  // 0: nothing drawn
    bool mirrored;
  } cases[] = {
      {102, 0, 103, false}, {102, 1, 104, false}, {102, 2, 104, true}, {102, 3, 103, true},
      {102, 4, 102, true},  {102, 5, 102, false}, {102, -1, 102, false}, {102, 6, 102, false},
      {108, 1, 0, false},   // frame 10 is past the file's ten frames
      {109, 5, 109, false}, {109, 0, 0, false},
      {-1, 5, 0, false},    {30000, 5, 0, false},  // file 300 has no art
      {500, 5, 0, false},   // file 5 is not there
  };
  for (const Case& c : cases) {
    FillPane(Pane(), 0);
    DrawObject(1, 1, c.code, c.direction, 0, 1);
    const int right = Pixel(kX + 2, kY + 1), left = Pixel(kX - 3, kY + 1);
    const std::string what = "code " + std::to_string(c.code) + " direction " + std::to_string(c.direction);
    if (c.colour == 0) {
      EXPECT_EQ(CountColour(0), kPaneW * kPaneH) << what;
    } else {
      EXPECT_EQ(c.mirrored ? left : right, c.colour) << what;
      EXPECT_EQ(c.mirrored ? right : left, 0) << what;
    }
  }
}

TEST_F(ObjectDrawing, StackSpreadsDownTheHexAndZoomScales) {
  struct Case {
    int index, count, y;
  } cases[] = {{0, 1, kCellY + 26}, {0, 2, kCellY + 17}, {1, 2, kCellY + 35}, {-3, 0, kCellY + 26}, {2, 3, kCellY + 39}};
  for (const Case& c : cases) {
    FillPane(Pane(), 0);
    DrawObject(1, 1, 100, 5, c.index, c.count);
    EXPECT_EQ(Pixel(kCellX + 26, c.y), 100) << c.index << " of " << c.count;
    EXPECT_EQ(Pixel(kCellX + 26, c.y - 1), 0) << c.index << " of " << c.count;
  }
  // Out of the cells the view reaches: nothing.
  FillPane(Pane(), 0);
  DrawObject(MapViewState.width + 2, 1, 100, 5, 0, 1);
  DrawObject(1, -2, 100, 5, 0, 1);
  EXPECT_EQ(CountColour(0), kPaneW * kPaneH);
  // Scaled by the zoom: 6 by 3 at full size, 4 by 2 at zoom 2.
  FillPane(Pane(), 0);
  DrawObject(1, 1, 100, 5, 0, 1);
  EXPECT_EQ(CountColour(100), 18);
  SetZoom(2);
  FillPane(Pane(), 0);
  DrawObject(1, 1, 100, 5, 0, 1);
  EXPECT_EQ(CountColour(100), 8);
}

TEST_F(ObjectDrawing, UnitPicturesTurnToTheirFacing) {
  constexpr int kX = kCellX + 26, kY = kCellY + 26;
  struct Case {
    int code, facing;
    int colour;
    int dx, dy;  // a pixel the picture covers, from the picture point
    int offX, offY;  // one it leaves alone
  } cases[] = {
      {99, 0, 100, 2, 1, -3, 1},     // file 1 frame 0: the art of code c is at c + 1
      {105, 0, 106, 2, 1, -3, 1},
      {99, 90, 100, -2, 4, 2, 1},    // turned a quarter clockwise
      {99, 180, 100, -3, 1, 2, 1},   // mirrored and turned a whole turn: upright, facing west
      {99, 270, 100, 1, -3, 2, 1},
      {99, -90, 100, 1, -3, 2, 1},
      {99, 450, 100, -2, 4, 2, 1},
      {99, 91, 100, 1, 3, -3, 1},    // mirrored, then turned 271 degrees
      {99, 269, 100, -2, -4, 2, 1},  // mirrored, then turned 89 degrees: facing north
  };
  for (const Case& c : cases) {
    FillPane(Pane(), 0);
    DrawUnitPicture(1, 1, c.code, c.facing, 0, 1);
    const std::string what = "code " + std::to_string(c.code) + " facing " + std::to_string(c.facing);
    EXPECT_EQ(Pixel(kX + c.dx, kY + c.dy), c.colour) << what;
    EXPECT_EQ(Pixel(kX + c.offX, kY + c.offY), 0) << what;
  }
  // Code 109 would be frame 10 of file 1; code -1 is none.
  FillPane(Pane(), 0);
  DrawUnitPicture(1, 1, 109, 0, 0, 1);
  DrawUnitPicture(1, 1, -1, 0, 0, 1);
  EXPECT_EQ(CountColour(0), kPaneW * kPaneH);
  // A shadow is the same picture moved, in the shadow colour.
  DrawShadowPicture(1, 1, 99, 0, 0, 1, 4, 5);
  EXPECT_EQ(Pixel(kX + 2 + 4, kY + 1 + 5), kShadow);
  EXPECT_EQ(CountColour(kShadow), 18);
}

struct UnitDrawing : ObjectDrawing {
  static constexpr int kUnitX = kCellX + 26, kUnitY = kCellY + 26;  // hex (1, 1)
  static constexpr int kWreckX = 3 * 52 + 26 + 26, kWreckY = 3 * 44 + 26;  // hex (3, 3)
  void SetUp() override {
    ObjectDrawing::SetUp();
    std::vector<TestFrame> targets;
    for (int k = 0; k < 20; ++k) targets.push_back(SolidFrame(4, 4, static_cast<uint8_t>(60 + k)));
    HandIconFile(18, targets);
    HandIconFile(97, {SolidFrame(4, 4, 90), SolidFrame(4, 4, 91)});
  }
  // Unit 0 of a side on hex (1, 1) showing file 1 frame 0 (code 99).
  static void PlaceUnit(int side, int hidden, int status) {
    gUnit[0].inPlay = 1;
    gUnit[0].side = static_cast<uint8_t>(side);
    gUnit[0].unitClass = 13;  // medium tank: tracked
    gUnit[0].status = static_cast<uint8_t>(status);
    LocRec& p = gLoc[0];
    p.column = p.row = 1;
    p.picture1 = 99;
    p.picture2 = -1;
    p.hidden = static_cast<uint8_t>(hidden);
    p.ownerSide = static_cast<int16_t>(side);
    p.stackIndex = 0;
    p.stackCount = 1;
    p.altitude = 0;
    gUnitRowCount = 1;
  }
  static void PlaceRow(int row, int col, int hexRow, int picture, int direction, int side, int hidden) {
    LocRec& p = gLoc[row];
    p.column = static_cast<int16_t>(col);
    p.row = static_cast<int16_t>(hexRow);
    p.picture1 = static_cast<int16_t>(picture);
    p.direction1 = static_cast<int16_t>(direction);
    p.picture2 = -1;
    p.direction2 = -1;
    p.ownerSide = static_cast<int16_t>(side);
    p.hidden = static_cast<uint8_t>(hidden);
  }
};

TEST_F(UnitDrawing, WhoAndWhatShows) {
  struct Case {
    const char* name;
    int side, hidden, status;
    bool onMap;
    uint8_t hideWrecks;
    bool unit, wreck;
  } cases[] = {
      {"own unit", 0, 0, 0, true, 0, true, true},
      {"own unit not yet seen by the enemy", 0, 1, 0, true, 0, true, true},
      {"enemy in sight", 1, 0, 0, true, 0, true, true},
      {"enemy hidden: its wreck still shows", 1, 1, 0, true, 0, false, true},
      {"destroyed and off the map: the wreck alone", 1, 0, 5, false, 0, false, true},
      {"destroyed with wrecks hidden", 0, 0, 5, true, 1, false, false},
      {"burning with wrecks hidden", 0, 0, 6, true, 1, false, false},
      {"abandoned with wrecks hidden", 0, 0, 4, true, 1, true, true},
  };
  for (const Case& c : cases) {
    ResetMap();
    FillPane(Pane(), 0);
    PlaceUnit(c.side, c.hidden, c.status);
    if (!c.onMap) gLoc[0].column = gLoc[0].row = -1;
    PlaceRow(kLocWreckFirst, 3, 3, 101, 5, c.side, 1);
    HideWrecks = c.hideWrecks;
    DrawUnits(0);
    EXPECT_EQ(Pixel(kUnitX + 2, kUnitY + 1) == 100, c.unit) << c.name;
    EXPECT_EQ(Pixel(kWreckX + 2, kWreckY + 1) == 101, c.wreck) << c.name;
  }
}

TEST_F(UnitDrawing, MarkersTagsAndPriorityTargets) {
  PlaceUnit(0, 0, 0);
  PlaceRow(kLocTargetFirst, 3, 3, 1800, 5, 0, 1);  // own mission marker
  PlaceRow(kLocIdTagFirst, 1, 1, 9701, 5, 0, 0);
  gPri[0][3] = {1, 1, 2, 2};
  gPri[0][4] = {1, 0, 4, 4};  // not shown
  gPri[1][5] = {1, 1, 4, 2};  // the other side's
  // Without ID tags: the marker and one priority target (frame 3 + 1 of file 18).
  DrawUnits(0);
  EXPECT_EQ(Pixel(kWreckX + 1, kWreckY + 1), 60);
  EXPECT_EQ(Pixel(2 * 52 + 26 + 1, 2 * 44 + 26 + 1), 60 + 5 + 3 + 1);
  EXPECT_EQ(Pixel(4 * 52 + 26 + 1, 4 * 44 + 26 + 1), 0);
  EXPECT_EQ(Pixel(4 * 52 + 26 + 1, 2 * 44 + 26 + 1), 0);
  EXPECT_EQ(CountColour(91), 0);
  // With them: the tag over the unit, for units still in the fight.
  gPref[kPrefIdTags] = 1;
  DrawUnits(0);
  EXPECT_EQ(Pixel(kUnitX + 1, kUnitY + 1), 91);
  FillPane(Pane(), 0);
  gUnit[0].status = 4;
  DrawUnits(0);
  EXPECT_EQ(CountColour(91), 0);
  // The enemy sees neither the hidden marker nor the other side's targets.
  FillPane(Pane(), 0);
  DrawUnits(1);
  EXPECT_EQ(Pixel(kWreckX + 1, kWreckY + 1), 0);
  EXPECT_EQ(Pixel(4 * 52 + 26 + 1, 2 * 44 + 26 + 1), 60 + 5 + 5 + 1);
}

TEST_F(UnitDrawing, AircraftFlyOverEverythingWithShadowsBelow) {
  PlaceUnit(0, 0, 0);
  gUnit[0].unitClass = 53;  // helicopter
  gLoc[0].altitude = 40;
  gBlock[1][1].height = 0;
  // Not among the ground units...
  DrawUnits(0);
  EXPECT_EQ(CountColour(100), 0);
  // ...but drawn as aircraft, with a shadow thrown by the altitude:
  // x z * -40 / 20 - 1 = -9, y 40 * 4 / 8 + 1 = 21 at zoom 4.
  DrawAircraft(0);
  EXPECT_EQ(Pixel(kUnitX + 2, kUnitY + 1), 100);
  DrawAircraftShadows(0);
  EXPECT_EQ(Pixel(kUnitX - 9, kUnitY + 21), kShadow);
  EXPECT_NE(Pixel(kUnitX - 10, kUnitY + 21), kShadow);
  EXPECT_NE(Pixel(kUnitX - 9, kUnitY + 20), kShadow);
  // Landed (altitude 0) or destroyed: no shadow.
  FillPane(Pane(), 0);
  gLoc[0].altitude = 0;
  DrawAircraftShadows(0);
  gLoc[0].altitude = 40;
  gUnit[0].status = 5;
  DrawAircraftShadows(0);
  EXPECT_EQ(CountColour(kShadow), 0);
  // A ground unit's shadow sits just below it at full size (-1, +2).
  FillPane(Pane(), 0);
  gUnit[0].unitClass = 13;
  gUnit[0].status = 0;
  DrawUnitShadows(0);
  EXPECT_EQ(Pixel(kUnitX - 1, kUnitY + 2), kShadow);
  EXPECT_EQ(Pixel(kUnitX - 2, kUnitY + 2), 0);
  EXPECT_EQ(Pixel(kUnitX - 1, kUnitY + 1), 0);
}

TEST_F(UnitDrawing, MapObjectsByRange) {
  struct Case {
    const char* name;
    int row, side, hidden;
    int16_t objectFlags;
    uint8_t showAll;
    bool shown;
  } cases[] = {
      {"fire seen", kLocFireFirst, 1, 0, 0, 0, true},
      {"fire hidden", kLocFireFirst + 3, 1, 1, 0, 0, false},
      {"fire hidden, all shown", kLocFireFirst + 3, 1, 1, 0, 1, true},
      {"damage at the last row", kLocRows - 1, 1, 0, 0, 0, true},
      {"own entrenchment", kLocEntrenchFirst + 7, 0, 1, 0, 0, true},
      {"enemy field work hidden, all shown", kLocFieldWorkFirst, 1, 1, 0, 1, false},
      {"victory flag without the preference", kLocVictoryFlagFirst, 2, 0, 0, 0, false},
      {"victory flag", kLocVictoryFlagFirst + 20, 2, 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    ResetMap();
    FillPane(Pane(), 0);
    PlaceRow(c.row, 3, 3, 102, 5, c.side, c.hidden);
    gPref[kPrefObjectiveFlags] = c.objectFlags;
    ShowAllUnits = c.showAll;
    DrawMapObjects(0);
    EXPECT_EQ(Pixel(kWreckX + 2, kWreckY + 1) == 102, c.shown) << c.name;
  }
}

TEST_F(MapDrawing, MapTextsInTheGroundsInk) {
  std::vector<uint8_t> font = MakeTinyFont();
  GameFonts[kFontLabels] = font.data();
  TextState.font = font.data();
  const int width = TextWidth("Hill 112");
  std::strcpy(gMapText[3], "Hill 112");
  gBlock[2][2].mapTextSlot = 3;
  gBlock[4][1].mapTextSlot = 120;  // no such slot
  TextState.hook = RecordPrint;
  TextColours[0][9] = 77;
  TextState.background = 5;
  TextState.pane = 4;

  DrawMapTexts();
  EXPECT_TRUE(gPrinted.empty());  // map texts off

  struct Case {
    uint8_t season, ink;
  } cases[] = {{1, 10}, {0, 10}, {2, 14}};
  ShowMapText = 1;
  for (const Case& c : cases) {
    gScenario.Season = c.season;
    gPrinted.clear();
    DrawMapTexts();
    ASSERT_EQ(gPrinted.size(), 1u);
    EXPECT_EQ(gPrinted[0].text, "Hill 112");
    EXPECT_EQ(gPrinted[0].ink, c.ink);
    // Centred on the cell centre (2 * 52 + 26, 2 * 44 + 26).
    EXPECT_EQ(gPrinted[0].x, (2 * 130 - width) / 2);
  }
  // What the labels changed is put back.
  EXPECT_EQ(TextColours[0][9], 77);
  EXPECT_EQ(TextState.background, 5);
  EXPECT_EQ(TextState.pane, 4);
  EXPECT_EQ(TextState.font, font.data());
  GameFonts[kFontLabels] = nullptr;
  TextState.font = nullptr;
}

// --- Scaled terrain art --------------------------------------------------------

struct ZoomArt : MapDrawing {
  std::vector<uint8_t> source;
  void SetUp() override {
    MapDrawing::SetUp();
    // Only the art written to the folder here is there to build from.
    std::memset(TerrainShapes, 0, sizeof TerrainShapes);
    // Three frames: a whole tile, a small picture centred on its origin (as
    // the cursor is), and a nearly empty one.
    TestFrame ring = SolidFrame(9, 9, 41, 4, 4);
    for (int i = 2; i < 7; ++i)
      for (int j = 2; j < 7; ++j) ring.pixels[i * 9 + j] = kTestClear;
    std::vector<TestFrame> frames = {SolidFrame(53, 57, 40), ring, SolidFrame(1, 1, kTestClear)};
    source = MakeShapeTable(frames);
    WriteSource(5, source);
    TextState.hook = RecordPrint;
    gPrinted.clear();
  }
  // Sets built since the prints were last cleared: each build names the set
  // it prepares in the message pane.
  static int Builds() {
    int n = 0;
    for (const Printed& p : gPrinted) n += p.text.rfind("Preparing the terrain art", 0) == 0;
    return n;
  }
  void WriteSource(int set, const std::vector<uint8_t>& bytes) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/graphics/ter%02dz4.shp", set);
    folder.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  std::string ScaledFile(int set, int zoom) const {
    char name[64];
    std::snprintf(name, sizeof name, "game data/graphics/ter%02dz%d.shp", set, zoom);
    return name;
  }
  std::set<std::string> GraphicsFiles() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path() / "game data" / "graphics"))
      names.insert(e.path().filename().string());
    return names;
  }
  // Drops a zoom level's set from memory, as a later run starts.
  static void Forget(int zoom, int set) {
    if (TerrainShapes[zoom][set]) TerrainShapes[zoom][set] = PoolFree(TerrainShapes[zoom][set]);
  }
  // Every frame of the built set drawn as it is looks exactly like the
  // full-size frame drawn scaled.
  void ExpectScaledCopy(const void* built, int zoom) {
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(ShapeFrameCount(built), 3);
    Surface* a = CreateSurface(200, 200);
    Surface* b = CreateSurface(200, 200);
    PaneRec* pa = CreatePane(a, 0, 0, 200, 200);
    PaneRec* pb = CreatePane(b, 0, 0, 200, 200);
    for (int f = 0; f < 3; ++f) {
      FillPane(pa, 7);
      FillPane(pb, 7);
      DrawShape(pa, built, f, 60, 70);
      DrawShapeScaled(pb, source.data(), f, 60, 70, nullptr, 0, ZoomScaleTable[zoom], ZoomScaleTable[zoom], 0);
      EXPECT_EQ(std::memcmp(a->pixels, b->pixels, 200 * 200), 0) << "frame " << f << " zoom " << zoom;
    }
    DestroyPane(pa);
    DestroyPane(pb);
    FreeSurface(a);
    FreeSurface(b);
  }
};

TEST_F(ZoomArt, BuiltOnceWrittenWholeAndReadBack) {
  for (int zoom : {0, 1, 2, 3, 5}) {
    SetZoom(zoom);
    gPrinted.clear();
    const void* built = ZoomTileSet(5);
    ExpectScaledCopy(built, zoom);
    EXPECT_EQ(Builds(), 1) << "zoom " << zoom;
    // The file holds exactly the table in memory; nothing else is left
    // beside it.
    const std::string file = folder.Read(ScaledFile(5, zoom));
    ASSERT_EQ(file.size(), ShapeTableSize(built));
    EXPECT_EQ(std::memcmp(file.data(), built, file.size()), 0);
    // Asked again: from memory. A later run: from the file, not built.
    EXPECT_EQ(ZoomTileSet(5), built);
    Forget(zoom, 5);
    gPrinted.clear();
    ExpectScaledCopy(ZoomTileSet(5), zoom);
    EXPECT_EQ(Builds(), 0);
  }
  EXPECT_EQ(GraphicsFiles(), (std::set<std::string>{"ter05z0.shp", "ter05z1.shp", "ter05z2.shp", "ter05z3.shp",
                                                    "ter05z4.shp", "ter05z5.shp"}));
}

TEST_F(ZoomArt, DamagedCachedFileIsBuiltAgain) {
  SetZoom(2);
  const void* good = ZoomTileSet(5);
  ASSERT_NE(good, nullptr);
  const std::string goodBytes = folder.Read(ScaledFile(5, 2));
  struct Case {
    const char* name;
    std::string file;  // as spelt on disk
    std::string content;
  } cases[] = {
      {"not a shape table", "ter05z2.shp", "this is no shape table at all"},
      {"index past the end", "ter05z2.shp", goodBytes.substr(0, 20)},
      {"frames cut short", "ter05z2.shp", goodBytes.substr(0, goodBytes.size() - 7)},
      {"offset into the index", "ter05z2.shp", std::string(goodBytes).replace(8, 4, std::string("\x08\0\0\0", 4))},
      {"empty", "ter05z2.shp", ""},
      {"spelt in capitals", "TER05Z2.SHP", goodBytes.substr(0, 30)},
  };
  for (const Case& c : cases) {
    Forget(2, 5);
    fs::remove(folder.path() / ScaledFile(5, 2));
    folder.Write("game data/graphics/" + c.file, c.content);
    gPrinted.clear();
    const void* rebuilt = ZoomTileSet(5);
    ExpectScaledCopy(rebuilt, 2);
    EXPECT_EQ(Builds(), 1) << c.name;
    // One file of that name, whole again.
    std::set<std::string> files = GraphicsFiles();
    EXPECT_EQ(files.size(), 2u) << c.name;
    EXPECT_TRUE(files.count(c.file)) << c.name;
    EXPECT_EQ(folder.Read("game data/graphics/" + c.file), goodBytes) << c.name;
  }
}

TEST_F(ZoomArt, RebuiltFileReplacesTheOldOneWhole) {
  // The old file is never written into: a second name for its bytes keeps
  // them, so a build cut short could never have left the cached name half
  // written.
  folder.Write(ScaledFile(5, 1), "damaged");
  fs::create_hard_link(folder.path() / ScaledFile(5, 1), folder.path() / "old.shp");
  SetZoom(1);
  ExpectScaledCopy(ZoomTileSet(5), 1);
  EXPECT_EQ(folder.Read("old.shp"), "damaged");
  const std::string rebuilt = folder.Read(ScaledFile(5, 1));
  EXPECT_TRUE(ShapeTableValid(rebuilt.data(), rebuilt.size()));
  EXPECT_EQ(GraphicsFiles(), (std::set<std::string>{"ter05z1.shp", "ter05z4.shp"}));
}

TEST_F(ZoomArt, MissingOrDamagedFullSizeArtIsSkipped) {
  WriteSource(6, std::vector<uint8_t>(source.begin(), source.begin() + 40));
  struct Case {
    int set, zoom;
    bool available;
  } cases[] = {
      {5, 4, true},   // full size is read, never built
      {6, 4, false},  // damaged
      {6, 1, false},  // nothing to build from
      {7, 1, false},  // missing
      {700, 1, false}, {-1, 1, false},
  };
  for (const Case& c : cases) {
    SetZoom(c.zoom);
    gPrinted.clear();
    EXPECT_EQ(BuildZoomShapes(c.set), c.available) << c.set << " at zoom " << c.zoom;
    EXPECT_EQ(ZoomTileSet(c.set) != nullptr, c.available) << c.set << " at zoom " << c.zoom;
    EXPECT_EQ(Builds(), 0);
  }
  EXPECT_EQ(GraphicsFiles(), (std::set<std::string>{"ter05z4.shp", "ter06z4.shp"}));
  // A map showing them draws what it can.
  SetZoom(1);
  gTerrain[1][1] = Tile(6, 0);
  gTerrain[2][1] = Tile(7, 0);
  TerrainShapes[1][kTerrainSet] = nullptr;
  HandTileSet(1, kTerrainSet, {SolidFrame(20, 20, kTerrainInk)});
  DrawMapView(false, 0);
  EXPECT_EQ(Pixel(2, 2), kTerrainInk);
}

TEST_F(ZoomArt, PrebuildOnlyWhenAsked) {
  gSettings.FLAGBuildAllTer = 0;
  SetZoom(2);
  PrebuildZoomShapes();
  EXPECT_EQ(MapViewState.zoomLevel, 2);
  EXPECT_EQ(GraphicsFiles().size(), 1u);
  gSettings.FLAGBuildAllTer = 1;
  PrebuildZoomShapes();
  EXPECT_EQ(MapViewState.zoomLevel, 5);
  EXPECT_EQ(Builds(), 5);
  EXPECT_EQ(GraphicsFiles().size(), 6u);
  for (int zoom : {0, 1, 2, 3, 5}) EXPECT_NE(TerrainShapes[zoom][5], nullptr) << zoom;
}

TEST_F(ZoomArt, DamagedIconFileIsNotDrawn) {
  const std::vector<uint8_t> icons = MakeShapeTable({SolidFrame(4, 4, 70), SolidFrame(4, 4, 71)});
  folder.Write("game data/graphics/icon0012.shp", std::string(icons.begin(), icons.end()));
  folder.Write("game data/graphics/icon0013.shp", std::string(icons.begin(), icons.begin() + 30));
  EXPECT_NE(IconShapeFile(12), nullptr);
  EXPECT_EQ(IconShapeFile(13), nullptr);
  EXPECT_EQ(IconShapeFile(14), nullptr);
  EXPECT_EQ(IconShapeFile(300), nullptr);
  FillPane(Pane(), 0);
  DrawObject(1, 1, 1201, 5, 0, 1);
  DrawObject(2, 1, 1301, 5, 0, 1);
  EXPECT_EQ(CountColour(71), 16);
}

}  // namespace

namespace {

// Labels of the units on the map: the selected formation's own units stand
// out, the rest of its group shows in the ground's ink, others not at all.
struct LabelDrawing : MapDrawing {
  std::vector<uint8_t> font = MakeTinyFont();
  void SetUp() override {
    MapDrawing::SetUp();
    GameFonts[kFontLabels] = font.data();
    TextState.hook = RecordPrint;
    ShowUnitLabels = 1;
    // Formation 2 "B" (unit 0 commands it, unit 1 is in it); formation 5
    // "AB", whose reference unit belongs to formation 2; formation 7 "H",
    // of another group.
    Formation(2, 1, 0, 0, 0);
    Formation(5, 27, 3, -1, 1);
    Formation(7, 7, 4, 4, 3);
    Unit(0, 2, 0, 1, 1);
    Unit(1, 2, 1, 2, 2);
    Unit(2, 5, 4, 3, 3);
    Unit(3, 2, 2, 4, 4);
    Unit(4, 7, 0, 1, 3);
    gUnitRowCount = 5;
  }
  void TearDown() override {
    GameFonts[kFontLabels] = nullptr;
    MapDrawing::TearDown();
  }
  static void Formation(int f, int letter, int reference, int commander, int kind) {
    gForm[f].inUse = 1;
    gForm[f].letterNumber = static_cast<int16_t>(letter);
    gForm[f].referenceUnit = static_cast<int16_t>(reference);
    gForm[f].commander = static_cast<int16_t>(commander);
    gForm[f].kind = static_cast<uint8_t>(kind);
  }
  static void Unit(int u, int formation, int place, int col, int row) {
    UnitRec& unit = gUnit[u];
    unit.inPlay = 1;
    unit.side = 0;
    unit.formation = static_cast<uint16_t>(formation);
    unit.place = static_cast<uint8_t>(place);
    unit.carrier = -1;
    gLoc[u].column = static_cast<int16_t>(col);
    gLoc[u].row = static_cast<int16_t>(row);
    gLoc[u].ownerSide = 0;
    gLoc[u].stackIndex = 0;
    gLoc[u].stackCount = 1;
  }
  // What the label of unit u printed: its text and ink, or "" for none.
  static Printed LabelOf(int u, int side = 0) {
    gPrinted.clear();
    DrawUnitLabel(side, u);
    return gPrinted.empty() ? Printed{"", 0, 0, 0} : gPrinted[0];
  }
};

TEST_F(LabelDrawing, WhichUnitsAreLabelledAndHow) {
  struct Case {
    const char* name;
    int selected, unit;
    uint8_t season;
    std::string text;
    uint8_t ink;
  } cases[] = {
      {"commander of the selected formation", 2, 0, 1, "B0-PL", 240},
      {"member of the selected formation", 2, 1, 1, "B1", 14},
      {"formation of the group", 2, 2, 1, "AB4", 10},
      {"formation of the group in winter", 2, 2, 2, "AB4", 13},
      {"another group", 2, 4, 1, "", 0},
      {"nothing selected", -1, 1, 1, "", 0},
      // A parent formation is its own group: its own units and the
      // formations whose reference unit belongs to it.
      {"parent selected: its member", 5, 2, 1, "AB4", 14},
      {"parent selected: a formation of its group", 5, 0, 1, "", 0},
      {"headquarters commander", 7, 4, 1, "H0-BN", 240},
  };
  for (const Case& c : cases) {
    SelectedFormation = static_cast<int16_t>(c.selected);
    gScenario.Season = c.season;
    const Printed p = LabelOf(c.unit);
    EXPECT_EQ(p.text, c.text) << c.name;
    if (!c.text.empty()) {
      EXPECT_EQ(p.ink, c.ink) << c.name;
    }
  }
  // Suffix of a commander by formation kind.
  struct Suffix {
    int kind;
    const char* text;
  } suffixes[] = {{0, "B0-PL"}, {1, "B0-CO"}, {2, "B0-PL"}, {3, "B0-BN"}};
  SelectedFormation = 2;
  for (const Suffix& s : suffixes) {
    gForm[2].kind = static_cast<uint8_t>(s.kind);
    EXPECT_EQ(LabelOf(0).text, s.text) << "kind " << s.kind;
  }
}

TEST_F(LabelDrawing, OnlyUnitsOnTheMapOfTheSideWithLabelsOn) {
  SelectedFormation = 2;
  struct Case {
    const char* name;
    void (*change)();
  } cases[] = {
      {"labels off", [] { ShowUnitLabels = 0; }},
      {"out of play", [] { gUnit[1].inPlay = 0; }},
      {"the other side's", [] { gUnit[1].side = 1; }},
      {"carried", [] { gUnit[1].carrier = 0; }},
      {"away from the map", [] { gUnit[1].offMap = 1; }},
      {"an off-map type", [] { gUnit[1].offMapType = 1; }},
      {"not on the map", [] { gLoc[1].column = gLoc[1].row = -1; }},
      {"beyond the view's cells", [] { gLoc[1].column = 100; }},
  };
  EXPECT_EQ(LabelOf(1).text, "B1");
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    SelectedFormation = 2;
    c.change();
    EXPECT_EQ(LabelOf(1).text, "") << c.name;
  }
}

TEST_F(LabelDrawing, CentredWhereTheUnitStandsAndTextStateKept) {
  SelectedFormation = 2;
  gLoc[1].stackIndex = 1;
  gLoc[1].stackCount = 2;
  TextState.font = font.data();
  const int width = TextWidth("B1");
  TextColours[0][9] = 77;
  TextState.background = 5;
  TextState.pane = 4;
  const Printed p = LabelOf(1);
  // Hex (2, 2): cell corner (104, 88); the second of two units stands two
  // thirds down the hex.
  const int x = 104 + 26, y = 88 + 53 * 2 / 3;
  EXPECT_EQ(p.x, (2 * x - width) / 2);
  EXPECT_EQ(p.y, (2 * y - kTinyFontHeight) / 2);
  EXPECT_EQ(TextColours[0][9], 77);
  EXPECT_EQ(TextState.background, 5);
  EXPECT_EQ(TextState.pane, 4);
  EXPECT_EQ(TextState.font, font.data());
  TextState.font = nullptr;
  // The ground units drawn label themselves.
  gPrinted.clear();
  DrawUnits(0);
  std::set<std::string> texts;
  for (const Printed& q : gPrinted) texts.insert(q.text);
  EXPECT_EQ(texts, (std::set<std::string>{"B0-PL", "B1", "B2", "AB4"}));
}

TEST(LabelDrawingLetters, LettersByNumber) {
  struct Case {
    int number;
    const char* letters;
  } cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {52, "BA"}, {399, "OJ"}, {-1, ""}, {400, ""}};
  for (const Case& c : cases) {
    gForm[9].inUse = 1;
    gForm[9].letterNumber = static_cast<int16_t>(c.number);
    EXPECT_STREQ(FormationLetterName(9), c.letters) << c.number;
  }
  gForm[9].inUse = 0;
  EXPECT_STREQ(FormationLetterName(9), "");
  EXPECT_STREQ(FormationLetterName(400), "");
  EXPECT_STREQ(FormationLetterName(-1), "");
}

}  // namespace

namespace {

// The armour diagrams: which number is written where, in which ink.
struct ArmourDiagramDrawing : MapDrawing {
  std::vector<uint8_t> image = std::vector<uint8_t>(191080, 0);
  uint8_t savedInks[2] = {TextColours[0][9], TextColours[1][9]};
  void SetUp() override {
    MapDrawing::SetUp();
    TextState.hook = RecordPrint;
    TextColours[0][9] = 10;
    TextColours[1][9] = 11;
    SetCurrentPane(kPaneMapView);
    FillPane(Pane(), 0);
    // File 7: frame 1 is the art of picture 700 (icon 23's hull).
    HandIconFile(7, {SolidFrame(4, 4, 50), SolidFrame(4, 4, 51)});
    ArmourSheetImage = image.data();
  }
  void TearDown() override {
    ArmourSheetImage = nullptr;
    TextColours[0][9] = savedInks[0];
    TextColours[1][9] = savedInks[1];
    TypeButtonLinks.sheetLayout = 0;
    MapDrawing::TearDown();
  }
  static std::string At(int x, int y, uint8_t* ink = nullptr) {
    for (const Printed& p : gPrinted)
      if (p.x == x && p.y == y) {
        if (ink) *ink = p.ink;
        return p.text;
      }
    return "(none)";
  }
  void TypeSlot(int slot, int unitClass, int icon, int winterIcon, int desertIcon, std::vector<int> steel,
                std::vector<int> slopes) {
    image[25080 + slot] = static_cast<uint8_t>(unitClass);
    auto put16 = [&](int at, int v) {
      image[at] = static_cast<uint8_t>(v);
      image[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    put16(88080 + 2 * slot, icon);
    put16(101080 + 2 * slot, winterIcon);
    put16(103080 + 2 * slot, desertIcon);
    for (size_t i = 0; i < steel.size(); ++i) image[42080 + 14 * slot + i] = static_cast<uint8_t>(steel[i]);
    for (size_t i = 0; i < slopes.size(); ++i) image[63080 + 6 * slot + i] = static_cast<uint8_t>(slopes[i]);
  }
};

TEST_F(ArmourDiagramDrawing, UnitArmourByKind) {
  UnitRec& u = gUnit[3];
  u.armour[0][0] = 100, u.armour[0][3] = 30;  // hull front: steel, HEAT
  u.armour[1][0] = 50, u.armour[2][0] = 40, u.armour[3][0] = 20;
  u.armour[8][0] = 7, u.armour[8][3] = 9;
  u.slopes[0] = 60;  // the front's plate at 60 degrees counts double
  u.era[0] = 12, u.era[1] = 3, u.era[8] = 15;
  gLoc[3].picture1 = 699;  // file 7 frame 0
  gLoc[3].picture2 = -1;
  struct Case {
    int kind;
    std::vector<std::pair<std::pair<int, int>, std::string>> expected;
    bool advancedNote;
  } cases[] = {
      {0, {{{95, 40}, "200"}, {{51, 20}, "50"}, {{51, 59}, "40"}, {{10, 40}, "20"}, {{184, 69}, "Top 7"}}, false},
      {1, {{{95, 40}, "60"}, {{51, 20}, "0"}, {{184, 69}, "Top 9"}}, false},
      {2, {{{95, 40}, "A 2"}, {{51, 20}, "3"}, {{51, 59}, "0"}, {{184, 69}, "Top A 5"}}, true},
  };
  for (const Case& c : cases) {
    gPrinted.clear();
    DrawUnitIcon(10, 20, 3, true, c.kind);
    for (const auto& [where, text] : c.expected)
      EXPECT_EQ(At(where.first, where.second), text) << "kind " << c.kind << " at " << where.first << ","
                                                     << where.second;
    EXPECT_EQ(At(10, 69), c.advancedNote ? "A = ADVANCED ERA" : "(none)") << "kind " << c.kind;
  }
  // Without turret armour the turret's numbers are written in the second
  // table's ink; with it, in the first's.
  uint8_t ink = 0;
  gPrinted.clear();
  DrawUnitIcon(10, 20, 3, true, 0);
  At(205, 40, &ink);
  EXPECT_EQ(ink, 11);
  u.armour[4][0] = 25;
  gPrinted.clear();
  DrawUnitIcon(10, 20, 3, true, 0);
  EXPECT_EQ(At(205, 40, &ink), "25");
  EXPECT_EQ(ink, 10);
  // The hull picture from the map place at (x + 45, y + 24), and again,
  // small, where a turret would be.
  EXPECT_EQ(ReadPixel(Pane(), 10 + 45, 20 + 24), 50);
  EXPECT_EQ(ReadPixel(Pane(), 10 + 155, 20 + 24), 50);
}

TEST_F(ArmourDiagramDrawing, TypeDiagramBySeasonAndClass) {
  TypeSlot(5, 13, 23, 4, 10, {80, 30, 20, 0, 0, 0, 5}, {60, 0, 0, 0, 0, 0});
  TypeButtonLinks.sheetLayout = 1;
  struct Case {
    uint8_t season, climate;
    int icon;
  } seasons[] = {{1, 1, 23}, {2, 1, 4}, {2, 3, 23}, {0, 1, 10}, {1, 0, 10}};
  for (const Case& c : seasons) {
    gScenario.Season = c.season;
    gScenario.Climate = c.climate;
    gPrinted.clear();
    DrawTypeIcon(0, 0, 5);
    EXPECT_EQ(At(42, 150), "Icon " + std::to_string(c.icon) + "    ") << int(c.season) << "/" << int(c.climate);
  }
  // A seasonal icon of 0 is taken as it is.
  TypeSlot(6, 13, 23, 0, 0, {}, {});
  gScenario.Season = 2;
  gScenario.Climate = 1;
  gPrinted.clear();
  DrawTypeIcon(0, 0, 6);
  EXPECT_EQ(At(42, 150), "Icon 0    ");

  gScenario.Season = 1;
  gScenario.Climate = 1;
  gPrinted.clear();
  FillPane(Pane(), 0);
  DrawTypeIcon(0, 0, 5);
  EXPECT_EQ(At(85, 87), "160");
  EXPECT_EQ(At(41, 70), "30");
  EXPECT_EQ(At(41, 104), "30");
  EXPECT_EQ(At(0, 87), "20");
  EXPECT_EQ(At(100, 87), "160");
  EXPECT_EQ(At(115, 87), "(none)");
  // Icon 23 has no turret: its hull is drawn in the turret's place too.
  EXPECT_EQ(ReadPixel(Pane(), 45, 91), 51);
  EXPECT_EQ(ReadPixel(Pane(), 45, 21), 51);

  // An aircraft type shows its side armour alone.
  TypeSlot(7, 44, 23, 23, 23, {80, 30, 20}, {});
  gPrinted.clear();
  DrawTypeIcon(0, 0, 7);
  EXPECT_EQ(At(115, 87), "( 30 )");
  EXPECT_EQ(At(85, 87), "(none)");
  EXPECT_EQ(At(100, 87), "80");

  // No order of battle loaded: nothing.
  ArmourSheetImage = nullptr;
  gPrinted.clear();
  DrawTypeIcon(0, 0, 5);
  DrawTypeIconWide(0, 0, 5);
  EXPECT_TRUE(gPrinted.empty());
}

}  // namespace
