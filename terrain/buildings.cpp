/*
 * Fills a generated map with cities, a town, single buildings and trees by writing tile codes into
 * the shared map layers and flags, heights and densities into the hex records. PlaceCities and
 * PlaceTown choose a centre and hand it to PlaceCityGrid, which lays streets on the columns and
 * rows divisible by ten and asks PlaceBuilding to fill the ground between them. PlaceBuilding
 * tests the site and passes it on to PlaceBlock for a footprint of several hexes or to PlaceSingle
 * for one hex. BuildingMode decides which site tests apply, and LockedBuildingPattern can replace
 * the random choice of picture.
 */
#include "terrain/buildings.h"

#include <algorithm>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/terrain_overlays.h"
#include "terrain/fixups.h"
#include "terrain/generator_state.h"
#include "terrain/streams_roads.h"

namespace {

// Each row text must hold at least four characters, since cells 0..3 are read from it without a
// length check.
constexpr BuildingPatternRec P(uint8_t cls, const char* r0, const char* r1, const char* r2) {
  BuildingPatternRec p{cls, {}};
  const char* rows[3] = {r0, r1, r2};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) p.cells[r][c] = rows[r][c] == '#' ? 1 : 0;
  }
  return p;
}

}  // namespace

// The index of an entry also gives its picture frame: entries below kWoodenBlockPatterns are
// frames of the wooden tile set, the rest are counted from there in the stone set, so reordering
// changes the pictures. Cells run right and down from the anchor hex: entry 2 covers (x, y), (x+1,
// y), (x+1, y+1) and (x+2, y+1).
const BuildingPatternRec BuildingPatternTable[kBuildingPatterns] = {
    P(2, "....", ".##.", "...."),  // 0
    P(2, "....", ".##.", "...."),  // 1
    P(2, "##..", ".##.", "...."),  // 2
    P(2, "....", ".##.", ".##."),  // 3
    P(2, "....", ".##.", "...."),  // 4
    P(2, ".#..", ".##.", ".#.."),  // 5
    P(2, "##..", ".##.", "...."),  // 6
    P(2, "##..", ".##.", "...."),  // 7
    P(2, "##..", ".#..", "...."),  // 8
    P(3, ".#..", ".##.", ".#.."),  // 9
    P(3, "###.", ".##.", "...."),  // 10
    P(3, "##..", "....", "...."),  // 11
    P(3, "###.", ".##.", "...."),  // 12
    P(3, ".#..", ".##.", ".#.."),  // 13
    P(3, "....", ".##.", "...."),  // 14
    P(3, ".#..", ".##.", ".#.."),  // 15
    P(3, "##..", ".##.", "...."),  // 16
    P(3, "#...", ".#..", "...."),  // 17
    P(3, ".#..", ".#..", "...."),  // 18
    P(3, "##..", "###.", "##.."),  // 19
    P(3, ".#..", "###.", "###."),  // 20
    P(1, "###.", ".###", ".#.."),  // 21
    P(1, ".#..", "####", "###."),  // 22
    P(1, "##..", ".##.", "###."),  // 23
    P(1, "....", ".##.", "...."),  // 24
    P(1, "....", ".##.", "##.."),  // 25
    P(1, "#...", ".##.", "...."),  // 26
    P(0, ".#..", ".##.", ".#.."),  // 27
    P(0, ".##.", ".###", ".##."),  // 28
    P(0, "###.", "####", "###."),  // 29
    P(0, ".#..", ".##.", "###."),  // 30
    P(0, "###.", "####", "###."),  // 31
    P(4, "###.", ".##.", "###."),  // 32
    P(4, "###.", "####", "###."),  // 33
    P(4, "#...", "####", "####"),  // 34
    P(4, "##..", "####", "#..."),  // 35
    P(4, ".#..", ".##.", ".#.."),  // 36
    P(4, "####", "###.", "###."),  // 37
    P(4, "###.", "####", "###."),  // 38
    P(5, "###.", "####", "...."),  // 39
    P(5, "##..", ".##.", "...."),  // 40
    P(5, "##..", ".##.", "##.."),  // 41
    P(5, "###.", ".##.", "###."),  // 42
    P(5, "###.", "####", "###."),  // 43
    P(5, "###.", "####", "###."),  // 44
    P(5, "###.", "###.", "###."),  // 45
    P(5, "###.", "####", "###."),  // 46
    P(6, "##..", ".##.", "...."),  // 47
    P(6, "###.", ".##.", "###."),  // 48
    P(6, "....", "###.", "##.."),  // 49
    P(6, "##..", "##..", "##.."),  // 50
    P(6, "###.", "###.", "###."),  // 51
    P(6, "##..", ".##.", "##.."),  // 52
    P(6, ".##.", "####", "###."),  // 53
    P(6, "###.", "####", "###."),  // 54
    P(6, "##..", "###.", "##.."),  // 55
};

namespace {

constexpr int16_t kSeasonSummer = 1;
constexpr int16_t kSeasonWinter = 2;
constexpr int16_t kClimateJungle = 3;
// PlaceSingle writes these two types into gTerId; a block leaves the terrain type of its hexes as
// it was.
constexpr int16_t kWoodenBuildingType = 45;
constexpr int16_t kStoneBuildingType = 46;
constexpr int16_t kCityZone = 3;

// Street and bridge pieces of the city grid (line codes).
constexpr int kStreetCrossingPiece = 1012;
constexpr int kStreetColumnEvenPiece = 1006;
constexpr int kStreetColumnOddPiece = 1007;
constexpr int kStreetRowPiece = 988;
constexpr int kBridgeRowPiece = 1026;
constexpr int kBridgeColumnEvenPiece = 1030;
constexpr int kBridgeColumnOddPiece = 1031;

constexpr uint32_t kRoadFlags = kHexPavedRoad | kHexSecondaryRoad | kHexRailway;
constexpr uint32_t kBuildingFlags = kHexStoneBuilding | kHexWoodenBuilding;

// Trees are kept in gField, so a planted hex counts here too. gPaved is left out; HasAnyTile adds
// it.
bool AnyLineTile(int x, int y) {
  return gField[x][y] != kNoTile || gRiver[x][y] != kNoTile || gRoad[x][y] != kNoTile;
}

// True when (x, y), inside the tables, is no site for a building.
bool FailsSiteRule(int x, int y) {
  const HexRec& h = gBlock[x][y];
  if (AnyLineTile(x, y)) return true;
  // PlaceBlock gives its hexes densities of 110 and up, so this keeps further buildings off a
  // footprint. A single building has 100 and is not caught here.
  if (h.density > 109) return true;
  if (h.flags & kRoadFlags) return true;
  if ((h.flags & kBuildingFlags) && gPaved[x][y] == kNoTile) return true;
  const int16_t t = gTerId[x][y];
  if (t == 10 || t == 30 || t == 333 || t == 431 || t == 40) return true;
  return IsRoughType(static_cast<int16_t>(x), static_cast<int16_t>(y)) ||
         IsBogType(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// PlaceBlock redraws until this returns true, so each kind it is given needs a matching class in
// the table; kinds 0..6 all have one. Kind 1 takes every class but 2.
bool ClassFitsKind(int cls, int kind) {
  switch (kind) {
    case 0: return cls == 0;
    case 1: return cls != 2;
    case 2: return cls == 2;
    default: return cls == kind;
  }
}

// obstacleBase and heightBump are added to each hex the pattern covers, not just to the anchor.
struct BlockKindRec {
  int tileSet;
  uint32_t flag;
  int obstacleBase;
  int heightBump;
};

BlockKindRec BlockKind(int kind) {
  switch (kind) {
    case 1: return {kStoneBlockTileSet, kHexStoneBuilding, 20, 13};
    case 2: return {kWoodenBlockTileSet, kHexWoodenBuilding, 15, 10};
    case 3: return {kStoneBlockTileSet, kHexStoneBuilding, 20, 11};
    default: return {kStoneBlockTileSet, kHexStoneBuilding, 20, 12};
  }
}

// The neighbour of (x, y) in direction d.
void Neighbour(int x, int y, int d, int& nx, int& ny) {
  // HexStep writes int16_t results, hence the locals. The neighbour may lie off the map, so
  // callers test it before using it as an index.
  int16_t cx = 0, cy = 0;
  HexStep(static_cast<int16_t>(d), 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &cx, &cy);
  nx = cx;
  ny = cy;
}

// Paves a hex and, with the given chance (100: always), its neighbours inside
// the playable area.
void PaveAround(int x, int y, bool always) {
  PaveHex(x, y);
  for (int d = 0; d < 6; ++d) {
    int nx = 0, ny = 0;
    Neighbour(x, y, d, nx, ny);
    if (!InPlayArea(nx, ny)) continue;
    if (always) {
      PaveHex(nx, ny);
    } else {
      // The roll runs from 0 to 98, so 25 of 99 neighbours are paved. It is drawn only for
      // neighbours inside the playable area.
      const int roll = RandomBelow(99);
      if (roll < 25) PaveHex(nx, ny);
    }
  }
}

void PlaceBlock(int x, int y, int kind) {
  // The footprint reaches at most x+3 and y+2, so this keeps railways two hexes away on the left,
  // above and below, and one on the right. It holds in every building mode.
  for (int j = x - 2; j <= x + 4; ++j) {
    for (int k = y - 2; k <= y + 4; ++k) {
      if (InMapArray(j, k) && (gBlock[j][k].flags & kHexRailway)) return;
    }
  }
  if (BuildingMode != 2) {
    // The scan stops at x+2 although a pattern may reach x+3, and the test for remainder 9 makes
    // up for it: at x = 6 the scan sees columns 5..8 and the block ends at 9 at the latest, beside
    // the street on column 10, while x = 7 is refused.
    for (int j = x - 1; j <= x + 2; ++j) {
      for (int k = y - 1; k <= y + 2; ++k) {
        if (!InMapArray(j, k)) continue;
        if (AnyLineTile(j, k) || gPaved[j][k] != kNoTile) return;
        // The street lines of a city grid stay free.
        if (j % 10 > 8 || k % 10 > 8) return;
        if (FailsSiteRule(j, k)) return;
      }
    }
  }
  int f = 0;
  // A locked pattern is taken whatever its class, and LastBuildingPattern then keeps its former
  // value.
  if (LockedBuildingPattern >= 0 && LockedBuildingPattern < kBuildingPatterns) {
    f = LockedBuildingPattern;
  } else {
    do {
      f = RandomBelow(kBuildingPatterns);
      LastBuildingPattern = static_cast<int16_t>(f);
    } while (!ClassFitsKind(BuildingPatternTable[f].buildingClass, kind));
  }
  int frame = f - kWoodenBlockPatterns;
  // The pattern overrules the requested kind here, so that tile set, flag and heights match a
  // wooden picture even when a locked pattern was combined with another kind.
  if (f < kWoodenBlockPatterns) {
    kind = kBuildingWooden;
    frame = f;
  }
  const BlockKindRec bk = BlockKind(kind);
  // The anchor carries the picture of the whole block and counts as occupied even where the
  // pattern leaves it open, as entry 0 does by covering only (x+1, y+1) and (x+2, y+1).
  gPaved[x][y] = static_cast<TileCode>(bk.tileSet * kFramesPerTileSet + frame);
  gBlock[x][y].density = 110;
  gRoad[x][y] = kNoTile;
  const BuildingPatternRec& pat = BuildingPatternTable[f];
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (!pat.cells[r][c]) continue;
      const int j = x + c, k = y + r;
      if (!InMapArray(j, k)) continue;
      HexRec& h = gBlock[j][k];
      h.flags |= bk.flag;
      // The two draws are separate statements because C++ does not fix the order in which the
      // operands of a subtraction are evaluated. Stone blocks add 20 + up - down, which is 15..25.
      const int up = RandomBelow(6);
      const int down = RandomBelow(6);
      h.obstacleHeight = static_cast<int16_t>(h.obstacleHeight + bk.obstacleBase + up - down);
      h.height = static_cast<int16_t>(h.height + bk.heightBump);
      // The density names the cell within the footprint: row 1, column 2 gives 122.
      h.density = static_cast<int16_t>(110 + 10 * r + c);
      gRoad[j][k] = kNoTile;
      gField[j][k] = kNoTile;
      // Only empty hexes get the marker, so the anchor keeps the block picture written above.
      if (gPaved[j][k] == kNoTile) gPaved[j][k] = kCoveredByBlock;
    }
  }
  if (BuildingMode == 0) {
    // The paved spot is the anchor or a hex up to one column and one row away from it, together
    // with its neighbours.
    const int dx = RandomBelow(3);
    const int dy = RandomBelow(3);
    PaveAround(x + dx - 1, y + dy - 1, true);
  }
}

// Frames 0..29 are stone and 30..99 wooden. Kind 8 asks for stone and kind 9 for wood; any other
// kind lets the location decide.
void PlaceSingle(int x, int y, int kindGiven) {
  int frame = 0;
  if (kindGiven == 8) {
    frame = RandomBelow(30);
  } else if (kindGiven == 9) {
    frame = RandomBelow(70) + 30;
  } else {
    frame = RandomBelow(99);
    if (LocUrbanisation == 1) {
      // This gives 25..94, so 5 of the 70 frames are stone and the rest wooden.
      frame = RandomBelow(70) + 25;
    } else if (GenCityMap != 0 || LocUrbanisation >= 5) {
      // Starts with a stone frame, which 18 rolls of 99 turn into a wooden one; in the jungle a
      // second roll does so in 32 of 99 cases.
      frame = RandomBelow(30);
      const int roll = RandomBelow(99);
      if (roll > 80) frame = RandomBelow(70) + 30;
      if (gScenario.Climate == kClimateJungle) {
        const int jungleRoll = RandomBelow(99);
        if (jungleRoll > 66) frame = RandomBelow(70) + 30;
      }
    }
  }
  // Stores the drawn frame, before a lock can replace it.
  LastBuildingPattern = static_cast<int16_t>(frame);
  // A single-building frame is 0..99; a lock left from a block footprint is
  // always in range too.
  if (LockedBuildingPattern >= 0 && LockedBuildingPattern < 100) frame = LockedBuildingPattern;
  const int base = AltBuildingStyle == 1 ? kRegionalBuildingTileSet * kFramesPerTileSet
                                         : kSingleBuildingTileSet * kFramesPerTileSet;
  gPaved[x][y] = static_cast<TileCode>(base + frame);
  HexRec& h = gBlock[x][y];
  const int up = RandomBelow(4);
  const int down = RandomBelow(4);
  // Adds 7..13 to the obstacle height already there.
  h.obstacleHeight = static_cast<int16_t>(h.obstacleHeight + 10 + up - down);
  h.density = 100;
  gRoad[x][y] = kNoTile;
  gField[x][y] = kNoTile;
  if (frame < 30) {
    h.flags |= kHexStoneBuilding;
    gTerId[x][y] = kStoneBuildingType;
  } else {
    h.flags |= kHexWoodenBuilding;
    gTerId[x][y] = kWoodenBuildingType;
  }
}

// Puts a bridge piece into gPaved, else gRoad, else pushes the gRoad piece
// down into gField.
void PutBridgePiece(int x, int y, TileCode t) {
  // The comparison with t means that laying the same piece twice changes nothing. At a wet
  // crossing the row piece lands in gPaved and the column piece then goes to gRoad.
  if (gPaved[x][y] == kNoTile || gPaved[x][y] == t) {
    gPaved[x][y] = t;
  } else if (gRoad[x][y] == kNoTile || gRoad[x][y] == t) {
    gRoad[x][y] = t;
  } else {
    gField[x][y] = gRoad[x][y];
    gRoad[x][y] = t;
  }
}

// The caller passes only hexes on a street line, with j or k divisible by ten. Those that are wet,
// carry a railway or are thick ice get a bridge; the others are cleared and paved.
void LayStreetHex(int j, int k, int x, int y, int r) {
  HexRec& h = gBlock[j][k];
  const bool wet = (h.flags & (kHexStream | kHexWater | kHexRailway)) || gTerId[j][k] == kThickIceType;
  if (wet) {
    // Bridges are built only strictly inside the city square, so no street ends on a bridge at its
    // rim, and only where gPaved is empty, so an earlier bridge or road stays as it is.
    const bool inside = x - r < j && j < x + r && y - r < k && k < y + r;
    if (!inside || gPaved[j][k] != kNoTile) return;
    if (k % 10 == 0) PutBridgePiece(j, k, RoadTileCode(kBridgeRowPiece));
    if (j % 10 == 0) {
      PutBridgePiece(j, k, RoadTileCode(k % 2 == 0 ? kBridgeColumnEvenPiece : kBridgeColumnOddPiece));
    }
    h.flags |= kHexStoneBridge;
    return;
  }
  // Takes trees and buildings off the street hex along with their obstacle height and density,
  // which would otherwise remain on an open road.
  for (uint32_t flag : {static_cast<uint32_t>(kHexTrees), static_cast<uint32_t>(kHexStoneBuilding),
                        static_cast<uint32_t>(kHexWoodenBuilding)}) {
    if (!(h.flags & flag)) continue;
    h.obstacleHeight = 0;
    h.density = 0;
    h.flags &= ~flag;
    gRoad[j][k] = kNoTile;
  }
  int piece = kStreetRowPiece;
  if (j % 10 == 0 && k % 10 == 0) {
    piece = kStreetCrossingPiece;
  } else if (j % 10 == 0) {
    piece = k % 2 == 0 ? kStreetColumnEvenPiece : kStreetColumnOddPiece;
  }
  // MergeCrossingTiles is run with the new street piece in gPaved and the former paving in gRoad.
  // The hex's own gRoad piece is set aside for that time and put back afterwards; without this it
  // would be lost.
  const TileCode formerPaved = gPaved[j][k];
  const TileCode formerRoad = gRoad[j][k];
  gPaved[j][k] = RoadTileCode(piece);
  gRoad[j][k] = formerPaved;
  MergeCrossingTiles(static_cast<int16_t>(j), static_cast<int16_t>(k));
  gRoad[j][k] = formerRoad;
  gField[j][k] = kNoTile;
  h.flags |= kHexPavedRoad;
  PaveAround(j, k, false);
}

// Marks the zone-plan cell of a hex as city; hexes beyond the plan are skipped.
void MarkCityZone(int x, int y) {
  if (x < 0 || y < 0) return;
  const int zx = x / 10, zy = y / 10;
  if (zx < kZoneColumns && zy < kZoneRows) ZoneGrid[zx][zy] = kCityZone;
}

bool VictoryHexOnMap(int i) {
  return OnMap(gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]);
}

// A city centre found by draws over the map (see PlaceCities).
void DrawCityCentre(int u, int& x, int& y, int& radius) {
  // When none of the 99 tries fits, the last draw is kept, so the caller gets a centre either way,
  // though perhaps a wet or unpaved one.
  for (int n = 0; n < 99; ++n) {
    x = RandomBelow(static_cast<int16_t>(gMaxX));
    y = RandomBelow(static_cast<int16_t>(gMaxY));
    // For u below 6 the first 80 tries are pulled towards the left, right or top edge or to 78
    // percent of the map's height, each roll being made only if the one before it missed. The last
    // 19 tries use the plain draws.
    if (u < 6 && n < 80) {
      const int a = RandomBelow(99);
      if (a < 25) {
        x = 2;
      } else {
        const int b = RandomBelow(99);
        if (b < 30) {
          x = gMaxX - 3;
        } else {
          const int c = RandomBelow(99);
          if (c < 35) {
            y = 1;
          } else {
            const int d = RandomBelow(99);
            if (d < 40) y = static_cast<int>(gMaxY * 0.78);
          }
        }
      }
    }
    radius = RandomBelow(5) + 15;
    // Rounds down to a street crossing, so 57 becomes 50. The centre must already have a tile in
    // gPaved and dry ground around it.
    x = std::max(0, x - x % 10);
    y = std::max(0, y - y % 10);
    if (InMapArray(x, y) && gPaved[x][y] != kNoTile &&
        IsDryArea(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(radius))) {
      return;
    }
  }
}

TileCode TreePicture() {
  const int16_t type = TreeTypeByDate();
  const int variant = RandomBelow(TerrainValue(type, kTtVariants));
  // A tile code is the tile set times kFramesPerTileSet plus the frame, here the drawn variant of
  // the date's tree type.
  return static_cast<TileCode>(variant + TerrainValue(type, kTtTileSet) * kFramesPerTileSet);
}

// Overwrites the field tile and sets height to 8..29 and density to 25..36 instead of adding to
// them, so callers first check that the hex is free.
void PutTree(int x, int y) {
  HexRec& h = gBlock[x][y];
  gField[x][y] = TreePicture();
  h.obstacleHeight = static_cast<int16_t>(RandomBelow(22) + 8);
  h.density = static_cast<int16_t>(RandomBelow(12) + 25);
  h.flags |= kHexTrees;
}

bool HasAnyTile(int x, int y) { return AnyLineTile(x, y) || gPaved[x][y] != kNoTile; }

// A hex the generator keeps its single buildings off: water or a stream, or
// ground beside open water, which the closing shore pass turns into shallow
// water (that pass rings every lake hex and every hex below -2).
bool WetBuildingSite(int x, int y) {
  const HexRec& h = gBlock[x][y];
  // The hex itself is refused at any height below 0, while a neighbour counts only as lake water
  // or below -2.
  if (h.height < 0 || (h.flags & (kHexWater | kHexStream))) return true;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t nx = 0, ny = 0;
    HexStep(d, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
    if (InPlayArea(nx, ny) && (gTerId[nx][ny] == kLakeWaterType || gBlock[nx][ny].height < -2)) return true;
  }
  return false;
}

}  // namespace

// Kinds 0..6 are blocks, and 7 and above are single buildings. The kind is cut to 7 for the tests,
// but the given value goes on to PlaceSingle, which tells 8 and 9 apart.
void PlaceBuilding(int16_t x, int16_t y, int16_t kind) {
  if (!InMapArray(x, y) || kind < 0) return;
  const int kindGiven = kind;
  const int k = std::min<int>(kind, 7);
  const HexRec& h = gBlock[x][y];
  if (h.flags & kHexRailway) return;
  if (BuildingMode == 0 && ScenarioEditorActive == 0 && k == 7) {
    if (h.flags & kRoadFlags) return;
    if (gTerId[x][y] == kLakeWaterType || gTerId[x][y] == kThickIceType) return;
    if (gPaved[x][y] != kNoTile || gRoad[x][y] != kNoTile) return;
  }
  if (BuildingMode == 0 && k == 7 && WetBuildingSite(x, y)) return;
  // Mode 2 skips this test and the scan in PlaceBlock; the railway tests still apply.
  if (BuildingMode != 2 && FailsSiteRule(x, y)) return;
  // In mode 0 a lock left from another mode is dropped, so each building is drawn anew.
  if (BuildingMode == 0) LockedBuildingPattern = -1;
  if (k < 7) {
    PlaceBlock(x, y, k);
  } else {
    PlaceSingle(x, y, kindGiven);
  }
}

void PlaceCityGrid(int16_t x, int16_t y, int16_t r) {
  // The block kind c is 1 in 10 of 99 cases; otherwise 3 in 33 of 99, and 2 in the rest.
  int c = 2;
  const int first = RandomBelow(99);
  if (first < 10) {
    c = 1;
  } else {
    const int second = RandomBelow(99);
    if (second < 33) c = 3;
  }
  if (GenBigCity != 0) {
    const int big = RandomBelow(99);
    if (big < 50) {
      c = 0;
      // Clearing the flag limits kind 0 to one city for each time the flag is set.
      GenBigCity = 0;
    }
  }
  for (int j = x - r; j <= x + r; ++j) {
    for (int k = y - r; k <= y + r; ++k) {
      if (!InPlayArea(j, k)) continue;
      gCityHex[j][k] = 1;
      // Streets follow absolute map coordinates, not the centre, so overlapping cities share one
      // grid even when a victory hex off the tens is the centre. Blocks are tried on odd rows
      // only.
      if (j % 10 != 0 && k % 10 != 0) {
        if (k % 2 == 1) {
          PlaceBuilding(static_cast<int16_t>(j), static_cast<int16_t>(k), static_cast<int16_t>(c));
        }
      } else {
        LayStreetHex(j, k, x, y, r);
      }
    }
  }
  RelinkRoads();
  // A city of kind 0 gets no single buildings between its blocks.
  if (c == 0) return;
  for (int j = x - r; j <= x + r; ++j) {
    for (int k = y - r; k <= y + r; ++k) {
      if (!InPlayArea(j, k) || gRoad[j][k] != kNoTile) continue;
      const int roll = RandomBelow(99);
      if (roll < 15) {
        // Adding 7 turns the block kind into a single kind: 1 becomes 8 for stone, 2 becomes 9 for
        // wood, and 3 becomes 10, which lets PlaceSingle decide by location.
        PlaceBuilding(static_cast<int16_t>(j), static_cast<int16_t>(k), static_cast<int16_t>(c + 7));
      }
    }
  }
}

void PlaceCities(int16_t u) {
  if (u < 5) return;
  const bool bigMap = gMaxX > 120 || gMaxY > 120;
  const int runs = bigMap ? 2 : 1;
  static constexpr int kCityVictoryHexes[3] = {0, 7, 14};
  for (int run = 0; run < runs; ++run) {
    const bool big = bigMap && run == 0;
    // The bound is inclusive, so u = 5 gives six cities a run and twelve on a big map. The first
    // run on a big map uses drawn centres only; the other run starts with the three victory hexes.
    for (int i = 0; i <= u; ++i) {
      int x = 0, y = 0, radius = 0;
      // A victory hex not yet placed (beyond the map) gives no centre; the
      // city then finds its centre by draws like the others.
      if (!big && i <= 2 && VictoryHexOnMap(kCityVictoryHexes[i])) {
        x = gScenario.VictoryHexColumn[kCityVictoryHexes[i]];
        y = gScenario.VictoryHexRow[kCityVictoryHexes[i]];
        radius = RandomBelow(5) + 15;
      } else {
        DrawCityCentre(u, x, y, radius);
      }
      MarkCityZone(x, y);
      PlaceCityGrid(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(radius));
    }
  }
}

void PlaceTown() {
  if (GenUrbanLevel == 0) return;
  // n counts how often the grid is laid over the same square. Later passes try again to fill the
  // ground the earlier ones left bare.
  int n = 0;
  if (LocUrbanisation > 0) {
    n = RandomBelow(3) + LocUrbanisation;
  } else {
    n = RandomBelow(2) + 4;
  }
  const int v = RandomBelow(21);
  int x = gScenario.VictoryHexColumn[v];
  // A victory hex not yet placed gives no column: the anchor's, when it is on
  // the map, else a column drawn on the map.
  if (!VictoryHexOnMap(v)) {
    if (VictoryHexOnMap(0)) {
      x = gScenario.VictoryHexColumn[0];
    } else {
      x = RandomBelow(static_cast<int16_t>(gMaxX));
    }
  }
  bool central = gScenario.Mission[0] == gScenario.Mission[1];
  if (!central) {
    const int roll = RandomBelow(99);
    central = roll < 20;
  }
  if (central) {
    const int plus = RandomBelow(25);
    const int minus = RandomBelow(25);
    // Replaces the victory hex's column with one in 26..74.
    x = 50 + plus - minus;
  }
  const int16_t third = static_cast<int16_t>(gMaxY / 3);
  const int down = RandomBelow(third);
  const int up = RandomBelow(third);
  // With 90 rows third is 30, so y falls in 16..74 around the middle row 45.
  int y = gMaxY / 2 + down - up;
  auto hasRoad = [&](int row) {
    return InMapArray(x, row) && (gBlock[x][row].flags & (kHexSecondaryRoad | kHexPavedRoad));
  };
  int found = -1;
  // Looks for a road towards the higher rows first and turns to the lower ones only when that
  // fails, so a nearer road on the lower side can lose. Without any road y stays as drawn.
  for (int row = y; row <= gMaxY - 2 && found < 0; ++row) {
    if (hasRoad(row)) found = row;
  }
  for (int row = y; row >= 1 && found < 0; --row) {
    if (hasRoad(row)) found = row;
  }
  if (found >= 0) y = found;
  MarkCityZone(x, y);
  x = std::max(0, x - x % 10);
  y = std::max(0, y - y % 10);
  for (int i = 0; i < n; ++i) {
    PlaceCityGrid(static_cast<int16_t>(x), static_cast<int16_t>(y), 12);
  }
}

bool IsDryArea(int16_t x, int16_t y, int16_t r) {
  for (int j = x - r - 1; j <= x + r + 1; ++j) {
    for (int k = y - r - 1; k <= y + r + 1; ++k) {
      // Hexes outside the playable area are passed over, so a square hanging over the edge is
      // judged by its inner part, with a margin of one hex around r.
      if (InPlayArea(j, k) && gBlock[j][k].height < 0) return false;
    }
  }
  return true;
}

int16_t TreeTypeByDate() {
  // The order of the tests sets the precedence: savannah and arid ground ignore the date, and
  // winter comes before jungle. In summer without jungle, July gives 17, October 516 and November
  // 382.
  if (GenSavannah != 0 || GenArid != 0) return 17;
  const int month = gScenario.Month;
  if (gScenario.Season == kSeasonWinter) return month >= 3 && month <= 11 ? 382 : 52;
  if (gScenario.Season == kSeasonSummer && GenJungle == 0 && GenArid == 0) {
    if (month < 4 || month > 10) return 382;
    if (month == 10) return 516;
  }
  if (GenJungle != 0) return 53;
  return 17;
}

// The first step comes before the first tree, so the starting hex stays bare. The line ends at the
// edge of the playable area, at ground below 0 or at a hex with a tile, including a tree of its
// own.
void PlantTreeLine(int16_t x, int16_t y, int16_t d) {
  int cx = x, cy = y;
  // In C++ the remainder of a negative number is negative; adding 6 brings -1 to direction 5.
  int dir = ((d % 6) + 6) % 6;
  int count = 0;
  // Every step either plants or leaves a hex bare; a line cannot wander
  // longer than the map has hexes.
  for (int steps = 0; steps < kMapCells; ++steps) {
    int nx = 0, ny = 0;
    Neighbour(cx, cy, dir, nx, ny);
    cx = nx;
    cy = ny;
    if (!InPlayArea(cx, cy) || gBlock[cx][cy].height < 0 || HasAnyTile(cx, cy)) return;
    ++count;
    const int roll = RandomBelow(99);
    if (roll < 75) PutTree(cx, cy);
    if (count >= 10) {
      count = 0;
      const int turn = RandomBelow(99);
      // After ten hexes the line turns by one direction either way; adding 5 modulo 6 is a step
      // back.
      dir = (dir + (turn < 50 ? 1 : 5)) % 6;
    }
  }
}

void PlantFieldTreeLines(int16_t x, int16_t y, int16_t r) {
  struct LineStart {
    int dx, dy, dir, die;
  };
  static constexpr LineStart kStarts[8] = {
      {-1, -1, 4, 10}, {1, -1, 5, 10}, {-1, 0, 3, 10}, {1, 0, 0, 10},
      {1, 1, 1, 10},   {-1, 1, 2, 10}, {-1, -1, 0, 8}, {-1, 1, 0, 8},
  };
  // At tree level 3 a line starts in 6 of 10 cases, or 6 of 8 for the last two entries; from level
  // 5 on all eight start.
  const int t2 = 2 * GenTreeLevel;
  for (const LineStart& s : kStarts) {
    const int roll = RandomBelow(static_cast<int16_t>(s.die));
    if (roll < t2) {
      PlantTreeLine(static_cast<int16_t>(x + s.dx * r), static_cast<int16_t>(y + s.dy * r),
                    static_cast<int16_t>(s.dir));
    }
  }
}

void PlantTreesAroundHex(int16_t x, int16_t y) {
  for (int d = 0; d < 6; ++d) {
    int nx = 0, ny = 0;
    Neighbour(x, y, d, nx, ny);
    if (!InPlayArea(nx, ny)) continue;
    // Level 4 plants 4 of 11 free neighbours on average. The roll comes before the ground test, so
    // the number of draws does not depend on what stands there.
    const int roll = RandomBelow(11);
    if (roll >= GenTreeLevel) continue;
    if (gBlock[nx][ny].height >= 0 && !HasAnyTile(nx, ny)) PutTree(nx, ny);
  }
}

// Clears this hex only; the other hexes of a block need calls of their own. A hex without a
// building flag keeps its tiles.
void ClearBuildings(int16_t x, int16_t y) {
  HexRec* h = HexAt(x, y);
  if (!h) return;
  for (uint32_t flag : {static_cast<uint32_t>(kHexStoneBuilding), static_cast<uint32_t>(kHexWoodenBuilding)}) {
    if (!(h->flags & flag)) continue;
    h->obstacleHeight = 0;
    h->density = 0;
    h->flags &= ~flag;
    gRoad[x][y] = kNoTile;
    gPaved[x][y] = kNoTile;
  }
}

int16_t BuildingTileKind(int16_t x, int16_t y) {
  if (!InMapArray(x, y)) return 0;
  const int p = gPaved[x][y];
  if (p < kRegionalBuildingTileSet * kFramesPerTileSet || p > kRegionalBuildingTileSet * kFramesPerTileSet + 249) {
    return 0;
  }
  // The limit of 30 must match the one in PlaceSingle: 1 means stone, 2 wood, and 0 a code outside
  // the regional range.
  return p % kFramesPerTileSet < 30 ? 1 : 2;
}

bool IsRoughType(int16_t x, int16_t y) {
  if (!InMapArray(x, y)) return false;
  const int t = gTerId[x][y];
  auto in = [t](int a, int b) { return t >= a && t <= b; };
  return in(5, 8) || in(22, 25) || in(32, 35) || in(69, 80) || in(105, 116) || in(141, 152) ||
         in(366, 381) || in(434, 449);
}

bool IsBogType(int16_t x, int16_t y) {
  if (!InMapArray(x, y)) return false;
  const int t = gTerId[x][y];
  // Types 262 and 263 lie between the two ranges and do not count.
  return (t >= 230 && t <= 261) || (t >= 264 && t <= 279);
}
