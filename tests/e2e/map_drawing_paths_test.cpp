// The map view draws its terrain art from frames unpacked once and kept, and
// prints only the map texts that can reach the pane. Both are shortcuts
// that must leave every pixel as the long way does: a generated map with the
// starter art, marked hexes and texts all over it, drawn at every zoom with
// the art the game loaded (kept unpacked, as it lies in the memory pool)
// and with copies of that art outside the pool (drawn from its runs), and
// with a hook that takes every printed text (which prints them all).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "../support/region_map.h"
#include "../support/starter_battle.h"
#include "forces/oob_loading.h"
#include "core/scenario_record.h"
#include "platform/gfx.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette.h"
#include "core/random.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "terrain/generator_state.h"
#include "saves/tables.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

std::vector<uint8_t> ViewPixels() {
  const PaneRec& view = PaneTable[kPaneMapView].rec;
  std::vector<uint8_t> pixels;
  for (int y = view.y0; y <= view.y1; ++y)
    pixels.insert(pixels.end(), BackBuffer->pixels + y * BackBuffer->width + view.x0,
                  BackBuffer->pixels + y * BackBuffer->width + view.x1 + 1);
  return pixels;
}

void TakeEveryText(const PaneRec*, int, int, const uint8_t*, const char*) {}

// The current zoom's tile sets copied outside the memory pool. Drawn from
// the copies, a redraw keeps nothing and draws every tile from its runs:
// the long way, which every short way must match.
class ArtOutsideThePool {
 public:
  ArtOutsideThePool() : zoom_(MapViewState.zoomLevel) {
    for (int set = 0; set < kTileSets; ++set) {
      loaded_[set] = TerrainShapes[zoom_][set];
      if (!loaded_[set]) continue;
      const auto* bytes = static_cast<const uint8_t*>(loaded_[set]);
      copies_.emplace_back(bytes, bytes + ShapeTableSize(loaded_[set]));
      copyOf_[set] = copies_.back().data();
    }
  }
  ArtOutsideThePool(const ArtOutsideThePool&) = delete;
  ArtOutsideThePool& operator=(const ArtOutsideThePool&) = delete;
  void Use() {
    for (int set = 0; set < kTileSets; ++set)
      if (loaded_[set]) TerrainShapes[zoom_][set] = copyOf_[set];
  }
  void Give() {
    for (int set = 0; set < kTileSets; ++set) TerrainShapes[zoom_][set] = loaded_[set];
  }
  // The view as it stands, drawn the long way; what the redraws keep is
  // forgotten.
  std::vector<uint8_t> Draw(const std::function<void()>& draw = [] { DrawMapView(false, 0); }) {
    Use();
    ForgetKeptMapLayers();
    draw();
    Give();
    ForgetKeptMapLayers();
    EXPECT_EQ(LastMapLayersWay(), MapLayersWay::kDrawn);
    return ViewPixels();
  }

 private:
  int zoom_;
  std::list<std::vector<uint8_t>> copies_;
  void* loaded_[kTileSets] = {};
  uint8_t* copyOf_[kTileSets] = {};
};

TEST(MapDrawingPaths, KeptArtAndSkippedTextsDrawWhatTheLongWayDraws) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("map drawing paths"));
  GenerateRegionMap(0, kMapColumns, kMapRows, 11);  // north German farmland
  // Marked hexes are drawn through the colour table; texts of every length
  // everywhere, one with a line break.
  for (int x = 1; x < gMaxX - 1; x += 7)
    for (int y = 1; y < gMaxY - 1; y += 5) gBlock[x][y].mark = 1;
  for (int slot = 1; slot < kMapTextSlots; ++slot)
    std::snprintf(gMapText[slot], kMapTextChars, "%.*s", slot % 40 + 1, "Hill 112 by the old mill, and the wood beyond");
  std::strcpy(gMapText[7], "Two\nlines");
  int slot = 0;
  for (int x = 0; x < gMaxX; x += 3)
    for (int y = 0; y < gMaxY; y += 4) gBlock[x][y].mapTextSlot = static_cast<uint8_t>(slot++ % (kMapTextSlots - 1) + 1);
  ShowMapText = 1;

  for (int zoom = 0; zoom < kZoomLevels; ++zoom) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    SetZoom(zoom);
    ViewCellsFromPane(kPaneMapView);
    CentreView(static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2), false, 0);
    DrawMapView(false, 0);  // builds the zoom's art
    ClearScreen(0);
    DrawMapView(false, 0);
    const std::vector<uint8_t> kept = ViewPixels();
    const int cursorX = TextState.cursorX, cursorY = TextState.cursorY;

    // Every text printed: the pixels and where the text cursor ends are the same.
    TextState.hook = TakeEveryText;
    ClearScreen(0);
    DrawMapView(false, 0);
    TextState.hook = nullptr;
    EXPECT_EQ(ViewPixels(), kept) << "texts";
    EXPECT_EQ(TextState.cursorX, cursorX);
    EXPECT_EQ(TextState.cursorY, cursorY);

    // The same art from copies outside the pool, drawn from its runs.
    ClearScreen(0);
    EXPECT_EQ(ArtOutsideThePool().Draw(), kept) << "art";
  }
}

// A redraw copies the map's own layers when everything they are drawn from
// is as the last redraw left it. After each change below, the redraw that
// follows (with the layers of the redraw before kept) is the redraw of a
// view that kept nothing; the redraws that keep and copy are too.
TEST(MapDrawingPaths, KeptLayersGiveWayToEveryChange) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("map drawing paths"));
  GenerateRegionMap(0, 80, 60, 3);
  // The art of both zooms built first: the redraw that builds art draws it
  // into the back buffer on the way, kept layers or not.
  for (int zoom : {3, 2}) {
    SetZoom(zoom);
    ViewCellsFromPane(kPaneMapView);
    CentreView(40, 30, false, 0);
    DrawMapView(false, 0);
  }
  const int c = 40, r = 30;  // a hex in the middle of the view
  // The colour table in force as each redraw begins (it colours the marked
  // hexes of the first layers).
  static uint8_t otherTable[256];
  for (int i = 0; i < 256; ++i) otherTable[i] = static_cast<uint8_t>(255 - i);
  static const uint8_t* entry = ColourShiftTable;
  auto draw = [] {
    SetColourTranslation(entry);
    DrawMapView(false, 0);
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"a ground tile", [&] { gTerrain[c][r] = gTerrain[c + 3][r + 2]; }},
      {"a field tile", [&] { gField[c][r] = gField[c][r] >= 0 ? kNoTile : gTerrain[c][r]; }},
      {"a road tile", [&] { gRoad[c + 1][r] = static_cast<TileCode>(24 * kFramesPerTileSet + 3); }},
      {"marked hexes", [&] {
         for (int x = c + 4; x < c + 8; ++x) gBlock[x][r - 3].mark = 1;
       }},
      {"trees on a hex", [&] { gBlock[c - 1][r].flags ^= kHexTrees; }},
      {"an edge", [&] { gEdge[c][r + 1].count = 0; }},
      {"a terrain type", [&] { gTerId[c + 2][r] = gTerId[c + 5][r + 5]; }},
      {"the shadow colours", [] { ShadowTable[10] = static_cast<uint8_t>(ShadowTable[10] + 1); }},
      {"the colour table in force", [] { entry = otherTable; }},
      {"its colours", [] {
         for (uint8_t& v : otherTable) v = static_cast<uint8_t>(v ^ 0x55);
       }},
      {"the hex grid", [] { gPref[kPrefHexSides] = gPref[kPrefHexSides] ? 0 : 1; }},
      {"a hex outside the view", [] { gTerrain[1][1] = gTerrain[2][2]; }},
      {"the view", [] { MapViewState.originCol = static_cast<int16_t>(MapViewState.originCol + 1); }},
      {"the zoom", [] {
         SetZoom(3);
         ViewCellsFromPane(kPaneMapView);
       }},
  };
  auto drawnAfresh = [&draw] { return ArtOutsideThePool().Draw(draw); };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const std::vector<uint8_t> before = drawnAfresh();
    draw();
    EXPECT_EQ(ViewPixels(), before) << "keeping";
    draw();
    EXPECT_EQ(ViewPixels(), before) << "copying";
    change.apply();
    draw();
    const std::vector<uint8_t> after = ViewPixels();
    EXPECT_EQ(after, drawnAfresh()) << "after the change";
  }
  SetColourTranslation(ColourShiftTable);
}

// A scroll by whole hexes moves the kept layers with the view and draws
// only what it brings in: the picture after every scroll, in every
// direction and by short and long steps, at every zoom, with and without the
// hex grid, on a map wider and narrower than the view and up to and past its
// edges, is the picture a redraw that kept nothing draws of the same view.
// A hex the scroll brings in that changed while it lay outside the view is
// drawn as it is now; one the view showed that changed is drawn afresh.
// Units stand all over the map, so that their shadows fall under trees and
// buildings in the kept layers.
TEST(MapDrawingPaths, ScrollingDrawsWhatAFullRedrawDraws) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("map drawing paths"));
  SummerBattleScenario(80);
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  constexpr int kRifleSquad = 5, kPatton = 35;
  std::vector<int> units;
  for (int i = 0; i < 80; ++i) {
    units.push_back(NewStarterUnit(i % 2 ? kPatton : kRifleSquad, 0, 1, 1));
    ASSERT_GE(units.back(), 0);
  }
  RecountUnits(-1);
  struct Map {
    int columns, rows;
  };
  for (const Map map : {Map{kMapColumns, kMapRows}, Map{70, 50}}) {
    GenerateRegionMap(0, map.columns, map.rows, 5);
    for (int x = 1; x < gMaxX - 1; x += 5)
      for (int y = 2; y < gMaxY - 1; y += 7) gBlock[x][y].mark = 1;
    // Most round the centre, where the walks begin, the rest all over.
    for (size_t i = 0; i < units.size(); ++i) {
      const int k = static_cast<int>(i);
      if (k % 4 == 0)
        SetObjectHex(units[i], 2 + k * 37 % (gMaxX - 4), 2 + k * 53 % (gMaxY - 4));
      else
        SetObjectHex(units[i], gMaxX / 2 - 10 + k * 7 % 21, gMaxY / 2 - 10 + k * 11 % 21);
    }
    for (int zoom = 0; zoom < kZoomLevels; ++zoom) {
      SetZoom(zoom);
      ViewCellsFromPane(kPaneMapView);
      CentreView(static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2), false, 0);
      DrawMapView(false, 0);  // builds the zoom's art
      for (const int grid : {0, 1}) {
        gPref[kPrefHexSides] = static_cast<int16_t>(grid);
        SCOPED_TRACE("map " + std::to_string(map.columns) + " zoom " + std::to_string(zoom) + " grid " +
                     std::to_string(grid));
        const int w = MapViewState.width, h = MapViewState.height;
        // A walk from the centre: every direction by one hex, by two, by a
        // third of the view, then on past the map's corners.
        struct Step {
          int dc, dr;
        };
        std::vector<Step> walk;
        for (const int n : {1, 2, std::max(3, w / 3)})
          for (const Step d : {Step{1, 0}, Step{1, 1}, Step{0, 1}, Step{-1, 1}, Step{-1, 0}, Step{-1, -1},
                               Step{0, -1}, Step{1, -1}})
            walk.push_back({d.dc * n, d.dr * std::min(n, std::max(1, h / 3))});
        for (int k = 0; k < 2; ++k) walk.push_back({-(gMaxX / 3 + 1), -(gMaxY / 3 + 1)});
        for (int k = 0; k < 4; ++k) walk.push_back({gMaxX / 3 + 1, gMaxY / 3 + 1});
        const int16_t startCol = MapViewState.originCol, startRow = MapViewState.originRow;

        // What the long way draws at each place of the walk, once the walk
        // has built the art it shows (building draws on the way; the grid
        // needs no art of its own).
        auto walkFromTheStart = [&](const std::function<void()>& atEach) {
          MapViewState.originCol = startCol;
          MapViewState.originRow = startRow;
          for (const Step s : walk) {
            MapViewState.originCol = static_cast<int16_t>(MapViewState.originCol + s.dc);
            MapViewState.originRow = static_cast<int16_t>(MapViewState.originRow + s.dr);
            atEach();
          }
          MapViewState.originCol = startCol;
          MapViewState.originRow = startRow;
        };
        if (grid == 0) walkFromTheStart([] { DrawMapView(false, 0); });
        ArtOutsideThePool longWay;
        std::vector<std::vector<uint8_t>> expected;
        walkFromTheStart([&] { expected.push_back(longWay.Draw()); });
        DrawMapView(false, 0);
        int shifted = 0;
        for (size_t i = 0; i < walk.size(); ++i) {
          MapViewState.originCol = static_cast<int16_t>(MapViewState.originCol + walk[i].dc);
          MapViewState.originRow = static_cast<int16_t>(MapViewState.originRow + walk[i].dr);
          ClearScreen(0);
          DrawMapView(false, 0);
          shifted += LastMapLayersWay() == MapLayersWay::kShifted;
          ASSERT_EQ(ViewPixels(), expected[i]) << "step " << i << " by " << walk[i].dc << ", " << walk[i].dr;
          // The same view again copies what the scroll left.
          DrawMapView(false, 0);
          ASSERT_EQ(ViewPixels(), expected[i]) << "step " << i << " drawn again";
        }
        // Every short step but the first (nothing was kept to follow) follows
        // the scroll.
        EXPECT_GE(shifted, 23);

        // Hexes changed while the view looks elsewhere; the view drawn twice
        // where it starts (the walk ended far from there) keeps its layers.
        MapViewState.originCol = startCol;
        MapViewState.originRow = startRow;
        DrawMapView(false, 0);
        DrawMapView(false, 0);
        // The centre hex is in both views; the hex just past the view's
        // right edge (or the map's last column) is not in the first.
        const int shownCol = gMaxX / 2, shownRow = gMaxY / 2;
        const int inCol = std::min(gMaxX - 1, startCol + w + 2), inRow = shownRow;
        const TileCode inTile = gTerrain[inCol][inRow], shownTile = gTerrain[shownCol][shownRow];
        gTerrain[inCol][inRow] = gTerrain[shownCol + 1][shownRow + 1];  // comes in with the scroll
        MapViewState.originCol = static_cast<int16_t>(startCol + 1);
        DrawMapView(false, 0);
        EXPECT_EQ(LastMapLayersWay(), MapLayersWay::kShifted);
        EXPECT_EQ(ViewPixels(), longWay.Draw()) << "a hex brought in";
        DrawMapView(false, 0);
        gTerrain[shownCol][shownRow] = gTerrain[inCol][inRow];  // in both views
        MapViewState.originCol = startCol;
        DrawMapView(false, 0);
        EXPECT_EQ(LastMapLayersWay(), MapLayersWay::kDrawn);
        EXPECT_EQ(ViewPixels(), longWay.Draw()) << "a hex shown";
        gTerrain[inCol][inRow] = inTile;
        gTerrain[shownCol][shownRow] = shownTile;
      }
    }
  }
  gPref[kPrefHexSides] = 0;
  ForgetKeptMapLayers();
}

}  // namespace
