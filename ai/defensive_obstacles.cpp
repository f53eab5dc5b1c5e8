/*
 * Spends a side's obstacle stock on wire, mines and dragon's teeth at the start of a battle.
 * LayDefensiveObstacles works for the side in ActiveSide: it builds the occupancy grid, then lays
 * wire, two belts, bridge and road mines, victory hex mines and a last zig-zag line. The stock is
 * the side's gMineBuy2 entry, changed in place. Belts and roads work from a share taken out
 * beforehand, whose unused part is returned for the later steps. Each obstacle is a flag in a hex
 * map plus a marker row in gLoc that holds its strength.
 */
#include "ai/defensive_obstacles.h"

#include "ai/deploy_common.h"

#include <algorithm>

#include "movement/occupancy.h"
#include "ai/tables.h"
#include "flow/tables.h"
#include "movement/obstacles.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

int Side() { return ActiveSide == 1 ? 1 : 0; }
// Returns a reference, so assigning to Stock() changes the side's gMineBuy2 entry itself.
int16_t& Stock() { return gMineBuy2[Side()]; }
// The column step towards the side's home edge: -1 for edge 0, +1 otherwise.
int Home() { return gScenario.HomeEdge[Side()] == 0 ? -1 : 1; }
uint32_t Flags(int c, int r) { return gBlock[c][r].flags; }
// Reads the grid that BuildOccupancyGrid fills, so that must have run for the side. The bounds
// test guards the index.
bool Counted(int c, int r) { return InMapTables(c, r) && OccupancyGrid[c * kMapRows + r] > 0; }
bool Water(int c, int r) { return InMapTables(c, r) && (Flags(c, r) & kHexWater) != 0; }
bool IsMinePicture(int16_t p) { return p >= kFirstMinePicture && p <= kLastMinePicture; }
bool OnHex(int row, int16_t c, int16_t r) { return gLoc[row].column == c && gLoc[row].row == r; }
void Spend(int n) { Stock() = static_cast<int16_t>(Stock() - n); }

// An obstacle of the belts and lines: dragon's teeth on beach maps, mines
// elsewhere.
void LayBeltObstacle(int16_t c, int16_t r) {
  if (gBeach)
    LayTeethMarker(c, r, Side());
  else
    LayMineMarker(c, r, Side(), 40);
}

// Counts of the belts: k for the next stretch, never more than the belt has
// left (and never below none).
int BeltCount(int base, int b, int d, bool second, bool wide, int wideExtra) {
  int k = base - RandomBelow(3);
  if (b >= 60 && second) {
    const int more = RandomBelow(3);
    k += 10 - more;
  }
  if (wide) {
    const int less = RandomBelow(4);
    k = b / 2 - less + wideExtra;
  }
  // Stops one short of what is left. With b = 20 a first stretch of 12 leaves 8; the way up asks
  // for 9 to 11 and gets 7, and the last item goes on to the bridges and roads.
  if (b - d < k) k = b - d - 1;
  return std::max(k, 0);
}

// Starts the belt a little to the home side of the centre. On a map 100 columns wide a draw of 3
// gives a narrow belt column 44 for home edge 0 and column 56 for the other.
int BeltStartColumn(bool wide) {
  const int w = MapWidth();
  if (Home() < 0) {
    const int draw = RandomBelow(Trunc(0.08 * w));
    return Trunc((wide ? 0.46 : 0.48) * w - draw - 1);
  }
  const int draw = RandomBelow(Trunc(0.08 * w));
  return Trunc(draw + (wide ? 0.54 : 0.52) * w + 1);
}

// The second stretch lies deeper, from 40 or 60 percent of the width towards home.
int SecondBeltColumn() {
  const int w = MapWidth();
  const int draw = RandomBelow(Trunc(0.05 * w));
  if (Home() < 0) return std::max<int>(Trunc(0.4 * w - draw), 2);
  return std::min<int>(Trunc(draw + 0.6 * w), w - 2);
}

// One stretch of a belt from (c, r) down (step +1) or up (step -1) the map,
// laying k obstacles; d counts them. The walk stops at the map's side
// columns, or when moving home no longer moves it.
void WalkBelt(int& c, int& r, int k, int& d, int step, int refuseBelow, int refuseAbove, int clampLow) {
  const int16_t waterStep = Home() < 0 ? 3 : 0;
  // Only a laid obstacle lowers k; refused hexes cost nothing and the walk goes on past them.
  while (k != 0 && c > 1 && c < MapWidth() - 2) {
    int16_t hc = static_cast<int16_t>(c), hr = static_cast<int16_t>(r);
    bool refused = false;
    if (Water(hc, hr)) {
      int16_t sc = hc, sr = hr;
      while (sc > 1 && sc < MapWidth() - 2 && Water(sc, sr)) HexStep(waterStep, 1, sc, sr, &sc, &sr);
      // A slide over water that ends too near a side column refuses the hex; otherwise the walk
      // itself carries on from the land it reached.
      if (sc < refuseBelow || sc > refuseAbove)
        refused = true;
      else
        hc = sc, hr = sr, c = sc, r = sr;
    }
    // An existing mine is no reason to refuse: LayMineMarker strengthens the marker there.
    if (!refused && (Counted(hc, hr) || gWire[hc][hr])) refused = true;
    if (!refused) {
      LayBeltObstacle(hc, hr);
      --k;
      ++d;
    }
    r += step;
    const bool past = step > 0 ? r > MapHeight() - 1 : r < 1;
    if (past) {
      r = step > 0 ? 1 : MapHeight() - 2;
      const int next = std::clamp(c + Home(), clampLow, MapWidth() - 2);
      if (next == c) return;
      c = next;
    }
  }
}

void LayBelts(int b, bool wide, int& d) {
  // Step 4: down the map.
  bool second = false;
  // The clamp keeps the start inside the columns where WalkBelt's loop runs at all.
  int c = std::clamp(BeltStartColumn(wide), 3, MapWidth() - 3), r = 1;
  while (true) {
    const int k = BeltCount(12, b, d, second, wide, 2);
    WalkBelt(c, r, k, d, +1, 2, MapWidth() - 2, 1);
    // A wide belt puts about half its items into one stretch each way, so only narrow belts of 40
    // or more get the second, deeper stretch.
    if (b >= 40 && !second && !wide) {
      second = true;
      c = SecondBeltColumn(), r = 1;
      continue;
    }
    break;
  }
  // Step 5: up the map.
  second = false;
  // The count d carries over from the way down, so both directions share the one allowance b.
  c = std::clamp(BeltStartColumn(wide), 2, MapWidth() - 2), r = MapHeight() - 2;
  while (true) {
    const int k = BeltCount(11, b, d, second, wide, 1);
    WalkBelt(c, r, k, d, -1, 1, MapWidth() - 1, 2);
    if (b >= 40 && !second && !wide) {
      second = true;
      c = SecondBeltColumn(), r = MapHeight() - 2;
      continue;
    }
    break;
  }
}

bool Bridge(int c, int r) { return (Flags(c, r) & (kHexWoodenBridge | kHexStoneBridge)) != 0; }
bool InMiddle(int c) { return c > 0.2 * MapWidth() && c < 0.8 * MapWidth(); }

// Step 6: mines (and now and then teeth) on the bridges near the centre.
bool MineBridges(int& k) {
  bool laid = false;
  const int w = MapWidth();
  int c;
  const int draw = RandomBelow(Trunc(0.03 * w));
  if (Home() < 0)
    c = std::max<int>(Trunc(0.51 * w - draw), 2);
  else
    c = std::min<int>(Trunc(draw + 0.49 * w), w - 2);
  int r = 1;
  while (k > 0 && InMiddle(c)) {
    if (!Counted(c, r) && Bridge(c, r) && !gWire[c][r]) {
      // Teeth and a mine go on the same bridge and cost one item each; testing k > 1 leaves an
      // item for the mine.
      if (RandomBelow(2) == 1 && k > 1) {
        LayTeethMarker(static_cast<int16_t>(c), static_cast<int16_t>(r), Side());
        --k;
      }
      LayMineMarker(static_cast<int16_t>(c), static_cast<int16_t>(r), Side(), 40);
      --k;
      laid = true;
    }
    if (++r > MapHeight() - 2) {
      r = 1;
      const int next = std::clamp(c + Home(), 1, w - 2);
      if (next == c) break;
      c = next;
    }
  }
  return laid;
}

bool RoadHex(int c, int r) {
  const uint32_t f = Flags(c, r);
  if (f & (kHexSecondaryRoad | kHexPavedRoad)) return true;
  // Paved open ground counts as road on a draw, so the same hex can be passed over in one pass and
  // mined in the next.
  if ((f & kHexPavedClear) && !(f & (kHexStoneBuilding | kHexWoodenBuilding)) && RandomBelow(2) == 1) return true;
  return Bridge(c, r);
}

// Step 7: mines on the roads near the centre, pass by pass.
bool MineRoads(int& k, bool laidBefore) {
  bool laid = laidBefore;
  const int w = MapWidth();
  for (int pass = 0; pass <= 30 && k > 0; ++pass) {
    // The first pass always gets its chance; further ones need something laid before, here or by
    // the caller's account, so a map without roads does not run through them all.
    if (pass > 0 && !laid) break;
    const int draw = RandomBelow(Trunc(0.03 * w));
    int c = Home() < 0 ? Trunc(0.49 * w - draw - 1) : Trunc(draw + 0.51 * w + 1);
    c = std::clamp(c, 2, w - 2);
    int r = 1;
    // Starts near the middle row for even columns and on half the draws for odd ones, otherwise at
    // the top.
    if (RandomBelow(2) == 1 || c % 2 == 0) {
      const int a = RandomBelow(12);
      const int b = RandomBelow(10);
      r = std::max(MapHeight() / 2 + a - b, 1);
    }
    while (k > 0 && InMiddle(c)) {
      if (r <= MapHeight() - 2 && !Counted(c, r) && !gWire[c][r] && RoadHex(c, r)) {
        LayMineMarker(static_cast<int16_t>(c), static_cast<int16_t>(r), Side(), 40);
        --k;
        laid = true;
      }
      ++r;
      if (RandomBelow(4) == 1) ++r;
      if (r > MapHeight() - 2) {
        r = 1;
        const int steps = RandomBelow(4) == 1 ? 2 : 1;
        const int next = std::clamp(c + steps * Home(), 1, w - 2);
        // Ends this pass only; the next starts again from a new column.
        if (next == c) break;
        c = next;
      }
    }
  }
  return laid;
}

bool VictoryHexInUse(int i) { return gScenario.VictoryHexValue[i] != 0; }

// Step 8: mines at and around the victory hexes in use.
void MineVictoryHexes() {
  int j = 0;
  do {
    if (!(Stock() > 30 && RandomBelow(99) > 25)) break;
    ++j;
    const int x = RandomBelow(99);
    // Chooses how hexes are picked: mode 0 takes them in order, mode 1 at random, mode 2 mixes
    // both. Maps under 50 rows high always use mode 0.
    const int mode = x < 33 || MapHeight() < 50 ? 0 : (x == 33 || x > 65 ? 2 : 1);
    for (int i = 0; i <= 20; ++i) {
      int n = i;
      if (mode == 1) {
        n = RandomBelow(21);
      } else if (mode == 2) {
        if (RandomBelow(99) >= 51) n = RandomBelow(21);
      }
      if (!VictoryHexInUse(n)) continue;
      int16_t c = gScenario.VictoryHexColumn[n], r = gScenario.VictoryHexRow[n];
      // Later rounds scatter more: a draw above 45 moves the mine in round 1 and above 35 in round
      // 3, and the reach grows with j as well.
      if (RandomBelow(99) > 50 - 5 * j) {
        const int16_t dir = RandomBelow(6);
        const int16_t count = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(j + 3)) + 1);
        int16_t sc, sr;
        HexStep(dir, count, c, r, &sc, &sr);
        sc = static_cast<int16_t>(std::clamp<int>(sc, 1, MapWidth() - 2));
        sr = static_cast<int16_t>(std::clamp<int>(sr, 1, MapHeight() - 2));
        // An occupied or wet hex is not taken, and the mine then goes on the victory hex itself.
        if (!Counted(sc, sr) && !Water(sc, sr)) c = sc, r = sr;
      }
      c = static_cast<int16_t>(std::clamp<int>(c, 1, MapWidth() - 2));
      r = static_cast<int16_t>(std::clamp<int>(r, 1, MapHeight() - 2));
      LayMineMarker(c, r, Side(), 40);
      Spend(2);
    }
  } while (Stock() > 49 && j < 3 && RandomBelow(99) > 75);
}

// Step 9: a zig-zag line of mines from a victory hex drawn towards the
// centre, turning back at the map's edges; each turn costs one item, so
// the walk ends.
void LayLastLine() {
  const int n = RandomBelow(21);
  const int mid = MapWidth() / 2;
  int startRow = gScenario.VictoryHexRow[n];
  int startCol = gScenario.VictoryHexColumn[n];
  // Each halving brings the column closer to the centre: from 10 with the centre at 50 it goes to
  // 30, 40 and 45.
  for (int i = 0; i < 3; ++i) startCol = (startCol + mid) / 2;
  if (gBeach) startCol = mid + 2 * Home();
  startCol = std::clamp(startCol, 2, MapWidth() - 2);
  startRow = std::clamp(startRow, 1, MapHeight() - 2);
  // Selects the pair of directions for the walk, 1 and 2 or 4 and 5; swapping base sends it the
  // other way.
  int base = startRow < MapHeight() / 2 ? 0 : 3;
  int16_t c = static_cast<int16_t>(startCol), r = static_cast<int16_t>(startRow);
  int run = 0;
  while (Stock() > 0) {
    const int16_t dir = static_cast<int16_t>(base + 1 + RandomBelow(2));
    HexStep(dir, 1, c, r, &c, &r);
    if (c < 3 || c == mid || c > MapWidth() - 3 || r < 1 || r > MapHeight() - 2) {
      c = static_cast<int16_t>(startCol), r = static_cast<int16_t>(startRow);
      base = 3 - base;
      Spend(1);
      run = 0;
      continue;
    }
    // The walk goes on from a refused hex without paying, so the line has gaps there.
    if (Counted(c, r) || Water(c, r)) continue;
    LayMineMarker(c, r, Side(), 40);
    Spend(1);
    ++run;
    // After a run of about four to six mines the line moves two columns towards home, which makes
    // the zig-zag.
    if (run > RandomBelow(3) + 3) {
      c = static_cast<int16_t>(std::clamp<int>(c + 2 * Home(), 0, MapWidth() - 1));
      run = 0;
    }
  }
}

}  // namespace

// Fills a gLoc row as an obstacle marker. Strength is kept in direction2, where LayMineMarker and
// LayTeethMarker read it back to add to it.
void PutObstacleMarker(int row, int16_t c, int16_t r, int16_t picture, int strength, uint8_t hidden, int side) {
  LocRec& m = gLoc[row];
  m.picture1 = picture;
  m.picture2 = -1;
  m.direction1 = 5;
  m.direction2 = static_cast<int16_t>(strength);
  m.hidden = hidden;
  m.ownerSide = static_cast<int16_t>(side);
  SetObjectHex(row, c, r);
}

bool MarkerRowFree(int row) { return gLoc[row].column < 1 && gLoc[row].row < 1; }

// One picture for each 10 of strength: 10 gives the first, 40 the fourth, and values outside are
// held to those ends.
int16_t MinePicture(int strength) {
  return static_cast<int16_t>(kFirstMinePicture + std::clamp(strength / 10 - 1, 0, 3));
}

int16_t TeethPicture(int strength) {
  const int16_t pair = strength / 10 - 1 == 0 ? 1421 : 1423;
  return static_cast<int16_t>(pair + RandomBelow(2));
}

// Adds 10 to the hex's mine marker or starts one at 10, and returns its row. With a cap of 40 a
// marker at 40 is first cut to 30 and so stays at 40. If no row is free it returns -1, though the
// hex is already flagged in gMine.
int LayMineMarker(int16_t column, int16_t row, int side, int strengthCap) {
  int found = -1, free = -1, strength = 0;
  for (int m = kFirstObstacleRow; m <= kLastObstacleRow; ++m) {
    // Only a mine marker takes more mines: wire and fire markers share the
    // range.
    if (OnHex(m, column, row) && IsMinePicture(gLoc[m].picture1)) {
      found = m;
      strength = std::min<int>(gLoc[m].direction2, strengthCap - 10);
      break;
    }
    if (MarkerRowFree(m)) free = m;
  }
  gMine[column][row] = 1;
  const int use = found >= 0 ? found : free;
  if (use < 0) return -1;
  strength += 10;
  PutObstacleMarker(use, column, row, MinePicture(strength), strength, 1, side);
  return use;
}

// Works like LayMineMarker, but strength has no cap and the marker is not hidden.
int LayTeethMarker(int16_t column, int16_t row, int side) {
  int found = -1, free = -1, strength = 0;
  for (int m = kFirstTeethRow; m <= kLastTeethRow; ++m) {
    if (OnHex(m, column, row)) {
      found = m;
      strength = gLoc[m].direction2;
      break;
    }
    if (MarkerRowFree(m)) free = m;
  }
  gDragon[column][row] = 1;
  const int use = found >= 0 ? found : free;
  if (use < 0) return -1;
  strength += 10;
  PutObstacleMarker(use, column, row, TeethPicture(strength), strength, 0, side);
  return use;
}

bool HexOkForPlacement(int16_t column, int16_t row) {
  // The border hexes are refused before the maps below are indexed.
  if (column < 1 || column >= MapWidth() - 1 || row < 1 || row >= MapHeight() - 1) return false;
  if (gWire[column][row] || gMine[column][row] || Counted(column, row)) return false;
  const uint32_t f = Flags(column, row);
  if (f & (kHexStoneBuilding | kHexWoodenBuilding)) return false;
  // Water is acceptable only where a bridge or road crosses it.
  if ((f & kHexWater) && !(f & (kHexWoodenBridge | kHexStoneBridge | kHexPavedRoad | kHexSecondaryRoad))) return false;
  return true;
}

bool PlaceWireOnHex(int16_t column, int16_t row) {
  int free = -1;
  for (int m = kFirstObstacleRow; m <= kLastObstacleRow; ++m) {
    if (OnHex(m, column, row) && (gLoc[m].picture1 == kWirePicture || IsMinePicture(gLoc[m].picture1)))
      return false;
    if (MarkerRowFree(m)) free = m;
  }
  // Gives up before the maps or the stock are touched, so a failed try costs nothing.
  if (free < 0) return false;
  const int value = RandomBelow(99) > 80 ? 1005 : 1004;
  gMine[column][row] = 0;
  gWire[column][row] = 1;
  Spend(1);
  PutObstacleMarker(free, column, row, kWirePicture, value, 0, Side());
  return true;
}

bool TryPlaceWire(int16_t column, int16_t row) { return HexOkForPlacement(column, row) && PlaceWireOnHex(column, row); }

// Lays two lines, one down from the top and one up from the bottom, and from 27 hexes on a third
// near the middle. A count of 43 gives 14, 14 and 15; 25 gives 12 and 12, with the odd hex
// dropped. The cost falls on the side in ActiveSide.
void LayWireLines(int side, int count, int homeEdge) {
  (void)side;
  const int u = homeEdge == 0 ? -1 : 1;
  int lengths[3];
  if (count >= 27)
    lengths[0] = count / 3, lengths[1] = count / 3, lengths[2] = count - 2 * (count / 3);
  else
    lengths[0] = count / 2, lengths[1] = count / 2, lengths[2] = 0;
  const int w = MapWidth() / 10 + 1;
  auto lineColumn = [&](int spread) {
    const int a = RandomFrom1(3);
    const int b = RandomBelow(static_cast<int16_t>(spread));
    return MapWidth() / 2 + u * (a + b);
  };
  auto wireAt = [&](int c, int r) {
    const int16_t cc = static_cast<int16_t>(c), rr = static_cast<int16_t>(r);
    // If the hex is unsuitable the one a column nearer home is tried; if that fails too the line
    // has a gap.
    if (!TryPlaceWire(cc, rr)) TryPlaceWire(static_cast<int16_t>(c + u), rr);
  };
  int c = lineColumn(w);
  for (int i = 0; i < lengths[0]; ++i) wireAt(c, 1 + i);
  c = lineColumn(w);
  for (int i = 0; i < lengths[1]; ++i) wireAt(c, MapHeight() - 2 - i);
  c = lineColumn(2);
  const int start = MapHeight() / 3 + 1 + RandomBelow(static_cast<int16_t>(MapHeight() / 4));
  for (int i = 0; i < lengths[2]; ++i) wireAt(c, start + i);
}

void LayDefensiveObstacles() {
  if (ScenarioEditorActive) return;
  // Has to come before the laying steps, which ask Counted about each hex.
  BuildOccupancyGrid(Side());
  if (Stock() <= 0) return;
  const int edge = gScenario.HomeEdge[Side()];
  // Step 2: wire.
  // base + RandomBelow(n) - RandomBelow(n) hexes of wire.
  auto wire = [edge](int base, int16_t n) {
    // Separate statements fix the order of the two draws; within one expression C++ would leave it
    // open.
    const int a = RandomBelow(n);
    const int b = RandomBelow(n);
    LayWireLines(Side(), base + a - b, edge);
  };
  if (Stock() >= 60 && RandomBelow(99) > 50) {
    if (Stock() >= 100 && RandomBelow(99) > 50) {
      if (RandomBelow(99) > 50)
        wire(50, 8);
      else
        wire(40, 8);
    } else if (RandomBelow(99) > 50) {
      wire(25, 6);
    } else {
      wire(12, 4);
    }
  }
  if (Stock() >= 20) {
    // Step 3: the belts' share of the stock.
    int b = Stock() >= 60 ? 60 : Stock() >= 40 ? 40 : 20;
    const bool wide = RandomBelow(100) > 50 && b > 20;
    int e = 0;
    const int excess = Stock() - b;
    if (excess > 0) e = excess >= 30 ? 15 : excess > 10 ? 10 : 5;
    Spend(b + e);
    if (GenCityMap) {
      const int t = b / 3;
      e += t;
      b -= t;
    }
    int d = 0;
    LayBelts(b, wide, d);
    const bool beltLaid = d > 0;
    // What the belts did not use joins the extra for bridges and roads.
    int k = std::max(b - d + e, 0);
    if (k > 0) {
      const bool bridges = MineBridges(k);
      MineRoads(k, bridges || (gBeach && beltLaid));
      // The unused rest goes back, so the victory hexes and the last line can still spend it.
      Stock() = static_cast<int16_t>(Stock() + k);
    }
  }
  MineVictoryHexes();
  LayLastLine();
}
