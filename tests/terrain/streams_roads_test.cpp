/*
 * Checks the code that lays streams and roads as chains of line pieces, from the choice of one
 * piece up to whole generator passes. The chooser tests put straight pieces around a centre hex
 * and look at the piece picked to join them. The tracer tests lay a line between two points and
 * then walk the layer to see that neighbouring pieces meet. Helpers turn a tile code back into the
 * sides it shows, using the same pattern tables that define the pieces. The state is global, so a
 * LineMap is built first in each case and clears what the last one laid.
 */
#include "game/game_tables.h"
#include "terrain/streams_roads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

struct LineMap {
  // The map is set to a June summer. Tiles, flags, draws and other seeds have to be set after
  // construction, because the tables are reset and the seed is set here.
  LineMap(int w, int h) {
    ResetGameTables();
    gMaxX = w;
    gMaxY = h;
    gScenario.Season = 1;
    gScenario.Month = 6;
    gScenario.MapRegionCode = 1;
    ClearMap();
    SeedRandom(7);
  }
};

uint32_t FlagsOf(int x, int y) {
  const uint32_t f = gBlock[x][y].flags;
  return f;
}

// Directions run from 0 to 5 around the hex, so the opposite one is three steps on: 4 gives 7 % 6
// = 1.
int Opp(int d) { return (d + 3) % 6; }

// Sides of a stream tile, or empty when the tile is no stream piece.
std::set<int> StreamSides(TileCode t) {
  // The table is searched backwards from tile to pattern. The test against kNoTile keeps an empty
  // hex from matching a pattern.
  for (const LinePatternRec& r : StreamPatternTable)
    if (t != kNoTile && StreamTileCode(r.code) == t) return {r.sides, r.sides + r.sideCount};
  return {};
}
// Sides of a road tile (secondary or paved), or empty.
std::set<int> RoadSides(TileCode t, int* firstSides = nullptr) {
  // A road pattern has two codes, its own and one shifted by kPavedOffset, and both show the same
  // sides. firstSides receives the side count of the match and is left untouched when nothing
  // matches, so callers set it beforehand.
  for (const LinePatternRec& r : RoadPatternTable) {
    for (int off : {0, kPavedOffset}) {
      if (t != kNoTile && RoadTileCode(r.code + off) == t) {
        if (firstSides) *firstSides = r.sideCount;
        return {r.sides, r.sides + r.sideCount};
      }
    }
  }
  return {};
}

constexpr int16_t kCx = 10, kCy = 10;  // centre hex of the chooser tests

// Puts a straight piece on the neighbour of (kCx, kCy) in each direction of
// the mask, facing the centre.
void JoinNeighbours(int mask, bool stream, bool paved) {
  for (int16_t d = 0; d < 6; ++d) {
    if (!(mask & (1 << d))) continue;
    int16_t nx = 0, ny = 0;
    HexStep(d, 1, kCx, kCy, &nx, &ny);
    // The neighbour has to show the side that looks back at the centre. For direction 2 that is
    // side 5, so the straight piece containing side 5 is laid there.
    const int facing = Opp(d);
    if (stream) {
      for (int row = 0; row <= 2; ++row)
        for (int i = 0; i < 2; ++i)
          if (StreamPatternTable[row].sides[i] == facing)
            gRiver[nx][ny] = StreamTileCode(StreamPatternTable[row].code);
    } else {
      for (int row = 0; row <= 2; ++row)
        for (int i = 0; i < 2; ++i)
          if (RoadPatternTable[row].sides[i] == facing) {
            const int code = RoadPatternTable[row].code + (paved ? kPavedOffset : 0);
            (paved ? gPaved : gRoad)[nx][ny] = RoadTileCode(code);
          }
    }
  }
}

// Mask({0, 3}) is 1 + 8 = 9, with one bit for each side.
int Mask(std::initializer_list<int> sides) {
  int m = 0;
  for (int s : sides) m |= 1 << s;
  return m;
}

enum Chooser { kStream, kPaved, kSecondary };

TileCode Choose(Chooser c, int16_t x, int16_t y, int16_t& out) {
  if (c == kStream) return StreamJoinTile(x, y, out);
  if (c == kPaved) return PavedRoadJoinTile(x, y, out);
  return SecondaryRoadJoinTile(x, y, out);
}

TEST(JoinChoosers, NamedCases) {
  struct Case {
    const char* what;
    Chooser chooser;
    int mask;
    int code;  // line code expected, -1 for none
    int16_t out;
  };
  // The last column is the direction handed back. A single joined side gives the opposite one, so
  // side 2 gives 5 and side 4 gives 1; the other cases give 99. Roads differ by kind: for sides 0,
  // 4 and 5 a paved road takes a four-way piece, while a secondary road takes a bend. A stream
  // joined at 0, 1, 3 and 5 is treated as 0, 1 and 5.
  const Case cases[] = {
      {"stream nothing", kStream, 0, -1, 99},
      {"stream opposite", kStream, Mask({0, 3}), 133, 99},
      {"stream adjacent", kStream, Mask({0, 1}), 158, 99},
      {"stream single", kStream, Mask({2}), 160, 5},
      {"stream triple", kStream, Mask({0, 1, 3}), 161, 99},
      {"stream four: fourth replaces third", kStream, Mask({0, 1, 3, 5}), 135, 99},
      {"paved 0,4,5 four-way by first three", kPaved, Mask({0, 4, 5}), 971 + 52, 99},
      {"secondary 0,4,5 bend", kSecondary, Mask({0, 4, 5}), 943, 99},
      {"paved 0,1,2 bend", kPaved, Mask({0, 1, 2}), 942 + 52, 99},
      {"secondary 0,1,2 bend", kSecondary, Mask({0, 1, 2}), 942, 99},
      {"secondary 0,1,3,5 first four-way", kSecondary, Mask({0, 1, 3, 5}), 960, 99},
      {"paved 0,2,3,4 first four-way", kPaved, Mask({0, 2, 3, 4}), 961 + 52, 99},
      {"secondary single", kSecondary, Mask({4}), 952, 1},
      {"secondary none", kSecondary, 0, -1, 99},
      {"paved column pair", kPaved, Mask({1, 5}), 954 + 52, 99},
      {"secondary adjacent only", kSecondary, Mask({0, 1}), -1, 99},
  };
  for (const Case& c : cases) {
    LineMap map(30, 30);
    JoinNeighbours(c.mask, c.chooser == kStream, c.chooser == kPaved);
    // Starting from 0 shows that the chooser itself writes the result, since 0 is expected in none
    // of the cases.
    int16_t out = 0;
    const TileCode got = Choose(c.chooser, kCx, kCy, out);
    const TileCode want =
        c.code < 0 ? kNoTile : (c.chooser == kStream ? StreamTileCode(c.code) : RoadTileCode(c.code));
    EXPECT_EQ(got, want) << c.what;
    EXPECT_EQ(out, c.out) << c.what;
  }
}

// Over every combination of joined neighbours: the piece chosen never shows a
// side that no neighbour joins (a single joined side gives the straight
// through it), and a stream always finds a piece for two or more sides.
TEST(JoinChoosers, AllNeighbourCombinations) {
  for (Chooser c : {kStream, kPaved, kSecondary}) {
    // The 64 masks cover each subset of the six sides, from no neighbour to all of them.
    for (int mask = 0; mask < 64; ++mask) {
      LineMap map(30, 30);
      JoinNeighbours(mask, c == kStream, c == kPaved);
      int16_t out = 0;
      const TileCode got = Choose(c, kCx, kCy, out);
      const int joined = __builtin_popcount(static_cast<unsigned>(mask));
      SCOPED_TRACE(testing::Message() << "chooser " << c << " mask " << mask);
      if (joined == 0) {
        EXPECT_EQ(got, kNoTile);
        continue;
      }
      int count = 0;
      std::set<int> sides = c == kStream ? StreamSides(got) : RoadSides(got, &count);
      if (joined == 1) {
        // The bit index builtin is undefined for 0, so the empty mask has to leave the loop above
        // before it is used.
        EXPECT_TRUE(sides.count(__builtin_ctz(static_cast<unsigned>(mask))));
        EXPECT_EQ(out, Opp(__builtin_ctz(static_cast<unsigned>(mask))));
        continue;
      }
      if (c == kStream) {
        ASSERT_NE(got, kNoTile);
      }
      // Roads have no piece for some combinations, such as two adjacent sides alone, so finding
      // none is accepted for them here.
      if (got == kNoTile) continue;
      // Counts sides that lead to a neighbour without a line. For sides 0, 4 and 5 a paved
      // four-way has one such side, which is the single exception allowed below.
      int outside = 0;
      for (int s : sides)
        if (!(mask & (1 << s))) ++outside;
      // A paved four-way piece may be taken by its first three sides.
      EXPECT_LE(outside, (c == kPaved && count == 4) ? 1 : 0);
    }
  }
}

TEST(JoinChoosers, BorderRowsOfRoads) {
  LineMap map(30, 30);
  int16_t out = 0;
  EXPECT_EQ(SecondaryRoadJoinTile(10, 0, out), kNoTile);
  EXPECT_EQ(PavedRoadJoinTile(10, 29, out), kNoTile);
  // On land the first and last rows get no road piece. Once the hex in row 0 is below 0 the
  // choosers return a straight piece and the direction 4.
  gBlock[10][0].height = -2;
  EXPECT_EQ(SecondaryRoadJoinTile(10, 0, out), RoadTileCode(976));
  EXPECT_EQ(out, 4);
  EXPECT_EQ(PavedRoadJoinTile(10, 0, out), RoadTileCode(976 + 52));
  // Choosers on hexes at and beyond the edge of the tables read nothing there.
  for (int16_t x : {-3, 0, 159, 170})
    for (int16_t y : {-2, 0, 199, 250}) {
      StreamJoinTile(x, y, out);
      PavedRoadJoinTile(x, y, out);
      SecondaryRoadJoinTile(x, y, out);
    }
}

// Every piece of a layer but the two end pieces (a line ends in a straight
// piece) shows sides whose neighbours show the opposite side.
void ExpectJoined(TileCode (&layer)[kMapColumns][kMapRows], bool stream, int16_t x0, int16_t y0,
                  int16_t x1, int16_t y1) {
  for (int16_t x = 0; x < gMaxX; ++x)
    for (int16_t y = 0; y < gMaxY; ++y) {
      if (layer[x][y] == kNoTile) continue;
      // The ends are skipped because a straight piece there also points away from the line, where
      // no neighbour answers it.
      if ((x == x0 && y == y0) || (x == x1 && y == y1)) continue;
      const std::set<int> sides = stream ? StreamSides(layer[x][y]) : RoadSides(layer[x][y]);
      ASSERT_FALSE(sides.empty()) << x << "," << y;
      for (int s : sides) {
        int16_t nx = 0, ny = 0;
        HexStep(static_cast<int16_t>(s), 1, x, y, &nx, &ny);
        // A side that led off the map would have no neighbour to look up, so this stops the test
        // before the layer is read.
        ASSERT_TRUE(OnMap(nx, ny)) << x << "," << y << " side " << s;
        const std::set<int> other =
            stream ? StreamSides(layer[nx][ny]) : RoadSides(layer[nx][ny]);
        EXPECT_TRUE(other.count(Opp(s))) << x << "," << y << " side " << s;
      }
    }
}

TEST(Tracers, LaidPiecesJoin) {
  struct Case {
    const char* what;
    Chooser kind;
    int16_t x0, y0, x1, y1;
    uint64_t seed;
  };
  const Case cases[] = {
      {"paved diagonal", kPaved, 3, 5, 25, 22, 1},
      {"paved long", kPaved, 2, 3, 37, 36, 5},
      {"paved down a column", kPaved, 12, 2, 12, 30, 3},
      {"secondary diagonal", kSecondary, 4, 30, 30, 6, 2},
      {"secondary west", kSecondary, 33, 10, 3, 14, 9},
      {"stream", kStream, 5, 2, 20, 35, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineMap map(40, 40);
    // Replaces the seed set by LineMap, so each case traces its own line and still repeats
    // exactly.
    SeedRandom(c.seed);
    int16_t r = 0;
    if (c.kind == kPaved) r = TracePavedRoad(c.x0, c.y0, c.x1, c.y1, -1);
    else if (c.kind == kSecondary) r = TraceSecondaryRoad(c.x0, c.y0, c.x1, c.y1, -1);
    else r = TraceStream(c.x0, c.y0, c.x1, c.y1, -1);
    EXPECT_NE(r, -1);
    if (c.kind == kStream) {
      ExpectJoined(gRiver, true, c.x0, c.y0, c.x1, c.y1);
      // A sample hex, whether or not the line crosses it: the stream flag must be set exactly when
      // a tile lies there.
      EXPECT_EQ(FlagsOf(12, 18) & kHexStream, gRiver[12][18] != kNoTile ? kHexStream : 0u);
      // The zone grid is indexed by coordinates divided by 10, so the end at (20, 35) is cell
      // [2][3].
      EXPECT_EQ(ZoneGrid[c.x1 / 10][c.y1 / 10], 3);
    } else {
      ExpectJoined(c.kind == kPaved ? gPaved : gRoad, false, c.x0, c.y0, c.x1, c.y1);
    }
    EXPECT_NE((c.kind == kStream ? gRiver : c.kind == kPaved ? gPaved : gRoad)[c.x1][c.y1], kNoTile);
  }
}

// Both runs start from the seed of LineMap and the same twelve queued draws, so the whole paved
// layer must match. A difference would mean that the tracer depends on state left over from the
// first run.
TEST(Tracers, FixedDrawsGiveTheSameRoad) {
  std::vector<TileCode> first;
  for (int run = 0; run < 2; ++run) {
    LineMap map(40, 40);
    const int32_t draws[] = {0, 3, 8, 1, 0, 5, 2, 7, 1, 1, 0, 4};
    QueueRandomValues(draws, 12);
    TracePavedRoad(2, 20, 37, 8, -1);
    std::vector<TileCode> tiles;
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 40; ++y) tiles.push_back(gPaved[x][y]);
    if (run == 0) first = tiles;
    else EXPECT_EQ(first, tiles);
  }
}

TEST(Tracers, EndPointsOffTheMap) {
  struct Case {
    Chooser kind;
    int16_t x0, y0, x1, y1;
    bool stopsShort;
  };
  // A stream whose first step stays off the play area closes at once.
  const Case cases[] = {
      {kPaved, 5, 5, 200, 300, true},  {kPaved, 5, 5, -40, -40, true},
      {kPaved, -5, -5, 10, 10, true},  {kSecondary, 5, 5, 60, 5, true},
      {kSecondary, 5, 5, 5, 250, true}, {kSecondary, 0, 10, 39, 300, true},
      {kStream, 5, 5, -10, 500, true}, {kStream, 20, 20, 170, -3, true},
      {kStream, -30, 5, 10, 10, false}, {kPaved, 0, 3, 155, 198, true},
      {kSecondary, 3, 0, 158, 199, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.x0 << "," << c.y0 << " -> " << c.x1
                                    << "," << c.y1);
    LineMap map(40, 40);
    int16_t r = 0;
    if (c.kind == kPaved) r = TracePavedRoad(c.x0, c.y0, c.x1, c.y1, -1);
    else if (c.kind == kSecondary) r = TraceSecondaryRoad(c.x0, c.y0, c.x1, c.y1, -1);
    else r = TraceStream(c.x0, c.y0, c.x1, c.y1, -1);
    if (c.stopsShort) {
      EXPECT_EQ(r, -1);
    }
    // Nothing beyond the current map was written.
    for (int x = 0; x < kMapColumns; ++x)
      for (int y = 0; y < kMapRows; ++y)
        if (x >= 40 || y >= 40) {
          ASSERT_EQ(gPaved[x][y], kNoTile);
          ASSERT_EQ(gRoad[x][y], kNoTile);
          ASSERT_EQ(gRiver[x][y], kNoTile);
        }
  }
}

// A start hex with a stone building and a city mark refuses the road. The tracer then hands back
// its last argument, 4 or 2 here, and the next hex stays empty.
TEST(Tracers, ProtectedStartLaysNothing) {
  LineMap map(30, 30);
  gBlock[5][5].flags = kHexStoneBuilding;
  gCityHex[5][5] = 1;
  EXPECT_EQ(TracePavedRoad(5, 5, 20, 20, 4), 4);
  EXPECT_EQ(TraceSecondaryRoad(5, 5, 20, 20, 2), 2);
  EXPECT_EQ(gPaved[6][5], kNoTile);
  EXPECT_EQ(gRoad[6][5], kNoTile);
  // Takes the city mark off again before the next test runs.
  gCityHex[5][5] = 0;
}

TEST(WaterRun, CountsAndStopsAtTheEdge) {
  struct Case {
    const char* what;
    int16_t terId;
    uint32_t flags;
    int length;
    bool bridgeBehind;
    bool want;
  };
  // A run has to be long enough to count, and the length depends on the water: 4 hexes of stream
  // are enough where 3 are not, while a lake of 20 is too short and one of 23 is long enough. A
  // bridge right behind the run or a run up to the map edge also gives true.
  const Case cases[] = {
      {"short stream", 11, kHexStream, 3, false, false},
      {"long stream", 11, kHexStream, 4, false, true},
      {"lake", 40, 0, 20, false, false},
      {"lake long", 40, 0, 23, false, true},
      {"bridge behind", 11, 0, 1, true, true},
      {"to the map edge", 431, 0, 40, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineMap map(40, 40);
    const int16_t y = 10;
    for (int16_t x = 0; x < c.length && x < 40; ++x) {
      gBlock[x][y].height = -2;
      gBlock[x][y].flags = c.flags;
      gTerId[x][y] = c.terId;
    }
    // The water fills columns 0 to length - 1, so this is the first hex behind it.
    if (c.bridgeBehind) gBlock[c.length][y].flags |= kHexWoodenBridge;
    EXPECT_EQ(WaterRunAhead(0, 0, y), c.want);
  }
}

// The check also changes the map. The marsh behind the water loses its swamp flag, rises from -1
// to 4 and takes the type GroundCover + 1, and it is not counted as part of the run.
TEST(WaterRun, DrainsMarshBehindWater) {
  LineMap map(30, 30);
  gBlock[5][5].height = -2;
  gTerId[5][5] = 11;
  gBlock[6][5].height = -1;
  gBlock[6][5].flags = kHexSwamp;
  EXPECT_FALSE(WaterRunAhead(0, 5, 5));
  EXPECT_EQ(FlagsOf(6, 5) & kHexSwamp, 0u);
  const int height = gBlock[6][5].height;
  EXPECT_EQ(height, 4);
  EXPECT_EQ(gTerId[6][5], GroundCover + 1);
}

// Two crossing straights are held in separate layers until the merge replaces them with one
// crossing piece and empties the second layer: 988 and 989 become 990 in gPaved, and 952 and 936
// become 953 in gRoad. The flags decide which layers are read, so they are set by hand before each
// call.
TEST(Crossings, MergeAndClear) {
  LineMap map(30, 30);
  // Two paved straights become the paved crossing.
  gPaved[5][5] = RoadTileCode(988);
  gRoad[5][5] = RoadTileCode(989);
  gBlock[5][5].flags = kHexPavedRoad;
  MergeCrossingTiles(5, 5);
  EXPECT_EQ(gPaved[5][5], RoadTileCode(990));
  EXPECT_EQ(gRoad[5][5], kNoTile);
  // A hex that also carries a secondary road keeps both pieces.
  gPaved[6][5] = RoadTileCode(988);
  gRoad[6][5] = RoadTileCode(989);
  gBlock[6][5].flags = kHexPavedRoad | kHexSecondaryRoad;
  MergeCrossingTiles(6, 5);
  EXPECT_EQ(gPaved[6][5], RoadTileCode(988));
  // Secondary pieces in gField and gRoad.
  gField[7][5] = RoadTileCode(952);
  gRoad[7][5] = RoadTileCode(936);
  gBlock[7][5].flags = kHexSecondaryRoad;
  MergeCrossingTiles(7, 5);
  EXPECT_EQ(gRoad[7][5], RoadTileCode(953));
  EXPECT_EQ(gField[7][5], kNoTile);
  // A paved road over a secondary road keeps both flags.
  gBlock[8][5].flags = kHexSecondaryRoad;
  ClearForPavedRoad(8, 5);
  EXPECT_EQ(FlagsOf(8, 5), uint32_t{kHexSecondaryRoad | kHexPavedRoad});
  gBlock[9][5].flags = kHexTrees | kHexSwamp;
  gRoad[9][5] = 5;
  // Trees and swamp go, and the old road tile is cleared too, leaving only the new flag.
  ClearForSecondaryRoad(9, 5);
  EXPECT_EQ(FlagsOf(9, 5), uint32_t{kHexSecondaryRoad});
  EXPECT_EQ(gRoad[9][5], kNoTile);
  MergeCrossingTiles(-1, 500);  // off the tables: nothing
}

// Only the sanitiser build can fail this test: the passes' results are
// checked elsewhere, and a read or write past the tables shows only there.
TEST(GeneratorPasses, StayInsideTheTablesUnderTheSanitisers) {
  struct Case {
    int w, h;
    int16_t u;
    uint8_t wide;
    uint64_t seed;
  };
  // The sizes range from 20 by 20 up to 160 by 200, which takes the passes to the far edge of the
  // tables. Only the case with the wide flag lays streams first.
  const Case cases[] = {
      {40, 40, 5, 0, 1}, {60, 90, 6, 0, 2}, {160, 200, 9, 0, 3}, {45, 60, 3, 1, 4}, {20, 20, 4, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " u " << c.u);
    LineMap map(c.w, c.h);
    gWideRiver = c.wide;
    // Places the first victory hex inside the map for each size, such as (20, 13) on the 40 by 40
    // map.
    gScenario.VictoryHexColumn[0] = static_cast<uint8_t>(c.w / 2);
    gScenario.VictoryHexRow[0] = static_cast<uint8_t>(c.h / 3);
    SeedRandom(c.seed);
    if (c.wide) LayTwoStreams();
    LayPavedRoads(c.u);
    LaySecondaryRoads(c.u);
    RelinkRoads();
    // Clears the switch again so that it does not carry over into other tests.
    gWideRiver = 0;
  }
}

// The first road row found is taken without a draw, and each later one replaces it on a draw of 1.
// Rows 3, 10 and 20 count here, bridges included. If both outcomes are equally likely, row 20 is
// chosen half the time and rows 3 and 10 a quarter each.
TEST(RoadRows, ARoadRowOfAColumnFavoursLaterRows) {
  LineMap map(100, 30);
  gBlock[7][0].flags = kHexPavedRoad;  // the border row is not searched
  gBlock[7][3].flags = kHexSecondaryRoad;
  gBlock[7][10].flags = kHexWoodenBridge;
  gBlock[7][20].flags = kHexStoneBridge | kHexWater;
  gBlock[7][28].flags = kHexPavedRoad;  // nor the last two rows
  // The next draws are these values (F(2) gives v mod 2 + 1): 1 replaces,
  // 2 keeps.
  const int32_t replaceThenKeep[] = {0, 1};
  // Row 10 replaces row 3 on the first draw, and row 20 fails to replace it on the second, so the
  // answer is 10.
  QueueRandomValues(replaceThenKeep, 2);
  EXPECT_EQ(PickRoadRowInColumn(7), 10);
  const int32_t keepBoth[] = {1, 1};
  QueueRandomValues(keepBoth, 2);
  EXPECT_EQ(PickRoadRowInColumn(7), 3);
  QueueRandomValues(nullptr, 0);
  EXPECT_EQ(PickRoadRowInColumn(8), -1) << "no road in the column";
  // Columns off the map give -1, the same answer as a column without a road. Column 100 is the
  // first one past this map.
  for (int16_t off : {-1, 100, 160, 30000}) EXPECT_EQ(PickRoadRowInColumn(off), -1) << off;
}

}  // namespace
