// The first relief and water passes of a generator run: wandering streams
// with forks, lakes and marsh; ridges of hills gathered near the anchor hex;
// and the random walks that scatter grass, open ground, lakes, marsh, rough
// ground and mud over a freshly cleared map.
#include <algorithm>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/terrain_overlays.h"
#include "terrain/generator_passes.h"
#include "terrain/generator_state.h"
#include "terrain/map_generator.h"
#include "terrain/placement.h"
#include "terrain/streams_roads.h"

using namespace gen;

namespace {

// The passes return nothing: each draws random numbers and writes straight into gBlock and the
// tile arrays, so what one leaves behind steers the next. GenerateStreams picks an edge and a
// heading, WalkStream lays hexes from there, and a StreamRun carries forks, the last lake and the
// bank kind from one stream to the next. GenerateHills passes over stream and water hexes, so a
// stream keeps its bed only if it is laid before the hills. The scatter walks share WalkStart and
// WanderStep, and ScatterRough chooses its treatment by the height it finds.
constexpr int16_t kWaterType = 40;

// Fork pieces by heading: a branch leaving on d - 1, and on d + 1 (-1 none).
constexpr int16_t StreamForkTable[6][2] = {
    {162, 161}, {-1, 165}, {166, -1}, {164, 163}, {-1, 168}, {167, -1},
};

// Looks up the 10 by 10 zone cell a hex lies in: hex (37, 12) reads cell (3, 1). The sign is
// tested on x and y themselves because -5 / 10 is 0 in C++ and would pass for the first cell.
bool ZoneMarked(int x, int y) {
  const int zc = x / 10, zr = y / 10;
  if (x < 0 || y < 0 || zc >= kZoneColumns || zr >= kZoneRows) return false;
  return ObjectiveZones[zc][zr] != 0;
}

bool Inside(int x, int y) { return x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1; }

// Twenty walks; the hex is placed before or after each step.
void RandomWalks(int16_t level, bool placeAfter, void (*place)(int16_t, int16_t)) {
  if (level <= 0) return;
  for (int i = 0; i < 20; ++i) {
    int16_t x, y, d0;
    WalkStart(&x, &y, &d0);
    int steps = 0;
    while (Inside(x, y) && steps < level) {
      // Placing before the step covers the start hex and only hexes that passed Inside. Placing
      // after it leaves out the start, and the last step may hand `place` a hex on the map's rim,
      // so such a function has to cope with rim hexes.
      if (!placeAfter) place(x, y);
      ++steps;
      WanderStep(d0, &x, &y);
      if (placeAfter) place(x, y);
    }
  }
}

// The state one call of GenerateStreams carries from stream to stream.
struct StreamRun {
  // Set to 0 once a stream has forked, which rules out a second fork in this run and makes later
  // lakes and marsh patches smaller.
  int16_t level;
  int16_t p, q, r;  // marsh, bank and rough kinds
  int16_t bank;     // the bank kind being laid
  // Hexes laid since the bank kind was last reconsidered. It is not reset between streams, so a
  // new stream inherits the rising chance of a change.
  int counter = 0;
  bool forkPending = false;
  int16_t forkX = 0, forkY = 0, forkHeading = 0;
  int16_t lakeX = -1, lakeY = -1;
  // Streams still allowed. GenerateStreams clears it when a round is to be the last, and a fork
  // sets it back to 1 to win one more round for the branch.
  int16_t budget = 0;
  // Starts as the home edge. When RiverFromStreams is 1, adding 10 marks that the first stream has
  // started, and 2 marks that the opposite edge has had its turn.
  int16_t edge = 0;
};

void MakeLake(StreamRun& s, int16_t x, int16_t y) {
  s.lakeX = x;
  s.lakeY = y;
  int m;
  if (ZoneMarked(x, y)) {
    // In a marked zone the size of 4 makes both distance tests ask for less than zero, so no new
    // bank or water is added there: only stream hexes within two columns and rows turn into water.
    m = 4;
  } else {
    m = RandomFrom1(7);
    m += s.level / 2 + 3;
  }
  for (int hx = x - m; hx <= x + m; ++hx) {
    for (int hy = y - m; hy <= y + m; ++hy) {
      if (hx <= 0 || hx >= gMaxX - 1 || hy < 0 || hy >= gMaxY - 1) continue;
      int g = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), x, y);
      g += RandomBelow(2);
      // With level 4 and a roll of 7, m is 12 and the bank reaches distance 7. The random 0 or 1
      // drops about half of that last ring, which frays the outline.
      if (g > m - 5) continue;
      PutKind(hx, hy, s.q);
      gBlock[hx][hy].height = -2;
      gBlock[hx][hy].flags |= kHexSlope;
    }
  }
  const int w = m - 2;
  for (int hx = x - w; hx <= x + w; ++hx) {
    for (int hy = y - w; hy <= y + w; ++hy) {
      if (hx <= 0 || hx >= gMaxX - 1 || hy < 0 || hy >= gMaxY - 1) continue;
      HexRec& h = gBlock[hx][hy];
      // Stream hexes inside the square become water whatever their distance, so the streams run
      // into the lake without a gap. Other hexes need distance plus 0 to 3 to stay within m - 5:
      // for m = 12, distance 4 is sure to fill and distance 7 does so one time in four.
      bool water = (h.flags & kHexStream) != 0;
      if (!water) {
        int g = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), x, y);
        g += RandomBelow(4);
        water = g <= m - 5;
      }
      if (!water) continue;
      PutKind(hx, hy, kWaterType);
      gRiver[hx][hy] = kNoTile;
      h.height = -3;
      // Assigned, not added: the stream, slope and swamp flags go, and with the river tile cleared
      // a later stream does not take this hex for a crossing.
      h.flags = kHexWater;
    }
  }
}

void MarshPatch(const StreamRun& s, int16_t x, int16_t y) {
  int m = RandomFrom1(4);
  m += s.level / 3;
  for (int hx = x - m; hx <= x + m; ++hx) {
    for (int hy = y - m; hy <= y + m; ++hy) {
      if (hx < 0 || hx >= gMaxX || hy < 0 || hy >= gMaxY) continue;
      int g = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), x, y);
      g += RandomBelow(3);
      // With level 6 and a roll of 2, m is 4: hexes up to distance 2 are sure to be marsh,
      // distance 3 two times in three and distance 4 one time in three.
      if (g > m) continue;
      PutKind(hx, hy, s.p);
      gBlock[hx][hy].height = -2;
      gBlock[hx][hy].flags |= kHexSwamp;
    }
  }
}

// Walks one stream from (x, y) on heading d until it leaves the map or ends
// in a lake.
void WalkStream(StreamRun& s, int16_t x, int16_t y, int16_t d) {
  const int16_t startHeading = d;
  int b = 0;     // bend: how far the stream has turned away from its start
  int turn = 0;  // 0 straight, 1 anticlockwise, 2 clockwise
  while (x >= 0 && x < gMaxX - 1 && y >= 0 && y < gMaxY - 1) {
    SetZoneCellOfHex(x, y, 3);
    HexRec& h = gBlock[x][y];
    // A river tile already lying here means the walk has met an earlier stream. The meeting
    // becomes a lake and the walk ends, so no junction piece is needed.
    if (gRiver[x][y] != kNoTile && x != s.lakeX && y != s.lakeY) {
      MakeLake(s, x, y);
      return;
    }
    int16_t piece = -1;
    const int16_t forkRoll = RandomBelow(10);
    // At level 4 a fork comes up on four rolls in ten. It also needs a stream that has not bent
    // away and more than nine hexes of room on the low sides, so that the branch has space to run.
    if (forkRoll < s.level && b == 0 && !s.forkPending && x > 9 && x < gMaxX - 9 && y > 9 && y < gMaxY - 9) {
      const int16_t side = RandomBelow(2);
      // If the d - 1 side has no piece, the d + 1 side is tried instead, but not the other way
      // round: heading 1 forks with piece 165 on either draw, while heading 2 forks only when side
      // is 0.
      if (side == 0 && StreamForkTable[d][0] != -1) {
        piece = StreamForkTable[d][0];
        s.forkHeading = WrapDirection(static_cast<int16_t>(d - 1));
        // The branch leaves anticlockwise, so a bend of -2 blocks anticlockwise turns of the main
        // stream until clockwise ones, or the reset of the bend further down, bring it back. The
        // two arms are thus pushed apart.
        b -= 2;
      } else if (StreamForkTable[d][1] != -1) {
        piece = StreamForkTable[d][1];
        s.forkHeading = WrapDirection(static_cast<int16_t>(d + 1));
        b += 2;
      }
      if (piece != -1) {
        turn = 0;
        s.forkPending = true;
        s.forkX = x;
        s.forkY = y;
        s.level = 0;
        s.budget = 1;
      }
    }
    // The piece depends on the heading the stream came in on and on the turn chosen one hex
    // earlier. The heading is therefore changed only after the tile is laid.
    if (piece == -1) piece = StreamTurnTable[d][turn];
    gRiver[x][y] = StreamTileCode(piece);
    h.height = -2;
    h.flags |= kHexStream;

    ++s.counter;
    const int16_t change = RandomBelow(1000);
    // The chance of a new bank grows by one in a thousand per hex. Marsh and rough go back to the
    // plain bank; the plain bank turns to rough with counter in 20, which is certain from 20 on,
    // and otherwise to marsh with counter in 100. The count restarts even if neither comes up.
    if (change < s.counter) {
      if (s.bank == s.p || s.bank == s.r) {
        s.bank = s.q;
      } else if (RandomBelow(20) < s.counter) {
        s.bank = s.r;
      } else if (RandomBelow(100) < s.counter) {
        s.bank = s.p;
      }
      s.counter = 0;
    }
    PutKind(x, y, s.bank);
    if (s.bank == s.p) h.flags |= kHexSwamp;

    if (turn == 1) d = WrapDirection(static_cast<int16_t>(d - 1));
    if (turn == 2) d = WrapDirection(static_cast<int16_t>(d + 1));
    PaintBankHexes(x, y, s.bank, s.p, s.r);

    if (RandomBelow(250) < GenStreamsLevel && !ZoneMarked(x, y)) MarshPatch(s, x, y);

    const bool eastWest = d == 0 || d == 3;
    int k;
    if (RiverFromStreams == 1 && s.edge > 9) {
      k = 2;
    } else if (eastWest && RiverFromStreams == 0 && ZoneMarked(x, y)) {
      k = 2;
    } else if (eastWest && RiverFromStreams == 0 && y % 6 == 0) {
      // Headings 0 and 3 stay on their row, so a stream on a row divisible by 6 would follow it
      // for its whole length. Asking for a turn on every hex gets it off that row.
      k = 2;
    } else if (d == startHeading && RandomBelow(99) < 50) {
      k = 0;
      b = 0;
    } else {
      k = 3;
    }
    const int16_t coin = RandomBelow(2);
    turn = 0;
    // k = 0 goes straight on and also keeps RandomBelow from being called with 0, k = 2 tries a
    // turn every time, and k = 3 does so on half the hexes, where a draw of 2 turns back towards
    // the starting heading.
    if ((coin == 0 && k > 0) || k == 2) {
      int t = RandomBelow(static_cast<int16_t>(k));
      if (t == 2) t = b > 0 ? 1 : (b < 0 ? 0 : 2);
      // The two limits hold the bend between -1 and 1 unless a fork has pushed it further, so an
      // unforked stream stays within one direction of its starting heading and crosses the map
      // instead of curling up.
      if (t == 0 && b < 1) {
        turn = 2;
        ++b;
      } else if (t == 1 && b > -1) {
        turn = 1;
        --b;
      }
    }
    Step(d, &x, &y);
  }
}

}  // namespace

void GenerateStreams(int16_t a) {
  if (a < 1) return;
  StreamRun s;
  s.level = a;
  BankKinds(&s.p, &s.q, &s.r);
  s.bank = s.p;
  // Outside the jungle a run may get no streams at all: one time in three below level 3, two draws
  // in `a` for desert (half the time at level 4), and one draw in `a` otherwise.
  if (!Jungle()) {
    if (a < 3) {
      if (RandomFrom1(3) == 1) return;
    } else if (IsDesert()) {
      if (RandomBelow(a) <= 1) return;
    } else if (RandomBelow(a) == 1) {
      return;
    }
  }
  s.budget = static_cast<int16_t>(std::min(4 * a, 32767));
  const int side = gScenario.Mission[0] > 1 ? 1 : 0;
  s.edge = gScenario.HomeEdge[side];
  const int ac = gScenario.VictoryHexColumn[0];
  const int W = gMaxX, H = gMaxY;

  while (s.budget > 0) {
    if (RandomBelow(2) >= s.budget && !s.forkPending) break;
    // An ordinary map gets this one stream, plus a branch if it forks. With RiverFromStreams at 1
    // and a home edge of 0 or 1, the budget survives the first round so that a second stream can
    // follow.
    if (RiverFromStreams == 0 || s.edge > 1) s.budget = 0;
    int16_t x = 0, y = 0;
    // The anchor's cells never cover the whole map; the cap only guards a
    // map too small to hold a free cell.
    for (int tries = 0; tries < 1000; ++tries) {
      x = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(W - 10)) + 5);
      y = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(H - 10)) + 5);
      if (y % 6 == 0) ++y;
      if (!ZoneMarked(x, y)) break;
    }
    // Edges are 0 left, 1 right, 2 top and 3 bottom. An anchor left of column 50 rules out the
    // left edge and one right of it rules out the right edge, so the stream does not rise close
    // behind the anchor.
    int e = RandomBelow(4);
    if (e == 0 && ac < 50) e = 2;
    if (e == 1 && ac > 50) e = 3;
    // The two streams come from opposite edges. With home edge 1 the first starts on the right and
    // leaves 11 in s.edge; the next round takes 11 % 10 = 1, starts on the left and stores 2,
    // which ends the pairing.
    if (RiverFromStreams == 1) {
      if (s.edge < 2) {
        e = s.edge;
        s.edge = static_cast<int16_t>(s.edge + 10);
      } else if (s.edge > 9) {
        s.edge = static_cast<int16_t>(s.edge % 10);
        e = 1 - s.edge;
        s.edge = 2;
      }
    }
    int16_t d = 0;
    if (e == 0) {
      x = 0;
      d = WrapDirection(static_cast<int16_t>(RandomBelow(3) + 5));
      // A diagonal that would soon run off the nearer top or bottom is straightened: heading 5
      // climbs, so from the upper half it becomes 0.
      if ((d == 5 && y < H / 2) || (d == 1 && y > H / 2)) d = 0;
    } else if (e == 1) {
      x = static_cast<int16_t>(W - 1);
      d = static_cast<int16_t>(RandomBelow(3) + 2);
      if ((d == 4 && y < H / 2) || (d == 2 && y > H / 2)) d = 3;
    } else {
      const bool top = e == 2;
      y = static_cast<int16_t>(top ? 0 : H - 1);
      const int16_t pick = RandomBelow(2);
      // Top: south-east or south-west; bottom: north-west or north-east.
      d = top ? static_cast<int16_t>(1 + pick) : static_cast<int16_t>(4 + pick);
      // Moves a start in the anchor's half of the map towards the other half: with W = 100 and the
      // anchor at column 60, a start at column 80 goes to 40. The heading is then turned towards
      // the middle.
      if (x > W / 2 && ac > W / 2) x = static_cast<int16_t>(x / 2);
      else if (x < W / 2 && ac < W / 2) x = static_cast<int16_t>(x * 2);
      if (top) {
        if (d == 1 && x > W / 2) d = 2;
        else if (d == 2 && x < W / 2) d = 1;
      } else {
        if (d == 5 && x > W / 2) d = 4;
        else if (d == 4 && x < W / 2) d = 5;
      }
    }
    if (s.forkPending) {
      if (RandomBelow(99) < 50) {
        MakeLake(s, s.forkX, s.forkY);
        continue;
      }
      x = s.forkX;
      y = s.forkY;
      d = s.forkHeading;
      // The fork hex already holds its tile, so the branch has to start one hex further on, or
      // WalkStream could take its own fork for a crossing and end in a lake at once.
      Step(d, &x, &y);
      s.budget = 0;
      s.forkPending = false;
    }
    WalkStream(s, x, y, d);
  }
}

void GenerateHills(int16_t a, int16_t b, int16_t c) {
  if (c < 1) c = 1;  // a hill must fall by at least one level per hex
  int n = RandomFrom1(3);
  n += RandomFrom1(3);
  // Two rolls of 1 to 3 favour middling counts: a = 2 and n = 4 give 24 ridges. The number is an
  // upper bound, because fruitless searches use some of them up.
  const int N = 3 * a * n;
  const int cx = gScenario.VictoryHexColumn[0], cy = gScenario.VictoryHexRow[0];
  const int bc = std::min(b * c, 32767);
  const int W = gMaxX, H = gMaxY;
  for (int j = 0; j < N; ++j) {
    int r = RandomFrom1(static_cast<int16_t>(std::min(bc - 1, 32767))) + 1;
    r = std::max(r, static_cast<int>(c));
    if (r / c > b) r = bc;
    r = std::min(r, 30);
    // Only the first six ridges may be broad. The many that follow are held to radius 12, so they
    // fill in detail without burying the map.
    if (j > 5) r = std::min(r, 12);
    int l = RandomFrom1(3);
    l *= a / 2 + 1;
    int d = RandomBelow(6);
    int t = r / c;
    if (t > b || t > 15) t = b;
    if (j == 1) t = std::max(b - RandomBelow(3), 1);
    // Every ridge searches for a low site first, the first three too: their
    // draws come before the anchor overrides them, and a map with no low hex
    // at all gets no ridge, not even by the anchor.
    int x = 0, y = 0;
    bool found = false;
    for (int tries = 1;; ++tries) {
      x = RandomBelow(static_cast<int16_t>(W));
      if (j == 1) {
        int fromBottom = RandomFrom1(5);
        fromBottom += RandomBelow(static_cast<int16_t>(H / 3));
        y = H - (fromBottom + 3);
      } else {
        y = RandomBelow(static_cast<int16_t>(H));
      }
      found = IsLowEnoughForHill(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(t));
      // Every eleventh draw spends a ridge number, so the search ends even when no hex is low
      // enough. It also means j can move on during the search, and the cases below go by the
      // number it ends with.
      if (tries % 11 == 0) ++j;
      if (found || j >= N) break;
    }
    if (!found) continue;
    // The first ridge is laid across the anchor. It starts five rows above it and three columns to
    // one side: heading 2 starts at cx + 3 and drifts about two and a half columns left over those
    // five rows, which brings the crest close to the anchor.
    if (j == 0) {
      l = RandomBelow(4) + 6;
      d = RandomFrom1(2);
      r = bc;
      t = r / c;
      if (RandomFrom1(3) == 1) ++t;
      t = std::min(t, static_cast<int>(b));
      r = std::min(r, 50);
      y = cy - 5;
      x = d == 2 ? cx + 3 : cx - 3;
    } else if (j == 1 || j == 2) {
      l = RandomBelow(3) + 5;
      d = RandomFrom1(2);
      // The second ridge takes its top from the full radius, the third from
      // the capped one.
      r = std::min(bc, 45);
      // With b = 5 and c = 10 the full radius is 50 and the capped one 45, so the second ridge
      // gets 5 levels and the third 4. They lie 14 to 25 rows above and below the anchor before
      // the row limits apply.
      t = std::min((j == 1 ? bc : r) / c, static_cast<int>(b));
      if (j == 1) {
        y = RandomBelow(12) + cy - 25;
        y = std::max(y, 12);
      } else {
        y = cy + 25 - RandomBelow(12);
        y = std::min(y, 60);
      }
      x = cx < 50 ? RandomBelow(20) + cx - 5 : cx + 5 - RandomBelow(20);
    }
    int16_t ex, ey;
    HexStep(static_cast<int16_t>(d), static_cast<int16_t>(l), static_cast<int16_t>(x), static_cast<int16_t>(y), &ex,
            &ey);
    // Each crest hex up to, but not including, the end point lays a full cone, and the overlapping
    // cones form the ridge. A start outside the map, which the anchor offsets can give, lays
    // nothing.
    while (!(x == ex && y == ey) && x >= 0 && x < W && y >= 0 && y < H) {
      for (int hx = std::max(x - r, 1); hx <= std::min(x + r, W - 2); ++hx) {
        for (int hy = std::max(y - r, 1); hy <= std::min(y + r, H - 2); ++hy) {
          int g = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), static_cast<int16_t>(x),
                              static_cast<int16_t>(y));
          if (g > r) continue;
          g += RandomBelow(2);
          // One level is lost every c hexes. With t = 4 and c = 3, g of 0 to 2 gives L = 3 and
          // height 40, g of 3 to 5 gives 30, and g = 12 falls below level 0 and is left alone.
          const int L = t - g / c - 1;
          HexRec& h = gBlock[hx][hy];
          // Hills only ever raise the ground: where cones overlap the higher one stays, whatever
          // the order they were laid in. Streams and water keep their beds.
          if (L < 0 || h.height >= 10 * (L + 1) || (h.flags & (kHexStream | kHexWater))) continue;
          PlaceHillHex(static_cast<int16_t>(L), static_cast<int16_t>(hx), static_cast<int16_t>(hy), a);
          h.height = static_cast<int16_t>(10 * (L + 1));
        }
      }
      int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
      Step(d, &nx, &ny);
      x = nx;
      y = ny;
    }
  }
}

void WalkHighGrass(int16_t level) { RandomWalks(level, false, PlaceHighGrass); }
void WalkOpenGround(int16_t level) { RandomWalks(level, false, PlaceOpenGround); }
void WalkLakes(int16_t level) { RandomWalks(level, true, PlaceLakeWater); }
void WalkMarsh(int16_t level) { RandomWalks(level, true, PlaceMarsh); }

void WalkMud(int16_t m) {
  if (m == 0) return;
  // Half the level in steps, and longer walks on tall maps: m = 6 on 160 rows gives 3 + 3 = 6
  // steps.
  int n = m / 2;
  if (gMaxY > 100) n += (gMaxY - 100) / 20;
  auto clampedMud = [](int x, int y) {
    // The walk has just taken two steps without a bounds check and the ring reaches one hex
    // further, so coordinates are pulled back before they are used.
    x = std::clamp(x, 1, static_cast<int>(gMaxX) - 1);
    y = std::clamp(y, 1, static_cast<int>(gMaxY) - 1);
    PlaceMudOrEarth(static_cast<int16_t>(x), static_cast<int16_t>(y));
  };
  for (int i = 0; i < 20; ++i) {
    int16_t x, y, d0;
    WalkStart(&x, &y, &d0);
    int steps = 0;
    while (Inside(x, y) && steps < n) {
      PlaceMudOrEarth(x, y);
      ++steps;
      WanderStep(d0, &x, &y);
      PlaceMudOrEarth(x, y);
      int e = RandomBelow(6);
      Step(e, &x, &y);
      int16_t px = x, py = y;
      for (int k = 0; k < 6; ++k) {
        clampedMud(px, py);
        // The growing stride picks scattered neighbours, not a closed ring. Starting from e = 0,
        // mud goes on the centre and then in directions 1, 3, 0, 4 and 0 again, so the patch has
        // gaps.
        e = e + k + 1;
        if (e > 5) e = 0;
        HexStep(static_cast<int16_t>(e), 1, x, y, &px, &py);
      }
    }
  }
}

void ScatterRough(int16_t a) {
  int16_t k;
  // The kind is drawn once per call, so all the rough laid by this pass matches.
  if (IsSummer()) {
    k = RandomBelow(99) < 50 ? 5 : 366;
  } else if (IsWinter()) {
    k = 22;
  } else if (IsRedSandRegion(gScenario.MapRegionCode)) {
    k = 434;
  } else {
    k = RandomBelow(99) >= 85 ? 366 : 32;
  }
  int walks = a;
  // Doubling the walks also doubles their length, so a map without towns gets up to four times the
  // steps: a = 5 means 5 walks of 20 steps, or 10 walks of 40.
  if (GenUrbanLevel == 0) walks = 2 * a;
  for (int i = 0; i < walks; ++i) {
    int16_t x, y, d0;
    WalkStart(&x, &y, &d0);
    int steps = 0;
    while (Inside(x, y) && steps < 4 * walks) {
      if (RandomBelow(100) < GenRoughLevel) {
        HexRec& h = gBlock[x][y];
        // Hill hexes keep their height and take rough through PlaceRough. Low ground is levelled
        // to height 2 and given the plain rough tile, and anything below 0, such as stream beds
        // and marsh, is left as it is.
        if (h.height > 5) {
          PlaceRough(x, y, k);
          h.obstacleHeight = 2;
          h.density = static_cast<int16_t>(RandomBelow(3) + 18);
          h.flags |= kHexRough;
        } else if (h.height >= 0) {
          h.height = 2;
          h.obstacleHeight = 2;
          h.density = static_cast<int16_t>(RandomBelow(3) + 18);
          h.flags |= kHexRough;
          PutKind(x, y, k);
        }
      }
      ++steps;
      WanderStep(d0, &x, &y);
    }
  }
}
