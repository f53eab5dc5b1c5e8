// The hex map: the per-hex tables, the terrain type table and the whole-map
// resets. Every table below is written raw into saved games and map files, so
// its byte layout is a file format: packed, little-endian, column by column
// with 200 cells a column whatever the current map size (the cell of (x, y)
// is x * 200 + y).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int kMapColumns = 160;  // largest map width, and the stride of every table
constexpr int kMapRows = 200;     // largest map height: cells per column
constexpr int kMapCells = kMapColumns * kMapRows;

// Current map size (columns, rows). Hexes beyond them keep whatever the tables
// hold and are never shown. The outer ring is the border: drawn, not playable.
extern int32_t gMaxX, gMaxY;
// Map switches: a river-crossing map, a beach-landing map.
extern uint8_t gWideRiver, gBeach;
// Head type of the map's base kind; ClearMap paints the whole map with it.
extern int16_t GroundCover;
// Terrain type that paved-clear hexes receive (47 by default, 482 or 483).
extern int16_t PavingType;

// A picture code: tile set * 250 + frame, -1 for nothing. In a terrain tile
// set frames 0..30 are transition overlays and frame 31 + v is variant v of
// the plain tile.
using TileCode = int16_t;
constexpr TileCode kNoTile = -1;
constexpr int kFramesPerTileSet = 250;
constexpr int kFirstVariantFrame = 31;
constexpr int kOverlayFrames = 31;  // frames 0..30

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

#pragma pack(push, 1)
// One hex of gBlock.
struct HexRec {
  int16_t height;          // tenths of a height level; negative marks water surfaces
  int16_t obstacleHeight;  // what stands on the ground, same units as height
  int16_t density;         // how much the cover thins a line of sight
  uint8_t mark;            // 1: drawn with the shaded variant of its base tile
  uint32_t flags;          // HexFlag bits
  uint8_t reserved1;       // kept as loaded; only whole-record copies touch it
  uint8_t reserved2;
  uint8_t smokeLevel;      // 0 none, 1..100 smoke, 101 burning, 102 burning wreck
  uint8_t mapTextSlot;     // 0 none, else 1..99: slot of gMapText shown here
};

// One hex of gEdge: the transition overlays drawn over the base tile.
struct EdgeRec {
  uint8_t count;        // overlays in use, 0..6 (read it through EdgeCount)
  TileCode tiles[6];    // entries beyond count are stale
};
#pragma pack(pop)
static_assert(sizeof(HexRec) == 15);
static_assert(offsetof(HexRec, height) == 0);
static_assert(offsetof(HexRec, obstacleHeight) == 2);
static_assert(offsetof(HexRec, density) == 4);
static_assert(offsetof(HexRec, mark) == 6);
static_assert(offsetof(HexRec, flags) == 7);
static_assert(offsetof(HexRec, reserved1) == 11);
static_assert(offsetof(HexRec, reserved2) == 12);
static_assert(offsetof(HexRec, smokeLevel) == 13);
static_assert(offsetof(HexRec, mapTextSlot) == 14);
static_assert(sizeof(EdgeRec) == 13);
static_assert(offsetof(EdgeRec, tiles) == 1);

constexpr int kMaxOverlays = 6;
constexpr int kMapTextSlots = 100;  // slot 0 is never used
constexpr int kMapTextChars = 64;

// The per-hex tables, indexed [x][y] (column-major, as stored).
extern HexRec gBlock[kMapColumns][kMapRows];    // 480,000 bytes
extern TileCode gTerrain[kMapColumns][kMapRows];  // base ground tile
extern TileCode gRiver[kMapColumns][kMapRows];    // stream, river, hedgerow, trench
extern TileCode gRoad[kMapColumns][kMapRows];     // road, railway, tramline
extern TileCode gPaved[kMapColumns][kMapRows];    // paved-road joins, buildings
extern TileCode gField[kMapColumns][kMapRows];    // field, crop, orchard
extern TileCode gSmoke[kMapColumns][kMapRows];    // smoke and fire
extern int16_t gTerId[kMapColumns][kMapRows];     // row of TerrainTypeTable
extern uint8_t gMine[kMapColumns][kMapRows];      // 0/1 mines lie here
extern uint8_t gWire[kMapColumns][kMapRows];      // 0/1 barbed wire
extern uint8_t gDragon[kMapColumns][kMapRows];    // 0/1 dragon's teeth
extern uint8_t gMineDetect[kMapColumns][kMapRows];  // 0/1 the mines here are found
extern uint8_t gCityHex[kMapColumns][kMapRows];   // 1: laid by a city grid (not saved)
extern EdgeRec gEdge[kMapColumns][kMapRows];      // 416,000 bytes
extern char gMapText[kMapTextSlots][kMapTextChars];

static_assert(sizeof(gBlock) == 480000);
static_assert(sizeof(gTerrain) == 64000 && sizeof(gRiver) == 64000 && sizeof(gRoad) == 64000);
static_assert(sizeof(gPaved) == 64000 && sizeof(gField) == 64000 && sizeof(gSmoke) == 64000);
static_assert(sizeof(gMine) == 32000 && sizeof(gWire) == 32000 && sizeof(gDragon) == 32000);
static_assert(sizeof(gEdge) == 416000);
static_assert(sizeof(gMapText) == 6400);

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
// True when (x, y) lies inside the current map (border included).
bool OnMap(int x, int y);
// True when (x, y) lies in the playable area (inside the border).
bool InPlayArea(int x, int y);
// The hex record of (x, y), or nullptr outside the arrays.
HexRec* HexAt(int x, int y);
// A map size brought into 3..160 x 3..200: a larger size becomes the largest,
// a smaller one the smallest that still has a playable hex inside its border.
int32_t ClampMapColumns(int32_t columns);
int32_t ClampMapRows(int32_t rows);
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
