// The later land-use passes of a generator run: a railway across the map,
// villages along the roads, field and grass patches of the season's crops,
// woods on a 10-hex raster with their forest floor, orchards, and the
// dressing of the location's Road Code and Ter Mod Code (tree lines and banks
// round fields and along roads, embanked roads, war damage).
#include <algorithm>

#include "terrain/hex_damage.h"
#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "terrain/bridges.h"
#include "terrain/buildings.h"
#include "terrain/fixups.h"
#include "terrain/generator_passes.h"
#include "terrain/generator_state.h"
#include "terrain/line_features.h"
#include "terrain/placement.h"

using namespace gen;

namespace {

constexpr uint32_t kRoadFlags = kHexSecondaryRoad | kHexPavedRoad;
constexpr uint32_t kBridgeFlags = kHexWoodenBridge | kHexStoneBridge;
constexpr uint32_t kBuildingFlags = kHexStoneBuilding | kHexWoodenBuilding;

// gPaved also holds building pictures, so a built hex counts as a line here and is passed over by
// the planting passes.
bool HasLineTile(int x, int y) { return gRoad[x][y] != kNoTile || gPaved[x][y] != kNoTile; }

// Both ends count and the range does not wrap, so a span over the new year is written as two
// tests, such as 11 to 12 and 1 to 3.
bool InMonths(int from, int to) { return Month() >= from && Month() <= to; }

// Matches the crops PlantFields can choose, except 12 and 153 of fallow ground. A new crop has to
// be added here too, because DressFieldBorders finds fields by this test.
bool IsFieldKind(int16_t type) {
  switch (type) {
    case 9: case 31: case 55: case 26: case 301: case 317: case 415: return true;
    case 230: return Jungle();
    default: return false;
  }
}

// The tree and rough kinds of field borders and roadsides.
void BorderKinds(int16_t* trees, int16_t* rough) {
  *rough = 5;
  if (GenSavannah) { *trees = 17; return; }
  if (IsWinter() && !GenArid && InMonths(3, 11)) { *trees = 382; *rough = 22; return; }
  if (IsWinter() && (Month() == 12 || Month() <= 2)) { *trees = 52; *rough = 22; return; }
  if (IsSummer() && !GenArid && !Jungle()) {
    if (InMonths(1, 3) || InMonths(11, 12)) { *trees = 382; return; }
    if (Month() == 10) { *trees = 516; return; }
  }
  if (IsDesert()) {
    *trees = 53;
    // Drawn once per call, so a whole dressing pass uses one rough kind outside the red sand
    // regions.
    if (IsRedSandRegion(gScenario.MapRegionCode)) *rough = 434;
    else *rough = RandomBelow(99) > 49 ? 366 : 32;
    return;
  }
  *trees = Jungle() ? 53 : 17;
}

// Adds to the flags rather than replacing them, and tests neither bounds nor terrain; the callers
// do that. A draw of 4 with base 25 gives density 29.
void PlantTrees(int x, int y, int16_t kind, int densityBase) {
  HexRec& h = gBlock[x][y];
  gField[x][y] = TreeTile(kind);
  h.obstacleHeight = static_cast<int16_t>(RandomBelow(22) + 8);
  h.density = static_cast<int16_t>(RandomBelow(12) + densityBase);
  h.flags |= kHexTrees;
}

// A patch site: drawn until free; every hundredth draw costs a patch. False
// when the patches ran out first.
bool FindPatchSite(int16_t size, int* patches, int total, int16_t* x, int16_t* y) {
  // Each call counts its own draws. With 12 patches wanted and 10 used up, 200 failed draws end
  // the search, so a full map cannot hold the generator in this loop. On false, x and y hold the
  // last rejected site.
  for (int draws = 1;; ++draws) {
    *x = RandomBelow(static_cast<int16_t>(gMaxX));
    *y = RandomBelow(static_cast<int16_t>(gMaxY));
    if (IsPatchSiteFree(*x, *y, size)) return true;
    if (draws % 100 == 0) ++*patches;
    if (*patches >= total) return false;
  }
}

int16_t PaddyOrField() { return LocNoPaddies == 1 ? 9 : 230; }

}  // namespace

void LayRailway(int16_t u) {
  if (RailwayChance < 1 || gBeach == 1) return;
  // A higher u or RailwayChance makes a line likelier: with 30 + 10, a draw of 40 still builds and
  // 41 does not.
  if (RandomBelow(99) > RailwayChance + u) return;
  int k = RandomFrom1(3);
  // A wide river turns route 1 into 2, leaving only the two diagonals.
  if (gWideRiver == 1 && k < 2) ++k;
  const int W = gMaxX, H = gMaxY;
  int sx, ex;
  auto leftDiagonal = [&] {
    int v = RandomBelow(static_cast<int16_t>(W / 8));
    v += W / 4;
    return v - RandomBelow(static_cast<int16_t>(H / 8));
  };
  auto rightDiagonal = [&] {
    double v = RandomBelow(static_cast<int16_t>(W / 8));
    v += W * 0.75;
    return static_cast<int>(v - RandomBelow(static_cast<int16_t>(H / 8)));
  };
  if (k == 2) {
    sx = leftDiagonal();
    ex = rightDiagonal();
  } else if (k == 3) {
    sx = rightDiagonal();
    ex = leftDiagonal();
  } else {
    sx = RandomBelow(static_cast<int16_t>(W / 3));
    sx += W / 2;
    sx -= RandomBelow(static_cast<int16_t>(H / 3));
    // The end stays at least three columns from the middle on either side: with a width of 120 it
    // is 57 or less, or 63 or more.
    if (RandomBelow(99) > 50) {
      ex = W / 2 - RandomBelow(static_cast<int16_t>(H / 3)) - 3;
    } else {
      ex = RandomBelow(static_cast<int16_t>(H / 3));
      ex += W / 2 + 3;
    }
  }
  TraceRailway(static_cast<int16_t>(sx), 0, static_cast<int16_t>(ex), static_cast<int16_t>(H - 1), -1);
}

void ScatterVillages(int16_t u) {
  if (u < 1) return;
  const int groups = u * RandomFrom1(6);
  const int W = gMaxX, H = gMaxY;
  for (int i = 0; i < groups; ++i) {
    int16_t x = 0, y = 0;
    // When 250 draws find no line tile outside the city, the last hex drawn is used as it is.
    for (int draws = 0; draws < 250; ++draws) {
      x = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(W - 2)) + 2);
      y = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(H - 2)) + 2);
      if (HasLineTile(x, y) && !gCityHex[x][y]) break;
    }
    // For u below 4 the first group gathers round the first victory hex, whatever was drawn.
    if (i == 0 && u < 4) {
      x = gScenario.VictoryHexColumn[0];
      y = gScenario.VictoryHexRow[0];
    }
    if (!InMapArray(x, y)) continue;
    // Read before any building is placed, because building pictures go into gPaved too and would
    // make an unpaved village look paved.
    const bool paved = gPaved[x][y] != kNoTile;
    // The chance grows with u: at u = 2, draws 0 to 2 out of 15 try a building here, and draws 0
    // to 2 out of 5 pave in the second loop.
    for (int hx = x - 2; hx <= x + 2; ++hx)
      for (int hy = y - 2; hy <= y + 2; ++hy)
        if (hx > 1 && hx < W - 2 && hy > 1 && hy < H - 2 && RandomBelow(15) < u + 1)
          PlaceBuilding(static_cast<int16_t>(hx), static_cast<int16_t>(hy), 7);
    if (!paved) continue;
    for (int hx = x - 2; hx <= x + 2; ++hx)
      for (int hy = y - 2; hy <= y + 2; ++hy)
        if (hx > 1 && hx < W - 2 && hy > 1 && hy < H - 2 && RandomBelow(5) < u + 1) PaveHex(hx, hy);
  }
}

// Tests one hex more than the patch on each side: size 3 checks columns x - 4 to x + 4. Hexes off
// the map are ignored, so a patch may run over the edge, and roads do not spoil a site; the
// planting loops skip them hex by hex.
bool IsPatchSiteFree(int16_t x, int16_t y, int16_t s) {
  for (int hx = x - s - 1; hx <= x + s + 1; ++hx) {
    for (int hy = y - s - 1; hy <= y + s + 1; ++hy) {
      if (hx <= 0 || hx >= gMaxX || hy <= 0 || hy >= gMaxY) continue;
      if (gBlock[hx][hy].height < 0 || gCityHex[hx][hy] || gField[hx][hy] != kNoTile) return false;
    }
  }
  return true;
}

void PlantFields(int16_t g) {
  if (gScenario.MapRegionCode == 240) return;
  int16_t e = 9, f = 12;
  // Later lines override earlier ones: outside the jungle an October crop of 55 gives way to 301,
  // in the jungle PaddyOrField replaces both, and winter sets its own crop further down.
  if (InMonths(8, 10) && RandomBelow(99) < 67) e = 55;
  if (!Jungle() && (InMonths(1, 4) || InMonths(10, 12))) e = 301;
  if (IsSummer() && !Jungle() && (InMonths(1, 3) || InMonths(11, 12))) f = 399;
  if (Jungle()) e = PaddyOrField();
  int h;
  if (GenFieldLevel == 0) {
    h = RandomFrom1(12) + 8;
  } else {
    h = RandomFrom1(static_cast<int16_t>(GenFieldLevel / 2));
    h += GenFieldLevel / 2 + 2;
  }
  const bool deepWinter = IsWinter() && Month() <= 2;
  if (IsWinter()) {
    if (InMonths(3, 11)) {
      if (RandomBelow(99) < 40) f = 153, e = 31;
      else f = 399, e = 415;
    } else {
      f = 153, e = 317;
    }
    h /= 2;
  }
  // Winter halves the count and months after March double it again: 10 patches become 5 in
  // January, but 5 and then 10 in December.
  if (!deepWinter && (Month() > 3 || IsDesert())) h *= 2;
  if (IsDesert()) return;
  if (LocFallowFields == 1) e = f = IsWinter() ? 153 : 12;

  const uint32_t blocked = kHexStream | kHexWater | kHexImpassable | kHexRough | kHexSwamp | kBuildingFlags |
                           kRoadFlags | kBridgeFlags;
  bool rotation = false;
  const int W = gMaxX, H = gMaxY;
  for (int n = 0; n < h;) {
    int16_t s = static_cast<int16_t>(RandomFrom1(2) + 2);
    int16_t x, y;
    if (!FindPatchSite(s, &n, h, &x, &y)) break;
    const bool grass = RandomBelow(100) < g;
    if (!grass) {
      // Rotation starts only once a patch has fallen back to crop 9; until then e keeps the
      // season's crop. From then on a patch may switch it to 55 or 301, which later patches
      // inherit.
      if (rotation) {
        if (InMonths(7, 10) && RandomFrom1(4) == 2) {
          e = 55;
        } else if (Month() == 3) {
          e = 301;
        } else if (InMonths(4, 6) && RandomFrom1(8) == 2) {
          e = 301;
        } else if (InMonths(8, 10) && RandomFrom1(8) == 2) {
          e = 301;
          if (Jungle()) {
            e = PaddyOrField();
            rotation = false;
          }
        }
      }
      bool revert = false;
      // Each later test runs only while the earlier ones have failed. Fallow values 12 and 153
      // match none, so a fallow map never starts rotating.
      if (e == 55 && InMonths(7, 10)) revert = RandomFrom1(4) == 2;
      if (!revert && e == 301 && InMonths(4, 6)) revert = RandomFrom1(8) == 2;
      if (!revert && e == 301 && InMonths(8, 10)) revert = RandomFrom1(8) == 2;
      if (!revert && e == 230) revert = RandomFrom1(3) == 1;
      if (revert) {
        e = 9;
        rotation = true;
      }
    }
    // Grass may grow to twice the size the site was tested for; the tests on each hex below keep
    // it off roads, water and buildings.
    if (grass) s = static_cast<int16_t>(s + RandomBelow(static_cast<int16_t>(s + 1)));
    if (GenTreeLevel > 0 && !grass) PlantFieldTreeLines(x, y, s);
    for (int hx = x - s; hx <= x + s; ++hx) {
      for (int hy = y - s; hy <= y + s; ++hy) {
        if (hx <= 0 || hx >= W - 1 || hy <= 0 || hy >= H - 1) continue;
        HexRec& hex = gBlock[hx][hy];
        if (hex.height < 0) continue;
        if (grass) {
          // The extra 0 or 1 frays the rim: a hex at distance s is kept on 0 and dropped on 1.
          // Crop patches skip this and stay square.
          int d = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), x, y);
          d += RandomBelow(2);
          if (d > s) continue;
        }
        if ((hex.flags & blocked) || gTerId[hx][hy] == kThickIceType || HasLineTile(hx, hy)) continue;
        if (grass) {
          PlaceHighGrass(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
          PlaceGrassCover(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
          continue;
        }
        PlaceFieldCrop(e, static_cast<int16_t>(hx), static_cast<int16_t>(hy));
        // With f other than 153 the flags are now kHexField alone, so the tree branch below
        // matters only when f is 153.
        if (f != 153) hex.flags = kHexField;
        if (hex.flags & kHexTrees) {
          gPaved[hx][hy] = gRoad[hx][hy] = gField[hx][hy] = kNoTile;
          hex.flags = kHexField;
        }
      }
    }
    ++n;
  }
}

void PlantOrchards(int16_t L) {
  if (L < 1) return;
  int16_t kind = 262;
  if (GenSavannah || GenArid) kind = 262;
  else if (IsWinter()) kind = 263;
  else if (IsSummer() && !Jungle() && (InMonths(1, 3) || InMonths(11, 12))) kind = 263;
  else if (IsSummer() && !Jungle() && Month() == 10) kind = 517;
  const TileCode tile = static_cast<TileCode>(kFramesPerTileSet * TerrainValue(kind, kTtTileSet));
  const int total = RandomFrom1(L) + 2;
  const uint32_t blocked = kHexStream | kHexWater | kHexSwamp | kBuildingFlags | kRoadFlags | kBridgeFlags |
                           kHexField | kHexTrees;
  const int W = gMaxX, H = gMaxY;
  for (int n = 0; n < total;) {
    int16_t s = static_cast<int16_t>(RandomFrom1(2) + 2);
    int16_t x, y;
    if (!FindPatchSite(s, &n, total, &x, &y)) break;
    s = static_cast<int16_t>(s + RandomBelow(static_cast<int16_t>(s + 1)));
    for (int hx = x - s; hx <= x + s; ++hx) {
      for (int hy = y - s; hy <= y + s; ++hy) {
        if (hx <= 0 || hx >= W - 1 || hy <= 0 || hy >= H - 1) continue;
        int d = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), x, y);
        d += RandomBelow(2);
        if (d > s) continue;
        HexRec& h = gBlock[hx][hy];
        if (h.height < 0 || (h.flags & blocked) || gTerId[hx][hy] == kThickIceType || HasLineTile(hx, hy)) continue;
        gField[hx][hy] = tile;
        h.obstacleHeight = 6;
        h.density = static_cast<int16_t>(RandomBelow(5) + 26);
        h.flags |= kHexTrees;
      }
    }
    ++n;
  }
}

void PlantWoods(int16_t t) {
  int16_t c;
  if (GenSavannah || GenArid) c = 17;
  else if (IsWinter() && InMonths(3, 11)) c = 382;
  else if (IsWinter()) c = 52;
  else if (IsSummer() && !Jungle() && (InMonths(1, 3) || InMonths(11, 12))) c = 382;
  else if (IsSummer() && !Jungle() && Month() == 10) c = 516;
  else if (IsDesert() || Jungle()) c = 53;
  else c = 17;
  int woods;
  if (IsDesert()) {
    woods = t;
  } else {
    // Two draws give m from 2 to 6: t = 3 with m = 4 makes 24 woods, or 48 when GenUrbanLevel is
    // 0.
    int m = RandomFrom1(3);
    m += RandomFrom1(3);
    woods = 2 * t * m;
    if (GenUrbanLevel == 0) woods *= 2;
  }
  const uint32_t blocked = kHexWater | kHexStream | kHexSwamp | kHexField;
  const int W = gMaxX, H = gMaxY;
  for (int i = 0; i < woods; ++i) {
    int x = 0, y = 0;
    // Centres sit in the middle of the raster squares: a draw of 37 becomes 35. A centre that
    // already has trees is drawn again; after 1000 tries the last one is used anyway, which
    // thickens that wood.
    for (int draws = 0; draws < 1000; ++draws) {
      x = RandomBelow(static_cast<int16_t>(W));
      y = RandomBelow(static_cast<int16_t>(H));
      x = 10 * (x / 10) + 5;
      y = 10 * (y / 10) + 5;
      if (!InMapArray(x, y) || !(gBlock[x][y].flags & kHexTrees)) break;
    }
    const int v = RandomFrom1(4) + 4;
    for (int hx = x - v; hx <= x + v; ++hx) {
      for (int hy = y - v; hy <= y + v; ++hy) {
        if (hx <= 0 || hx >= W - 1 || hy <= 0 || hy >= H - 1) continue;
        int d = HexDistance(static_cast<int16_t>(hx), static_cast<int16_t>(hy), static_cast<int16_t>(x),
                            static_cast<int16_t>(y));
        d += RandomBelow(3);
        if (d > v) continue;
        HexRec& h = gBlock[hx][hy];
        if (gRoad[hx][hy] != kNoTile || gPaved[hx][hy] != kNoTile || gField[hx][hy] != kNoTile ||
            gRiver[hx][hy] != kNoTile || (h.flags & blocked) || gTerId[hx][hy] == kThickIceType)
          continue;
        // Three of the v + 1 draws leave a hex bare: half of them at v = 5, a third at v = 8, so
        // larger woods are denser.
        if (RandomBelow(static_cast<int16_t>(v + 1)) <= 2) continue;
        // The floor goes first because it sets the flags to 0 and would wipe out kHexTrees.
        PlaceForestFloor(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
        PlantTrees(hx, hy, c, 25);
      }
    }
  }
}

void PlaceForestFloor(int16_t x, int16_t y) {
  HexRec* h = HexAt(x, y);
  if (!h || h->height < 0 || gRiver[x][y] != kNoTile || (h->flags & kRoadFlags)) return;
  // Height 27 gives level 2 and ends as 21; another call on the hex gives 21 again. Levels stop at
  // kMaxHeightLevel, so higher ground is brought down to that level.
  const int L = std::min(h->height / 10, kMaxHeightLevel);
  const bool temperate = gScenario.Climate < kJungleClimate;
  int16_t base = 0;
  if (!GenArid && temperate && ((IsWinter() && Month() >= 3) || IsSummer())) base = 518;
  else if (!GenArid && IsSummer() && Jungle()) base = 534;
  if (base == 0) return;
  PutKind(x, y, static_cast<int16_t>(base + L));
  h->flags = 0;
  h->height = static_cast<int16_t>(10 * L + 1);
}

void ApplyTerrainModifier() {
  if (GenRoadCode > 0 || LocRoadsideCode > 0) DressRoadsides();
  switch (GenTerrainModCode) {
    case 1:
      DressFieldBorders(1);
      LayHedgesAroundFields();
      break;
    case 2: DressFieldBorders(4); break;
    case 3: DressFieldBorders(3); break;
    case 4: DressFieldBorders(2); break;
    case 5: {
      // A first draw of 4 rules out skipping; otherwise one draw in four skips, so the embankments
      // are left out 3 times in 16.
      bool skip = false;
      if (RandomFrom1(4) < 4) skip = RandomFrom1(4) == 4;
      if (!skip) EmbankPavedRoads(1);
      if (RandomFrom1(4) == 4) DressFieldBorders(3);
      break;
    }
    case 6: {
      const int16_t r = RandomFrom1(5);
      if (r == 4 || r == 5) DressFieldBorders(3);
      break;
    }
    case 7:
      ScatterWarDamage(3, 40, 60);
      if (gScenario.Year < 20) RemoveBridges();
      break;
    default:
      break;
  }
}

void DressFieldBorders(int16_t style) {
  int16_t trees, rough;
  BorderKinds(&trees, &rough);
  const int roughChance = style == 1 ? 100 : style == 2 ? 30 : 10;
  const int treeChance = style == 1 ? 80 : style == 2 ? 60 : 66;
  const uint32_t wet = kHexWater | kHexStream | kHexSwamp;
  for (int x = 1; x <= gMaxX - 2; ++x) {
    for (int y = 1; y <= gMaxY - 2; ++y) {
      if (!IsFieldKind(gTerId[x][y])) continue;
      for (int d = 0; d < 6; ++d) {
        int16_t nx, ny;
        HexStep(static_cast<int16_t>(d), 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
        if (!Playable(nx, ny) || IsFieldKind(gTerId[nx][ny]) || HasLineTile(nx, ny) || gRiver[nx][ny] != kNoTile)
          continue;
        HexRec& n = gBlock[nx][ny];
        if (n.flags & wet) continue;
        // Style 4 only flattens, style 3 only plants, 1 and 2 do both. Flattening has to come
        // first, as FlattenHex clears flags, field picture and obstacle height. A hex touching
        // several field hexes comes up once for each of them, with new draws.
        if ((style == 1 || style == 2 || style == 4) && n.height < 10 && RandomBelow(20) < 18) FlattenHex(nx, ny, 1);
        if (style >= 1 && style <= 3) {
          if (RandomBelow(99) < 96 && RandomBelow(100) < roughChance) {
            PlaceRough(nx, ny, rough);
            n.obstacleHeight = static_cast<int16_t>(n.obstacleHeight + RandomFrom1(2) + 1);
            n.density = 20;
            n.flags |= kHexRough;
          }
          if (RandomBelow(99) < treeChance) PlantTrees(nx, ny, trees, 28);
        }
      }
    }
  }
}

void DressRoadsides() {
  // 255 means "never", from the location or from the region's Road Code; a
  // location that forces the dressing (above 0) overrides the region.
  if (LocRoadsideCode == 255) return;
  if (GenRoadCode == 255 && LocRoadsideCode <= 0) return;
  if (GenRoadCode == 1) {
    const bool paved = RandomBelow(30) >= 5;
    LayHedgesAlongRoads(paved ? 1 : 0, 1);
    return;
  }
  int16_t trees, rough;
  BorderKinds(&trees, &rough);
  const uint32_t wet = kHexWater | kHexStream | kHexSwamp;
  for (int x = 1; x <= gMaxX - 2; ++x) {
    for (int y = 1; y <= gMaxY - 2; ++y) {
      if (!(gBlock[x][y].flags & kRoadFlags)) continue;
      for (int d = 0; d < 6; ++d) {
        int16_t nx, ny;
        HexStep(static_cast<int16_t>(d), 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
        if (!Playable(nx, ny) || HasLineTile(nx, ny) || gRiver[nx][ny] != kNoTile) continue;
        HexRec& n = gBlock[nx][ny];
        if (n.flags & wet) continue;
        if (GenRoadCode != 2 && RandomBelow(99) < 96) {
          PlaceRough(nx, ny, rough);
          n.obstacleHeight = static_cast<int16_t>(n.obstacleHeight + RandomFrom1(2) + 1);
          n.density = static_cast<int16_t>(RandomBelow(4) + 17);
          n.flags |= kHexRough;
        }
        int chance = 20;
        // Drawn anew for each neighbour, so thin and dense spots mix along one road; code 0 keeps
        // an even 20.
        if (GenRoadCode != 0) chance = RandomBelow(99) > 50 ? 15 : 75;
        if (RandomBelow(99) < chance) PlantTrees(nx, ny, trees, 28);
      }
    }
  }
}

void EmbankPavedRoads(int16_t mode) {
  for (int x = 1; x <= gMaxX - 2; ++x) {
    for (int y = 1; y <= gMaxY - 2; ++y) {
      HexRec& h = gBlock[x][y];
      // gPaved holds building pictures as well, so a picture there counts as road only without a
      // building flag.
      const bool road = (h.flags & kRoadFlags) || gRoad[x][y] != kNoTile ||
                        (gPaved[x][y] != kNoTile && !(h.flags & kBuildingFlags));
      if (!road) continue;
      if (!((mode == 1 && (h.flags & kHexPavedRoad)) || mode == 0)) continue;
      // Road hexes at height 0 to 9 all end at 5; higher ground and sunken hexes stay as they are.
      if (h.height < 0 || h.height > 9) continue;
      PutKind(x, y, static_cast<int16_t>(GroundCover + 1));
      h.obstacleHeight = static_cast<int16_t>(h.obstacleHeight + 5);
      h.height = 5;
    }
  }
}

void ScatterWarDamage(int16_t passes, int16_t c1, int16_t c2) {
  const bool band = c1 != 0 && c2 != 0 && c2 > c1;
  if (gScenario.Year < 30) passes = static_cast<int16_t>(passes + 2);
  const uint32_t standing = kBuildingFlags | kRoadFlags | kBridgeFlags | kHexTrees;
  for (int p = 0; p < passes; ++p) {
    for (int x = 0; x < gMaxX; ++x) {
      for (int y = 0; y < gMaxY; ++y) {
        // A draw of 70 damages a dry hex inside the band but not outside it.
        const int T = (band && x >= c1 && x <= c2) ? 60 : 80;
        if (gBlock[x][y].flags & standing) {
          // Below year 30 every standing hex is struck on each pass; later it takes a draw above
          // 95. The test further down is separate, so one hex can be hit twice in a pass.
          if (gScenario.Year < 30 || RandomBelow(99) > 95)
            DamageHexTerrain(static_cast<int16_t>(x), static_cast<int16_t>(y), 99);
        }
        if (RandomBelow(99) > T && !(gBlock[x][y].flags & kHexWater)) {
          const int16_t strength = static_cast<int16_t>(RandomBelow(5) + 5);
          DamageHexTerrain(static_cast<int16_t>(x), static_cast<int16_t>(y), strength);
        }
      }
    }
  }
}
