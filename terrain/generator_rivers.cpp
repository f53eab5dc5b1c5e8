// Passes that turn a generated map's streams into the water of its battle
// type and shape the land around water: the wide river of a river-crossing
// map, valleys along every stream and lake with river mud, marsh, rough and
// trees, cliffs on steep rises, rivers that have dried up, the sea and beach
// of a landing, and a closing tidy-up of streams and buildings.
#include <algorithm>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/terrain_overlays.h"
#include "terrain/fixups.h"
#include "terrain/generator_passes.h"
#include "terrain/generator_state.h"
#include "terrain/placement.h"

using namespace gen;

namespace {

// These passes find their work by the kHexStream and kHexWater flags and by height, and tell each
// other the kind of map through gWideRiver and gBeach. WidenRivers and AddBeachStrip set those
// two, ShapeRiverBanks reads them for the width of its valleys and DryUpRivers to stand aside, so
// the setters have to run first. ShapeRiverBanks ends with MarkCliffs, because cutting valleys
// into hills is what creates new steep edges. FinishStreamsAndBuildings then evens out heights and
// densities on the whole array.
constexpr int16_t kWaterType = 40;

int Region() { return gScenario.MapRegionCode; }

// The rough of river banks (and of dried-up streams).
int16_t RiverRoughKind() {
  // Winter is settled first, then red sand, which counts only in desert. Other deserts share the
  // two summer kinds, unlike on cliffs, where they draw between 32 and 366.
  if (IsWinter()) return 22;
  if (IsDesert() && IsRedSandRegion(Region())) return 434;
  return RandomBelow(99) < 50 ? 5 : 366;
}

// The rough of a cliff's face.
int16_t CliffRoughKind() {
  if (IsSummer()) return RandomBelow(99) >= 50 ? 366 : 5;
  if (IsWinter()) return 22;
  if (IsRedSandRegion(Region())) return 434;
  return RandomBelow(99) < 50 ? 32 : 366;
}

// The trees of river banks.
int16_t RiverWoodKind() {
  const int m = Month();
  // Savannah and arid maps override season and month. The month matters in winter and in a summer
  // outside the jungle; jungle summers keep kind 17 all year.
  if (GenSavannah || GenArid) return 17;
  if (IsDesert()) return 53;
  if (IsWinter()) return (m >= 3 && m <= 11) ? 382 : 52;
  if (IsSummer() && !Jungle()) {
    if (m >= 1 && m <= 3) return 382;
    if (m == 10) return 516;
    if (m == 11 || m == 12) return 382;
  }
  return 17;
}

// A random draw of 1..100, fresh for each test of the valley spokes.
bool Chance(int percent) { return RandomFrom1(100) < percent; }

// Mud, then marsh, then rough: the first that comes up is laid.
void BankGround(int16_t x, int16_t y, bool marsh, int lowered, int16_t roughKind, int rough) {
  // Each kind is tried only if the one before failed: with mud at 20 and marsh at 30, mud comes up
  // 19 times in 100 and marsh in 29 percent of the remainder, about 23. A marsh roll that lands on
  // sunken ground changes nothing, yet still rules out rough.
  if (Chance(GenRiverMud - lowered)) {
    PlaceMudOrEarth(x, y);
  } else if (marsh && Chance(GenRiverMarsh - lowered)) {
    PlaceRiverMarsh(x, y);
  } else if (Chance(rough - lowered)) {
    // Rough would lift a water hex out of its river: only the land roughens.
    if (!(gBlock[x][y].flags & kHexWater)) PlaceRough(x, y, roughKind);
  }
}

}  // namespace

void WidenRivers(int16_t w) {
  int16_t p, q, r;
  BankKinds(&p, &q, &r);
  // The bank kind carries over from one stream hex to the next, and its chance to switch grows
  // with every hex looked at, so marsh and plain bank alternate in stretches and not hex by hex.
  int16_t c = p;
  int counter = 0;
  const int W = gMaxX, H = gMaxY;
  for (int x = 1; x <= W - 2; ++x) {
    for (int y = 1; y <= H - 2; ++y) {
      if (!(gBlock[x][y].flags & kHexStream)) continue;
      for (int hx = x - w; hx <= x + w; ++hx) {
        for (int hy = y - w; hy <= y + w; ++hy) {
          ++counter;
          if (RandomBelow(1000) < counter) {
            c = c == p ? q : p;
            counter = 0;
          }
          if (!Playable(hx, hy)) continue;
          int g = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), static_cast<int16_t>(x),
                              static_cast<int16_t>(y));
          g += RandomBelow(2);
          HexRec& h = gBlock[hx][hy];
          // Existing water is left alone, so the bank of a later stream hex cannot fill in the
          // channel cut by an earlier one. The random 0 or 1 keeps only about half of the
          // outermost ring.
          if (g > w || (h.flags & kHexWater) || gTerId[hx][hy] == kThickIceType) continue;
          const bool stream = (h.flags & kHexStream) != 0;
          // A stream hex keeps its kHexStream flag here, since the scan may not have reached it
          // yet and finds its work by that flag. Other hexes have their flags replaced outright.
          if (c == p) h.flags = stream ? (h.flags | kHexSwamp) : kHexSwamp;
          else if (!stream) h.flags = kHexSlope;
          gRiver[hx][hy] = gField[hx][hy] = gPaved[hx][hy] = gRoad[hx][hy] = kNoTile;
          h.obstacleHeight = 2;
          h.height = -1;
          PutKind(hx, hy, c);
        }
      }
      // The channel is two hexes narrower than the bank on each side: w = 4 gives water up to
      // distance 2 and banks on rings 3 and 4, while w = 2 turns only the stream hex itself into
      // water.
      const int core = w - 2;
      for (int hx = x - core; hx <= x + core; ++hx) {
        for (int hy = y - core; hy <= y + core; ++hy) {
          if (!Playable(hx, hy)) continue;
          const int d = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), static_cast<int16_t>(x),
                                    static_cast<int16_t>(y));
          if (d > core) continue;
          HexRec& h = gBlock[hx][hy];
          if (!(h.flags & kHexWater)) {
            // The stream hex being handled is done with and becomes plain water. Stream hexes
            // around it get water added to their flags, so that they are still widened when their
            // turn comes.
            if (!(h.flags & kHexStream) || d == 0) h.flags = kHexWater;
            else h.flags |= kHexWater;
            gRiver[hx][hy] = gField[hx][hy] = gPaved[hx][hy] = gRoad[hx][hy] = kNoTile;
            h.obstacleHeight = 0;
            h.height = -3;
            h.density = 0;
            gTerrain[hx][hy] = RandomVariantTile(kWaterType);
          }
          gTerId[hx][hy] = kWaterType;
        }
      }
    }
  }
  for (int x = 1; x <= W - 2; ++x) {
    for (int y = 1; y <= H - 2; ++y) {
      HexRec& h = gBlock[x][y];
      if (!(h.flags & kHexStream)) continue;
      // The stream flags served the scan and can go only now that it is over. Swamp goes with
      // them, as a marsh bank may have added it to stream hexes that are now channel.
      h.flags &= ~(kHexSwamp | kHexRough | kHexStream);
      gRiver[x][y] = kNoTile;
    }
  }
  FixWaterAndShores();
  gWideRiver = w == 1 ? 0 : 1;
}

void ShapeRiverBanks() {
  const int16_t k = RiverRoughKind();
  int rho = GenRiverRough;
  // Settings above 100 carry two meanings: 120 stands for rough at 30 here, and for a 20 in 100
  // chance of a dried-up river in DryUpRivers.
  if (rho > 100) rho -= 90;
  const int spokes = (gWideRiver == 1 || gBeach == 1) ? 6 : 4;
  const int W = gMaxX, H = gMaxY;
  for (int x = 1; x <= W - 2; ++x) {
    for (int y = 1; y <= H - 2; ++y) {
      if (!(gBlock[x][y].flags & (kHexWater | kHexStream))) continue;
      // The valley is cut along six straight spokes from every water hex, and the spokes of
      // neighbouring hexes fill the gaps between them. A hex near several water hexes is rolled
      // for several times, so its real chance of mud or trees is above the setting.
      for (int n = 1; n <= spokes; ++n) {
        for (int d = 0; d < 6; ++d) {
          int16_t hx, hy;
          HexStep(static_cast<int16_t>(d), static_cast<int16_t>(n), static_cast<int16_t>(x), static_cast<int16_t>(y),
                  &hx, &hy);
          if (hx < 0 || hx >= W || hy < 0 || hy >= H) continue;
          // Read before any flattening, so the tests below judge the ground as this spoke found
          // it, which may already be lower through an earlier water hex.
          const int height = gBlock[hx][hy].height;
          const bool playable = Playable(hx, hy);
          if (n <= 2) {
            if (height > 5 && playable) FlattenHex(hx, hy, 0);
            BankGround(hx, hy, true, 0, k, rho);
            // Trees come after the ground because PlaceRiverMarsh sets the obstacle height to 2;
            // laid the other way round, the marsh would cut the trees down to that.
            if (Chance(GenRiverTrees)) PlaceRiverTree(hx, hy);
          } else if (n == 3) {
            // Ground of height 10 or less is low enough this far out and is left untouched, with
            // no new mud or trees either.
            if (height <= 10 || !playable) continue;
            if (RandomFrom1(2) == 1) {
              FlattenHex(hx, hy, 0);
              BankGround(hx, hy, true, 5, k, rho);
            } else {
              FlattenHex(hx, hy, 1);
              BankGround(hx, hy, false, 5, k, rho);
            }
            if (Chance(GenRiverTrees)) PlaceRiverTree(hx, hy);
          } else if (n == 4) {
            if (height <= 10 || !playable) continue;
            bool low = height <= 20;
            // Ground up to 20 drops to level 1. Higher ground does so one time in three and
            // otherwise stops at level 2, which gives the valley side an uneven slope.
            if (!low) low = RandomFrom1(3) == 1;
            if (low) {
              FlattenHex(hx, hy, 1);
              BankGround(hx, hy, false, 10, k, rho);
            } else {
              FlattenHex(hx, hy, 2);
              BankGround(hx, hy, false, 15, k, rho);
            }
            if (Chance(GenRiverTrees)) PlaceRiverTree(hx, hy);
          } else if (n == 5) {
            if (height <= 20 || !playable) continue;
            FlattenHex(hx, hy, 2);
            // The further from the water, the more is taken off the setting: with rho at 30, rough
            // passes 14 times in 100 for 15 and 4 times for 25. Mud and marsh are no longer laid
            // at this distance.
            const int lowered = RandomFrom1(3) == 1 ? 15 : 25;
            if (Chance(rho - lowered) && !(gBlock[hx][hy].flags & kHexWater)) PlaceRough(hx, hy, k);
            if (Chance(GenRiverTrees)) PlaceRiverTree(hx, hy);
          } else {
            if (height <= 20 || !playable) continue;
            FlattenHex(hx, hy, RandomFrom1(5) == 1 ? 2 : 3);
            if (Chance(GenRiverTrees - 5)) PlaceRiverTree(hx, hy);
          }
        }
      }
    }
  }
  MarkCliffs();
}

void PlaceRiverMarsh(int16_t x, int16_t y) {
  HexRec* h = HexAt(x, y);
  // Marsh is sunk to -2 below, so this test also makes a second call on the same hex harmless and
  // keeps marsh out of hexes already below ground level.
  if (!h || h->height < 0) return;
  PutKind(x, y, 10);
  gRiver[x][y] = kNoTile;
  h->height = -2;
  h->obstacleHeight = 2;
  h->flags |= kHexSwamp;
}

void PlaceRiverTree(int16_t x, int16_t y) {
  HexRec* h = HexAt(x, y);
  if (!h || (h->flags & (kHexWater | kHexStream))) return;
  // The trees go on the field layer and leave the ground tile beneath them as it was, so a wooded
  // bank can still be mud or marsh.
  gField[x][y] = TreeTile(RiverWoodKind());
  h->obstacleHeight = static_cast<int16_t>(RandomBelow(22) + 8);
  h->density = static_cast<int16_t>(RandomBelow(12) + 25);
  h->flags |= kHexTrees;
}

void MarkCliffs() {
  const int16_t k2 = CliffRoughKind();
  const int W = gMaxX, H = gMaxY;
  auto roughen = [k2](int16_t x, int16_t y) {
    HexRec& n = gBlock[x][y];
    PlaceRough(x, y, k2);
    n.obstacleHeight = static_cast<int16_t>(n.obstacleHeight + RandomFrom1(2));
    n.density = static_cast<int16_t>(RandomBelow(4) + 17);
    n.flags |= kHexRough;
  };
  for (int x = 1; x <= W - 2; ++x) {
    for (int y = 1; y <= H - 2; ++y) {
      // Roughening changes the neighbours only, never the hex itself.
      const int height = gBlock[x][y].height;
      // The hex examined is the foot of the slope. One at height 0 or below, such as a river bed,
      // is passed over, so banks rising straight from the water do not count as cliffs.
      if (height <= 0) continue;
      bool marked = false;
      // The six neighbours by direction: odd rows lie half a hex to the right.
      const int odd = y & 1;
      const int columns[6] = {x + 1, x + odd, x - 1 + odd, x - 1, x - 1 + odd, x + odd};
      const int rows[6] = {y, y + 1, y + 1, y, y - 1, y - 1};
      // Every neighbour of a hex this far in is playable.
      const bool inner = x >= 2 && x <= W - 3 && y >= 2 && y <= H - 3;
      for (int d = 0; d < 6; ++d) {
        const int16_t nx = static_cast<int16_t>(columns[d]), ny = static_cast<int16_t>(rows[d]);
        if (!inner && !Playable(nx, ny)) continue;
        const int rise = gBlock[nx][ny].height - height;
        // A single hill level is 10 high and passes as a normal slope. From 10 up to 30 the rise
        // is 20: the upper hex is roughened and, as that is 16 or more, the foot is marked too.
        if (rise < 11 || gBlock[nx][ny].height <= 0) continue;
        roughen(nx, ny);
        if (rise >= 16 && gBlock[nx][ny].height >= 4) marked = true;
      }
      if (!marked) continue;
      // Rows divisible by 5 are kept out, so a long cliff has gaps at regular intervals. On other
      // rows 91 of 100 marked feet become impassable, except near the top and bottom edges; the
      // rest only get rough.
      bool cliff = y % 5 != 0;
      if (cliff) cliff = RandomBelow(100) <= 90;
      if (cliff) cliff = y >= 3 && y <= H - 3;
      if (cliff) PlaceImpassable(static_cast<int16_t>(x), static_cast<int16_t>(y));
      else roughen(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
  }
}

void DryUpRivers() {
  if (GenRiverRough < 101 || gWideRiver == 1 || gBeach == 1) return;
  // With the setting at 130 the rivers dry up on 30 draws in 100. One draw decides for the whole
  // map, so there is no mix of wet and dry beds.
  if (RandomFrom1(100) > GenRiverRough - 100) return;
  const int16_t k = RiverRoughKind();
  for (int x = 1; x <= gMaxX - 2; ++x) {
    for (int y = 1; y <= gMaxY - 2; ++y) {
      HexRec& h = gBlock[x][y];
      // The flags are replaced below, so the bridge bits are saved first and put back; without
      // that a bridge would lose its flags along with its river.
      const uint32_t bridges = h.flags & (kHexWoodenBridge | kHexStoneBridge);
      if (h.flags & kHexWater) {
        PutKind(x, y, 333);
        gRiver[x][y] = kNoTile;
        h.height = static_cast<int16_t>(-1 - RandomBelow(2));
        h.obstacleHeight = 2;
        h.flags = kHexSwamp | bridges;
      } else if (h.flags & kHexStream) {
        // PlaceRough gets the hex at ground level, and the bed is sunk to -2 only afterwards, so
        // the height written last is the one that stays.
        h.height = 0;
        PlaceRough(static_cast<int16_t>(x), static_cast<int16_t>(y), k);
        gRiver[x][y] = kNoTile;
        h.height = -2;
        h.obstacleHeight = 2;
        h.flags = kHexRough | bridges;
      }
    }
  }
}

void AddBeachStrip(int16_t side) {
  const int region = Region();
  int16_t s = 466;
  if (IsWinter() && !Jungle()) s = 350;
  else if (region == 100 && Jungle() && IsSummer()) s = 285;
  else if (region == 84) s = 350;
  else if (IsDesert()) {
    switch (region) {
      case 148: case 153: case 155: case 171: case 20: case 34: case 72: case 159: case 174: s = 334; break;
      case 140: case 143: case 146: case 150: case 151: case 154: case 162: case 161: s = 350; break;
      case 145: s = 434; break;
      default: break;
    }
  }
  if (side < 0) {
    int landing = 0;
    if (gScenario.Mission[0] == 0) landing = 0;
    else if (gScenario.Mission[1] == 0) landing = 1;
    else gBeach = 0;
    // The landing side's home edge decides where the sea lies: edge 0 puts it on the left, any
    // other value on the right.
    side = gScenario.HomeEdge[landing] == 0 ? 0 : 1;
  }
  const int W = gMaxX, H = gMaxY;
  int seaFrom, seaTo, shallowFrom, shallowTo;
  // The bands overlap on purpose. With W = 100 and the sea on the left, sea covers columns 0 to
  // 49, shallows 44 to 50 and beach 47 to 52, and the steps below rely on running in that order.
  if (side == 0) {
    seaFrom = 0;
    seaTo = static_cast<int>(W * 0.5) - 1;
    shallowFrom = static_cast<int>(W * 0.44);
    shallowTo = static_cast<int>(W * 0.51) - 1;
  } else {
    seaFrom = static_cast<int>(W * 0.5);
    seaTo = W - 1;
    shallowFrom = static_cast<int>(W * 0.45);
    shallowTo = static_cast<int>(W * 0.56) - 1;
  }
  const int beachFrom = static_cast<int>(W * 0.47), beachTo = static_cast<int>(W * 0.53) - 1;
  for (int x = seaFrom; x <= seaTo; ++x) {
    for (int y = 1; y <= H - 2; ++y) {
      HexRec& h = gBlock[x][y];
      gRiver[x][y] = gField[x][y] = gPaved[x][y] = gRoad[x][y] = kNoTile;
      h.obstacleHeight = 0;
      h.density = 0;
      // A stream running into the sea keeps its flag and gets -3 instead of -4. That height is how
      // the beach and shallow steps tell its mouth from open sea.
      if (h.flags & kHexStream) {
        h.height = -3;
        h.flags |= kHexWater;
      } else {
        h.height = -4;
        h.flags = kHexWater;
      }
      PutKind(x, y, kWaterType);
    }
  }
  int drift = 0;
  for (int y = 1; y <= H - 2; ++y) {
    // The strip shifts by at most one column per row and stays within two of its base position, so
    // the shoreline wavers without breaking apart.
    if (RandomBelow(99) < 20 && drift < 2) ++drift;
    if (RandomBelow(99) < 20 && drift > -2) --drift;
    for (int x = beachFrom + drift; x <= beachTo + drift; ++x) {
      if (!InMapArray(x, y)) continue;
      HexRec& h = gBlock[x][y];
      // Sand covers dry ground and open sea at -4. Everything between is skipped, so river mouths
      // at -3 and sunken stream beds cut through the beach.
      if (!(h.height >= 0 || h.height == -4)) continue;
      const bool stream = (h.flags & kHexStream) != 0;
      if (!stream) {
        gRiver[x][y] = kNoTile;
        h.flags = kHexSlope;
      }
      gField[x][y] = gPaved[x][y] = gRoad[x][y] = kNoTile;
      h.obstacleHeight = 0;
      h.height = 0;
      h.density = 0;
      if (!stream) {
        if (region == 100 && Jungle()) h.flags = kHexVolcanicSand;
        else if (region == 84 || (IsDesert() && region == 145)) h.flags = kHexRough;
      }
      PutKind(x, y, s);
    }
  }
  for (int x = shallowFrom; x <= shallowTo; ++x)
    for (int y = 1; y <= H - 2; ++y)
      if (gBlock[x][y].height == -4) gBlock[x][y].height = -1;
  // Sea next to a shallow hex turns shallow too on 18 of 99 draws. Hexes raised during the scan
  // can pass it on when their own turn comes, which frays the edge of the band.
  for (int x = shallowFrom; x <= shallowTo; ++x) {
    for (int y = 1; y <= H - 2; ++y) {
      if (gBlock[x][y].height != -1 || !(gBlock[x][y].flags & kHexWater)) continue;
      for (int d = 0; d < 6; ++d) {
        int16_t nx, ny;
        HexStep(static_cast<int16_t>(d), 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
        if (!Playable(nx, ny)) continue;
        HexRec& n = gBlock[nx][ny];
        if ((n.flags & kHexWater) && n.height < -1 && RandomBelow(99) > 80) n.height = -1;
      }
    }
  }
  // Shores and transitions depend on neighbouring hexes, so they are worked out once sea, sand and
  // shallows are all in place.
  FixWaterAndShores();
  BuildTerrainTransitions();
  // From here on ShapeRiverBanks uses its six-hex valleys and DryUpRivers does nothing.
  gBeach = 1;
  gWideRiver = 0;
}

void FinishStreamsAndBuildings() {
  // Runs over the full array and not just the current map size, so no hex outside the playable
  // part keeps a stream at ground level.
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      HexRec& h = gBlock[x][y];
      // Later passes can leave a stream hex level with the land or above it. It is sunk to -1 and
      // cleared of obstacles so that it reads as a bed again.
      if ((h.flags & kHexStream) && h.height >= 0) {
        h.height = -1;
        h.obstacleHeight = 0;
        h.density = 0;
      }
      if ((h.flags & (kHexStream | kHexWater)) || gTerId[x][y] == kThickIceType) h.flags &= ~kHexSlope;
      if (h.flags & kHexWoodenBuilding) {
        h.obstacleHeight = 15;
        // A minimum only: a building that was already denser keeps its value, while the obstacle
        // height is fixed at 15 for wood and 20 for stone.
        if (h.density < 100) h.density = 100;
      } else if (h.flags & kHexStoneBuilding) {
        h.obstacleHeight = 20;
        if (h.density < 100) h.density = 100;
      }
    }
  }
  for (int x = 1; x <= gMaxX - 1; ++x) {
    for (int y = 1; y <= gMaxY - 1; ++y) {
      HexRec& h = gBlock[x][y];
      // One stream hex in ten is set to -1 whatever its depth, so a bed at -2 gets scattered
      // shallower spots. Hexes under a stone bridge keep theirs.
      if ((h.flags & kHexStream) && !(h.flags & kHexStoneBridge) && RandomBelow(100) < 10) h.height = -1;
    }
  }
}
