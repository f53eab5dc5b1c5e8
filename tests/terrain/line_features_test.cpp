/*
 * Traces hedgerows, trenches, railways and tramlines over small flat maps and checks the flags,
 * heights, cover and pieces they leave in the global map tables. A test builds a FlatMap, puts
 * streams, trees or buildings in the way, runs a tracer or a hedge pass, then reads gBlock and the
 * piece tables back. Hedge, trench and stream pieces share gRiver, while rail and tram pieces lie
 * in gRoad, with gField taking a second one at a crossing. The order of laying matters, since a
 * later feature meets what an earlier one left. Random amounts are checked as ranges, and
 * UnjoinedSides must come back empty where pieces have to meet.
 */
#include "game/game_tables.h"
#include "terrain/line_features.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../support/line_pieces.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/streams_roads.h"

namespace {

using line_pieces::UnjoinedSides;

// A flat dry summer map of w x h hexes at height 20, every test's own.
struct FlatMap {
  // The object holds nothing: it rewrites the global tables, so a second FlatMap in the same test
  // wipes the first map.
  FlatMap(int w, int h) {
    ResetGameTables();
    gMaxX = w;
    gMaxY = h;
    gScenario.Season = 1;
    gScenario.Month = 6;
    ClearMap();
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) gBlock[x][y].height = 20;
    // Seeded last, so the draws of the code under test start from the same state on every map.
    SeedRandom(11);
  }
};

// One character a hex of rows y0..y1: h hedgerow, t trench, ~ stream, # rail,
// = road, . anything else; a capital when the hex also shows a piece of its
// feature.
std::string Picture(int y0, int y1) {
  // One flag wins per hex, in the order of the tests below: a hex with both railway and road shows
  // as rail.
  std::string out;
  for (int16_t y = static_cast<int16_t>(y0); y <= y1; ++y) {
    for (int16_t x = 0; x < gMaxX; ++x) {
      const uint32_t f = gBlock[x][y].flags;
      char c = '.';
      // gRiver also holds trench and stream pieces, so a capital proves that some piece is there,
      // not that it is a hedge.
      if (f & kHexHedgerow) c = gRiver[x][y] != kNoTile ? 'H' : 'h';
      else if (f & kHexTrench) c = gRiver[x][y] != kNoTile ? 'T' : 't';
      else if (f & kHexStream) c = '~';
      else if (f & kHexRailway) c = '#';
      else if (f & (kHexSecondaryRoad | kHexPavedRoad)) c = '=';
      out += c;
    }
    out += '\n';
  }
  return out;
}

// Values of the packed hex record (its fields are unaligned: never bind them
// to references).
int Height(int x, int y) { return gBlock[x][y].height; }
int Cover(int x, int y) { return gBlock[x][y].obstacleHeight; }
int Density(int x, int y) { return gBlock[x][y].density; }

// Replaces all flags of the hex but leaves gRoad alone: laid over a railway, it removes the
// railway flag while the rail piece stays.
void MakeStreamHex(int x, int y) {
  gBlock[x][y].height = -2;
  gBlock[x][y].flags = kHexStream;
  gRiver[x][y] = StreamTileCode(134);
}

TEST(FenceLines, HedgerowAcrossAStream) {
  FlatMap map(14, 6);
  for (int y = 0; y < 6; ++y) MakeStreamHex(6, y);
  EXPECT_EQ(TraceHedgerow(1, 2, 11, 2, -1), 0);
  EXPECT_EQ(Picture(1, 3),
            "......~.......\n"
            ".HHHHH~HHHHH..\n"
            "......~.......\n");
  // The stream keeps its own piece and takes no hedge: the hedges on both
  // sides end at it as two lines do.
  EXPECT_EQ(gRiver[6][2], StreamTileCode(134));
  EXPECT_EQ(Height(6, 2), -2);
  EXPECT_TRUE(UnjoinedSides(line_pieces::kHedge).empty());
  for (int x = 1; x <= 11; ++x) {
    if (x == 6) continue;
    SCOPED_TRACE(x);
    // The ground at 20 plus a hedge of 4 or 5.
    EXPECT_GE(Height(x, 2), 24);
    EXPECT_LE(Height(x, 2), 25);
  }
}

TEST(FenceLines, HedgerowRaisesTreesTwiceAndKeepsTheStartsCover) {
  FlatMap map(14, 6);
  gBlock[4][2].flags = kHexTrees;
  gRoad[4][2] = 777;
  gBlock[1][2].obstacleHeight = 9;
  gBlock[1][2].density = 7;
  TraceHedgerow(1, 2, 8, 2, -1);
  // The tree hex rises twice by 4 or 5, so 20 becomes 28 to 30, yet its cover below counts a
  // single hedge.
  EXPECT_GE(Height(4, 2), 28);
  EXPECT_LE(Height(4, 2), 30);
  EXPECT_GE(Cover(4, 2), 4);
  EXPECT_LE(Cover(4, 2), 5);
  EXPECT_EQ(Density(4, 2), 20);
  // Copied to a local because EXPECT_EQ binds its arguments to references, which the packed field
  // does not allow.
  const uint32_t treeFlags = gBlock[4][2].flags;
  EXPECT_EQ(treeFlags, static_cast<uint32_t>(kHexHedgerow));
  EXPECT_EQ(gRoad[4][2], kNoTile);
  // The start hex keeps the cover and density it had, where the hexes after it get density 20.
  EXPECT_EQ(Cover(1, 2), 9);
  EXPECT_EQ(Density(1, 2), 7);
  EXPECT_EQ(Density(3, 2), 20);
  EXPECT_TRUE(UnjoinedSides().empty());
}

// Each newly dug hex takes one from the stock of the active side, here side 0. With 5 for six
// hexes the dig spends all 5 and returns -1, even when the sixth is a trench already.
TEST(FenceLines, TrenchBudget) {
  struct Case {
    const char* what;
    bool editor;
    int16_t budget;
    bool alreadyDug;  // the end hex is a trench hex before the dig
    int16_t wantResult;
    int16_t wantLeft;
    bool endDug;
  };
  // From (1,2) to (6,2): six hexes.
  const Case cases[] = {
      {"exact budget", false, 6, false, 0, 0, true},
      {"one short", false, 5, false, -1, 0, false},
      {"one short, end already dug", false, 5, true, -1, 0, true},
      {"no budget", false, 0, false, -1, 0, false},
      {"negative stock buys nothing", false, -3, false, -1, -3, false},
      {"scenario editor", true, 0, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlatMap map(12, 6);
    ScenarioEditorActive = c.editor ? 1 : 0;
    gMineBuy2[0] = c.budget;
    gMineBuy2[1] = 40;
    if (c.alreadyDug) gBlock[6][2].flags = kHexTrench;
    EXPECT_EQ(TraceTrench(1, 2, 6, 2, -1), c.wantResult);
    EXPECT_EQ(gMineBuy2[0], c.wantLeft);
    EXPECT_EQ(gMineBuy2[1], 40) << "only the active side pays";
    EXPECT_EQ((gBlock[6][2].flags & kHexTrench) != 0, c.endDug);
  }
}

TEST(FenceLines, RediggingCostsNothing) {
  FlatMap map(12, 6);
  gMineBuy2[0] = 6;
  ASSERT_EQ(TraceTrench(1, 2, 6, 2, -1), 0);
  ASSERT_EQ(gMineBuy2[0], 0);
  // One is put back because a trace with an empty stock returns -1; that it is still there
  // afterwards shows the dug hexes were free.
  gMineBuy2[0] = 1;
  EXPECT_EQ(TraceTrench(1, 2, 6, 2, -1), 0);
  EXPECT_EQ(gMineBuy2[0], 1);
  EXPECT_EQ(Picture(2, 2), ".TTTTTT.....\n");
  EXPECT_TRUE(UnjoinedSides().empty());
}

TEST(FenceLines, ChoosersJoinOnlyTheirOwnFeature) {
  FlatMap map(10, 10);
  gRiver[3][4] = HedgeTileCode(133);  // west of (4,4), joins east
  gRiver[5][4] = StreamTileCode(133); // east of (4,4): a stream, not a hedge
  int16_t out = 0;
  // Both neighbours have a piece in gRiver, but only the western one is a hedge. The trench
  // chooser finds neither of them its own.
  EXPECT_EQ(HedgerowJoinTile(4, 4, out), HedgeTileCode(133));
  EXPECT_EQ(out, 0);
  EXPECT_EQ(TrenchJoinTile(4, 4, out), kNoTile);
  // No piece fits: the chooser clears the building off the hex.
  gBlock[7][7].flags = kHexStoneBuilding;
  gPaved[7][7] = 1234;
  EXPECT_EQ(TrenchJoinTile(7, 7, out), kNoTile);
  EXPECT_EQ(gBlock[7][7].flags & kHexStoneBuilding, 0u);
}

TEST(RailLines, CrossingsBridgesAndClearing) {
  FlatMap map(30, 20);
  ASSERT_NE(TraceRailway(2, 5, 27, 5, -1), -1);
  // Laid after the first railway, so that line gets no bridge here; the tramline on row 12 meets
  // the stream already in place.
  for (int y = 0; y < 20; ++y) MakeStreamHex(10, y);
  // A second railway north to south over the first and over the stream.
  ASSERT_NE(TraceRailway(15, 1, 15, 18, -1), -1);
  // Where they cross, the old piece stays and the new one goes beside it.
  int crossings = 0;
  // Counts hexes with a rail piece in both gRoad and gField; the two lines share just one hex.
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 20; ++y)
      crossings += line_pieces::RoadFormPiece(gRoad[x][y]).family == line_pieces::kRailway &&
                   line_pieces::RoadFormPiece(gField[x][y]).family == line_pieces::kRailway;
  EXPECT_EQ(crossings, 1);
  // The stream came after the first railway; a tramline laid now bridges it.
  ASSERT_NE(TraceTramline(2, 12, 27, 12, -1), -1);
  const uint32_t f = gBlock[10][12].flags;
  EXPECT_TRUE(f & kHexTramline);
  EXPECT_TRUE(f & kHexWoodenBridge);
  EXPECT_EQ(line_pieces::RoadFormPiece(gRoad[10][12]).family, line_pieces::kTramline);
  EXPECT_TRUE(UnjoinedSides(line_pieces::kRailway).empty());
  EXPECT_TRUE(UnjoinedSides(line_pieces::kTramline).empty());

  struct Clear {
    uint32_t before;
    uint32_t after;
  };
  // A road stays beside the railway, and so does a field that lies with a paved road. Trees and
  // buildings go, along with a field under trees, while a hex of field alone is left without the
  // railway flag.
  const Clear clears[] = {
      {kHexSecondaryRoad, kHexSecondaryRoad | kHexRailway},
      {kHexPavedRoad | kHexField, kHexPavedRoad | kHexField | kHexRailway},
      {kHexTrees | kHexField, kHexRailway},
      {kHexWoodenBuilding, kHexRailway},
      {kHexField, kHexField},
  };
  for (const Clear& c : clears) {
    gBlock[20][15].flags = c.before;
    gBlock[20][15].obstacleHeight = 5;
    ClearForRailway(20, 15);
    const uint32_t flags = gBlock[20][15].flags;
    EXPECT_EQ(flags, c.after) << c.before;
  }
}

// A railway gets a stone bridge where a tramline gets a wooden one. Its piece is the road bridge
// piece moved up by kRailwayTileOffset.
TEST(RailLines, RailwayBridgeIsStone) {
  FlatMap map(20, 10);
  for (int y = 0; y < 10; ++y) MakeStreamHex(8, y);
  ASSERT_NE(TraceRailway(2, 4, 17, 4, -1), -1);
  EXPECT_TRUE(gBlock[8][4].flags & kHexStoneBridge);
  EXPECT_TRUE(gBlock[8][4].flags & kHexRailway);
  EXPECT_EQ(gRoad[8][4], RoadTileCode(974) + kRailwayTileOffset);
}

TEST(HedgePasses, RelinkKeepsHeightAndRedrawsTheHedge) {
  FlatMap map(10, 10);
  gBlock[4][4].height = 40;
  gBlock[4][4].flags = kHexHedgerow | kHexTrees;
  gBlock[5][4].height = 0;
  gBlock[5][4].flags = kHexHedgerow;
  // The second run must give the same ranges: cover is set afresh to height plus 4 or 5, so 40
  // gives 44 or 45 each time. Adding to the old cover would reach at least 48.
  for (int run = 0; run < 2; ++run) {
    RelinkHedgerows();
    EXPECT_EQ(Height(4, 4), 40);
    EXPECT_GE(Cover(4, 4), 44);
    EXPECT_LE(Cover(4, 4), 45);
    EXPECT_GE(Cover(5, 4), 4);
    EXPECT_LE(Cover(5, 4), 5);
    const uint32_t flags = gBlock[4][4].flags;
    EXPECT_EQ(flags, static_cast<uint32_t>(kHexHedgerow));
  }
}

TEST(HedgePasses, NoRoadsOnlyRelinks) {
  FlatMap map(20, 20);
  TraceHedgerow(3, 5, 12, 5, -1);
  // Zeroed so that only a relink can bring the cover back.
  gBlock[8][5].obstacleHeight = 0;
  LayHedgesAlongRoads(1, 1);
  int hedges = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) hedges += (gBlock[x][y].flags & kHexHedgerow) != 0;
  // Columns 3 to 12, both ends included: the pass added no hedge of its own.
  EXPECT_EQ(hedges, 10);
  // The traced hex stands at 24 or 25, and the relink adds at least 4 to that.
  EXPECT_GE(Cover(8, 5), 28) << "relinked: height plus the hedge";
}

TEST(HedgePasses, HedgesGrowBesideRoadsAndFields) {
  FlatMap map(40, 30);
  ASSERT_NE(TraceSecondaryRoad(1, 10, 38, 12, -1), -1);
  LayHedgesAlongRoads(0, 1);
  int beside = 0, onRoad = 0;
  for (int16_t x = 0; x < 40; ++x)
    for (int16_t y = 0; y < 30; ++y) {
      const uint32_t f = gBlock[x][y].flags;
      if (!(f & kHexHedgerow)) continue;
      if (f & kHexSecondaryRoad) ++onRoad;
      for (int16_t d = 0; d < 6; ++d) {
        int16_t nx = 0, ny = 0;
        HexStep(d, 1, x, y, &nx, &ny);
        // OnMap comes first because a step from a border hex can leave the map. The break below
        // counts a hedge once, however many road hexes it touches.
        if (OnMap(nx, ny) && (gBlock[nx][ny].flags & kHexSecondaryRoad)) {
          ++beside;
          break;
        }
      }
    }
  EXPECT_GT(beside, 20);
  EXPECT_EQ(onRoad, 0);

  FlatMap fields(30, 30);
  for (int x = 10; x < 16; ++x)
    for (int y = 10; y < 16; ++y) gBlock[x][y].flags = kHexField;
  LayHedgesAroundFields();
  int ring = 0;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      const uint32_t f = gBlock[x][y].flags;
      // A hex may be hedge or field, never both.
      EXPECT_FALSE((f & kHexHedgerow) && (f & kHexField)) << x << "," << y;
      ring += (f & kHexHedgerow) != 0;
    }
  EXPECT_GT(ring, 12);
}

TEST(LineBounds, EndPointsOffTheMap) {
  struct Case {
    int16_t x0, y0, x1, y1;
  };
  // Ends beyond the far and near edges, a start off the map, and ends where one coordinate or both
  // are out of range.
  const Case cases[] = {{5, 5, 200, 300}, {5, 5, -40, -40}, {-5, -5, 10, 10}, {0, 10, 39, 300},
                        {30, 30, 170, -3}};
  for (const Case& c : cases) {
    for (int kind = 0; kind < 4; ++kind) {
      FlatMap map(40, 40);
      // In the editor digging needs no stock, so the trench is not cut short before it reaches the
      // edge.
      ScenarioEditorActive = 1;
      if (kind == 0) TraceHedgerow(c.x0, c.y0, c.x1, c.y1, -1);
      if (kind == 1) TraceTrench(c.x0, c.y0, c.x1, c.y1, -1);
      if (kind == 2) TraceRailway(c.x0, c.y0, c.x1, c.y1, -1);
      if (kind == 3) TraceTramline(c.x0, c.y0, c.x1, c.y1, -1);
      // The tables are larger than the 40 x 40 map, so a piece laid past its edge would land in
      // these spare hexes and show up here.
      for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
          if (x >= 40 || y >= 40) {
            ASSERT_EQ(gRoad[x][y], kNoTile) << kind;
            ASSERT_EQ(gRiver[x][y], kNoTile) << kind;
            ASSERT_EQ(gField[x][y], kNoTile) << kind;
          }
    }
  }
}

}  // namespace
