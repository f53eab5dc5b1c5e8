/*
 * Brings the hex records into agreement with the water, lines and building pictures already on the
 * map. FixWaterAndShores settles one shore type and one frozen state, then sweeps the columns; a
 * lake or deep hex rewrites itself and its neighbours in place, so later hexes of the sweep see
 * the changed state. SyncBuildingHexes goes from pictures to records: it marks the footprints in a
 * scratch grid, then sets flags, density and height from the marks. PaveHex changes a single hex,
 * and FindFreeMapText only looks for an empty slot.
 */
#include "terrain/fixups.h"

#include <cstdint>
#include <cstring>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/pool.h"
#include "core/random.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"

namespace {

// Footprint rows a building picture covers: rows 0..55 are the block
// footprints of the building table; rows 56..59 cover only their anchor hex.
// Row 59 is the one of the single buildings.
constexpr int kFootprintRows = 60;
constexpr int kSingleBuildingRow = 59;
constexpr int kBlockFootprints = kBuildingPatterns;

// Rows 56..59 never reach BuildingPatternTable, which ends at row 55; for them cell [0][0] alone
// is set. A cell outside the 3 by 4 grid counts as empty.
bool FootprintCell(int row, int r, int c) {
  if (row < 0 || row >= kFootprintRows || r < 0 || r > 2 || c < 0 || c > 3) return false;
  if (row >= kBlockFootprints) return r == 0 && c == 0;
  return BuildingPatternTable[row].cells[r][c] != 0;
}

int Columns() { return ClampMapColumns(gMaxX); }
int Rows() { return ClampMapRows(gMaxY); }

bool IsWinter() { return gScenario.Season == 2; }

// A plain winter map (no jungle) in its frozen months decides ice over water.
bool FrozenSeason() {
  // Month 12 fails the month test below, so December water stays open. A wide-river map also needs
  // a nonzero map variable.
  if (!IsWinter() || GenJungle != 0 || gScenario.Climate == 3) return false;
  if (gScenario.Month >= 3) return false;
  if (gWideRiver) return CurrentMapVariable() != 0;
  return true;
}

// The first choice depends on ice, jungle and region; in season 0 the region lists may then
// replace it. Region 84 is in none of those lists and keeps kGreyRoughType.
int16_t ShoreType() {
  int16_t a = kSandType;
  if (IsWinter() && GenJungle == 0 && gScenario.Month < 3) {
    a = kThickIceType;
  } else if (gScenario.MapRegionCode == 100 && GenJungle == 1) {
    a = kVolcanicSandType;
  } else if (gScenario.MapRegionCode == 84) {
    a = kGreyRoughType;
  }
  if (gScenario.Season == 0) {
    switch (gScenario.MapRegionCode) {
      case 20: case 34: case 72: case 145: case 148: case 153: case 159: case 171: case 174:
        a = kDryRoughType;
        break;
      case 140: case 143: case 146: case 150: case 151: case 154: case 162:
        a = kGreyRoughType;
        break;
      case 155: case 161:
        a = kGreySandType;
        break;
      default:
        break;
    }
  }
  return a;
}

// Height -1 lies below ground but above the -2 limit in FixWaterHex, so a shore hex does not turn
// into lake itself when the sweep reaches it; a deeper value would spread the water hex by hex.
void MakeShore(int x, int y, int16_t type) {
  gBlock[x][y].height = -1;
  gTerrain[x][y] = RandomVariantTile(type);
  gTerId[x][y] = type;
}

// A stream (or hedgerow or trench) line that reaches the water ends in the
// shore piece of its own shape, and its surroundings become shore.
void MakeStreamMouth(int x, int y, int16_t shoreType) {
  // The stream's frame has to be read before the next line clears gRiver.
  gTerrain[x][y] = ShoreTileCode(gRiver[x][y]);
  gRiver[x][y] = kNoTile;
  const bool icy = IsWinter() && GenJungle == 0 && gBeach == 0 &&
                   (gScenario.Month > 11 || gScenario.Month < 3);
  gTerId[x][y] = icy ? kIceShoreType : kSandShoreType;
  gBlock[x][y].height = -1;
  for (int16_t dir = 0; dir < 6; ++dir) {
    int16_t mx = 0, my = 0;
    HexStep(dir, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &mx, &my);
    if (!InPlayArea(mx, my)) continue;
    const int16_t t = gTerId[mx][my];
    if ((t == kLakeWaterType || t == kIceShoreType) && gBlock[mx][my].height < 0) continue;
    MakeShore(mx, my, shoreType);
  }
}

// Most hexes are dry land with no stream, water or building: FixWaterHex
// changes nothing there, and a map holds thousands.
inline bool NothingToFix(int x, int y) {
  // These tests must admit every hex that FixWaterHex would change; a new rule there for ordinary
  // dry hexes needs its condition added here.
  constexpr uint32_t kWetOrBuilt = kHexStream | kHexWater | kHexWoodenBuilding | kHexStoneBuilding;
  const HexRec& h = gBlock[x][y];
  return !(h.flags & kWetOrBuilt) && h.height >= 0 && gTerId[x][y] != kThickIceType &&
         gTerId[x][y] != kLakeWaterType;
}

void FixWaterHex(int x, int y, bool frozen, int16_t shoreType) {
  HexRec& h = gBlock[x][y];
  if ((h.flags & kHexStream) && h.height >= 0) {
    h.height = -1;
    h.obstacleHeight = 0;
    h.density = 0;
  }
  if ((h.flags & (kHexStream | kHexWater)) || gTerId[x][y] == kThickIceType || h.height < 0) {
    h.flags &= ~static_cast<uint32_t>(kHexSlope);
  }
  if (h.flags & kHexWoodenBuilding) {
    const int16_t r = RandomBelow(5);
    h.obstacleHeight = static_cast<int16_t>(r + 14);
    if (h.density < 100) h.density = 100;
  } else if (h.flags & kHexStoneBuilding) {
    const int16_t r = RandomBelow(5);
    h.obstacleHeight = static_cast<int16_t>(r + 19);
    if (h.density < 100) h.density = 100;
  }
  // Lake type goes on at any height, other types only below -2. Shore at -1 and fresh ice at -2
  // stop here.
  if (gTerId[x][y] != kLakeWaterType && h.height >= -2) return;

  if (gTerId[x][y] == kLakeWaterType && h.height < -3) h.height = -3;
  h.obstacleHeight = 0;
  h.density = 0;
  // Saved now because the open-water branch resets the flags to kHexWater alone; the lines after
  // it put bridges and rails back.
  uint32_t bridge = 0;
  if (h.flags & kHexWoodenBridge) {
    bridge = kHexWoodenBridge;
  } else if (h.flags & kHexStoneBridge) {
    bridge = kHexStoneBridge;
  }
  const uint32_t lines = h.flags & (kHexRailway | kHexTramline);

  if (frozen) {
    // On a map without a wide river a lake at -2 freezes, while one at -3 keeps its picture, type
    // and flags.
    if (h.height > -3 || (h.height == -3 && gWideRiver)) {
      gTerrain[x][y] = RandomVariantTile(kThickIceType);
      gTerId[x][y] = kThickIceType;
      h.flags &= ~static_cast<uint32_t>(kHexWater);
      h.height = -2;
    }
  } else {
    gTerrain[x][y] = RandomVariantTile(kLakeWaterType);
    gTerId[x][y] = kLakeWaterType;
    h.flags = kHexWater;
  }

  if (bridge == kHexWoodenBridge && gRoad[x][y] != kNoTile) h.flags |= kHexWoodenBridge;
  if (bridge == kHexStoneBridge && gPaved[x][y] != kNoTile) h.flags |= kHexStoneBridge;
  if (lines != 0) h.flags |= bridge | lines;

  for (int16_t dir = 0; dir < 6; ++dir) {
    int16_t nx = 0, ny = 0;
    HexStep(dir, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
    if (!InPlayArea(nx, ny)) continue;
    if (gRiver[nx][ny] != kNoTile) {
      MakeStreamMouth(nx, ny, shoreType);
    } else if (gBlock[nx][ny].height >= 0) {
      MakeShore(nx, ny, shoreType);
    }
    if (!frozen) gBlock[nx][ny].flags |= kHexWater;
  }
}

// Kind of building a picture stands for and the footprint row it covers.
struct BuildingPicture {
  int row;   // footprint row, -1 when the picture marks nothing
  int kind;  // 1 wooden, 2 stone
};

// Stone block frames start after the nine wooden footprints: frame 4 is row 13, and frames above
// 50 pass row 59 and mark nothing. Negative codes, such as the -2 of covered block hexes, also
// mark nothing, so a block is counted from its anchor alone.
BuildingPicture ClassifyPicture(TileCode tile) {
  if (tile < 0) return {-1, 0};
  const int set = tile / kFramesPerTileSet;
  const int frame = tile % kFramesPerTileSet;
  int row = -1, kind = 0;
  if (set == TerrainValue(45, kTtTileSet)) {
    row = frame;
    kind = 1;
  } else if (set == TerrainValue(46, kTtTileSet)) {
    row = frame + 9;
    kind = 2;
  } else if (set == TerrainValue(51, kTtTileSet) || set == 25) {
    if (frame < 30) {
      row = kSingleBuildingRow;
      kind = 2;
    } else if (frame < 100) {
      row = kSingleBuildingRow;
      kind = 1;
    }
  }
  if (row < 0 || row >= kFootprintRows) return {-1, 0};
  return {row, kind};
}

}  // namespace

TileCode ShoreTileCode(TileCode stream) {
  const int f = ((stream % kFramesPerTileSet) + kFramesPerTileSet) % kFramesPerTileSet;
  const int m = gScenario.Month;
  const bool ice = IsWinter() && GenJungle == 0 && !gBeach && !gWideRiver &&
                   (m == 12 || m == 1 || m == 2);
  const int16_t type = ice ? kIceShoreType : kSandShoreType;
  return static_cast<TileCode>(TerrainValue(type, kTtTileSet) * kFramesPerTileSet + f);
}

void FixWaterAndShores() {
  const int16_t shoreType = ShoreType();
  const bool frozen = FrozenSeason();
  const int w = Columns(), hgt = Rows();
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < hgt; ++y)
      if (!NothingToFix(x, y)) FixWaterHex(x, y, frozen, shoreType);
  }
}

void SyncBuildingHexes() {
  constexpr int kGridColumns = 160, kGridRows = 200;
  // Pool blocks are not aligned for 16-bit values, so cells are copied in
  // and out byte-wise.
  auto* grid = static_cast<unsigned char*>(PoolCalloc(kGridColumns * kGridRows, sizeof(int16_t)));
  if (grid == nullptr) return;
  auto get = [grid](int x, int y) {
    int16_t v = 0;
    std::memcpy(&v, grid + (y * kGridColumns + x) * sizeof(int16_t), sizeof v);
    return v;
  };
  auto set = [grid](int x, int y, int16_t v) {
    std::memcpy(grid + (y * kGridColumns + x) * sizeof(int16_t), &v, sizeof v);
  };
  const int w = Columns(), hgt = Rows();

  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < hgt; ++y) {
      const BuildingPicture pic = ClassifyPicture(gPaved[x][y]);
      if (pic.row < 0) continue;
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
          if (!FootprintCell(pic.row, r, c)) continue;
          int cx = x + c;
          const int cy = y + r;
          // The middle row moves one column left when the anchor row is even: from anchor (10, 4)
          // cell [1][0] covers (9, 5), from (10, 5) it covers (10, 6).
          if (r == 1 && y % 2 == 0) cx = x + c - 1;
          if (!InPlayArea(cx, cy)) continue;
          // Where footprints overlap, the first picture in column order keeps the cell.
          if (get(cx, cy) == 0) set(cx, cy, static_cast<int16_t>(pic.kind));
        }
      }
    }
  }

  constexpr uint32_t kBuildings = kHexWoodenBuilding | kHexStoneBuilding;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < hgt; ++y) {
      HexRec& h = gBlock[x][y];
      const int k = get(x, y);
      bool changed = false;
      // A rough hex takes no building, and loses one it had. A hex already flagged keeps its kind,
      // obstacle height and density, and with them the cell number of a block.
      if (k > 0 && !(h.flags & kHexRough)) {
        if (!(h.flags & kBuildings)) {
          if (k == 2) {
            h.flags |= kHexStoneBuilding;
            h.obstacleHeight = 20;
          } else {
            h.flags |= kHexWoodenBuilding;
            const int16_t r = RandomBelow(5);
            h.obstacleHeight = static_cast<int16_t>(r + 14);
          }
          h.density = 110;
        }
        changed = true;
      } else if (h.flags & kBuildings) {
        h.flags &= ~kBuildings;
        h.obstacleHeight = 0;
        h.density = 0;
        changed = true;
      }
      if (!changed) continue;
      // The ground takes the mean height of the neighbours without a mark, such as 10, 10 and 20
      // giving 13, or 0 when none is free. The mark is cleared afterwards, so later hexes of the
      // same block can count this one.
      int sum = 0, count = 0;
      for (int16_t dir = 0; dir < 6; ++dir) {
        int16_t nx = 0, ny = 0;
        HexStep(dir, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
        if (!InPlayArea(nx, ny) || get(nx, ny) != 0) continue;
        sum += gBlock[nx][ny].height;
        ++count;
      }
      h.height = static_cast<int16_t>(count > 0 ? sum / count : 0);
      set(x, y, 0);
    }
  }

  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < hgt; ++y) {
      HexRec& h = gBlock[x][y];
      if ((h.flags & kBuildings) == kBuildings) h.flags &= ~static_cast<uint32_t>(kHexWoodenBuilding);
    }
  }
  PoolFree(grid);
}

void PaveHex(int x, int y) {
  if (!InMapArray(x, y)) return;
  HexRec& h = gBlock[x][y];
  if (gRiver[x][y] != kNoTile) return;
  if (h.flags & (kHexPavedRoad | kHexSecondaryRoad | kHexRailway)) return;
  // Paving stops at the water's edge: a paved lake hex would be dry ground
  // that the shore pass rings again, with whatever a village built on it.
  if ((h.flags & kHexWater) || gTerId[x][y] == kLakeWaterType || gTerId[x][y] == kThickIceType) return;
  int16_t type = PavingType;
  if (GenCityMap == 0 && (GenJungle == 1 || GenArid == 1 || GenSavannah == 1)) type = kBareEarthType;
  gTerrain[x][y] = RandomVariantTile(type);
  gTerId[x][y] = type;
  // This replaces the whole flag word: tree, field and building flags go, while the pictures in
  // gField and gPaved stay.
  h.flags = kHexPavedClear;
  h.height = 0;
}

int FindFreeMapText() {
  // Slot 0 is never offered. Nothing is reserved, so a second call before text is written returns
  // the same slot, and the caller has to check for -1 before indexing.
  for (int n = 1; n < kMapTextSlots; ++n) {
    if (gMapText[n][0] == 0) return n;
  }
  return -1;
}
