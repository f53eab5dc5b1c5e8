#include "terrain/hex_damage.h"

#include <cstdint>
#include <cstring>

#include "combat/tables.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "flow/tables.h"
#include "terrain/fixups.h"
#include "terrain/line_features.h"
#include "terrain/streams_roads.h"

namespace {

constexpr int kFirstDamageRow = kLocOtherFirst;
constexpr int kLastDamageRow = kLocRows - 1;
constexpr uint32_t kBuildings = kHexStoneBuilding | kHexWoodenBuilding;
constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;
constexpr uint32_t kRoads = kHexSecondaryRoad | kHexPavedRoad;

// Damage marker pictures by kind (0 open ground light, 1 heavy, 2 and 3 their
// variants, 4 wooden building, 5 stone building) and level 0..5.
constexpr int16_t kDamagePicture[6][6] = {
    {1220, 1221, 1222, 1223, 1224, 1225}, {1212, 1213, 1231, 1214, 1215, 1232},
    {1226, 1227, 1228, 1226, 1227, 1228}, {1216, 1217, 1229, 1218, 1219, 1230},
    {1290, 1291, 1293, 1290, 1292, 1294}, {1298, 1299, 1301, 1298, 1300, 1302},
};

int16_t DamagePicture(int kind, int level) {
  return static_cast<int16_t>(kDamagePicture[kind][level] + (kind < 4 ? 188 : 158));
}

// The chance in 100 that a hit of this strength leaves the ground as it was.
int SkipChance(int strength) {
  if (strength <= 6) return 80;
  if (strength <= 11) return 70 - 10 * (strength - 7);
  if (strength <= 23) return 20;
  if (strength <= 47) return 10;
  return 1;
}

// A hex as the one word its column and row make side by side in a place row
// (little-endian, as the tables are), so that the search through the
// thousands of marker rows makes one comparison a row.
uint32_t HexWord(int16_t column, int16_t row) {
  return static_cast<uint16_t>(column) | static_cast<uint32_t>(static_cast<uint16_t>(row)) << 16;
}
uint32_t PlaceWord(const LocRec& place) {
  uint32_t word;
  std::memcpy(&word, &place.column, sizeof word);
  return word;
}

// The damage marker of a hex: the first one already on it, else the first
// free row, put on the hex with no kind and level yet. -1 when none is free.
int DamageMarkerRow(int16_t column, int16_t row) {
  const uint32_t hex = HexWord(column, row);
  for (int r = kFirstDamageRow; r <= kLastDamageRow; ++r)
    if (PlaceWord(gLoc[r]) == hex) return r;
  int free = -1;
  for (int r = kFirstDamageRow; r <= kLastDamageRow && free < 0; ++r)
    if (gLoc[r].column == -1) free = r;
  if (free < 0) return -1;
  gLoc[free].direction2 = -1;
  gLoc[free].ownerSide = -1;
  SetObjectHex(free, column, row);
  return free;
}

void RelinkRoadHex(int16_t x, int16_t y) {
  if (!InPlayArea(x, y)) return;
  int16_t side = 0;
  const uint32_t flags = gBlock[x][y].flags;
  if (flags & kHexPavedRoad) {
    const TileCode t = PavedRoadJoinTile(x, y, side);
    if (t != kNoTile) gPaved[x][y] = t;
  }
  if (flags & kHexSecondaryRoad) {
    const TileCode t = SecondaryRoadJoinTile(x, y, side);
    if (t != kNoTile) gRoad[x][y] = t;
  } else if (flags & kHexRailway) {
    const TileCode t = RailwayJoinTile(x, y, side);
    if (t != kNoTile) gRoad[x][y] = t;
  }
}

// The road over a broken bridge goes; a railway keeps its rail. The pieces
// around are chosen again without it.
void RemoveBridge(int16_t column, int16_t row) {
  HexRec& hex = gBlock[column][row];
  const bool rail = hex.flags & (kHexRailway | kHexTramline);
  if (hex.flags & kHexPavedRoad) gPaved[column][row] = kNoTile;
  if (!rail) gRoad[column][row] = kNoTile;
  hex.flags &= ~(kBridges | kRoads);
  if (gTerId[column][row] == kLakeWaterType) hex.flags |= kHexWater;
  RelinkRoadHex(column, row);
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = column, r = row;
    HexStep(d, 1, column, row, &c, &r);
    RelinkRoadHex(c, r);
  }
}

bool BridgeBreaks(const HexRec& hex, int strength) {
  if ((hex.flags & kHexWoodenBridge) && strength > 5 && RandomBelow(10) < 4) return true;
  return (hex.flags & kHexStoneBridge) && strength > 7 && RandomBelow(10) < 2;
}

void PlaceDamageMarker(int16_t column, int16_t row, int strength) {
  HexRec& hex = gBlock[column][row];
  if (hex.flags & (kHexWater | kHexStream)) return;
  const int marker = DamageMarkerRow(column, row);
  if (marker < 0) return;
  LocRec& place = gLoc[marker];
  int kind = place.direction2;
  if (kind < 0 || kind > 5) {
    if (strength < 9 || (hex.flags & (kHexTrees | kBuildings))) {
      kind = RandomBelow(2) == 1 ? 2 : 0;
      if (hex.flags & kHexStoneBuilding)
        kind = 5;
      else if (hex.flags & kHexWoodenBuilding)
        kind = 4;
    } else {
      kind = RandomBelow(2) == 1 ? 3 : 1;
    }
  }
  const bool fresh = place.ownerSide < 0;
  int level = fresh ? 0 : std::min<int>(place.ownerSide, 5);
  if (strength == 99) level = 5;
  if (level == 0 && RandomBelow(2) == 1) level = 3;
  place.picture1 = DamagePicture(kind, level);
  place.direction1 = 5;
  place.picture2 = -1;
  place.hidden = 0;
  place.direction2 = static_cast<int16_t>(kind);
  hex.flags |= kHexHole;
  place.ownerSide = static_cast<int16_t>(level == 2 || level == 5 ? level : level + 1);
  if (kind >= 4 && (level == 2 || level == 5) && RandomBelow(100) < 74)
    place.picture1 = static_cast<int16_t>((kind == 5 ? 1460 : 1452) + RandomBelow(4));
}

}  // namespace

void DamageHexTerrain(int16_t column, int16_t row, int16_t strength) {
  if (!InMapArray(column, row)) return;
  if (strength != -1) {
    if (strength < 6 || HexOffMap(column, row)) return;
    if (!ScenarioEditorActive && RandomBelow(100) <= SkipChance(strength)) return;
    if (BridgeBreaks(gBlock[column][row], strength)) {
      RemoveBridge(column, row);
      UnitsOnBrokenBridge(column, row);
      return;
    }
  }
  PlaceDamageMarker(column, row, strength);
}
