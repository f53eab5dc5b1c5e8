/*
 * Checks the sight-line tracer on a hex map, from its stepping arithmetic up to whole lines, and
 * the point lines used for shot paths. The stepper in gLineStepper advances X, Y and height
 * together over n steps. TraceOneWay follows a line in one direction and returns what smoke and
 * cover leave of a budget, or -1 when ground blocks it; TraceSightLine needs both directions to
 * clear. Tests shape the terrain by writing straight into gBlock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/hex_geometry.h"
#include "core/sight_lines.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

// A small map of level bare ground, 12 x 12 hexes.
struct SightLine : ::testing::Test {
  // Both limits are exclusive: with 12, the last column and row that can be traced are 11. A test
  // that needs a bigger map raises them after this.
  void SetUp() override {
    ResetGameTables();
    gMaxX = 12;
    gMaxY = 12;
  }
};

struct Hex {
  int16_t c, r;
};

HexRec& At(Hex h) { return gBlock[h.c][h.r]; }

// The line along row 5 from (2,5) to (6,5) crosses (3,5), (4,5) and (5,5).
constexpr Hex kFrom = {2, 5}, kTo = {6, 5};
constexpr Hex kMiddle = {4, 5};

// --- The stepper ----------------------------------------------------------------

TEST_F(SightLine, AxisInitResetAndStep) {
  // AxisInit is not given n, so it must be in place first. AxisReset needs it for the height axis,
  // which starts at n / 2, here 3; X and Y start at 0.
  gLineStepper.n = 7;
  struct Case {
    const char* name;
    LineAxis axis;
    int32_t start, end;
    int32_t step, delta, resetAccumulator;
    int32_t valueAfterOneStep, accumulatorAfterOneStep;
  } cases[] = {
      {"rising height moves 10 a step, starting half a step in", kAxisHeight, 0, 70, 1, 70, 3, 10,
       3},
      {"falling height", kAxisHeight, 70, 0, -1, 70, 3, 60, 3},
      {"equal ends step forward and never move", kAxisX, 5, 5, 1, 0, 0, 5, 0},
      {"falling Y moves one a step when its delta is n", kAxisY, 9, 2, -1, 7, 0, 8, 0},
      {"a short X delta waits", kAxisX, 0, 3, 1, 3, 0, 0, 3},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    AxisInit(t.start, t.end, t.axis);
    AxisReset(t.axis);
    const LineAxisRec& a = gLineStepper.axis[t.axis];
    EXPECT_EQ(a.step, t.step);
    EXPECT_EQ(a.delta, t.delta);
    EXPECT_EQ(a.value, t.start);
    EXPECT_EQ(a.accumulator, t.resetAccumulator);
    // A step adds delta to the accumulator and moves the value once for each full n in it. Height
    // 0 to 70 with n = 7: 3 + 70 = 73, ten moves, 3 left over. X from 0 to 3 has 3 of the 7 it
    // needs, so it waits.
    EXPECT_EQ(AxisStep(t.axis), t.accumulatorAfterOneStep);
    EXPECT_EQ(a.value, t.valueAfterOneStep);
  }
  // Over n steps every axis arrives at its end.
  AxisInit(3, -4, kAxisHeight);
  AxisReset(kAxisHeight);
  for (int i = 0; i < 7; ++i) AxisStep(kAxisHeight);
  EXPECT_EQ(gLineStepper.axis[kAxisHeight].value, -4);
}

// In doubled coordinates a hex covers two units each way, so (5,4) spans x 10 to 11 and y 8 to 9.
// Going east the line leaves from (11,8) and ends at (16,9). The larger of the two distances, 5
// and 1, gives n = 5. Swapping the hexes gives the same corners in reverse.
TEST_F(SightLine, TraceSetupMovesTheEndsToFacingCorners) {
  struct Case {
    const char* name;
    Hex a, b;
    int16_t h1, h2;
    int32_t x, y, xEnd, yEnd, n;
  } cases[] = {
      // (5,4) is doubled (10,8), (8,4) is (16,8)
      {"east: start top right, end bottom left", {5, 4}, {8, 4}, 3, -4, 11, 8, 16, 9, 5},
      {"west: start bottom left, end top right", {8, 4}, {5, 4}, 3, -4, 16, 9, 11, 8, 5},
      {"south-east", {4, 2}, {6, 6}, 0, 0, 9, 5, 12, 12, 7},
      {"north-west", {6, 6}, {4, 2}, 0, 0, 12, 12, 9, 5, 7},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    TraceSetup(t.a.c, t.a.r, t.h1, t.b.c, t.b.r, t.h2);
    const LineAxisRec* ax = gLineStepper.axis;
    EXPECT_EQ(ax[kAxisX].value, t.x);
    EXPECT_EQ(ax[kAxisY].value, t.y);
    EXPECT_EQ(ax[kAxisX].value + ax[kAxisX].step * ax[kAxisX].delta, t.xEnd);
    EXPECT_EQ(ax[kAxisY].value + ax[kAxisY].step * ax[kAxisY].delta, t.yEnd);
    EXPECT_EQ(ax[kAxisHeight].value, t.h1);
    EXPECT_EQ(ax[kAxisHeight].value + ax[kAxisHeight].step * ax[kAxisHeight].delta, t.h2);
    EXPECT_EQ(gLineStepper.n, t.n);
    EXPECT_EQ(ax[kAxisX].accumulator, 0);
    EXPECT_EQ(ax[kAxisY].accumulator, 0);
    EXPECT_EQ(ax[kAxisHeight].accumulator, t.n / 2);
    EXPECT_EQ(gLineStepper.lastColumn, t.a.c);
    EXPECT_EQ(gLineStepper.lastRow, t.a.r);
  }
}

// --- Which hexes a line crosses -------------------------------------------------

TEST_F(SightLine, GroundBlocksOnlyOnTheHexesBetween) {
  struct Case {
    const char* name;
    Hex from, to;
    std::vector<Hex> between;  // each blocks alone when raised
    std::vector<Hex> beside;   // none of these does
  } cases[] = {
      {"along an even row", {2, 6}, {10, 6},
       {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}},
       {{2, 6}, {10, 6}, {1, 6}, {11, 6}, {5, 5}, {5, 7}, {9, 5}, {9, 7}}},
      {"along an odd row", kFrom, kTo, {{3, 5}, {4, 5}, {5, 5}},
       {{2, 5}, {6, 5}, {4, 4}, {4, 6}, {3, 4}, {5, 6}}},
      {"along the south-east diagonal", {4, 2}, {6, 6}, {{4, 3}, {5, 4}, {5, 5}},
       {{4, 2}, {6, 6}, {5, 3}, {3, 3}, {4, 4}, {6, 4}, {4, 5}, {6, 5}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    ASSERT_EQ(TraceSightLine(t.from.c, t.from.r, t.to.c, t.to.r, 20, 20, 50, 0), 50);
    for (Hex h : t.between) {
      SCOPED_TRACE(testing::Message() << "raised " << h.c << "," << h.r);
      At(h).height = 21;
      EXPECT_EQ(TraceSightLine(t.from.c, t.from.r, t.to.c, t.to.r, 20, 20, 50, 0), -1);
      At(h).height = 20;  // level with the line: not blocked
      EXPECT_EQ(TraceSightLine(t.from.c, t.from.r, t.to.c, t.to.r, 20, 20, 50, 0), 50);
      At(h).height = 0;
    }
    for (Hex h : t.beside) {
      SCOPED_TRACE(testing::Message() << "beside " << h.c << "," << h.r);
      At(h) = HexRec{};
      // Ground, smoke and cover are all set high, so the line would be blocked or charged if this
      // hex counted. The lists include both end hexes, which do not count either.
      At(h).height = 200;
      At(h).smokeLevel = 100;
      At(h).density = 20;
      EXPECT_EQ(TraceSightLine(t.from.c, t.from.r, t.to.c, t.to.r, 20, 20, 50, 0), 50);
      At(h) = HexRec{};
    }
  }
}

TEST_F(SightLine, AdjacentHexesAlwaysSeeEachOther) {
  // Even on a hill above both eyes, full of smoke and cover.
  for (int c = 0; c < 12; ++c)
    for (int r = 0; r < 12; ++r) {
      // Terrain like this would block a longer line at eye height 20. Adjacent hexes have none
      // between them, so the budget comes back whole.
      gBlock[c][r].height = 90;
      gBlock[c][r].obstacleHeight = 50;
      gBlock[c][r].density = 20;
      gBlock[c][r].smokeLevel = 100;
    }
  // One even and one odd row, because the rows are staggered and the neighbour offsets depend on
  // which kind the hex is in.
  for (Hex from : {Hex{5, 4}, Hex{5, 5}})
    for (int16_t d = 0; d < 6; ++d) {
      SCOPED_TRACE(testing::Message() << "from " << from.c << "," << from.r << " dir " << d);
      int16_t c, r;
      HexStep(d, 1, from.c, from.r, &c, &r);
      EXPECT_EQ(TraceSightLine(from.c, from.r, c, r, 20, 20, 50, 0), 50);
      EXPECT_EQ(TraceSightLine(from.c, from.r, from.c, from.r, 20, 20, 50, 0), 50);
    }
}

// --- What a crossed hex costs ---------------------------------------------------

TEST_F(SightLine, SmokeAndCoverCosts) {
  struct Case {
    const char* name;
    int16_t height, obstacle, density;
    uint8_t smoke;
    int16_t seesSmoke;
    int16_t cost;
  } cases[] = {
      {"bare ground", 0, 0, 0, 0, 0, 0},
      {"smoke 100", 0, 0, 0, 100, 0, 100},
      {"burning", 0, 0, 0, 101, 0, 101},
      {"burning wreck", 0, 0, 0, 102, 0, 102},
      {"smoke 100 through smoke", 0, 0, 0, 100, 1, 6},
      {"burning through smoke", 0, 0, 0, 101, 1, 15},
      {"burning wreck through smoke", 0, 0, 0, 102, 1, 6},
      {"thin smoke through smoke", 0, 0, 0, 14, 1, 0},
      {"treetops above the line pay the density", 10, 15, 7, 0, 0, 7},
      {"treetops level with the line do not", 10, 10, 7, 0, 0, 0},
      {"treetops one above the line do", 10, 11, 7, 0, 0, 7},
      {"low grass well below the line", 0, 5, 9, 0, 0, 0},
      {"smoke and cover together", 10, 15, 7, 100, 0, 107},
      {"a sunken hex under high cover", -3, 30, 12, 0, 0, 12},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    HexRec& h = At(kMiddle);
    h.height = t.height;
    h.obstacleHeight = t.obstacle;
    h.density = t.density;
    h.smokeLevel = t.smoke;
    // Each way is charged once from the full budget.
    EXPECT_EQ(TraceOneWay(kFrom.c, kFrom.r, 20, kTo.c, kTo.r, 20, 200, t.seesSmoke), 200 - t.cost);
    EXPECT_EQ(TraceOneWay(kTo.c, kTo.r, 20, kFrom.c, kFrom.r, 20, 200, t.seesSmoke), 200 - t.cost);
    // The two directions do not add up: a cost of 107 leaves 93 of 200, where charging both would
    // leave -14.
    EXPECT_EQ(TraceSightLine(kFrom.c, kFrom.r, kTo.c, kTo.r, 20, 20, 200, t.seesSmoke),
              200 - t.cost);
  }
}

// Cover reaching 50 stands above the line at 20, so each hex crossed costs its density of 4. A
// budget of 5 gives 5 - 4 = 1, then 1 - 4 = -3, and the trace ends there. A result of 0 is still a
// clear view.
TEST_F(SightLine, BudgetRunsOutHexByHex) {
  for (Hex h : {Hex{3, 5}, Hex{4, 5}, Hex{5, 5}}) {
    At(h).obstacleHeight = 50;
    At(h).density = 4;
  }
  struct Case {
    int16_t budget, result;
  } cases[] = {
      {12, 0},    // 4 + 4 + 4 spent, nothing left
      {10, -2},   // the third hex overdraws it
      {5, -3},    // stops at the second hex: the third is never charged
      {100, 88},  // the end hexes are never charged
      {-5, -9},   // an overdrawn budget stops at the first hex crossed
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "budget " << t.budget);
    EXPECT_EQ(TraceSightLine(kFrom.c, kFrom.r, kTo.c, kTo.r, 20, 20, t.budget, 0), t.result);
  }
}

TEST_F(SightLine, SightHeightRunsFromEyeToEyeAndBothWaysMustClear) {
  // Along row 5 from (2,5) up to (6,5) with eyes 0 and 70 the line stands at
  // 30 over (4,5) going out and at 40 coming back; falling from 70 to 0 it is
  // at 40 going out and 30 coming back.
  struct Case {
    const char* name;
    int16_t eye1, eye2, hill;
    int16_t forward, reverse, both;
  } cases[] = {
      {"rising line clears a hill of 30", 0, 70, 30, 100, 100, 100},
      {"rising line blocked going out by 31", 0, 70, 31, -1, 100, -1},
      {"rising line blocked both ways by 41", 0, 70, 41, -1, -1, -1},
      {"falling line blocked only coming back", 70, 0, 35, 100, -1, -1},
      {"falling line clears 30", 70, 0, 30, 100, 100, 100},
      {"a hill one above both eyes", 20, 20, 21, -1, -1, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Ground equal to the line does not block. A hill of 31 is above the 30 of the outward trace
    // but below the 40 of the return, so one direction fails, and that is enough for
    // TraceSightLine to give -1.
    At(kMiddle).height = t.hill;
    EXPECT_EQ(TraceOneWay(kFrom.c, kFrom.r, t.eye1, kTo.c, kTo.r, t.eye2, 100, 0), t.forward);
    EXPECT_EQ(TraceOneWay(kTo.c, kTo.r, t.eye2, kFrom.c, kFrom.r, t.eye1, 100, 0), t.reverse);
    EXPECT_EQ(TraceSightLine(kFrom.c, kFrom.r, kTo.c, kTo.r, t.eye1, t.eye2, 100, 0), t.both);
  }
}

// Usable ends run from 1 to one below gMaxX or gMaxY, here 1 to 11. This check outranks the
// adjacency rule: (1,5) and (0,5) are neighbours and still give -1, the same result as for
// blocking ground.
TEST_F(SightLine, EndsOutsideTheTraceAreaFailAtOnce) {
  struct Case {
    const char* name;
    Hex a, b;
    int16_t result;
  } cases[] = {
      {"end on column 0", {2, 5}, {0, 5}, -1},
      {"start on column 0", {0, 5}, {2, 5}, -1},
      {"end on row 0", {5, 2}, {5, 0}, -1},
      {"end on row gMaxY", {5, 10}, {5, 12}, -1},
      {"end on column gMaxX", {10, 5}, {12, 5}, -1},
      {"end off the map", {2, 5}, {-1, -1}, -1},
      {"start off the map", {-1, -1}, {2, 5}, -1},
      {"end on the last column is traced", {9, 5}, {11, 5}, 30},
      {"end on the last row is traced", {5, 9}, {5, 11}, 30},
      {"adjacent, but off the map", {1, 5}, {0, 5}, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(TraceSightLine(t.a.c, t.a.r, t.b.c, t.b.r, 20, 20, 30, 0), t.result);
    EXPECT_EQ(TraceOneWay(t.a.c, t.a.r, 20, t.b.c, t.b.r, 20, 30, 0), t.result);
  }
}

TEST_F(SightLine, BothWaysResultOnARandomMap) {
  gMaxX = 40;
  gMaxY = 40;
  // The fixed seed repeats the same map and lines on each run. Adding or moving an rng call
  // changes all the draws after it.
  std::mt19937 rng(1234);
  for (int c = 0; c < 40; ++c)
    for (int r = 0; r < 40; ++r) {
      HexRec& h = gBlock[c][r];
      h.height = static_cast<int16_t>(rng() % 40);
      h.obstacleHeight = static_cast<int16_t>(rng() % 30);
      h.density = static_cast<int16_t>(rng() % 8);
      h.smokeLevel = static_cast<uint8_t>(rng() % 6 == 0 ? rng() % 103 : 0);
    }
  int seen = 0, blocked = 0, usedUp = 0;
  for (int i = 0; i < 3000; ++i) {
    const int16_t c1 = static_cast<int16_t>(1 + rng() % 38), r1 = static_cast<int16_t>(1 + rng() % 38);
    const int16_t c2 = static_cast<int16_t>(1 + rng() % 38), r2 = static_cast<int16_t>(1 + rng() % 38);
    const int16_t e1 = static_cast<int16_t>(gBlock[c1][r1].height + 20);
    const int16_t e2 = static_cast<int16_t>(gBlock[c2][r2].height + 20);
    const int16_t sees = static_cast<int16_t>(rng() % 2);
    const int16_t fwd = TraceOneWay(c1, r1, e1, c2, r2, e2, 60, sees);
    const int16_t rev = TraceOneWay(c2, r2, e2, c1, r1, e1, 60, sees);
    const int16_t both = TraceSightLine(c1, r1, c2, r2, e1, e2, 60, sees);
    // An outward failure is returned as it is; otherwise the return trace decides, whether it
    // leaves more or less than the outward one. Each direction starts from the full 60, so the two
    // costs are not summed.
    ASSERT_EQ(both, fwd < 0 ? fwd : rev) << i;
    ASSERT_LE(both, 60) << i;
    // An overdraft of exactly 1 also gives -1 and is counted with the blocked lines; usedUp takes
    // -2 and below.
    if (both >= 0) ++seen;
    else if (both == -1) ++blocked;
    else ++usedUp;
  }
  // The map is rough enough to give every kind of answer.
  EXPECT_GT(seen, 0);
  EXPECT_GT(blocked, 0);
  EXPECT_GT(usedUp, 0);
}

// --- Point lines for shot paths -------------------------------------------------

TEST_F(SightLine, TraceHexLinePoints) {
  struct Point {
    int index;
    int16_t x, y;
  };
  struct Case {
    const char* name;
    int16_t x1, y1, x2, y2, skip;
    int16_t steps;
    std::vector<Point> points;
    int untouchedFrom;  // first index left as it was
  } cases[] = {
      {"equal points write nothing", 5, 5, 5, 5, 0, 0, {}, 0},
      {"1000 pixels keep only the first 640", 0, 0, 1000, 0, 0, 1000,
       {{0, 1, 0}, {1, 2, 0}, {639, 640, 0}}, kLinePoints},
      {"skipping 500 keeps the rest from index 0", 0, 0, 1000, 0, 500, 1000,
       {{0, 501, 0}, {499, 1000, 0}}, 500},
      {"shallow diagonal", 0, 0, 10, 5, 0, 10,
       {{0, 1, 0}, {1, 2, 1}, {2, 3, 1}, {3, 4, 2}, {8, 9, 4}, {9, 10, 5}}, 10},
      {"backwards", 10, 5, 0, 0, 0, 10, {{0, 9, 5}, {1, 8, 4}, {9, 0, 0}}, 10},
      {"steep and upwards", 0, 0, 3, -9, 0, 9,
       {{0, 0, -1}, {2, 1, -3}, {5, 2, -6}, {8, 3, -9}}, 9},
      {"skip beyond the line writes nothing", 0, 0, 20, 0, 30, 20, {}, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Marks each entry with a coordinate that no case produces, so a stray write shows.
    for (auto& p : LinePoints) p[0] = p[1] = -999;
    EXPECT_EQ(TraceHexLine(t.x1, t.y1, t.x2, t.y2, t.skip), t.steps);
    for (const Point& p : t.points) {
      EXPECT_EQ(LinePoints[p.index][0], p.x) << "point " << p.index;
      EXPECT_EQ(LinePoints[p.index][1], p.y) << "point " << p.index;
    }
    for (int i = t.untouchedFrom; i < kLinePoints; ++i) {
      ASSERT_EQ(LinePoints[i][0], -999) << "point " << i;
    }
  }
}

}  // namespace
