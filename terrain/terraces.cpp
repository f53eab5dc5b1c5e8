#include "terrain/terraces.h"

#include <algorithm>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

// Water and swamp types a ridge never lifts.
bool IsWetType(int16_t type) { return type == 10 || type == 30 || type == 333; }

struct Ring {
  int inset;      // the square runs from x - d + inset to x + d - inset
  int limitBias;  // limit = d + limitBias
  int lowHeight, highHeight;  // heights the ring changes
  int16_t newHeight;
  int level;       // height level of the ground and rough types
  int chanceBias;  // rough chance = (GenHillDensity + bias) * GenRoughLevel / 100
  int minDensity;  // the ring is empty below this hill density
};

constexpr Ring kRings[3] = {
    {0, 1, 0, 9, 11, 1, 0, 0},
    {4, -2, 10, 11, 21, 2, 2, 5},
    {6, -4, 20, 21, 30, 3, 4, 7},
};

int16_t RoughKind() {
  if (gScenario.Season == 1) {
    const int16_t r = RandomBelow(99);
    return r < 50 ? 5 : 366;
  }
  if (gScenario.Season == 0) {
    if (IsRedSandRegion(gScenario.MapRegionCode)) return 434;
    const int16_t r = RandomBelow(99);
    return r < 50 ? 32 : 366;
  }
  return 22;
}

void RunRing(const Ring& ring, int x, int y, int d, int16_t roughKind) {
  const int w = ClampMapColumns(gMaxX), h = ClampMapRows(gMaxY);
  const int limit = d + ring.limitBias;
  const int chance = (GenHillDensity + ring.chanceBias) * GenRoughLevel / 100;
  const int16_t ground = static_cast<int16_t>(GroundCover + ring.level);
  const int16_t rough = static_cast<int16_t>(roughKind + ring.level);
  // Hexes outside the playable area take no part (and draw nothing), so the
  // square is clipped to it first.
  const int i0 = std::max(x - d + ring.inset, 1), i1 = std::min(x + d - ring.inset, w - 2);
  const int j0 = std::max(y - d + ring.inset, 1), j1 = std::min(y + d - ring.inset, h - 2);
  for (int i = i0; i <= i1; ++i) {
    for (int j = j0; j <= j1; ++j) {
      const int dist = HexDistance(static_cast<int16_t>(i), static_cast<int16_t>(j),
                                   static_cast<int16_t>(x), static_cast<int16_t>(y));
      const int16_t r = RandomBelow(2);
      if (dist + r >= limit) continue;
      HexRec& hex = gBlock[i][j];
      if (hex.height < ring.lowHeight || hex.height > ring.highHeight) continue;
      hex.flags = 0;
      gRiver[i][j] = kNoTile;
      gField[i][j] = kNoTile;
      gPaved[i][j] = kNoTile;
      gRoad[i][j] = kNoTile;
      hex.obstacleHeight = 0;
      hex.density = 0;
      hex.height = ring.newHeight;
      gTerrain[i][j] = RandomVariantTile(ground);
      gTerId[i][j] = ground;
      const int16_t roll = RandomBelow(50);
      if (roll < chance) {
        gTerrain[i][j] = RandomVariantTile(rough);
        gTerId[i][j] = rough;
        hex.flags |= kHexRough;
      }
    }
  }
}

}  // namespace

void RaiseLowRidges(int16_t hillDensity) {
  int d = hillDensity;
  if (gMaxY >= 140 && d > 2) d += 1;
  if (d <= 0) return;
  const int w = ClampMapColumns(gMaxX), h = ClampMapRows(gMaxY);
  const int16_t groundType = static_cast<int16_t>(GroundCover + 1);
  // The walk direction carries over from walk to walk; the first walk starts
  // in its own base direction.
  int16_t direction = -1;
  for (int walk = 0; walk < d; ++walk) {
    const int16_t cx = RandomBelow(static_cast<int16_t>(gMaxX - 8));
    const int16_t cy = RandomBelow(static_cast<int16_t>(gMaxY - 8));
    const int16_t base = RandomBelow(6);
    if (direction < 0) direction = base;
    int16_t x = static_cast<int16_t>(cx + 4), y = static_cast<int16_t>(cy + 4);
    int steps = 0;
    while (x >= 1 && x <= w - 2 && y >= 1 && y <= h - 2 && steps < 5 * d) {
      HexRec& hex = gBlock[x][y];
      if (hex.height == 0 && !IsWetType(gTerId[x][y])) {
        hex.height = 10;
        hex.obstacleHeight = 0;
        hex.density = 0;
        gTerrain[x][y] = RandomVariantTile(groundType);
        gTerId[x][y] = groundType;
      }
      ++steps;
      const int16_t turn = RandomBelow(99);
      if (turn < 33) {
        const int16_t swing = RandomBelow(3);
        direction = WrapDirection(static_cast<int16_t>(base - 1 + swing));
      }
      HexStep(direction, 1, x, y, &x, &y);
    }
  }
}

void TerraceHills(int16_t hillDensity) {
  const int d = hillDensity;
  const int16_t roughKind = RoughKind();
  const int w = ClampMapColumns(gMaxX), h = ClampMapRows(gMaxY);
  for (int x = 1; x <= w - 2; ++x) {
    for (int y = 1; y <= h - 2; ++y) {
      if (gBlock[x][y].height != 20) continue;
      for (const Ring& ring : kRings) {
        if (d < ring.minDensity) continue;
        RunRing(ring, x, y, d, roughKind);
      }
    }
  }
  for (int x = 1; x <= w - 2; ++x) {
    for (int y = 1; y <= h - 2; ++y) {
      HexRec& hex = gBlock[x][y];  // packed: no reference to the field itself
      if (hex.height > 0) hex.height = static_cast<int16_t>(hex.height - hex.height % 2);
    }
  }
}
