/*
 * Checks the hex grid arithmetic and the rules built on it: steps, distances, bearings,
 * wrap-around, the map edge, dates, random draws, and which armour a shot meets and at what angle.
 * Most tests walk a table of cases with worked results. Odd rows lie half a hex to the east, rows
 * grow southward, and directions 0 to 5 run clockwise from east. The armour tests put a target and
 * a firer into the global unit and hex tables, and some queue raw random values so that the draws
 * that follow are known.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "combat/hit_location.h"
#include "core/hex_geometry.h"
#include "combat/hull_down.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

// Each test starts from a plain 160 x 200 map of level ground and empty unit
// rows: the tables as the program starts.
struct HexGeometry : ::testing::Test {
  // The tests change the map size, the date, the hexes and the unit rows, all of them global, so
  // the tables are put back before each one.
  void SetUp() override { ResetGameTables(); }
};

struct Hex {
  int16_t c, r;
};

// --- Steps --------------------------------------------------------------------

TEST_F(HexGeometry, HexStepEveryDirectionFromEvenAndOddRows) {
  // A slanted step changes the column according to the parity of the row it leaves. South-west
  // lowers the column on an even row and keeps it on an odd one, so three such steps from (5,4) go
  // to (4,5), (4,6) and (3,7). A count of zero or less, or a direction outside 0 to 5, gives the
  // start hex back.
  struct Case {
    Hex from;
    int16_t direction, count;
    Hex to;
  } cases[] = {
      // even row 4
      {{5, 4}, 0, 1, {6, 4}},
      {{5, 4}, 1, 1, {5, 5}},
      {{5, 4}, 2, 1, {4, 5}},
      {{5, 4}, 3, 1, {4, 4}},
      {{5, 4}, 4, 1, {4, 3}},
      {{5, 4}, 5, 1, {5, 3}},
      // odd row 5
      {{5, 5}, 0, 1, {6, 5}},
      {{5, 5}, 1, 1, {6, 6}},
      {{5, 5}, 2, 1, {5, 6}},
      {{5, 5}, 3, 1, {4, 5}},
      {{5, 5}, 4, 1, {5, 4}},
      {{5, 5}, 5, 1, {6, 4}},
      // several steps alternate the row parity
      {{5, 4}, 1, 2, {6, 6}},
      {{5, 4}, 2, 3, {3, 7}},
      {{5, 5}, 4, 4, {3, 1}},
      {{5, 4}, 5, 4, {7, 0}},
      {{5, 4}, 0, 7, {12, 4}},
      // edges are not clipped
      {{0, 0}, 4, 1, {-1, -1}},
      {{0, 0}, 3, 2, {-2, 0}},
      // no step at all
      {{5, 4}, 1, 0, {5, 4}},
      {{5, 4}, 1, -3, {5, 4}},
      {{5, 4}, 6, 1, {5, 4}},
      {{5, 4}, -1, 1, {5, 4}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "from " << t.from.c << "," << t.from.r << " dir "
                                    << t.direction << " x" << t.count);
    int16_t c = 99, r = 99;
    EXPECT_EQ(HexStep(t.direction, t.count, t.from.c, t.from.r, &c, &r), t.to.c);
    EXPECT_EQ(c, t.to.c);
    EXPECT_EQ(r, t.to.r);
  }
  // Outs may be left out; the column still comes back.
  EXPECT_EQ(HexStep(1, 1, 5, 5, nullptr, nullptr), 6);
}

TEST_F(HexGeometry, OppositeStepsReturnAndNeighboursAreOneHexAway) {
  // Rows 4 and 5 cover both parities. A slanted step lands on the other parity, so the way back
  // needs the other set of column offsets.
  for (int16_t row = 4; row <= 5; ++row)
    for (int16_t d = 0; d < 6; ++d) {
      SCOPED_TRACE(testing::Message() << "row " << row << " dir " << d);
      int16_t c, r, c2, r2;
      HexStep(d, 1, 10, row, &c, &r);
      EXPECT_EQ(HexDistance(10, row, c, r), 1);
      HexStep(static_cast<int16_t>((d + 3) % 6), 1, c, r, &c2, &r2);
      EXPECT_EQ(c2, 10);
      EXPECT_EQ(r2, row);
    }
}

TEST_F(HexGeometry, DoubledCoordinatesBothWays) {
  // x is twice the column, plus 1 on an odd row, and y is twice the row, which turns the half-hex
  // shift into whole numbers: (5,5) becomes (11,10). Going back, the row has to be found first, as
  // its parity says whether 1 comes off x.
  struct Case {
    Hex hex;
    int16_t x, y;
  } cases[] = {
      {{5, 4}, 10, 8}, {{5, 5}, 11, 10}, {{0, 0}, 0, 0}, {{0, 1}, 1, 2}, {{159, 199}, 319, 398},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.hex.c << "," << t.hex.r);
    int16_t x, y, c, r;
    ToDoubledCoords(t.hex.c, t.hex.r, &x, &y);
    EXPECT_EQ(x, t.x);
    EXPECT_EQ(y, t.y);
    FromDoubledCoords(x, y, &c, &r);
    EXPECT_EQ(c, t.hex.c);
    EXPECT_EQ(r, t.hex.r);
    // Every point of the hex's 2 x 2 block belongs to it.
    FromDoubledCoords(static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1), &c, &r);
    EXPECT_EQ(c, t.hex.c);
    EXPECT_EQ(r, t.hex.r);
  }
  // Negative points are read as unsigned and land far off the map.
  int16_t c, r;
  FromDoubledCoords(-2, -2, &c, &r);
  EXPECT_EQ(r, 32767);
  EXPECT_EQ(c, 32766);  // (65534 - 1) / 2 on the odd row
  EXPECT_TRUE(HexOffMap(c, r));

  DoubledDeltaRec d;
  DoubledDelta(5, 5, 3, 2, &d);  // (11,10) to (6,4)
  EXPECT_EQ(d.dx, -5);
  EXPECT_EQ(d.dy, -6);
  EXPECT_EQ(d.ax, 5);
  EXPECT_EQ(d.ay, 6);
}

TEST_F(HexGeometry, HexDistanceTable) {
  // A step to the next row also moves half a column sideways. From (5,4) to (2,7) the doubled
  // columns are 10 and 5, five halves apart; the three rows cover three of them and the other two
  // cost one more step, which makes 4.
  struct Case {
    Hex a, b;
    int16_t distance;
  } cases[] = {
      {{5, 4}, {8, 4}, 3},  {{5, 4}, {5, 5}, 1},  {{5, 4}, {6, 6}, 2},   {{5, 4}, {5, 4}, 0},
      {{5, 4}, {5, 8}, 4},  {{5, 4}, {2, 7}, 4},  {{5, 5}, {2, 7}, 4},   {{0, 0}, {10, 0}, 10},
      {{1, 1}, {158, 198}, 255}, {{4, 3}, {7, 2}, 3}, {{5, 5}, {4, 6}, 2}, {{5, 4}, {3, 5}, 2},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.a.c << "," << t.a.r << " to " << t.b.c << "," << t.b.r);
    EXPECT_EQ(HexDistance(t.a.c, t.a.r, t.b.c, t.b.r), t.distance);
    EXPECT_EQ(HexDistance(t.b.c, t.b.r, t.a.c, t.a.r), t.distance);
  }
}

// --- Directions and bearings ----------------------------------------------------

TEST_F(HexGeometry, HexDirectionsSectorsAndBoundaries) {
  // The flags mark the sectors that the target touches, two of them on a boundary, and the result
  // is the lowest direction flagged. For (3,5) directions 2 and 3 are flagged and the result is 2.
  struct Case {
    const char* name;
    Hex to;  // from (5,4), doubled (10,8)
    int16_t result;
    int16_t flags[6];
  } cases[] = {
      {"same hex", {5, 4}, 0, {1, 1, 0, 0, 0, 0}},
      {"east neighbour", {6, 4}, 0, {1, 0, 0, 0, 0, 0}},
      {"south-east neighbour", {5, 5}, 1, {0, 1, 0, 0, 0, 0}},
      {"south-west neighbour", {4, 5}, 2, {0, 0, 1, 0, 0, 0}},
      {"west neighbour", {4, 4}, 3, {0, 0, 0, 1, 0, 0}},
      {"north-west neighbour", {4, 3}, 4, {0, 0, 0, 0, 1, 0}},
      {"north-east neighbour", {5, 3}, 5, {0, 0, 0, 0, 0, 1}},
      {"boundary east/south-east (dX 3, dY 2)", {6, 5}, 0, {1, 1, 0, 0, 0, 0}},
      {"boundary west/south-west", {3, 5}, 2, {0, 0, 1, 1, 0, 0}},
      {"boundary west/north-west", {3, 3}, 3, {0, 0, 0, 1, 1, 0}},
      {"boundary east/north-east", {6, 3}, 0, {1, 0, 0, 0, 0, 1}},
      {"far east, a little south", {9, 5}, 0, {1, 0, 0, 0, 0, 0}},
      {"straight south", {5, 8}, 1, {0, 1, 0, 0, 0, 0}},
      {"straight north", {5, 0}, 5, {0, 0, 0, 0, 0, 1}},
      {"just inside the south-west sector", {4, 7}, 2, {0, 0, 1, 0, 0, 0}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Filled with 7 so that a flag left unwritten fails, even one that should be 0.
    int16_t flags[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(HexDirections(flags, 5, 4, t.to.c, t.to.r), t.result);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(flags[i], t.flags[i]) << "flag " << i;
    EXPECT_EQ(HexDirections(nullptr, 5, 4, t.to.c, t.to.r), t.result);
  }
}

TEST_F(HexGeometry, DirectionToNeighboursAndFarHexes) {
  // Rows are weighed against columns: five columns give a limit of 0.67 x 5 = 3.35, so 4 rows make
  // south-east and 3 rows stay east. Ties differ from HexDirections: straight south is 2 and not
  // 1, straight north 4 and not 5, and equal hexes give 3 and not 0, so the two functions cannot
  // stand in for each other.
  struct Case {
    const char* name;
    Hex from, to;
    int16_t direction;
  } cases[] = {
      {"E from even", {5, 4}, {6, 4}, 0},   {"SE from even", {5, 4}, {5, 5}, 1},
      {"SW from even", {5, 4}, {4, 5}, 2},  {"W from even", {5, 4}, {4, 4}, 3},
      {"NW from even", {5, 4}, {4, 3}, 4},  {"NE from even", {5, 4}, {5, 3}, 5},
      {"E from odd", {5, 5}, {6, 5}, 0},    {"SE from odd", {5, 5}, {6, 6}, 1},
      {"SW from odd", {5, 5}, {5, 6}, 2},   {"W from odd", {5, 5}, {4, 5}, 3},
      {"NW from odd", {5, 5}, {5, 4}, 4},   {"NE from odd", {5, 5}, {6, 4}, 5},
      {"equal hexes", {5, 5}, {5, 5}, 3},
      {"far east", {5, 5}, {10, 5}, 0},
      {"far west", {10, 5}, {5, 5}, 3},
      {"rows 4 > 0.67 x 5 columns: south-east", {5, 5}, {10, 9}, 1},
      {"rows 3 < 0.67 x 5 columns: east", {5, 5}, {10, 8}, 0},
      {"north-east", {5, 5}, {10, 1}, 5},
      {"north-west", {10, 5}, {5, 1}, 4},
      {"south-west", {10, 5}, {5, 9}, 2},
      {"straight south is not east of the start: south-west", {5, 5}, {5, 9}, 2},
      {"straight north: north-west", {5, 5}, {5, 1}, 4},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(DirectionTo(t.from.c, t.from.r, t.to.c, t.to.r), t.direction);
  }
}

TEST_F(HexGeometry, BearingsOfTheSixDirectionsFromBothRowParities) {
  // Degrees grow clockwise from east. A slanted neighbour lies 1 across and 2 up or down in
  // doubled coordinates, and atan(2 / 1) is 63.43 degrees, hence 63; south-west is 180 - 63.43 =
  // 116.57, rounded to 117.
  const int16_t expected[6] = {0, 63, 117, 180, 243, 297};
  for (int16_t row = 10; row <= 11; ++row)
    for (int16_t d = 0; d < 6; ++d) {
      SCOPED_TRACE(testing::Message() << "row " << row << " dir " << d);
      int16_t c, r;
      HexStep(d, 1, 20, row, &c, &r);
      EXPECT_EQ(HexBearing(20, row, c, r), expected[d]);
      EXPECT_EQ(DirectionBearing(d), expected[d]);
    }
  EXPECT_EQ(DirectionBearing(6), 0);
  EXPECT_EQ(DirectionBearing(-1), 0);
}

TEST_F(HexGeometry, HexBearingTable) {
  // The rounded result is not wrapped, so both 0 and 360 can mean east. From (1,4) to (120,3) the
  // doubled difference is 239 by -2, about 359.52 degrees, which becomes 360. WrapBearing turns
  // that into 0 where a range of 0 to 359 is needed.
  struct Case {
    const char* name;
    Hex a, b;
    int16_t bearing;
  } cases[] = {
      {"same hex", {5, 4}, {5, 4}, 0},
      {"due south", {5, 4}, {5, 8}, 90},
      {"due north", {5, 4}, {5, 0}, 270},
      {"west, two hexes", {5, 4}, {3, 4}, 180},
      {"a little north of due east rounds up to 360", {1, 4}, {120, 3}, 360},
      {"a little south of due east rounds down to 0", {1, 4}, {120, 5}, 0},
      {"south-east, doubled 3 by 2", {5, 4}, {6, 5}, 34},
      // Doubled (-155, 202): 127.49999 degrees with pi itself, 127.5001 with
      // the reciprocal of 3.14159.
      {"the 3.14159 factor rounds this one up", {100, 10}, {22, 111}, 128},
      {"and its mirror down", {100, 111}, {23, 10}, 232},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(HexBearing(t.a.c, t.a.r, t.b.c, t.b.r), t.bearing);
  }
}

// --- Wrap-around arithmetic -----------------------------------------------------

TEST_F(HexGeometry, AngleAndWrapHelpers) {
  struct Two {
    int16_t a, b, result;
  };
  for (const Two& t : {Two{360, 0, 0}, Two{10, 350, 20}, Two{350, 10, 20}, Two{0, 180, 180},
                       Two{90, 0, 90}, Two{0, 270, 90}, Two{300, 100, 160}, Two{45, 45, 0}}) {
    SCOPED_TRACE(testing::Message() << "AngleDiff " << t.a << "," << t.b);
    EXPECT_EQ(AngleDiff(t.a, t.b), t.result);
  }
  struct One {
    int16_t in, out;
  };
  for (const One& t : {One{360, 0}, One{719, 359}, One{-1, 359}, One{-360, 0}, One{0, 0},
                       One{359, 359}}) {
    SCOPED_TRACE(testing::Message() << "WrapBearing " << t.in);
    EXPECT_EQ(WrapBearing(t.in), t.out);
  }
  // In C++ -1 % 6 is -1, so a plain remainder would not do for negative input; the wanted 5 is one
  // step back from 0.
  for (const One& t : {One{-6, 0}, One{-1, 5}, One{0, 0}, One{5, 5}, One{6, 0}, One{11, 5}}) {
    SCOPED_TRACE(testing::Message() << "WrapDirection " << t.in);
    EXPECT_EQ(WrapDirection(t.in), t.out);
  }
  for (const Two& t : {Two{-5, 5, 0}, Two{-1, 5, 4}, Two{5, 5, 0}, Two{9, 5, 4}, Two{3, 5, 3}}) {
    SCOPED_TRACE(testing::Message() << "WrapIndex " << t.a << "," << t.b);
    EXPECT_EQ(WrapIndex(t.a, t.b), t.result);
  }
  struct Three {
    int16_t start, end, n, result;
  };
  // RingDiff gives the shorter way round a ring of n places, with its sign. From 0 to 4 of 7 is 4
  // forwards or 3 backwards, hence -3. At exactly half a ring both ways are equal and the sign of
  // end - start stays: 0 to 5 of 10 gives 5, and 5 to 0 gives -5.
  for (const Three& t :
       {Three{0, 9, 10, -1}, Three{9, 0, 10, 1}, Three{0, 5, 10, 5}, Three{5, 0, 10, -5},
        Three{2, 4, 10, 2}, Three{0, 4, 7, -3}, Three{0, 3, 7, 3}, Three{4, 0, 7, 3},
        Three{3, 0, 7, -3}}) {
    SCOPED_TRACE(testing::Message() << "RingDiff " << t.start << "," << t.end << "," << t.n);
    EXPECT_EQ(RingDiff(t.start, t.end, t.n), t.result);
  }
}

TEST_F(HexGeometry, IntDistanceTable) {
  // Roots are rounded and not cut: (2,3) gives 3.61 and so 4, (1,2) gives 2.24 and so 2. The
  // squares of 16383 and 16383 add up to 536805378, far beyond 16 bits, while the root 23169 still
  // fits an int16_t.
  struct Case {
    int16_t x1, y1, x2, y2, distance;
  } cases[] = {
      {0, 0, 1, 1, 1},     {0, 0, 3, 4, 5},     {0, 0, 0, 0, 0},          {3, 4, 0, 0, 5},
      {0, 0, 1, 0, 1},     {0, 0, 2, 0, 2},     {0, 0, 1, 2, 2},          {0, 0, 2, 3, 4},
      {0, 0, 10, 10, 14},  {-5, -5, 5, 5, 14},  {0, 0, 3, 3, 4},          {7, 7, 7, 7, 0},
      {100, 200, 100, 230, 30}, {0, 0, 16383, 16383, 23169}, {0, 0, 16383, 0, 16383},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.x1 << "," << t.y1 << " to " << t.x2 << "," << t.y2);
    EXPECT_EQ(IntDistance(t.x1, t.y1, t.x2, t.y2), t.distance);
  }
}

TEST_F(HexGeometry, IntDistanceRoundsToTheNearestInteger) {
  // A root never lies exactly halfway between two integers, so rounding the
  // exact root is an unambiguous reference.
  for (int16_t dx = 0; dx <= 80; ++dx)
    for (int16_t dy = 0; dy <= 80; ++dy) {
      const long want = std::lround(std::sqrt(double(dx) * dx + double(dy) * dy));
      ASSERT_EQ(IntDistance(0, 0, dx, dy), want) << dx << "," << dy;
    }
}

// --- Map area and date ----------------------------------------------------------

TEST_F(HexGeometry, HexOffMapTable) {
  struct Case {
    // The outermost ring of hexes counts as off the map: at 160 x 200, columns 1 to 158 and rows 1
    // to 198 are on it. The smaller size shows that the limits follow gMaxX and gMaxY.
    int32_t maxX, maxY;
    Hex hex;
    bool off;
  } cases[] = {
      {160, 200, {1, 1}, false},    {160, 200, {158, 198}, false}, {160, 200, {0, 5}, true},
      {160, 200, {159, 5}, true},   {160, 200, {5, 199}, true},    {160, 200, {5, 0}, true},
      {160, 200, {-1, -1}, true},   {160, 200, {-1, 5}, true},     {160, 200, {5, -1}, true},
      {20, 30, {18, 28}, false},    {20, 30, {19, 5}, true},       {20, 30, {5, 29}, true},
      {20, 30, {100, 5}, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.maxX << "x" << t.maxY << " " << t.hex.c << ","
                                    << t.hex.r);
    gMaxX = t.maxX;
    gMaxY = t.maxY;
    EXPECT_EQ(HexOffMap(t.hex.c, t.hex.r), t.off);
  }
}

TEST_F(HexGeometry, DateInRangeIncludesBothEnds) {
  // The year decides before the month: January 45 lies within June 44 to March 45 although 1 is
  // less than 6, and July 43 lies outside although 7 is more than 6.
  struct Case {
    uint8_t month, year;
    int16_t m1, y1, m2, y2;
    bool in;
  } cases[] = {
      {5, 44, 6, 44, 3, 45, false}, {6, 44, 6, 44, 3, 45, true},  {12, 44, 6, 44, 3, 45, true},
      {1, 45, 6, 44, 3, 45, true},  {3, 45, 6, 44, 3, 45, true},  {4, 45, 6, 44, 3, 45, false},
      {7, 43, 6, 44, 3, 45, false}, {1, 46, 6, 44, 3, 45, false},
      {2, 50, 3, 50, 8, 50, false}, {3, 50, 3, 50, 8, 50, true},  {8, 50, 3, 50, 8, 50, true},
      {9, 50, 3, 50, 8, 50, false}, {12, 60, 1, 46, 12, 99, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.month) << "/" << int(t.year));
    gScenario.Month = t.month;
    gScenario.Year = t.year;
    EXPECT_EQ(DateInRange(t.m1, t.y1, t.m2, t.y2), t.in);
  }
}

// --- Random numbers -------------------------------------------------------------

TEST_F(HexGeometry, RandomEntryPoints) {
  // n = 0 draws nothing.
  SeedRandom(77);
  const int32_t first = NextRandom();
  SeedRandom(77);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomFrom1(0), 0);
  EXPECT_EQ(LongRandomBelow(0), 0);
  EXPECT_EQ(NextRandom(), first);

  // Equal seeds repeat; values stay within their ranges.
  SeedRandom(5);
  std::vector<int32_t> a;
  for (int i = 0; i < 20; ++i) a.push_back(NextRandom());
  SeedRandom(5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(NextRandom(), a[i]);
  SeedRandom(6);
  EXPECT_NE(NextRandom(), a[0]);
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = NextRandom();
    ASSERT_GE(v, 0);
    // A negative bound works like its size, so RandomBelow(-7) also gives 0 to 6, while
    // RandomFrom1 counts from 1 and includes its bound.
    const int16_t below = RandomBelow(7), negative = RandomBelow(-7), from1 = RandomFrom1(6);
    ASSERT_TRUE(below >= 0 && below < 7) << below;
    ASSERT_TRUE(negative >= 0 && negative < 7) << negative;
    ASSERT_TRUE(from1 >= 1 && from1 <= 6) << from1;
  }

  // Known draws: the value modulo n, the sign of the value kept.
  struct Case {
    int32_t raw;
    int16_t n;
    int16_t below, from1;
  } cases[] = {
      {12345, 100, 45, 46}, {12345, -100, 45, 46}, {89, 90, 89, 90}, {90, 90, 0, 1},
      {0x7FFFFFFF, 1000, 647, 648}, {-1, 1000, 647, 648},  // only the low 31 bits are drawn
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.raw << " mod " << t.n);
    QueueRandomValues(&t.raw, 1);
    EXPECT_EQ(RandomBelow(t.n), t.below);
    QueueRandomValues(&t.raw, 1);
    EXPECT_EQ(RandomFrom1(t.n), t.from1);
    EXPECT_EQ(QueuedRandomValues(), 0);
  }
  // The remainder 34567 is more than an int16_t can hold, so this case fails if the value is
  // narrowed on the way.
  const int32_t big = 1234567;
  QueueRandomValues(&big, 1);
  EXPECT_EQ(LongRandomBelow(100000), 34567);
}

// --- The armour helpers ---------------------------------------------------------

constexpr int16_t kTarget = 0, kFirer = 1;
constexpr Hex kTargetHex = {10, 10};  // even row
// Hexes around the target and the bearing from the target to them.
constexpr Hex kEast = {12, 10};       // 0
constexpr Hex kSouthEast = {10, 11};  // 63
constexpr Hex kWest = {8, 10};        // 180
constexpr Hex kNorthWest = {9, 9};    // 243

// The height belongs to the hex and not to the unit, so two units placed on one hex would share
// the height given last.
void Place(int16_t unit, Hex h, int16_t height) {
  gLoc[unit].column = h.c;
  gLoc[unit].row = h.r;
  gBlock[h.c][h.r].height = height;
}

TEST_F(HexGeometry, PickHitFacingWithFixedDraws) {
  // Results 0 to 3 are the front, the side at +90 degrees, the rear and the side at +270, and 4 is
  // the top. The first draw sets how far the firer may stand off the front or rear and still hit
  // it: at 63 degrees a tolerance of 63 reaches the front, while 62 falls through to the side.
  struct Case {
    const char* name;
    Hex firerHex;
    // With the hull at 0 and the turret at 180, a firer in the east meets the hull's front but the
    // turret's rear, so a result of 0 or 2 tells which facing was used.
    int16_t hullFacing, turretFacing;
    int16_t targetHeight, firerHeight;
    uint8_t supportFire;
    int16_t topAttack;
    uint8_t dugIn;
    uint8_t firerClass;
    // The second draw, after its additions, picks the place: below 70 the hull, 70 to 99 the
    // turret, 100 or more the top. From 10 above, 60 becomes 70 and hits the turret, and 90
    // becomes 100 and hits the top. A fighter-bomber takes a third draw for its dive.
    std::vector<int32_t> draws;  // raw: tolerance = raw % 90 + 1, roll = raw % 100
    int16_t result, location;
    // Counts queued values that were not used, which pins down how many draws a hit takes.
    int drawsLeft;
  } cases[] = {
      {"front of the hull", kEast, 0, 0, 0, 0, 0, 0, 0, 1, {0, 10}, 0, kHitHull, 0},
      {"tolerance 62 misses the front at 63 and takes the side",
       kSouthEast,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       1,
       {61, 10},
       1,
       kHitHull,
       0},
      {"tolerance 63 reaches the front at 63", kSouthEast, 0, 0, 0, 0, 0, 0, 0, 1, {62, 10}, 0, kHitHull, 0},
      {"rear", kWest, 0, 0, 0, 0, 0, 0, 0, 1, {89, 10}, 2, kHitHull, 0},
      {"a missed rear passes on to the side at +270", kNorthWest, 0, 0, 0, 0, 0, 0, 0, 1, {0, 10}, 3, kHitHull, 0},
      {"the rear at 63 with tolerance 63", kNorthWest, 0, 0, 0, 0, 0, 0, 0, 1, {62, 10}, 2, kHitHull, 0},
      {"quarter 3 wraps past 360", kEast, 90, 90, 0, 0, 0, 0, 0, 1, {0, 10}, 3, kHitHull, 0},
      {"roll 69 is the hull", kEast, 0, 180, 0, 0, 0, 0, 0, 1, {0, 69}, 0, kHitHull, 0},
      {"roll 70 is the turret, on the turret's facing", kEast, 0, 180, 0, 0, 0, 0, 0, 1, {0, 70}, 2, kHitTurret, 0},
      {"roll 99 is still the turret", kEast, 0, 180, 0, 0, 0, 0, 0, 1, {0, 99}, 2, kHitTurret, 0},
      {"from 10 above the roll grows by 10", kEast, 0, 180, 0, 10, 0, 0, 0, 1, {0, 60}, 2, kHitTurret, 0},
      {"from 9 above it does not", kEast, 0, 180, 0, 9, 0, 0, 0, 1, {0, 60}, 0, kHitHull, 0},
      {"from above a roll of 90 strikes the top", kEast, 0, 180, 0, 10, 0, 0, 0, 1, {0, 90}, 4, kHitTop, 0},
      {"support fire with the top-attack switch adds 30", kEast, 0, 180, 0, 0, 1, 1, 0, 1, {0, 40}, 2, kHitTurret, 0},
      {"support fire without the switch adds nothing", kEast, 0, 180, 0, 0, 1, 0, 0, 1, {0, 40}, 0, kHitHull, 0},
      {"the switch without support fire adds nothing", kEast, 0, 180, 0, 0, 0, 1, 0, 1, {0, 40}, 0, kHitHull, 0},
      {"support fire and a roll of 70 strike the top", kEast, 0, 180, 0, 0, 1, 1, 0, 1, {0, 70}, 4, kHitTop, 0},
      {"a hull-down target shows only its turret", kEast, 0, 180, 0, 0, 0, 0, 1, 1, {0, 10}, 2, kHitTurret, 0},
      {"hull-down leaves a turret hit alone", kEast, 0, 180, 0, 0, 0, 0, 1, 1, {0, 80}, 2, kHitTurret, 0},
      {"a fighter-bomber's dive below 67 strikes the top, location kept",
       kEast,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       kClassFighterBomber,
       {0, 10, 66},
       4,
       kHitHull,
       0},
      {"a fighter-bomber's dive of 67 keeps the hull",
       kEast,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       kClassFighterBomber,
       {0, 10, 67},
       0,
       kHitHull,
       0},
      {"other firers draw twice only", kEast, 0, 0, 0, 0, 0, 0, 0, 1, {0, 10, 66}, 0, kHitHull, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // The clearing has to come before Place, as it would wipe out the heights. Only the two unit
    // rows in use are cleared.
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gUnit, 0, 2 * sizeof(UnitRec));
    Place(kTarget, kTargetHex, t.targetHeight);
    Place(kFirer, t.firerHex, t.firerHeight);
    gUnit[kTarget].hullFacing = t.hullFacing;
    gUnit[kTarget].turretFacing = t.turretFacing;
    gUnit[kTarget].dugIn = t.dugIn;
    gUnit[kFirer].supportFire = t.supportFire;
    gUnit[kFirer].unitClass = t.firerClass;
    QueueRandomValues(t.draws.data(), static_cast<int>(t.draws.size()));
    int16_t location = -7;
    EXPECT_EQ(PickHitFacing(kTarget, kFirer, &location, t.topAttack), t.result);
    EXPECT_EQ(location, t.location);
    EXPECT_EQ(QueuedRandomValues(), t.drawsLeft);
  }
}

TEST_F(HexGeometry, PickHitFacingTopOnlyWithATopLocationUnlessAFighterBomber) {
  // The fixed seed makes the 3000 rounds repeatable. The set-up draws and those of PickHitFacing
  // share one sequence, so an extra draw in either changes the situations after it.
  SeedRandom(2024);
  const Hex firers[] = {kEast, kSouthEast, kWest, kNorthWest, {14, 3}, {3, 15}};
  for (int i = 0; i < 3000; ++i) {
    std::memset(gUnit, 0, 2 * sizeof(UnitRec));
    Place(kTarget, kTargetHex, static_cast<int16_t>(RandomBelow(30)));
    Place(kFirer, firers[i % 6], static_cast<int16_t>(RandomBelow(30)));
    gUnit[kTarget].hullFacing = RandomBelow(360);
    gUnit[kTarget].turretFacing = RandomBelow(360);
    gUnit[kTarget].dugIn = static_cast<uint8_t>(RandomBelow(2));
    gUnit[kFirer].supportFire = static_cast<uint8_t>(RandomBelow(2));
    const bool bomber = RandomBelow(4) == 0;
    gUnit[kFirer].unitClass = bomber ? kClassFighterBomber : 1;
    const int16_t topAttack = RandomBelow(2);
    int16_t location = -7;
    const int16_t result = PickHitFacing(kTarget, kFirer, &location, topAttack);
    ASSERT_TRUE(result >= 0 && result <= 4) << i;
    ASSERT_TRUE(location >= kHitHull && location <= kHitTop) << i;
    if (!bomber) {
      // For other firers the top facing and the top location come together or not at all. A
      // fighter-bomber's dive can give the top facing with the location still on the hull or
      // turret, so for it only the check below holds.
      ASSERT_EQ(result == kFacingTop, location == kHitTop) << i;
    }
    if (location == kHitTop) {
      ASSERT_EQ(result, kFacingTop) << i;
    }
  }
}

TEST_F(HexGeometry, IsHullDownTable) {
  // The conditions have a rank. Digging in counts even after moving, but without it a move takes
  // away the cover of a building. Being airborne outweighs both the rough ground and the height of
  // 9 over 5 in its row. Height alone needs at least 2 above the firer.
  struct Case {
    const char* name;
    uint8_t dugIn, moved, airborne;
    uint32_t flags;
    int16_t targetHeight, firerHeight;
    bool hullDown;
  } cases[] = {
      {"open ground, level", 0, 0, 0, 0, 5, 5, false},
      {"dug in", 1, 0, 0, 0, 5, 5, true},
      {"dug in even after moving", 1, 3, 0, 0, 5, 5, true},
      {"stone building", 0, 0, 0, kHexStoneBuilding, 5, 5, true},
      {"rough", 0, 0, 0, kHexRough, 5, 5, true},
      {"moved: never on a building", 0, 1, 0, kHexStoneBuilding, 5, 5, false},
      {"airborne: never", 0, 0, 1, kHexRough, 9, 5, false},
      {"2 above the firer", 0, 0, 0, 0, 7, 5, true},
      {"1 above the firer", 0, 0, 0, 0, 6, 5, false},
      {"trees do not count", 0, 0, 0, kHexTrees, 5, 5, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gUnit, 0, 2 * sizeof(UnitRec));
    Place(kTarget, kTargetHex, t.targetHeight);
    Place(kFirer, kEast, t.firerHeight);
    gBlock[kTargetHex.c][kTargetHex.r].flags = t.flags;
    gUnit[kTarget].dugIn = t.dugIn;
    gUnit[kTarget].hexesMoved = t.moved;
    gUnit[kTarget].airborne = t.airborne;
    EXPECT_EQ(IsHullDown(kTarget, kFirer), t.hullDown);
  }
}

TEST_F(HexGeometry, FacingAngleToTable) {
  // For hull and turret the angle is the difference between the bearing to the firer and the
  // facing plus 90 times the quarter. With the firer at 63 and the hull side at 90 it is 27; the
  // turret's rear is 180 + 180 = 360, which wraps to 0 and faces east. A top hit takes a fixed
  // angle chosen by the firer's class.
  struct Case {
    const char* name;
    Hex otherHex;
    uint8_t otherClass;
    int16_t quarter, location;
    int16_t angle;
  } cases[] = {
      {"top hit from a fighter-bomber", kEast, kClassFighterBomber, 0, kHitTop, 30},
      {"top hit from anything else", kEast, 1, 0, kHitTop, 70},
      {"hull front, firer ahead", kEast, 1, 0, kHitHull, 0},
      {"hull front, firer south-east", kSouthEast, 1, 0, kHitHull, 63},
      {"hull side at +90, firer south-east", kSouthEast, 1, 1, kHitHull, 27},
      {"hull side at +270, firer north-west", kNorthWest, 1, 3, kHitHull, 27},
      {"turret front faces west, firer east", kEast, 1, 0, kHitTurret, 180},
      {"turret rear wraps to east", kEast, 1, 2, kHitTurret, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    std::memset(gUnit, 0, 2 * sizeof(UnitRec));
    Place(kTarget, kTargetHex, 0);
    Place(kFirer, t.otherHex, 0);
    gUnit[kTarget].hullFacing = 0;
    gUnit[kTarget].turretFacing = 180;
    gUnit[kFirer].unitClass = t.otherClass;
    EXPECT_EQ(FacingAngleTo(kTarget, kFirer, t.quarter, t.location), t.angle);
  }
}

TEST_F(HexGeometry, SlopedThicknessTable) {
  // The result is the thickness divided by the cosine of the angle, rounded: 100 at 60 degrees is
  // 100 / 0.5 = 200, and 50 at 30 is 57.7 and so 58. The cosine is the same for either sign, so
  // -60 gives 200 as well. Near 90 degrees it nears zero, and tiny differences in the arithmetic
  // move the result by whole units.
  struct Case {
    int16_t thickness, angle, result;
  } cases[] = {
      {100, 0, 100}, {100, 60, 200}, {100, -60, 200}, {100, 45, 141}, {50, 30, 58},
      {0, 45, 0},    {80, 70, 234},  {1, 0, 1},       {200, 80, 1152},
      // 3.14159 instead of pi: 143.5 exactly would round to 144.
      {15, 84, 143},
      // single precision: the same steps in double give 3208.
      {56, 89, 3209},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.thickness << " at " << t.angle);
    EXPECT_EQ(SlopedThickness(t.thickness, t.angle), t.result);
  }
}

}  // namespace
