// Drawing the whole map view of a full 160 by 200 map in the 1280 by 1024
// layout, at full size (zoom 4) and at the smallest zoom (0), beside a plain
// copy of the map pane's bytes as the limit of what any redraw could cost.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "forces/unit_tables.h"
#include "platform/gfx.h"
#include "saves/data_files.h"
#include "shell/map_drawing.h"
#include "shell/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/pool.h"
#include "shell/rescache.h"
#include "shell/screen.h"
#include "shell/startup_loading.h"
#include "terrain/hex_map.h"
#include "tests/support/shape_tables.h"

namespace {

constexpr int kSets = 12;  // tile sets the map uses

// A hex-shaped picture of one colour, w by h, filling the rows of a
// pointy-top hex (the top and bottom quarters narrow toward the points).
TestFrame HexFrame(int w, int h, uint8_t colour) {
  TestFrame f = SolidFrame(w, h, colour);
  const int quarter = h / 4;
  for (int y = 0; y < h; ++y) {
    const int d = y < quarter ? quarter - y : y >= h - quarter ? y - (h - quarter) + 1 : 0;
    const int cut = quarter > 0 ? d * (w / 2) / quarter : 0;
    for (int x = 0; x < w; ++x)
      if (x < cut || x >= w - cut) f.pixels[static_cast<size_t>(y) * w + x] = kTestClear;
  }
  return f;
}

// Part of a hex: the edge of a neighbouring kind coming in from one side.
TestFrame EdgeFrame(int w, int h, uint8_t colour) {
  TestFrame f = HexFrame(w, h, colour);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 2 / 3; ++x) f.pixels[static_cast<size_t>(y) * w + x] = kTestClear;
  return f;
}

struct BenchWorld {
  std::vector<std::vector<uint8_t>> tables;

  void* Keep(const std::vector<TestFrame>& frames) {
    tables.push_back(MakeShapeTable(frames));
    return tables.back().data();
  }

  // Art for one zoom level: per set 31 overlay frames and a few variants.
  void MakeArt(int zoom, int w, int h) {
    for (int s = 0; s < kSets; ++s) {
      std::vector<TestFrame> frames;
      for (int k = 0; k < 31; ++k) frames.push_back(EdgeFrame(w, h, static_cast<uint8_t>(40 + s)));
      for (int v = 0; v < 4; ++v) frames.push_back(HexFrame(w, h, static_cast<uint8_t>(20 + s + v)));
      TerrainShapes[zoom][s] = Keep(frames);
    }
    // Buildings and trees: small pictures in the middle of the hex.
    std::vector<TestFrame> small;
    for (int k = 0; k < 40; ++k) small.push_back(SolidFrame(w / 3 + 1, h / 3 + 1, static_cast<uint8_t>(90 + k % 8)));
    TerrainShapes[zoom][29] = Keep(small);
    TerrainShapes[zoom][9] = Keep(small);
    TerrainShapes[zoom][24] = Keep(small);
    TerrainShapes[zoom][23] = Keep({SolidFrame(5, 5, 15, 2, 2), SolidFrame(5, 5, 15, 2, 2)});
  }

  BenchWorld() {
    PoolInit(64u << 20);
    CreateResourceCache(4550, [](int32_t n) { return n > 0 ? PoolAlloc(static_cast<uint32_t>(n)) : nullptr; },
                        PoolFree, GraphicsFilePath, DataFileSize, LoadDataFile);
    ReserveGraphicsSlots();
    gScreen = ScreenSizeRec{};
    gScreen.requestedWidth = 1280;
    gScreen.fullScreen = 1;
    LayoutScreen();
    CreateScreenSurfaces();
    std::memset(ShadowTable, 83, sizeof ShadowTable);
    for (int i = 0; i < 256; ++i) ColourShiftTable[i] = static_cast<uint8_t>(i >= 16 && i < 128 ? i + 112 : i);
    SetColourTranslation(ColourShiftTable);
    MakeArt(4, 53, 57);
    MakeArt(0, 12, 13);
    // Unit and object pictures: 100 small frames in file 1.
    std::vector<TestFrame> units;
    for (int k = 0; k < 100; ++k) units.push_back(SolidFrame(20, 12, static_cast<uint8_t>(100 + k % 20), 10, 6));
    IconShapes[1] = Keep(units);
    IconShapes[14] = Keep(units);

    gMaxX = kMapColumns;
    gMaxY = kMapRows;
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    for (int x = 0; x < kMapColumns; ++x)
      for (int y = 0; y < kMapRows; ++y) {
        HexRec& hex = gBlock[x][y];
        std::memset(&hex, 0, sizeof hex);
        gTerId[x][y] = 1;
        gTerrain[x][y] = static_cast<TileCode>(next(kSets) * 250 + 31 + next(4));
        gRiver[x][y] = gRoad[x][y] = gPaved[x][y] = gField[x][y] = gSmoke[x][y] = kNoTile;
        EdgeRec& e = gEdge[x][y];
        e.count = static_cast<uint8_t>(next(3));
        for (int i = 0; i < e.count; ++i) {
          const TileCode t = static_cast<TileCode>(next(kSets) * 250 + next(31));
          std::memcpy(reinterpret_cast<uint8_t*>(&e) + 1 + 2 * i, &t, 2);
        }
        const int feature = next(20);
        if (feature == 0) {
          gRiver[x][y] = static_cast<TileCode>(6 * 250 + next(23));
          hex.flags |= kHexStream;
        } else if (feature == 1) {
          gRoad[x][y] = static_cast<TileCode>(24 * 250 + next(40));
          hex.flags |= kHexSecondaryRoad;
        } else if (feature < 5) {
          gField[x][y] = static_cast<TileCode>(9 * 250 + next(18));
          hex.flags |= kHexTrees;
        } else if (feature == 5) {
          gPaved[x][y] = static_cast<TileCode>(29 * 250 + next(40));
          hex.flags |= kHexStoneBuilding;
        }
      }
    std::memset(gLoc, 255, sizeof gLoc);
    std::memset(gUnit, 0, sizeof gUnit);
    for (int u = 0; u < 400; ++u) {
      UnitRec& unit = gUnit[u];
      unit.inPlay = 1;
      unit.side = static_cast<uint8_t>(u % 2);
      unit.unitClass = 13;
      unit.hullFacing = static_cast<int16_t>(next(360));
      unit.turretFacing = static_cast<int16_t>(next(360));
      LocRec& p = gLoc[u];
      p.column = static_cast<int16_t>(1 + next(30));
      p.row = static_cast<int16_t>(1 + next(30));
      p.picture1 = static_cast<int16_t>(100 + next(50));
      p.picture2 = static_cast<int16_t>(150 + next(40));
      p.hidden = 0;
      p.ownerSide = unit.side;
      p.stackIndex = 0;
      p.stackCount = 1;
      p.altitude = 0;
    }
    gUnitRowCount = 400;
    for (int r = kLocOtherFirst; r < kLocOtherFirst + 2000; ++r) {
      LocRec& p = gLoc[r];
      p.column = static_cast<int16_t>(1 + next(40));
      p.row = static_cast<int16_t>(1 + next(40));
      p.picture1 = static_cast<int16_t>(1400 + next(20));
      p.picture2 = -1;
      p.direction1 = 5;
      p.direction2 = -1;
      p.hidden = 0;
      p.ownerSide = 0;
    }
    CursorHex.col = CursorHex.row = 5;
    CursorHex.picture = 23 * 250 + 1;
    CursorHex.hidden = 0;
  }
};

BenchWorld& World() {
  static BenchWorld world;
  return world;
}

void DrawWholeView(benchmark::State& state) {
  World();
  MapViewState.originCol = MapViewState.originRow = 0;
  SetZoom(static_cast<int>(state.range(0)));
  ViewCellsFromPane(kPaneMapView);
  for (auto _ : state) {
    DrawMapView(false, 0);
    benchmark::DoNotOptimize(BackBuffer->pixels);
  }
  state.counters["cells"] = static_cast<double>((MapViewState.width + 3) * (MapViewState.height + 3));
}

void CopyMapPane(benchmark::State& state) {
  World();
  const PaneSlotRec& pane = PaneTable[kPaneMapView];
  const int w = pane.x1 - pane.x0, h = pane.y1 - pane.y0;
  std::vector<uint8_t> to(static_cast<size_t>(w) * h);
  for (auto _ : state) {
    for (int y = 0; y < h; ++y)
      std::memcpy(to.data() + static_cast<size_t>(y) * w,
                  BackBuffer->pixels + static_cast<size_t>(pane.y0 + y) * BackBuffer->width + pane.x0,
                  static_cast<size_t>(w));
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * w * h);
}

}  // namespace

BENCHMARK(DrawWholeView)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyMapPane)->Unit(benchmark::kMicrosecond);
