// The hex map: the flags of a hex, the terrain type table, checked access
// and the whole-map resets. The per-hex tables themselves are tables in play
// (terrain/tables.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "terrain/tables.h"

// Bits of HexRec::flags.
enum HexFlag : uint32_t {
  kHexField = 0x1,                // field or crop
  kHexSlope = 0x2,                // a neighbour lies at a higher height level
  kHexTrees = 0x4,
  kHexStream = 0x8,
  kHexStoneBuilding = 0x10,
  kHexWoodenBuilding = 0x20,
  kHexSecondaryRoad = 0x40,
  kHexPavedRoad = 0x80,
  kHexWoodenBridge = 0x100,
  kHexStoneBridge = 0x200,
  kHexSwamp = 0x400,
  kHexWater = 0x800,
  kHexRough = 0x1000,
  kHexHole = 0x2000,               // shell crater
  kHexInfantryEntrenched = 0x4000, // infantry entrenchment marker stands here
  kHexVehicleEntrenched = 0x8000,  // vehicle or gun entrenchment marker
  kHexMud = 0x10000,
  kHexHedgerow = 0x20000,
  kHexSnowdrifts = 0x40000,
  kHexSoftSand = 0x80000,
  kHexTrench = 0x100000,
  kHexVolcanicSand = 0x200000,
  kHexWinterClear = 0x400000,      // clear (winter grass)
  kHexTallGrass = 0x800000,
  kHexPavedClear = 0x1000000,      // street or square
  kHexReserved = 0x2000000,        // nothing sets it; the minimap colours it
  kHexGrass = 0x4000000,
  kHexRailway = 0x8000000,
  kHexTramline = 0x10000000,
  kHexImpassable = 0x40000000,
};

// The terrain type table: 550 rows of seven values.
constexpr int kTerrainTypes = 550;
enum TerrainColumn {
  kTtRank = 0,      // transition rank, -1 none
  kTtSerial = 1,    // read by nothing
  kTtZero = 2,      // always 0
  kTtVariants = 3,  // plain-tile variants
  kTtHead = 4,      // type of level 0 of the kind, -1 single / separate level-0 row
  kTtLevel = 5,     // height level of the row within its kind
  kTtTileSet = 6,   // tile set of the row's pictures
};
using TerrainRow = std::array<int16_t, 7>;
extern const std::array<TerrainRow, kTerrainTypes> TerrainTypeTable;

constexpr int16_t kBorderType = 47;
constexpr int kMaxHeightLevel = 15;

// --- Checked access. Values that come from files go through these. ---

// True when (x, y) lies inside the 160 x 200 arrays.
constexpr bool InMapArray(int x, int y) {
  return x >= 0 && x < kMapColumns && y >= 0 && y < kMapRows;
}
// A map size brought into 3..160 x 3..200: a larger size becomes the largest,
// a smaller one the smallest that still has a playable hex inside its border.
// Inline, with the two tests below: the generator asks them for nearly every
// hex it touches.
inline int32_t ClampMapColumns(int32_t columns) { return columns < 3 ? 3 : columns > kMapColumns ? kMapColumns : columns; }
inline int32_t ClampMapRows(int32_t rows) { return rows < 3 ? 3 : rows > kMapRows ? kMapRows : rows; }
// True when (x, y) lies inside the current map (border included).
inline bool OnMap(int x, int y) {
  return x >= 0 && y >= 0 && x < ClampMapColumns(gMaxX) && y < ClampMapRows(gMaxY);
}
// True when (x, y) lies in the playable area (inside the border).
inline bool InPlayArea(int x, int y) {
  return x >= 1 && y >= 1 && x < ClampMapColumns(gMaxX) - 1 && y < ClampMapRows(gMaxY) - 1;
}
// The hex record of (x, y), or nullptr outside the arrays.
inline HexRec* HexAt(int x, int y) { return InMapArray(x, y) ? &gBlock[x][y] : nullptr; }
// Brings gMaxX and gMaxY into range after a load.
void ClampMapSize();
// The height level of a height: height / 10, 0 below 0, 15 above 15.
int HeightLevel(int height);
// True for a valid row of TerrainTypeTable.
constexpr bool ValidTerrainType(int type) { return type >= 0 && type < kTerrainTypes; }
// A column of the row of a terrain type; a type outside 0..549 reads as row 0
// (no terrain). Inline: the transition pass asks it for every neighbour of
// every hex.
inline int16_t TerrainValue(int type, TerrainColumn column) {
  return TerrainTypeTable[ValidTerrainType(type) ? type : 0][column];
}
// The terrain type of (x, y) checked: 0 outside the arrays or out of range.
inline int16_t TerrainTypeAt(int x, int y) {
  if (!InMapArray(x, y)) return 0;
  const int16_t t = gTerId[x][y];
  return ValidTerrainType(t) ? t : 0;
}
// The overlay count of an edge record, never above 6.
int EdgeCount(const EdgeRec& e);
// The text of a map text slot, at most 64 characters (a slot needs no
// terminator); empty for slot 0 and for slots outside 1..99.
std::string_view MapText(int slot);
// The map text slot of a hex checked: 0 when none or above 99.
int MapTextSlotAt(int x, int y);
// The picture of variant v of a terrain type: tile set * 250 + 31 + v.
TileCode VariantTile(int type, int variant);
// A random plain tile of a terrain type (frame 31 when it has no variants).
TileCode RandomVariantTile(int type);

// --- Whole-map operations. ---

// Resets every cell of the 160 x 200 arrays to empty ground of GroundCover,
// takes the map objects off the map and resets the border.
void ClearMap();
// Repaints the border ring of the current map size with border tiles (the
// border keeps its inner neighbour's terrain type) and rebuilds transitions.
void ResetMapBorder();
// ClearMap before a generated campaign battle.
void ClearMapForBattle();
