// Streams and roads: the joining choosers, the tracers, the crossing merge,
// the relink pass and the generator passes that lay them.
#include "terrain/streams_roads.h"

#include <array>
#include <algorithm>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/terrain_overlays.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"
#include "terrain/line_features.h"
#include "terrain/line_walk.h"

// ---------------------------------------------------------------- tables

const LinePatternRec StreamPatternTable[kStreamPatternRows] = {
    {133, 2, {0, 3, -1, -1}},    {160, 2, {2, 5, -1, -1}},    {134, 2, {1, 4, -1, -1}},
    {140, 2, {3, 5, -1, -1}},    {138, 2, {1, 3, -1, -1}},    {139, 2, {0, 4, -1, -1}},
    {136, 2, {2, 4, -1, -1}},    {135, 2, {1, 5, -1, -1}},    {137, 2, {0, 2, -1, -1}},
    {141, 2, {4, 5, -1, -1}},    {142, 2, {1, 2, -1, -1}},    {143, 2, {0, 5, -1, -1}},
    {157, 2, {3, 4, -1, -1}},    {158, 2, {0, 1, -1, -1}},    {159, 2, {2, 3, -1, -1}},
    {161, 3, {0, 1, 3, -1}},     {162, 3, {0, 3, 5, -1}},     {163, 3, {0, 3, 4, -1}},
    {164, 3, {0, 2, 3, -1}},     {165, 3, {1, 2, 4, -1}},     {166, 3, {1, 2, 5, -1}},
    {167, 3, {2, 4, 5, -1}},     {168, 3, {1, 4, 5, -1}},
};

// Row numbers are part of the contract here. RoadFormJoinTile walks fixed index ranges (0-2, 3-8,
// 9-11, 12-13, 14-15, 16-29, 30-40) and takes the first row that fits, so inserting or moving a
// row changes which piece is chosen. Opposite sides differ by three, as in {3, 0}, {5, 2} and {4,
// 1}. Rows 39 and 40 repeat the sides of rows 33 and 34, so the earlier pair wins when choosing,
// while the later codes still count as joins when a neighbour shows them.
const LinePatternRec RoadPatternTable[kRoadPatternRows] = {
    {936, 2, {3, 0, -1, -1}},  // 0 straights
    {937, 2, {5, 2, -1, -1}},  {952, 2, {4, 1, -1, -1}},
    {940, 2, {3, 5, -1, -1}},  // 3 wide bends
    {941, 2, {3, 1, -1, -1}},  {943, 2, {4, 0, -1, -1}},  {945, 2, {4, 2, -1, -1}},
    {944, 2, {5, 1, -1, -1}},  {942, 2, {0, 2, -1, -1}},
    {974, 2, {3, 0, -1, -1}},  // 9 bridge straights
    {975, 2, {5, 2, -1, -1}},  {976, 2, {4, 1, -1, -1}},
    {955, 2, {4, 2, -1, -1}},  // 12 column pieces
    {954, 2, {5, 1, -1, -1}},
    {979, 2, {4, 2, -1, -1}},  // 14 bridge column pieces
    {978, 2, {5, 1, -1, -1}},
    {946, 3, {3, 4, 0, -1}},   // 16 three-way
    {947, 3, {4, 5, 2, -1}},   {948, 3, {5, 0, 2, -1}},   {949, 3, {3, 0, 1, -1}},
    {950, 3, {4, 0, 2, -1}},   {951, 3, {3, 5, 1, -1}},   {963, 3, {4, 0, 1, -1}},
    {964, 3, {3, 5, 2, -1}},   {965, 3, {3, 4, 1, -1}},   {966, 3, {3, 0, 2, -1}},
    {967, 3, {4, 5, 1, -1}},   {968, 3, {3, 5, 0, -1}},   {969, 3, {5, 1, 2, -1}},
    {985, 3, {4, 1, 2, -1}},
    {938, 4, {3, 5, 0, 2}},    // 30 four-way
    {939, 4, {4, 5, 1, 2}},    {953, 4, {3, 4, 0, 1}},    {960, 4, {3, 5, 0, 1}},
    {961, 4, {3, 4, 0, 2}},    {970, 4, {4, 0, 1, 2}},    {971, 4, {4, 5, 0, 2}},
    {972, 4, {3, 4, 5, 1}},    {973, 4, {3, 5, 1, 2}},    {983, 4, {3, 5, 0, 1}},
    {984, 4, {3, 4, 0, 2}},
};

// Indexed by the heading on entering the hex, then by the turn. A piece entered on heading h
// touches side h + 3 (mod 6). Column 0 leaves by h, column 1 by h - 1 and column 2 by h + 1. With
// h = 0 that gives 133 {0, 3}, 140 {3, 5} and 138 {1, 3}.
const int16_t StreamTurnTable[6][3] = {
    {133, 140, 138}, {134, 139, 136}, {160, 135, 140},
    {133, 137, 139}, {134, 138, 135}, {160, 136, 137},
};
// Same layout as StreamTurnTable. For heading 1 the road comes in by side 4 and leaves by 1 (952),
// 0 (943) or 2 (945).
const int16_t SecondaryTurnTable[6][3] = {
    {936, 940, 941}, {952, 943, 945}, {937, 944, 940},
    {936, 942, 943}, {952, 941, 944}, {937, 945, 942},
};
// Each entry is the SecondaryTurnTable code plus 52, so the two tables have to change together.
const int16_t PavedTurnTable[6][3] = {
    {988, 992, 993}, {1004, 995, 997}, {989, 996, 992},
    {988, 994, 995}, {1004, 993, 996}, {989, 997, 994},
};
// Indexed by heading. A straight serves both ways along its line, so entries 3 to 5 repeat entries
// 0 to 2.
const int16_t SecondaryStraightTable[6] = {936, 952, 937, 936, 952, 937};
const int16_t PavedStraightTable[6] = {988, 1004, 989, 988, 1004, 989};
// Heading 1 maps to 976 and heading 2 to 975, because row 10 of the pattern table holds sides {5,
// 2} and row 11 holds {4, 1}.
const int16_t SecondaryBridgeTable[6] = {974, 976, 975, 974, 976, 975};
const int16_t PavedBridgeTable[6] = {1026, 1028, 1027, 1026, 1028, 1027};

// The paved codes lie 52 above the secondary ones for both pieces and for their crossing, so one
// set of numbers describes both road kinds.
#define VARN_PAVED_PAIR(a, b, m) {(a) + 52, (b) + 52, (m) + 52}
// In each row the third piece has the united sides of the first two: 936 {3, 0} with 937 {5, 2}
// gives 938 {3, 5, 0, 2}, and 940 {3, 5} with 941 {3, 1} gives the three-way 951. A new row must
// keep this, or the merged tile would drop or invent an arm.
const CrossingPairRec CrossingPairTable[kCrossingPairRows] = {
    {936, 937, 938}, {936, 952, 953}, {937, 952, 939}, {936, 954, 960}, {936, 955, 961},
    VARN_PAVED_PAIR(936, 937, 938), VARN_PAVED_PAIR(936, 952, 953),
    VARN_PAVED_PAIR(937, 952, 939), VARN_PAVED_PAIR(936, 954, 960),
    VARN_PAVED_PAIR(936, 955, 961),
    {940, 941, 951}, {942, 943, 950}, {944, 945, 939}, {936, 940, 968}, {936, 941, 949},
    VARN_PAVED_PAIR(940, 941, 951), VARN_PAVED_PAIR(942, 943, 950),
    VARN_PAVED_PAIR(944, 945, 939), VARN_PAVED_PAIR(936, 940, 968),
    VARN_PAVED_PAIR(936, 941, 949),
    {937, 944, 969}, {937, 945, 947}, {944, 952, 967}, {937, 942, 948}, {941, 952, 965},
    VARN_PAVED_PAIR(937, 944, 969), VARN_PAVED_PAIR(937, 945, 947),
    VARN_PAVED_PAIR(944, 952, 967), VARN_PAVED_PAIR(937, 942, 948),
    VARN_PAVED_PAIR(941, 952, 965),
    {942, 952, 970}, {937, 943, 971}, {940, 952, 972}, {937, 941, 973}, {936, 944, 983},
    {936, 945, 984}, {945, 952, 985},
    VARN_PAVED_PAIR(942, 952, 970), VARN_PAVED_PAIR(937, 943, 971),
    VARN_PAVED_PAIR(940, 952, 972), VARN_PAVED_PAIR(937, 941, 973),
    VARN_PAVED_PAIR(936, 944, 983), VARN_PAVED_PAIR(936, 945, 984),
    VARN_PAVED_PAIR(945, 952, 985),
};
#undef VARN_PAVED_PAIR


// ---------------------------------------------------------------- helpers

namespace {

using namespace line_walk;

// The row's own sideCount also bounds the loop, so the -1 padding of shorter rows is not compared
// even when count is 4.
bool RowHasSide(const LinePatternRec& row, int side, int count) {
  for (int i = 0; i < count && i < row.sideCount; ++i)
    if (row.sides[i] == side) return true;
  return false;
}
bool RowHasSide(const LinePatternRec& row, int side) { return RowHasSide(row, side, 4); }

// True when the first `count` sides of the row all lie in the side set.
bool RowSidesIn(const LinePatternRec& row, const bool set[6], int count) {
  // A count below sideCount tests just the leading sides. That is how a paved road can accept a
  // four-way piece on three joined sides, and it makes the order of sides within a row matter.
  for (int i = 0; i < count && i < row.sideCount; ++i)
    if (row.sides[i] < 0 || !set[row.sides[i]]) return false;
  return true;
}

// The two sides may come in either order. A missing side fails at once, so a single joined side
// cannot pass for a pair.
bool RowSidesExactly(const LinePatternRec& row, int16_t s1, int16_t s2) {
  if (s1 == kNoSide || s2 == kNoSide || row.sideCount != 2) return false;
  return (row.sides[0] == s1 && row.sides[1] == s2) || (row.sides[0] == s2 && row.sides[1] == s1);
}

HexRec& Rec(int16_t x, int16_t y) { return gBlock[x][y]; }

// Acts on tree hexes alone. The flag word is replaced, not masked, so every other flag of such a
// hex goes with the trees, and its road and field tiles are dropped too.
void ClearTreesForStream(int16_t x, int16_t y) {
  HexRec& r = Rec(x, y);
  if (r.flags & kHexTrees) {
    r.flags = kHexStream;
    gRoad[x][y] = kNoTile;
    gField[x][y] = kNoTile;
    r.obstacleHeight = 0;
    r.density = 0;
  }
}

void PaintBanks(int16_t x, int16_t y, int16_t t, int16_t m, int16_t k) {
  if (gBankPainter != nullptr) gBankPainter(x, y, t, m, k);
}

// Id 11 counts as river water just when the hex lies below zero; the other three ids count at any
// height. RoadWetHex is wider: it takes any hex below zero and further ids.
bool RiverWater(int16_t x, int16_t y) {
  int16_t id = gTerId[x][y];
  return (gBlock[x][y].height < 0 && id == 11) || id == 432 || id == 431 || id == 40;
}

}  // namespace

// Zone cells outside the grid (divisors other than 10, end points off the
// map) read as free and take no marks.
uint8_t ZoneCellAt(int zc, int zr) {
  if (zc < 0 || zc >= kZoneColumns || zr < 0 || zr >= kZoneRows) return 0;
  return ZoneGrid[zc][zr];
}
void AddZoneCell(int zc, int zr, int amount) {
  if (zc < 0 || zc >= kZoneColumns || zr < 0 || zr >= kZoneRows) return;
  // The sum is stored back into a byte, so marks pile up across roads. Readers rely on small
  // totals: 0 is free, 1 and 2 are marks by road kind, and anything above 2 is closed.
  ZoneGrid[zc][zr] = static_cast<uint8_t>(ZoneGrid[zc][zr] + amount);
}
void SetZoneCellOfHex(int16_t x, int16_t y, uint8_t value) {
  // Negative coordinates have to be refused before the division, since -5 / 10 truncates to 0 and
  // would mark the first block.
  if (x < 0 || y < 0) return;
  int zc = x / 10, zr = y / 10;
  if (zc >= kZoneColumns || zr >= kZoneRows) return;
  ZoneGrid[zc][zr] = value;
}

// Decides between bridge and road pieces in both the tracer and the chooser, so the two agree on
// what a hex needs. Off-map hexes count as dry.
bool RoadWetHex(int16_t x, int16_t y) {
  if (!InMapArray(x, y)) return false;
  if (gBlock[x][y].height < 0) return true;
  switch (gTerId[x][y]) {
    case 10: case 30: case 333: case 11: case 432: case 431: case 40: return true;
    default: return false;
  }
}

// ---------------------------------------------------------------- choosers

TileCode StreamFormJoinTile(int16_t x, int16_t y, int16_t& outSide, TileCode (*tileOf)(int)) {
  // Picks a piece for this hex from what its neighbours already show. A side counts as joined when
  // the neighbour's stream tile is a known piece with an arm on the facing side. outSide is set
  // just for a single joined side, where it names the open end.
  outSide = kNoSide;
  int16_t a = kNoSide, b = kNoSide, c = kNoSide;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t nx = 0, ny = 0;
    HexStep(d, 1, x, y, &nx, &ny);
    if (HexOffMap(nx, ny)) continue;
    const TileCode t = gRiver[nx][ny];
    const int16_t facing = Opposite(d);
    for (int row = 0; row < kStreamPatternRows; ++row) {
      const LinePatternRec& p = StreamPatternTable[row];
      if (tileOf(p.code) == t && RowHasSide(p, facing)) {
        // Three slots are kept. With more than three joined sides, each later one replaces the
        // third.
        if (a == kNoSide) a = d;
        else if (b == kNoSide) b = d;
        else c = d;
        break;
      }
    }
  }
  if (b == kNoSide) {
    // Rows 0 to 2 are the straights, and each side occurs in one of them. A lone join on side 1
    // gives 134 {1, 4} with outSide 4. With no join at all the later searches run on an empty set
    // and the result is kNoTile.
    for (int row = 0; row <= 2 && a != kNoSide; ++row) {
      if (RowHasSide(StreamPatternTable[row], a)) {
        outSide = Opposite(a);
        return tileOf(StreamPatternTable[row].code);
      }
    }
  }
  bool set[6] = {};
  for (int16_t s : {a, b, c})
    if (s != kNoSide) set[s] = true;
  // Three-way pieces go first, because a set of three sides would also satisfy two-sided rows and
  // lose an arm. Sides 0, 1 and 2 have no three-way row, so the next loop settles for the first
  // pair inside the set, 137 {0, 2}.
  for (int row = 15; row <= 22; ++row)
    if (RowSidesIn(StreamPatternTable[row], set, 3)) return tileOf(StreamPatternTable[row].code);
  for (int row = 0; row <= 14; ++row)
    if (RowSidesIn(StreamPatternTable[row], set, 2)) return tileOf(StreamPatternTable[row].code);
  return kNoTile;
}

TileCode StreamJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return StreamFormJoinTile(x, y, outSide, StreamTileCode);
}

TileCode RoadFormJoinTile(int16_t x, int16_t y, int16_t& outSide, bool paved, int tileOffset) {
  outSide = kNoSide;
  // There are two separate offsets: codeOffset moves to the paved codes before the tile lookup,
  // while tileOffset shifts the tile that comes out of it.
  const int codeOffset = paved ? kPavedOffset : 0;
  auto tileOf = [&](int code) {
    return static_cast<TileCode>(RoadTileCode(code + codeOffset) + tileOffset);
  };
  // A paved road uses every row of the table. Other kinds stop one short, so row 40 is neither
  // recognised at a neighbour nor chosen for them.
  const int lastRow = paved ? 40 : 39;
  // Every neighbour is held against the same pieces: their tiles are worked
  // out once, and the pieces with each side are known from the table.
  TileCode rowTile[kRoadPatternRows];
  for (int row = 0; row <= lastRow; ++row) rowTile[row] = tileOf(RoadPatternTable[row].code);
  // Bit n of rows[side] is set when table row n has that side. The 41 rows fit in one 64-bit word,
  // and the static is filled once, on the first call.
  static const std::array<uint64_t, 6> rowsWithSide = [] {
    std::array<uint64_t, 6> rows{};
    for (int side = 0; side < 6; ++side)
      for (int row = 0; row < kRoadPatternRows; ++row)
        if (RowHasSide(RoadPatternTable[row], side)) rows[side] |= uint64_t{1} << row;
    return rows;
  }();
  // Sets bits 0 to lastRow. For 39 this is 2^40 - 1, which masks out row 40.
  const uint64_t usedRows = (uint64_t{2} << lastRow) - 1;
  int16_t s[4] = {kNoSide, kNoSide, kNoSide, kNoSide};
  for (int16_t d = 0; d < 6; ++d) {
    int16_t nx = 0, ny = 0;
    HexStep(d, 1, x, y, &nx, &ny);
    if (!OnMap(nx, ny)) continue;
    const int16_t facing = Opposite(d);
    bool joins = false;
    // Visits the set bits from the lowest up; rows &= rows - 1 clears the one just tested.
    for (uint64_t rows = rowsWithSide[facing] & usedRows; rows && !joins; rows &= rows - 1) {
      const TileCode t = rowTile[__builtin_ctzll(rows)];
      // All three layers are searched because crossings move pieces between them: a paved piece
      // can sit in the road or field layer after a shift in TraceRoadForm.
      joins = gRoad[nx][ny] == t || gPaved[nx][ny] == t || gField[nx][ny] == t;
    }
    if (!joins) continue;
    // Sides are stored in ascending order in the first free slot. A fifth or sixth joined side
    // finds no slot and is ignored.
    for (int16_t& slot : s) {
      if (slot == kNoSide) {
        slot = d;
        break;
      }
    }
  }
  if (y == 0) {
    s[0] = 1; s[1] = 2; s[2] = kNoSide; s[3] = kNoSide;
  } else if (y == gMaxY - 1) {
    s[0] = 4; s[1] = 5; s[2] = kNoSide; s[3] = kNoSide;
  }
  // A wet hex takes a bridge. Sides 2 and 4 match row 14 exactly and report side 5 as outSide, the
  // opposite of the first slot. Otherwise the bridge straight through the first joined side is
  // used, whatever the other slots hold. Without a joined side control falls through and ends at
  // kNoTile.
  if (RoadWetHex(x, y)) {
    for (int row = 14; row <= 15; ++row) {
      if (RowSidesExactly(RoadPatternTable[row], s[0], s[1])) {
        outSide = Opposite(s[0]);
        return tileOf(RoadPatternTable[row].code);
      }
    }
    for (int row = 9; row <= 11 && s[0] != kNoSide; ++row) {
      if (RowHasSide(RoadPatternTable[row], s[0])) {
        outSide = Opposite(s[0]);
        return tileOf(RoadPatternTable[row].code);
      }
    }
  }
  // From here the search runs from the most arms to the fewest, since a larger set also satisfies
  // smaller rows. Order matters between equals too: sides 2 and 4 alone give the column piece 955
  // of row 12, although the bend 945 of row 6 has the same two sides.
  bool set[6] = {};
  for (int16_t side : s)
    if (side != kNoSide) set[side] = true;
  // a: four-way rows, all four sides joined.
  for (int row = 30; row <= lastRow; ++row)
    if (RowSidesIn(RoadPatternTable[row], set, 4)) return tileOf(RoadPatternTable[row].code);
  // b: paved roads take a four-way piece by its first three sides as well.
  for (int row = 16; row <= (paved ? 40 : 29); ++row)
    if (RowSidesIn(RoadPatternTable[row], set, 3)) return tileOf(RoadPatternTable[row].code);
  // c: column pieces with exactly their two sides.
  for (int row = 12; row <= 13; ++row)
    if (RowSidesExactly(RoadPatternTable[row], s[0], s[1])) return tileOf(RoadPatternTable[row].code);
  // d: paved only, column pieces within the set.
  if (paved) {
    for (int row = 12; row <= 13; ++row)
      if (RowSidesIn(RoadPatternTable[row], set, 2)) return tileOf(RoadPatternTable[row].code);
  }
  // e: straights and wide bends.
  for (int row = 0; row <= 8; ++row)
    if (RowSidesIn(RoadPatternTable[row], set, 2)) return tileOf(RoadPatternTable[row].code);
  // f: a single joined side gives the straight through it.
  if (s[1] == kNoSide && s[0] != kNoSide) {
    // The straight leaves a loose end opposite the join, and outSide reports it, so the tracer can
    // return the side on which the line is still open.
    for (int row = 0; row <= 2; ++row) {
      if (RowHasSide(RoadPatternTable[row], s[0])) {
        outSide = Opposite(s[0]);
        return tileOf(RoadPatternTable[row].code);
      }
    }
  }
  return kNoTile;
}

TileCode PavedRoadJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, true, 0);
}
TileCode SecondaryRoadJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, false, 0);
}

// ---------------------------------------------------------------- stream

int16_t TraceStream(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t /*previousHeading*/) {
  // Bank kinds: marsh M, rough K, bank B; the stream's own kind T.
  int16_t m = 333, k = 5, b = 399;
  // Season 2 swaps all three bank kinds, with one set before month 3 and another after month 10.
  // In the months between, the defaults above remain.
  if (gScenario.Season == 2 && gScenario.Month < 3) {
    m = 30; k = 22; b = 153;
  } else if (gScenario.Season == 2 && gScenario.Month > 10) {
    m = 10; k = 22; b = 383;
  }
  if (gScenario.Climate == 3 || GenJungle == 1) {
    const int16_t r = RandomBelow(99);
    if (r > 50) m = 333;
  }
  // This block decides m last. Outside climate 2 and season 0 it becomes 10, whatever the lines
  // above chose; in those two cases the earlier value survives unless a draw replaces it.
  if (gScenario.Climate == 2) {
    const int16_t r = RandomBelow(99);
    if (r > 66) m = 333;
  } else if (gScenario.Season == 0) {
    // Each draw is made just when the one before it missed, so the number of random draws differs
    // from stream to stream. Adding or reordering a draw shifts the random sequence for everything
    // generated later.
    int16_t r = RandomBelow(99);
    if (r < 25) {
      m = 333;
    } else {
      r = RandomBelow(99);
      if (r < 25) {
        b = 350;
      } else {
        r = RandomBelow(99);
        if (r < 60) {
          b = 1;
        } else {
          r = RandomBelow(99);
          if (r < 50) b = 12;
          else m = 10;
        }
      }
    }
  } else {
    m = 10;
  }
  // One kind is chosen for the whole stream: about a third of the draws take m, and the rest split
  // roughly evenly between k and b. Each carved hex gets t, while the bank painter is given all
  // three kinds.
  int16_t t = b;
  {
    int16_t r = RandomBelow(99);
    if (r < 33) {
      t = m;
    } else {
      r = RandomBelow(99);
      if (r < 50) t = k;
    }
  }

  // Start hex.
  SetZoneCellOfHex(x0, y0, 3);
  // The start hex gets a plain straight for now; it is chosen again at the end, once the next hex
  // shows a piece to join. Its height stays as it was, unlike the hexes carved in the loop.
  int16_t h = DirectionTo(x0, y0, x1, y1);
  if (OnMap(x0, y0)) {
    gRiver[x0][y0] = StreamTileCode(StreamTurnTable[h][0]);
    Rec(x0, y0).flags |= kHexStream;
    ClearTreesForStream(x0, y0);
    PaintBanks(x0, y0, t, m, k);
  }
  int16_t x = x0, y = y0;
  HexStep(h, 1, x, y, &x, &y);
  // The turns follow the direction to the end but need not reach it, so the guard bounds the walk.
  // Running out gives -1, the same answer as leaving the map, which LayTwoStreams takes as
  // failure.
  int guard = kTraceStepLimit;
  if (!HexOffMap(x, y)) {
    while (!(x == x1 && y == y1)) {
      if (!OnMap(x, y) || --guard < 0) return -1;
      const int turn = ChooseStreamTurn(DirectionTo(x, y, x1, y1), h);
      // Must come before the flag test below: a tree hex has its flags replaced here, so it can no
      // longer equal pure water and will be carved.
      ClearTreesForStream(x, y);
      HexRec& r = Rec(x, y);
      // The comparison is with the whole flag word. A hex with just the water flag keeps its
      // terrain and gets no stream tile, while water combined with other flags is carved.
      if (r.flags != kHexWater) {
        gRiver[x][y] = StreamTileCode(StreamTurnTable[h][turn]);
        r.height = -2;
        r.flags = kHexStream;
        gTerrain[x][y] = RandomVariantTile(t);
        gTerId[x][y] = t;
      }
      PaintBanks(x, y, t, m, k);
      // The turn is applied after the tile is placed, because the turn table is indexed by the
      // heading on entry.
      h = ApplyTurn(h, turn);
      HexStep(h, 1, x, y, &x, &y);
      // Hands the decision to the loop head: an off-map hex ends the trace with -1 unless it is
      // the end point itself, in which case the loop simply finishes.
      if (HexOffMap(x, y)) continue;
      SetZoneCellOfHex(x, y, 3);
      // The arrival is handled here, before the loop condition sees it, so that the end hex gets
      // its stream height, flag and banks. An end in pure water is left untouched and the trace
      // returns at once, with the start keeping its first straight.
      if (x == x1 && y == y1) {
        HexRec& e = Rec(x, y);
        const bool pureWater = e.flags == kHexWater;
        int16_t out = kNoSide;
        if (!pureWater) {
          gRiver[x][y] = StreamJoinTile(x, y, out);
          e.height = -2;
          e.flags |= kHexStream;
          ClearTreesForStream(x, y);
          PaintBanks(x, y, t, m, k);
        }
        if (pureWater || out < kNoSide) return h;
        break;
      }
    }
  }
  // Both ends are chosen again now that the hexes beside them carry tiles, so they can bend or
  // branch to meet the line and any stream already there.
  int16_t out = kNoSide;
  if (OnMap(x1, y1)) gRiver[x1][y1] = StreamJoinTile(x1, y1, out);
  if (OnMap(x0, y0)) gRiver[x0][y0] = StreamJoinTile(x0, y0, out);
  return h;
}

// ---------------------------------------------------------------- road helpers

bool WaterRunAhead(int16_t h, int16_t x, int16_t y) {
  // Counts a weighted run of water along heading h and reports whether it exceeds 22. A plain hex
  // weighs 1, id 40 on a wide-river map 2, and another hex flagged as stream 6. Four stream hexes
  // make 24 and count as long; three make 18 and do not.
  int n = 0;
  if (!OnMap(x, y)) return false;
  bool atEdge = false;
  while (RiverWater(x, y)) {
    n += 1;
    if (gTerId[x][y] == 40 && gWideRiver == 1) n += 1;
    else if (HasFlag(x, y, kHexStream)) n += 5;
    int16_t nx = 0, ny = 0;
    HexStep(h, 1, x, y, &nx, &ny);
    // The tables end at the map edge: the run ends on the last hex of the map.
    if (!OnMap(nx, ny)) {
      atEdge = true;
      break;
    }
    x = nx;
    y = ny;
    // The bridge is tested after the step, so one on the starting hex does not count, while one on
    // the hex that ends the run does. A single bridge pushes the total past the limit.
    if (HasFlag(x, y, kHexWoodenBridge | kHexStoneBridge)) n += 99;
  }
  // This test also changes the map. If the hex that ended the run is low swamp without buildings
  // or a stream, it is filled and raised to height 4. With no water ahead that is the starting hex
  // itself, so TraceRoadForm calls this before deciding between bridge and road.
  if (!atEdge) {
    HexRec& r = Rec(x, y);
    if (r.height < 0 && (r.flags & kHexSwamp) &&
        !(r.flags & (kHexStoneBuilding | kHexWoodenBuilding | kHexStream))) {
      r.flags &= ~static_cast<uint32_t>(kHexSwamp);
      gTerrain[x][y] = RandomVariantTile(GroundCover + 1);
      gTerId[x][y] = static_cast<int16_t>(GroundCover + 1);
      r.height = 4;
      r.obstacleHeight = 0;
      // Rebuilt after the tile, id and height have all been set, so the transitions are worked out
      // from the filled hex.
      BuildTerrainTransitions();
    }
  }
  return n > 22;
}

void line_walk::ClearForRoadForm(int16_t x, int16_t y, uint32_t ownFlag, uint32_t keepIfFlags) {
  if (!OnMap(x, y)) return;
  HexRec& r = gBlock[x][y];
  // A hex that already carries the other road kind keeps its tiles and flags and gains ownFlag,
  // which is what lets two roads cross there. This has to be tested first, because the branch
  // below would wipe the crossing road from a hex with trees or buildings.
  if (r.flags & keepIfFlags) {
    r.flags |= ownFlag;
    r.obstacleHeight = 0;
    r.density = 0;
  } else if (r.flags & (kHexTrees | kHexStoneBuilding | kHexWoodenBuilding)) {
    // All flags but ownFlag are lost here. A hex with no trees, no buildings and no other road is
    // left alone, so the tracer must set the road flag itself afterwards.
    ClearBuildings(x, y);
    gField[x][y] = kNoTile;
    gRoad[x][y] = kNoTile;
    r.flags = ownFlag;
    r.obstacleHeight = 0;
    r.density = 0;
  }
}

void ClearForPavedRoad(int16_t x, int16_t y) {
  ClearForRoadForm(x, y, kHexPavedRoad, kHexSecondaryRoad);
}
void ClearForSecondaryRoad(int16_t x, int16_t y) {
  ClearForRoadForm(x, y, kHexSecondaryRoad, kHexPavedRoad);
}

// Replaces two overlapping pieces with their single crossing piece and empties the lower layer.
// Paved pieces 988 and 989 in the paved and road layers become 990 in the paved layer. One merge
// is made per call, and pairs not in the table stay as two tiles.
void MergeCrossingTiles(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return;
  const uint32_t flags = gBlock[x][y].flags;
  for (const CrossingPairRec& row : CrossingPairTable) {
    const TileCode ta = RoadTileCode(row.a), tb = RoadTileCode(row.b);
    const TileCode tm = RoadTileCode(row.crossing);
    auto pair = [&](TileCode p, TileCode q) { return (p == ta && q == tb) || (p == tb && q == ta); };
    // The secondary flag marks a hex where the road layer may belong to a different road kind, so
    // this merge is skipped there. The test below does the same with the paved flag.
    if (pair(gPaved[x][y], gRoad[x][y]) && !(flags & kHexSecondaryRoad)) {
      gPaved[x][y] = tm;
      gRoad[x][y] = kNoTile;
      return;
    }
    if (pair(gField[x][y], gRoad[x][y]) && !(flags & kHexPavedRoad)) {
      gRoad[x][y] = tm;
      gField[x][y] = kNoTile;
      return;
    }
  }
}

void RelinkRoads() {
  int16_t out = 0;
  auto relink = [&](int16_t x, int16_t y, TileCode (*chooser)(int16_t, int16_t, int16_t&),
                    TileCode (&layer)[kMapColumns][kMapRows]) {
    // A chooser that finds no fitting piece returns kNoTile. The old tile is then kept, so
    // relinking cannot erase a road.
    const TileCode t = chooser(x, y, out);
    if (t != kNoTile) layer[x][y] = t;
  };
  // The scan's hexes are all on the map: its bounds say so once, not a test
  // per hex.
  const int lastX = std::min(gMaxX - 2, ClampMapColumns(gMaxX) - 1);
  const int lastY = std::min(gMaxY - 2, ClampMapRows(gMaxY) - 1);
  // The outermost hexes are not scanned themselves and are reached just as neighbours of scanned
  // ones. Choices depend on tiles already changed during the scan, so its order affects the
  // result.
  for (int16_t x = 1; x <= lastX; ++x) {
    for (int16_t y = 1; y <= lastY; ++y) {
      // Most hexes carry none of the three.
      if (!(gBlock[x][y].flags & (kHexPavedRoad | kHexSecondaryRoad | kHexRailway))) continue;
      struct Kind {
        uint32_t flag, unless;
        TileCode (*chooser)(int16_t, int16_t, int16_t&);
        TileCode (&layer)[kMapColumns][kMapRows];
      };
      // Secondary roads and railways share gRoad. The railway entry therefore skips hexes flagged
      // as secondary, or its chooser would overwrite the road's tile.
      const Kind kinds[3] = {
          {kHexPavedRoad, 0, PavedRoadJoinTile, gPaved},
          {kHexSecondaryRoad, 0, SecondaryRoadJoinTile, gRoad},
          {kHexRailway, kHexSecondaryRoad, RailwayJoinTile, gRoad},
      };
      for (const Kind& kind : kinds) {
        auto is = [&](int16_t hx, int16_t hy) {
          return OnMap(hx, hy) && HasFlag(hx, hy, kind.flag) && !(kind.unless && HasFlag(hx, hy, kind.unless));
        };
        if (!is(x, y)) continue;
        relink(x, y, kind.chooser, kind.layer);
        // The neighbours are redone straight after the centre because its new piece may have
        // gained or lost an arm that theirs has to meet.
        for (int16_t d = 0; d < 6; ++d) {
          int16_t nx = 0, ny = 0;
          HexStep(d, 1, x, y, &nx, &ny);
          if (is(nx, ny)) relink(nx, ny, kind.chooser, kind.layer);
        }
      }
    }
  }
}

// ---------------------------------------------------------------- road tracers

namespace {

bool SameHex(int16_t ax, int16_t ay, int16_t bx, int16_t by) { return ax == bx && ay == by; }

// Heading choice of the crossing step: as the stream turns, except that a
// long water run ahead turns every anticlockwise outcome clockwise.
int CrossingTurn(int16_t d, int16_t& h, int16_t dist, bool longRun) {
  // A heading that already points at the end goes straight on at any distance. The heading is
  // passed by reference because the next branch may set it to d.
  if ((d == h && dist < 9) || (h < 0 && !longRun)) return kTurnNone;
  if (d == h || h < 0) {
    h = d;
    return kTurnNone;
  }
  const int turn = StreamTurn(d, h);
  return (longRun && turn == kTurnAnti) ? kTurnClock : turn;
}

}  // namespace

// Walks from start to end, laying one piece per hex, with RoadKind supplying the layer, tables,
// flags and limits. It returns previousHeading when a protected hex stops it, -1 when it leaves
// its bounds or a paved trace runs too long, the heading when it arrives on an existing road, and
// otherwise the open side reported for the end hex. Pieces already laid stay in place on every
// early return.
int16_t line_walk::TraceRoadForm(const RoadKind& k, int16_t x0, int16_t y0, int16_t x1,
                                 int16_t y1, int16_t previousHeading) {
  if (ProtectedHex(x0, y0)) return previousHeading;
  // Counts crossings over the whole trace, not per hex. After ten, an existing piece is no longer
  // shifted aside and the placing step writes over it.
  int shifts = 0;
  auto piece = [&k](int code) { return static_cast<TileCode>(RoadTileCode(code) + k.tileOffset); };
  int16_t h = DirectionTo(x0, y0, x1, y1);
  int16_t dist = HexDistance(x0, y0, x1, y1);
  if (OnMap(x0, y0)) {
    k.prepare(x0, y0);
    HexRec& r = Rec(x0, y0);
    // A wet start gets the bridge flag without the road flag, except for rail, which carries both.
    // On dry ground the road also makes the hex passable.
    if (RoadWetHex(x0, y0)) {
      r.flags |= k.bridgeFlag;
      if (k.rail) r.flags |= k.flag;
      k.layer[x0][y0] = piece(k.bridges[h]);
    } else {
      k.layer[x0][y0] = piece(k.straights[h]);
      r.flags |= k.flag;
      r.flags &= ~static_cast<uint32_t>(kHexImpassable);
    }
  }
  int16_t x = x0, y = y0;
  HexStep(h, 1, x, y, &x, &y);
  int16_t d = DirectionTo(x, y, x1, y1);
  dist = HexDistance(x, y, x1, y1);
  const int maxColumn = gMaxX - k.limitMargin, maxRow = gMaxY - k.limitMargin;
  // A trace that starts in column 0 may not pass the end column, and one that starts in row 0 may
  // not pass the end row, so roads across the map cannot overshoot and wander back.
  auto outside = [&](int16_t hx, int16_t hy) {
    return hx < 0 || hy < 0 || hx > maxColumn || hy > maxRow || (x0 == 0 && hx > x1) ||
           (y0 == 0 && hy > y1);
  };
  // A paved road has no step limit of its own; this bound only ends a trace
  // that could never arrive.
  const int passLimit = k.paved ? 4 * kMapCells : 500;
  int passes = 0;
  while (!SameHex(x, y, x1, y1) && dist > 0) {
    if (outside(x, y)) return -1;
    // The other kinds break out instead of failing: what was laid stays, and the end step still
    // joins both ends.
    if (++passes > passLimit) {
      if (k.paved) return -1;
      break;
    }
    // Far gate: in open country away from the edges a road may swerve.
    int16_t gated = 0;
    // The gate opens on a draw of 0 or 1, at least five hexes from every edge, in a block without
    // zone marks. gated then holds the distance left, otherwise 0. On course at distance 20 an
    // open gate forces an anticlockwise turn; at distance 8 the road stays straight.
    if (x >= 5 && x <= gMaxX - 6 && y >= 5 && y <= gMaxY - 6 && ZoneCellAt(x / 10, y / 10) == 0) {
      const int16_t r9 = RandomBelow(9);
      if (r9 <= 1) gated = dist;
    }
    int turn = kTurnNone;
    if ((d == h && gated < 9) || h < 0) {
      h = d;
    } else if (d == h) {
      turn = kTurnAnti;
    } else {
      turn = StreamTurn(d, h);
    }
    // Trees are planted before prepare runs, so that trees on the hex the road is about to take
    // can still be cleared.
    if (!k.rail) {
      const int16_t r10 = RandomBelow(10);
      if (r10 < GenTreeLevel && gated > k.treeDistance) PlantTreesAroundHex(x, y);
    }
    bool longRun = false;
    // A paved road goes through protected hexes, so it prepares first. For the other kinds the
    // protection test must stand before prepare, which would otherwise clear the buildings it is
    // meant to spare.
    if (k.paved) {
      k.prepare(x, y);
      longRun = WaterRunAhead(h, x, y);
    } else {
      longRun = WaterRunAhead(h, x, y);
      if (ProtectedHex(x, y)) return previousHeading;
      k.prepare(x, y);
    }
    // Crossings: the hex already shows a piece of this road kind.
    TileCode (&probe)[kMapColumns][kMapRows] = k.paved ? gPaved : gRoad;
    bool offMap = false;
    // Each pass handles one occupied hex and moves on, so a road running along an older one stays
    // in this loop. A paved road pushes the layers down, paved to road and road to field, and the
    // old field tile is lost. Other kinds leave the road layer alone and put their piece in the
    // field layer.
    while (probe[x][y] != kNoTile && shifts < 10) {
      ++shifts;
      const TileCode turned = piece(k.turns[h][turn]);
      if (k.paved) {
        gField[x][y] = gRoad[x][y];
        gRoad[x][y] = gPaved[x][y];
        gPaved[x][y] = turned;
      } else {
        gField[x][y] = turned;
      }
      HexRec& r = Rec(x, y);
      r.obstacleHeight = 0;
      r.density = 0;
      r.flags |= k.flag;
      // Runs after both pieces are in their layers and the road flag is set, since the merge reads
      // both. Railway pieces stay unmerged.
      if (!k.rail) MergeCrossingTiles(x, y);
      // Arriving inside a crossing skips the normal end step, so both ends are joined here before
      // returning.
      if (SameHex(x, y, x1, y1)) {
        int16_t out = kNoSide;
        if (OnMap(x0, y0)) k.layer[x0][y0] = k.chooser(x0, y0, out);
        k.layer[x1][y1] = k.chooser(x1, y1, out);
        return h;
      }
      h = ApplyTurn(h, turn);
      HexStep(h, 1, x, y, &x, &y);
      d = DirectionTo(x, y, x1, y1);
      dist = HexDistance(x, y, x1, y1);
      // Every hex is tested against the map before it is touched.
      if (!OnMap(x, y)) {
        offMap = true;
        break;
      }
      turn = CrossingTurn(d, h, dist, longRun);
    }
    if (offMap) return -1;
    // Place.
    k.prepare(x, y);
    // The crossing loop may have moved to another hex since the first prepare, so the reference is
    // taken here, after the second one.
    HexRec& r = Rec(x, y);
    // Bridges run straight: the chosen turn is dropped and the heading kept. Just the paved road
    // refreshes d here, so on the hex after a bridge the other kinds still turn by the direction
    // worked out before it.
    if (RoadWetHex(x, y)) {
      k.layer[x][y] = piece(k.bridges[h]);
      r.flags |= k.bridgeFlag;
      if (k.rail) r.flags |= k.flag;
      HexStep(h, 1, x, y, &x, &y);
      if (k.paved) d = DirectionTo(x, y, x1, y1);
      dist = HexDistance(x, y, x1, y1);
      continue;
    }
    // True while the end lies straight down this column with more than two rows to go. The column
    // run lays two hexes in one pass, and this margin keeps the second one short of the end.
    const bool columnOfEnd = x == x1 && y < y1 - 2;
    bool columnRun = false;
    // The map tests come before the heights of the hexes above and below are read. All three hexes
    // must be dry, and the heading must fit the row's parity, because going down one column
    // alternates between headings 2 and 3.
    if (columnOfEnd && OnMap(x, y - 1) && OnMap(x, y + 1) && r.height >= 0 &&
        gBlock[x][y - 1].height >= 0 && gBlock[x][y + 1].height >= 0 &&
        ((h == 2 && y % 2 == 0) || (h == 3 && y % 2 == 1)) && (k.paved || gCityHex[x][y] == 0)) {
      columnRun = true;
    }
    if (columnRun) {
      // Even rows take 954 and odd rows 955, so from row 10 this lays 954 there and 955 in row 11.
      // The offset moves both to the paved codes for a paved road.
      k.layer[x][y] = piece((y % 2 == 0 ? 954 : 955) + k.columnCodeOffset);
      r.flags |= k.flag;
      ++y;
      const TileCode column = piece((y % 2 == 0 ? 954 : 955) + k.columnCodeOffset);
      TileCode (&first)[kMapColumns][kMapRows] = k.paved ? gPaved : gRoad;
      TileCode (&second)[kMapColumns][kMapRows] = k.paved ? gRoad : gPaved;
      // The second hex has not been through the crossing loop, so it takes whichever of the two
      // layers is free. If both are occupied no tile is written, but the flag is still set.
      if (first[x][y] == kNoTile) first[x][y] = column;
      else if (second[x][y] == kNoTile) second[x][y] = column;
      k.prepare(x, y);
      Rec(x, y).flags |= k.flag;
      turn = kTurnNone;
    } else if (k.paved && columnOfEnd) {
      turn = kTurnNone;
      k.layer[x][y] = piece(k.straights[h]);
      r.flags |= k.flag;
    } else {
      k.layer[x][y] = piece(k.turns[h][turn]);
      r.flags |= k.flag;
    }
    // Runs after placing, since the turn table expects the heading on entry. The heading,
    // position, direction and distance must all be renewed before the next pass.
    h = ApplyTurn(h, turn);
    HexStep(h, 1, x, y, &x, &y);
    d = DirectionTo(x, y, x1, y1);
    dist = HexDistance(x, y, x1, y1);
    // Stops at the border of a protected hex without the end step, so the last piece laid keeps
    // its shape.
    if (!k.paved && ProtectedHex(x, y)) return previousHeading;
  }
  // End step.
  int16_t out = kNoSide;
  if (OnMap(x1, y1)) {
    k.prepare(x1, y1);
    k.layer[x1][y1] = k.chooser(x1, y1, out);
  }
  // The start is chosen last, when its neighbour carries a tile. Its open side is discarded, and
  // the caller gets that of the end.
  int16_t startOut = kNoSide;
  if (OnMap(x0, y0)) k.layer[x0][y0] = k.chooser(x0, y0, startOut);
  return out;
}

namespace {

// The paved tables already hold paved codes. The code offset is needed just for the column pieces,
// which the tracer names by their secondary numbers.
const RoadKind kPavedKind{true,           false,
                          gPaved,         kHexPavedRoad,
                          kHexStoneBridge, PavedTurnTable,
                          PavedStraightTable, PavedBridgeTable,
                          kPavedOffset,   0,
                          ClearForPavedRoad, PavedRoadJoinTile,
                          1,              2};
// Differs from the paved kind in its layer, its wooden bridges and its preparation, which keeps an
// existing paved road instead of a secondary one.
const RoadKind kSecondaryKind{false,          false,
                              gRoad,          kHexSecondaryRoad,
                              kHexWoodenBridge, SecondaryTurnTable,
                              SecondaryStraightTable, SecondaryBridgeTable,
                              0,              0,
                              ClearForSecondaryRoad, SecondaryRoadJoinTile,
                              2,              3};

}  // namespace

int16_t TracePavedRoad(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading) {
  return TraceRoadForm(kPavedKind, x0, y0, x1, y1, previousHeading);
}
int16_t TraceSecondaryRoad(int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                           int16_t previousHeading) {
  return TraceRoadForm(kSecondaryKind, x0, y0, x1, y1, previousHeading);
}

// ---------------------------------------------------------------- generator passes

int16_t LayTwoStreams() {
  // Lays one line from the top row to the bottom row in two traces that share a middle hex. On
  // maps wider than 40 the start varies around the centre column: with w = 60 and a draw of 3 it
  // is 30 + 4 - 3 = 31.
  const int16_t w = static_cast<int16_t>(gMaxX), hgt = static_cast<int16_t>(gMaxY);
  int16_t s = static_cast<int16_t>(w / 2);
  if (w > 40) {
    const int16_t r = RandomBelow(8);
    s = static_cast<int16_t>(s + 4 - r);
  }
  int16_t e = 0;
  if (w > 40) {
    const int16_t r = RandomBelow(12);
    e = static_cast<int16_t>(s - 6 + r);
  } else {
    const int16_t r = RandomBelow(2);
    e = static_cast<int16_t>(s - 2 + r);
  }
  const int16_t rc = RandomBelow(10);
  int16_t mc = static_cast<int16_t>((s + e) / 2 + 5 - rc);
  const int16_t rr = RandomBelow(20);
  int16_t mr = static_cast<int16_t>((hgt - 1) / 2 + 10 - rr);
  // This is a single nudge of two hexes inwards, not a clamp, so a middle drawn far outside is
  // moved but may stay outside.
  if (mc > w - 2) mc = static_cast<int16_t>(mc - 2);
  else if (mc < 1) mc = static_cast<int16_t>(mc + 2);
  if (mr > hgt - 2) mr = static_cast<int16_t>(mr - 2);
  else if (mr < 1) mr = static_cast<int16_t>(mr + 2);
  int16_t result = TraceStream(s, 0, mc, mr, -1);
  // The second leg starts on the hex where the first ended, and its final start join picks the
  // piece that links them. It is skipped when the first leg failed.
  if (result != -1) result = TraceStream(mc, mr, e, static_cast<int16_t>(hgt - 1), -1);
  return result;
}

namespace {

// The zone cell is stored beside the hex because the draws divide by different numbers, so zc is
// not simply col / 10. A draw that misses leaves the earlier values in place.
struct RoadPoint {
  int16_t col = 0, row = 0;
  int zc = 0, zr = 0;
};

// Whether a drawn start or end point must be drawn again.
bool ZoneTaken(const RoadPoint& p, int kind) {
  // A cell marked 1 refuses another north-south road but accepts a west-east one. Streams write 3,
  // which closes the block to both. Marks add up, so two north-south marks make 2 and then read
  // like a single west-east mark.
  const uint8_t cell = ZoneCellAt(p.zc, p.zr);
  return cell > 2 || cell == kind;
}

// Start and end marks: a north-south road (kind 1) marks its block and the
// blocks west and east by 1, a west-east road (kind 2) its block and the
// blocks north and south by 2.
void MarkEndPoint(const RoadPoint& p, int kind) {
  if (kind == 1) {
    AddZoneCell(p.zc, p.zr, 1);
    AddZoneCell(p.zc - 1, p.zr, 1);
    AddZoneCell(p.zc + 1, p.zr, 1);
  } else {
    AddZoneCell(p.zc, p.zr, 2);
    AddZoneCell(p.zc, p.zr - 1, 2);
    AddZoneCell(p.zc, p.zr + 1, 2);
  }
}

void MarkMiddle(const RoadPoint& p, int kind) {
  // The mark covers a cross of five blocks. Besides steering later roads away, any mark closes the
  // swerve gate in TraceRoadForm.
  const int amount = kind == 1 ? 1 : 2;
  AddZoneCell(p.zc, p.zr, amount);
  AddZoneCell(p.zc - 1, p.zr, amount);
  AddZoneCell(p.zc + 1, p.zr, amount);
  AddZoneCell(p.zc, p.zr - 1, amount);
  AddZoneCell(p.zc, p.zr + 1, amount);
}

// Takes the middle's zone cell and tells whether the search for a middle
// ends: a free cell, after 9 tries any cell the road may cross, or 99 tries.
bool MiddleSettled(RoadPoint& m, int kind, int tries) {
  // The middle is always divided by 10, matching the blocks that the stream and the tracer use.
  m.zc = m.col / 10;
  m.zr = m.row / 10;
  const uint8_t cell = ZoneCellAt(m.zc, m.zr);
  if (cell <= 2 && cell != kind && (cell == 0 || tries >= 9)) return true;
  return tries >= 99;
}

int16_t Trunc(double v) { return static_cast<int16_t>(v); }

// One of the three start draws; true when a draw hit. secondary selects the
// secondary roads' second rule.
bool DrawStart(RoadPoint& p, bool secondary) {
  // Makes up to three independent rolls, each with its own area and zone divisor. If all miss, p
  // is unchanged and the caller does not count a try. In the first area with w = 100, the column
  // is a draw below 75 plus 15.
  const double w = gMaxX, h = gMaxY;
  int16_t f = RandomFrom1(3);
  if (f == 1) {
    const int16_t rc = RandomBelow(Trunc(0.75 * w));
    p.col = Trunc(rc + 0.15 * w);
    const int16_t rr = RandomBelow(Trunc(0.75 * h));
    p.row = Trunc(rr + 0.15 * h);
    p.zc = p.col / 10;
    p.zr = p.row / 10;
    return true;
  }
  f = RandomFrom1(3);
  if (f == 2) {
    const int16_t rc = RandomBelow(Trunc((secondary ? 0.75 : 0.65) * w));
    p.col = Trunc(rc + 0.2 * w);
    const int16_t rr = RandomBelow(Trunc((secondary ? 0.65 : 0.75) * h));
    p.row = Trunc(rr + 0.25 * h);
    p.zc = p.col / 15;
    p.zr = p.row / 15;
    return true;
  }
  f = RandomFrom1(3);
  if (f == 3) {
    const int16_t rc = RandomBelow(Trunc(0.75 * w));
    p.col = Trunc(rc + 0.25 * w);
    const int16_t rr = RandomBelow(Trunc(0.85 * h));
    p.row = Trunc(rr + 0.2 * h);
    p.zc = p.col / 20;
    p.zr = p.row / 20;
    return true;
  }
  return false;
}

// The end draws around a start point; each hit counts a try.
void DrawEnd(RoadPoint& p, const RoadPoint& s, int& tries) {
  // The first draw stays around the start: with w = 60 the column is s.col - 10 plus a draw below
  // 20. The other two shift by a whole map, past the far edge or before the near one, and depend
  // on the caller to replace the coordinates it fixes.
  const int16_t w = static_cast<int16_t>(gMaxX), h = static_cast<int16_t>(gMaxY);
  int16_t f = RandomFrom1(3);
  if (f == 1) {
    ++tries;
    const int16_t rc = RandomBelow(static_cast<int16_t>(w / 3));
    p.col = static_cast<int16_t>(rc + s.col - w / 6);
    const int16_t rr = RandomBelow(static_cast<int16_t>(h / 2));
    p.row = static_cast<int16_t>(rr + s.row - h / 4);
  } else {
    f = RandomFrom1(3);
    if (f == 2) {
      ++tries;
      const int16_t rc = RandomBelow(static_cast<int16_t>(w / 5));
      p.col = static_cast<int16_t>(rc + s.col + w);
      const int16_t rr = RandomBelow(static_cast<int16_t>(h / 4));
      p.row = static_cast<int16_t>(rr + s.row + h);
    } else {
      f = RandomFrom1(3);
      if (f == 3) {
        ++tries;
        const int16_t rc = RandomBelow(static_cast<int16_t>(w / 4));
        p.col = static_cast<int16_t>(rc + s.col - w);
        const int16_t rr = RandomBelow(static_cast<int16_t>(h / 3));
        p.row = static_cast<int16_t>(rr + s.row - h);
      }
    }
  }
  // A divisor of 0 means all three rolls missed, and the zone cell of the previous draw is kept.
  int divisor = 0;
  f = RandomFrom1(3);
  if (f == 1) {
    divisor = 10;
  } else {
    f = RandomFrom1(3);
    if (f == 2) {
      divisor = 5;
    } else {
      f = RandomFrom1(3);
      if (f == 3) divisor = 15;
    }
  }
  if (divisor != 0) {
    p.zc = p.col / divisor;
    p.zr = p.row / divisor;
  }
}

// The secondary roads' row spread on tall maps.
int16_t SpreadRow(int16_t row, int tries) {
  const int16_t h = static_cast<int16_t>(gMaxY);
  // Pushes the row down by a random part of what is left below it, sometimes by a further fifth of
  // the map, and more again on the second try. With h = 100, row 40 and a draw of 30 give 70, and
  // the extra fifth makes 90.
  const int16_t r = RandomBelow(static_cast<int16_t>(h - row));
  row = static_cast<int16_t>(row + r);
  const int16_t f = RandomFrom1(3);
  if (f == 1) row = static_cast<int16_t>(row + h / 5);
  if (tries == 2) {
    const int16_t r15 = RandomBelow(15);
    row = static_cast<int16_t>(row + r15 + h / 4);
  }
  // A row pushed past the bottom is set to a random one near the last row, so such roads do not
  // all end in the same place.
  if (row >= h) {
    const int16_t f6 = RandomFrom1(6);
    row = static_cast<int16_t>(h - f6);
  }
  return row;
}

int16_t SecondaryFirstRow(int16_t vRow, int16_t u) {
  // Puts the first road in a band by the victory row and u. For vRow 20 and a draw of 5 the row is
  // 15 when u is below 3 and 55 otherwise; from vRow 40 on the two bands swap.
  const int16_t r = RandomBelow(20);
  if (vRow < 40) return static_cast<int16_t>(u < 3 ? r + 10 : r + 50);
  return static_cast<int16_t>(u < 3 ? r + 50 : r + 10);
}

}  // namespace

void LayPavedRoads(int16_t u) {
  // u up to 2 gives no paved road, 3 gives one, and 4 or more gives two. A third needs u of at
  // least 6 and a map of more than 80 rows.
  int n = u - 2;
  if (n < 1) return;
  if (n > 2) n = (gMaxY > 80 && n > 3) ? 3 : 2;
  const int16_t w = static_cast<int16_t>(gMaxX), h = static_cast<int16_t>(gMaxY);
  const int16_t vCol = gScenario.VictoryHexColumn[0], vRow = gScenario.VictoryHexRow[0];
  const bool vUpper = vRow < h / 2;
  for (int i = 0; i < n; ++i) {
    // Roads alternate, beginning west to east. The kind doubles as the zone mark, so it must match
    // the amounts in MarkEndPoint.
    const bool westEast = i % 2 == 0;
    const int kind = westEast ? 2 : 1;
    RoadPoint s;
    int tries = 0;
    do {
      if (DrawStart(s, false)) ++tries;
      if (westEast) {
        s.col = 0;
        s.zc = 0;
        // The first road starts in the half of the map that holds the victory hex, and its end is
        // drawn in the same half below.
        if (i == 0) {
          if (vUpper) {
            const int16_t r = RandomBelow(static_cast<int16_t>(h / 4));
            s.row = static_cast<int16_t>(r + 10);
          } else {
            const int16_t r = RandomBelow(static_cast<int16_t>(h / 3));
            s.row = static_cast<int16_t>(r + h / 2 + 10);
          }
        }
      } else {
        s.row = 0;
        s.zr = 0;
      }
    } while (ZoneTaken(s, kind) && tries < 99);
    MarkEndPoint(s, kind);

    RoadPoint e;
    tries = 0;
    // Repeats until the block is free for this kind or 99 draws have hit, after which a taken
    // block is accepted. A round in which every end draw misses does not count.
    do {
      DrawEnd(e, s, tries);
      if (s.col == 0) {
        e.col = static_cast<int16_t>(w - 1);
        e.zc = (w - 1) / 10;
        if (i == 0) {
          const int16_t r = RandomBelow(static_cast<int16_t>(h / 4));
          e.row = vUpper ? static_cast<int16_t>(r + h / 8) : Trunc(r + 0.6 * h);
        }
      }
      if (s.row == 0) {
        e.row = static_cast<int16_t>(h - 1);
        e.zr = (h - 1) / 10;
      }
    } while (ZoneTaken(e, kind) && tries < 99);
    MarkEndPoint(e, kind);

    RoadPoint m;
    tries = 0;
    while (true) {
      ++tries;
      const int16_t rc = RandomBelow(static_cast<int16_t>(w / 3));
      // The middle varies around the midpoint of both ends by about a sixth of the map each way.
      m.col = static_cast<int16_t>((s.col + e.col) / 2 + w / 6 - rc);
      const int16_t rr = RandomBelow(static_cast<int16_t>(h / 3));
      m.row = static_cast<int16_t>((s.row + e.row) / 2 + h / 6 - rr);
      if (m.col > w - 4) m.col = static_cast<int16_t>(m.col - 2);
      else if (m.col < 3) m.col = static_cast<int16_t>(m.col + 2);
      if (m.row > h - 4) m.row = static_cast<int16_t>(m.row - 2);
      else if (m.row < 3) m.row = static_cast<int16_t>(m.row + 2);
      // For the first eight tries the middle snaps to a grid of six: row 40 becomes 36, and column
      // 40 becomes 39 on a north-south road. Later tries drop the grid to find a free block.
      if (u > 3 && tries < 9) {
        if (westEast) m.row = static_cast<int16_t>(m.row / 6 * 6);
        else m.col = static_cast<int16_t>(m.col / 6 * 6 + 3);
      }
      // The first road's middle is fixed on the victory hex. Further tries cannot move it and just
      // bring the relaxed limits of MiddleSettled nearer.
      if (i == 0) {
        m.col = vCol;
        m.row = vRow;
      }
      if (MiddleSettled(m, kind, tries)) break;
    }
    // Marked before tracing, so the road does not swerve in its own marked blocks. The trace runs
    // from start to end; the middle takes part through these marks.
    MarkMiddle(m, kind);
    TracePavedRoad(s.col, s.row, e.col, e.row, -1);
  }
}

void LaySecondaryRoads(int16_t u) {
  if (u == 0) return;
  // On maps of up to 50 rows, u = 1 gives two roads and a larger u three. Above 50 rows the cap
  // applied last leaves two.
  int n = std::min(u + 1, 3);
  if (gMaxY > 80) n += 1;
  if (gMaxY > 50) n = std::min(n, 2);
  const int16_t w = static_cast<int16_t>(gMaxX), h = static_cast<int16_t>(gMaxY);
  const int16_t vCol = gScenario.VictoryHexColumn[0], vRow = gScenario.VictoryHexRow[0];
  // With a wide river or a beach, the north-south roads start and end within a few columns of the
  // victory hex, and the middles of both kinds are drawn near it.
  const bool aimAtV = gWideRiver == 1 || gBeach == 1;
  for (int i = 0; i < n; ++i) {
    const bool westEast = i % 2 == 0;
    const int kind = westEast ? 2 : 1;
    RoadPoint s;
    int tries = 0;
    do {
      if (DrawStart(s, true)) ++tries;
      if (westEast) {
        s.col = 0;
        s.zc = 0;
        if (i == 0) s.row = SecondaryFirstRow(vRow, u);
        // Tall maps spread the row again on each round, even when DrawStart missed and the old row
        // is still there.
        if (h > 80) s.row = SpreadRow(s.row, tries);
      } else {
        s.row = 0;
        s.zr = 0;
        if (aimAtV) {
          const int16_t r = RandomBelow(10);
          s.col = static_cast<int16_t>(vCol - 5 + r);
        }
      }
    } while (ZoneTaken(s, kind) && tries < 99);
    MarkEndPoint(s, kind);

    RoadPoint e;
    tries = 0;
    do {
      DrawEnd(e, s, tries);
      if (s.col < 2) {
        e.col = static_cast<int16_t>(w - 1);
        e.zc = (w - 1) / 10;
      }
      if (i == 0) e.row = SecondaryFirstRow(vRow, u);
      if (h > 80) {
        // On tall maps half the ends stay within 23 rows of the start row, since both draws run
        // from 1 to 24. The others are spread down the map.
        const int16_t f2 = RandomFrom1(2);
        if (f2 == 1) {
          const int16_t a = RandomFrom1(24);
          const int16_t b = RandomFrom1(24);
          e.row = static_cast<int16_t>(s.row + a - b);
          if (e.row < 1) {
            const int16_t f4 = RandomFrom1(4);
            e.row = static_cast<int16_t>(e.row + f4);
          } else if (e.row > h - 2) {
            const int16_t f4 = RandomFrom1(4);
            e.row = static_cast<int16_t>(e.row - f4);
          }
        } else {
          e.row = SpreadRow(e.row, tries);
        }
      }
      // Comes last so that the bottom row overrides the rows drawn above for a north-south road.
      if (!westEast) {
        e.row = static_cast<int16_t>(h - 1);
        e.zr = (h - 1) / 10;
        if (aimAtV) {
          const int16_t r = RandomBelow(10);
          e.col = static_cast<int16_t>(vCol - 5 + r);
        }
      }
    } while (ZoneTaken(e, kind) && tries < 99);
    MarkEndPoint(e, kind);

    RoadPoint m;
    tries = 0;
    while (true) {
      ++tries;
      const int16_t rc = RandomBelow(40);
      m.col = static_cast<int16_t>((s.col + e.col) / 2 + 20 - rc);
      const int16_t rr = RandomBelow(30);
      m.row = static_cast<int16_t>((s.row + e.row) / 2 + 15 - rr);
      if (aimAtV) {
        const int16_t r = RandomBelow(16);
        m.col = static_cast<int16_t>(vCol - 8 + r);
      }
      if (m.col > w - 2) m.col = static_cast<int16_t>(m.col - 2);
      else if (m.col < 1) m.col = static_cast<int16_t>(m.col + 2);
      if (m.row > h - 2) m.row = static_cast<int16_t>(m.row - 2);
      else if (m.row < 1) m.row = static_cast<int16_t>(m.row + 2);
      // Unlike the paved version, this snaps both coordinates to multiples of six, and for
      // west-east roads alone.
      if (u > 3 && tries < 9 && westEast) {
        m.row = static_cast<int16_t>(m.row / 6 * 6);
        m.col = static_cast<int16_t>(m.col / 6 * 6);
      }
      // Runs after the nudging and snapping so that the victory hex is used unchanged. For u of 3
      // or more the first road keeps its drawn middle.
      if (i == 0 && u < 3) {
        m.col = vCol;
        m.row = vRow;
      }
      if (MiddleSettled(m, kind, tries)) break;
    }
    MarkMiddle(m, kind);
    TraceSecondaryRoad(s.col, s.row, e.col, e.row, -1);
  }
}

int16_t PickRoadRowInColumn(int16_t column) {
  if (column < 0 || column >= gMaxX || column >= kMapColumns) return -1;
  constexpr uint32_t kRoadOrBridge = kHexPavedRoad | kHexSecondaryRoad | kHexWoodenBridge | kHexStoneBridge;
  int16_t found = -1;
  // The loop leaves out the first row and the last two, and the limit also stays within the array
  // on oversized maps.
  const int last = (gMaxY < kMapRows ? gMaxY : kMapRows) - 2;
  for (int row = 1; row < last; ++row) {
    if (!(gBlock[column][row].flags & kRoadOrBridge)) continue;
    // Each later road hex replaces the current pick with an even chance, so lower rows are
    // favoured: of three hits the last is chosen half the time and the other two a quarter each.
    // -1 means the column has no road or bridge in range.
    if (found < 0) found = static_cast<int16_t>(row);
    else if (RandomFrom1(2) == 1) found = static_cast<int16_t>(row);
  }
  return found;
}
