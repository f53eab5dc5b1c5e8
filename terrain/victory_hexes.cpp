// The 21 victory hexes of a generated battle. Three layouts:
//   clusters   three clusters of seven on the defender's side, a tenth of
//              the width deeper when the attacker is human;
//   scattered  one hex at a time across the defender's side;
//   meeting    for two advancing sides, either a line of hexes from edge to
//              edge or three neutral clusters down the middle.
// Every hex lies on the playable map (columns 1..W-2, rows 1..H-2); a
// neighbour that a step carries beyond it is brought back before it is read.
// Fractions of the map size are taken in double precision and truncated
// towards zero: 0.33 x 100 is 33, never 32.
#include "terrain/victory_hexes.h"

#include <algorithm>
#include <cmath>

#include "flow/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/hex_map.h"

namespace {

constexpr int kHexes = 21;
constexpr int kClusterHexes = 7;
constexpr uint8_t kNoHex = 222;
constexpr uint8_t kNeutral = 2;
enum Mission : uint8_t { kAdvance = 1, kDelay = 2, kDefend = 3 };

// The value base by map height, 20 to 200 rows in steps of ten.
constexpr uint8_t kValueBase[] = {0, 3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28, 30, 33, 35, 38, 40, 43, 45};

struct HexPlace {
  int col, row;
};

// The map and the battle's sides as the layouts see them.
struct Layout {
  int W, H;
  int b;  // value base
  int attacker, defender;
  int e;  // the attacker's home edge: 1 right, anything else left
  HexPlace hex[kHexes];
};

// A height off the grid takes the row below; below 20 rows the base is 0.
int ValueBase(int h) {
  if (h < 20) return 0;
  const int row = std::min((h - 20) / 10, static_cast<int>(std::size(kValueBase)) - 1);
  return kValueBase[row];
}

// percent/100 of a size, as a double: exact whenever the product is whole.
double Fraction(int num, int den, int size) { return static_cast<double>(num) * size / den; }

// R(trunc(f)) of a fraction of the map.
int RandomPart(int num, int den, int size) {
  return RandomBelow(static_cast<int16_t>(std::trunc(Fraction(num, den, size))));
}

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// v + R(n) - R(n), the two draws in that order.
int Around(int v, int n) {
  v += RandomBelow(static_cast<int16_t>(n));
  v -= RandomBelow(static_cast<int16_t>(n));
  return v;
}
// v + R(f) - R(f) for a fraction f of a size.
int AroundPart(int v, int num, int den, int size) { return Around(v, Trunc(Fraction(num, den, size))); }

bool Blocked(int col, int row) {
  if (col < 0 || col >= kMapColumns || row < 0 || row >= kMapRows) return true;
  constexpr uint32_t kBlocking = kHexWater | kHexImpassable | kHexStoneBuilding | kHexWoodenBuilding;
  return (gBlock[col][row].flags & kBlocking) != 0;
}

HexPlace ClampTo(HexPlace h, int colLow, int colHigh, int rowLow, int rowHigh) {
  return {std::clamp(h.col, colLow, std::max(colLow, colHigh)), std::clamp(h.row, rowLow, std::max(rowLow, rowHigh))};
}

HexPlace OnPlayableMap(const Layout& l, HexPlace h) { return ClampTo(h, 1, l.W - 2, 1, l.H - 2); }

void ResetPriorityTargets() {
  for (auto& side : gPri)
    for (PriorityTargetRec& p : side) p = {0, 0, 222, 222};
}

Layout ReadLayout() {
  Layout l{};
  l.W = gMaxX;
  l.H = gMaxY;
  l.b = ValueBase(l.H);
  l.attacker = gScenario.Mission[1] < kDelay ? 1 : 0;
  l.defender = 1 - l.attacker;
  l.e = gScenario.HomeEdge[l.attacker] == 1 ? 1 : 0;
  return l;
}

void StoreLayout(const Layout& l) {
  for (int i = 0; i < kHexes; ++i) {
    gScenario.VictoryHexColumn[i] = static_cast<uint8_t>(l.hex[i].col);
    gScenario.VictoryHexRow[i] = static_cast<uint8_t>(l.hex[i].row);
  }
}

// The defender owns every hex; values below the threshold of its mission are
// raised.
void ValueForDefender(const Layout& l) {
  const bool defends = gScenario.Mission[l.defender] == kDefend;
  for (int i = 0; i < kHexes; ++i) {
    gScenario.VictoryHexOwner[i] = static_cast<uint8_t>(l.defender);
    uint8_t& v = gScenario.VictoryHexValue[i];
    if (defends) {
      if (v < 150) v = static_cast<uint8_t>(l.b + (RandomFrom1(4) == 1 ? 200 : 150));
    } else if (v < 100) {
      v = static_cast<uint8_t>(l.b + (RandomFrom1(5) == 1 ? 150 : 100));
    }
  }
}

// How far a cluster's neighbours lie: 1, or when spread 2 to 6 by four draws,
// the last passing one standing.
int NeighbourDistance(bool spread) {
  if (!spread) return 1;
  int d = 2;
  if (RandomBelow(99) > 60) d = 3;
  if (RandomBelow(99) > 60) d = 4;
  if (RandomBelow(99) > 90) d = 5;
  if (RandomBelow(99) > 90) d = 6;
  return d;
}

HexPlace Neighbour(const Layout& l, HexPlace centre, int direction, bool spread) {
  const int d = NeighbourDistance(spread);
  int16_t col = 0, row = 0;
  HexStep(static_cast<int16_t>(direction), static_cast<int16_t>(d), static_cast<int16_t>(centre.col),
          static_cast<int16_t>(centre.row), &col, &row);
  return OnPlayableMap(l, {col, row});
}

// --- The three clusters ---

using CentreDraw = HexPlace (*)(const Layout& l, int x);

HexPlace FirstCentre(const Layout& l, int x) {
  const int col = AroundPart(x, 14, 100, l.W);
  return {col, Around(l.H / 2, 20)};
}

HexPlace SecondCentre(const Layout& l, int x) {
  const int col = AroundPart(x, 12, 100, l.W);
  int row = RandomPart(25, 100, l.H);
  row += RandomPart(25, 100, l.H);
  row += 2;
  if (row < Fraction(333, 1000, l.H)) row = Trunc(Fraction(333, 1000, l.H));
  return {col, row};
}

HexPlace ThirdCentre(const Layout& l, int x) {
  const int col = AroundPart(x, 12, 100, l.W);
  int depth = RandomPart(20, 100, l.H);
  depth += RandomPart(20, 100, l.H);
  depth += 2;
  int row = l.H - depth;
  if (row > Fraction(666, 1000, l.H)) row = Trunc(Fraction(666, 1000, l.H));
  return {col, row};
}

// A blocked neighbour moves along its row, away from the attacker.
HexPlace SlideAwayFromAttacker(const Layout& l, HexPlace h) {
  if (l.e == 1) {
    while (Blocked(h.col, h.row) && h.col > 1) --h.col;
  } else {
    while (Blocked(h.col, h.row) && h.col < 98 && h.col < l.W - 2) ++h.col;
  }
  return h;
}

void PlaceClusters(Layout& l) {
  const bool deep = l.attacker != PlayerControl;
  int x = 0;
  if (l.e == 1) {
    x = Trunc(Fraction(33, 100, l.W));
    if (deep) {
      const int r = RandomPart(5, 100, l.W);
      x = Trunc(x - (r + Fraction(10, 100, l.W)));
    }
  } else {
    x = Trunc(Fraction(66, 100, l.W));
    if (deep) {
      const int r = RandomPart(5, 100, l.W);
      x = Trunc(x + r + Fraction(10, 100, l.W));
    }
  }
  ValueForDefender(l);
  const bool spread = RandomBelow(99) > 66;
  constexpr CentreDraw kCentres[] = {FirstCentre, SecondCentre, ThirdCentre};
  for (int c = 0; c < 3; ++c) {
    HexPlace& centre = l.hex[c * kClusterHexes];
    for (int draw = 0; draw < 999; ++draw) {
      centre = ClampTo(kCentres[c](l, x), 4, l.W - 4, 4, l.H - 4);
      if (!Blocked(centre.col, centre.row)) break;
    }
    for (int j = 0; j < 6; ++j)
      l.hex[c * kClusterHexes + 1 + j] = SlideAwayFromAttacker(l, Neighbour(l, centre, j, spread));
  }
}

// --- Scattered ---

void ScatterVictoryHexes(Layout& l) {
  ResetPriorityTargets();
  const bool defends = gScenario.Mission[l.defender] == kDefend;
  const int x = l.e == 1 ? Trunc(Fraction(defends ? 28 : 33, 100, l.W)) : Trunc(Fraction(defends ? 72 : 66, 100, l.W));
  const int middle = l.W / 2;
  ValueForDefender(l);
  for (HexPlace& h : l.hex) {
    for (int draw = 0; draw < 334; ++draw) {
      int col = x;
      col -= RandomPart(15, 100, l.W);
      col += RandomPart(15, 100, l.W);
      col = std::clamp(col, 2, std::max(2, l.W - 2));
      if (col == middle) {
        const int step = RandomBelow(2) + 1;
        col += l.e == 1 ? -step : step;
      }
      int row = RandomPart(75, 100, l.H);
      row += l.H / 8;
      if (row < 5) row = 5 + RandomBelow(2);
      else if (row > l.H - 5) row = l.H - 5 - RandomBelow(2);
      h = OnPlayableMap(l, {col, row});
      if (!Blocked(h.col, h.row)) break;
    }
  }
}

// --- Meeting engagements ---

enum class LineOwner : uint8_t { kNeutral, kLeft, kRight, kRightBeyondTwoThirds, kLeftBeforeOneThird };
enum class LineSpread : uint8_t { kBoth, kPlus, kMinus };

// The line layout's hexes: the centre, the flanks held by each side, and the
// neutral hexes between, which a side owns when they lie on its third.
struct LineHex {
  int8_t first, last;
  int8_t centrePercent;  // column = centre% of W
  int8_t spreadPercent;  // +/- R(spread% of W); 0: +/- R(2)
  LineSpread spread;
  int16_t value;         // added to the base; 0: 75, or 100 on F(6) = 1
  LineOwner owner;
};
constexpr LineHex kLine[] = {
    {0, 0, 50, 0, LineSpread::kBoth, 200, LineOwner::kNeutral},
    {1, 2, 20, 11, LineSpread::kBoth, 175, LineOwner::kLeft},
    {3, 3, 6, 5, LineSpread::kBoth, 210, LineOwner::kLeft},
    {4, 5, 80, 11, LineSpread::kBoth, 175, LineOwner::kRight},
    {6, 6, 94, 5, LineSpread::kBoth, 210, LineOwner::kRight},
    {7, 14, 55, 20, LineSpread::kPlus, 0, LineOwner::kRightBeyondTwoThirds},
    {15, 20, 45, 20, LineSpread::kMinus, 0, LineOwner::kLeftBeforeOneThird},
};

void PlaceLine(Layout& l) {
  // The side starting on the left edge owns the left flank.
  const uint8_t left = gScenario.HomeEdge[0], right = gScenario.HomeEdge[1];
  const int top = Trunc(Fraction(15, 100, l.H)), bottom = Trunc(Fraction(85, 100, l.H));
  for (const LineHex& kind : kLine) {
    for (int i = kind.first; i <= kind.last; ++i) {
      for (int draw = 0; draw < 1000; ++draw) {
        // The centre's fraction is positive, so truncating it first and
        // adding the whole draws after gives the same column.
        int c = Trunc(Fraction(kind.centrePercent, 100, l.W));
        const int n = kind.spreadPercent ? Trunc(Fraction(kind.spreadPercent, 100, l.W)) : 2;
        if (kind.spread == LineSpread::kBoth) c = Around(c, n);
        else if (kind.spread == LineSpread::kPlus) c += RandomBelow(static_cast<int16_t>(n));
        else c -= RandomBelow(static_cast<int16_t>(n));
        int value = kind.value;
        if (value == 0) value = RandomFrom1(6) == 1 ? 100 : 75;
        uint8_t owner = kNeutral;
        if (kind.owner == LineOwner::kLeft) owner = left;
        else if (kind.owner == LineOwner::kRight) owner = right;
        else if (kind.owner == LineOwner::kRightBeyondTwoThirds && c > Fraction(6666, 10000, l.W)) owner = right;
        else if (kind.owner == LineOwner::kLeftBeforeOneThird && c < Fraction(3333, 10000, l.W)) owner = left;
        int row = 0;
        if (i == 0) {
          row = Around(Trunc(Fraction(50, 100, l.H)), 6);
        } else {
          row = top + 1;
          row += RandomPart(70, 100, l.H);
          row = std::clamp(row, top, std::max(top, bottom));
        }
        gScenario.VictoryHexValue[i] = static_cast<uint8_t>(l.b + value);
        gScenario.VictoryHexOwner[i] = owner;
        l.hex[i] = ClampTo({c, row}, 2, l.W - 2, 2, l.H - 2);
        if (!Blocked(l.hex[i].col, l.hex[i].row)) break;
      }
    }
  }
}

// The cluster layout's centres, each drawn afresh while blocked.
HexPlace MeetingCentreA(const Layout& l, int s, int) {
  const int col = AroundPart(Trunc(Fraction(50, 100, l.W) + s), 10, 100, l.W);
  return {col, Around(l.H / 2, 6)};
}

HexPlace MeetingCentreB(const Layout& l, int s, int) {
  const int col = AroundPart(Trunc(Fraction(50, 100, l.W) + s), 15, 100, l.W);
  return {col, Around(Trunc(Fraction(25, 100, l.H)), 10)};
}

HexPlace MeetingCentreC(const Layout& l, int s, int centreBColumn) {
  const double half = Fraction(50, 100, l.W);
  int base = 0;
  if (RandomBelow(2) == 1) {
    const int r = RandomBelow(5);
    base = Trunc(half - r);
  } else {
    const int r = RandomBelow(5);
    base = Trunc(half + r);
  }
  if (std::fabs(centreBColumn - half) > 5 && RandomBelow(99) > 50) base = Trunc(half);
  const int col = AroundPart(base + s, 10, 100, l.W);
  return {col, Around(Trunc(Fraction(75, 100, l.H)), 12)};
}

// The shift of the line of clusters towards the computer side's edge.
int MeetingShift(const Layout& l) {
  if (PlayerControl == 2) return 0;
  // With both sides computer-controlled, player 2 counts as the computer side.
  const int computer = PlayerControl == 0 ? 0 : 1;
  int s = Trunc(Fraction(7, 100, l.W));
  if (gScenario.HomeEdge[computer] == 0) s = -s;
  if (RandomBelow(999) > 666) s = 0;
  return s;
}

void PlaceMeetingClusters(Layout& l) {
  const int s = MeetingShift(l);
  const bool spread = RandomBelow(99) > 66;
  using MeetingCentre = HexPlace (*)(const Layout& l, int s, int centreBColumn);
  constexpr MeetingCentre kCentres[] = {MeetingCentreA, MeetingCentreB, MeetingCentreC};
  int budget = 999;
  for (int c = 0; c < 3; ++c) {
    HexPlace& centre = l.hex[c * kClusterHexes];
    do {
      const HexPlace drawn = kCentres[c](l, s, l.hex[kClusterHexes].col);
      centre = OnPlayableMap(l, ClampTo(drawn, drawn.col, drawn.col, 5, l.H - 5));
      --budget;
    } while (Blocked(centre.col, centre.row) && budget > 0);
    for (int j = 0; j < 6; ++j) {
      HexPlace h = Neighbour(l, centre, j, spread);
      if (c == 0) {
        while (Blocked(h.col, h.row) && h.col > 1) --h.col;
      } else {
        const int steps = std::max(0, 97 - h.col);
        for (int k = 0; k < steps && Blocked(h.col, h.row) && h.col > 1; ++k) --h.col;
      }
      l.hex[c * kClusterHexes + 1 + j] = h;
    }
  }
}

void PlaceMeetingVictoryHexes(Layout& l, int shotgun) {
  ResetPriorityTargets();
  for (int i = 0; i < kHexes; ++i) gScenario.VictoryHexValue[i] = static_cast<uint8_t>(l.b + 45);
  if (RandomFrom1(100) <= shotgun) PlaceLine(l);
  else PlaceMeetingClusters(l);
  for (HexPlace& h : l.hex) h = OnPlayableMap(l, h);
}

}  // namespace

void PlaceVictoryHexes() {
  for (int i = 0; i < kHexes; ++i) {
    gScenario.VictoryHexColumn[i] = kNoHex;
    gScenario.VictoryHexRow[i] = kNoHex;
    gScenario.VictoryHexOwner[i] = kNeutral;
  }
  ResetPriorityTargets();
  Layout l = ReadLayout();
  const int shotgun = gSettings.QXVShotgunpercent;
  if (gScenario.Mission[0] == kAdvance && gScenario.Mission[1] == kAdvance) PlaceMeetingVictoryHexes(l, shotgun);
  else if (RandomFrom1(100) < shotgun) ScatterVictoryHexes(l);
  else PlaceClusters(l);
  StoreLayout(l);
}
