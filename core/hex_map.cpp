#include "core/hex_map.h"

#include <algorithm>
#include <cstring>

#include "core/map_objects.h"
#include "core/random.h"
#include "core/terrain_overlays.h"

// ---------------------------------------------------------------------------
// The terrain type table, built at compile time from the list of kinds so that
// every row of a kind follows the same rule. Types stored in maps index it, so
// row numbers never move.
namespace {

struct TableBuild {
  std::array<TerrainRow, kTerrainTypes> rows{};
  std::array<uint8_t, kTerrainTypes> uses{};
};

constexpr void Put(TableBuild& t, int type, int rank, int variants, int head, int level, int set) {
  // Column 1 is read by nothing; it only has to be a stable number.
  t.rows[type] = {int16_t(rank), int16_t(type * 10), 0, int16_t(variants),
                  int16_t(head), int16_t(level), int16_t(set)};
  ++t.uses[type];
}

// A type of its own, no kind around it.
constexpr void Single(TableBuild& t, int type, int variants, int set, int rank, int head = -1,
                      int level = 0) {
  Put(t, type, rank, variants, head, level, set);
}

// Sixteen consecutive rows, level L at head + L. Some field kinds mark their
// level-0 row as standing apart (head -1) although it is in the run.
constexpr void Run16(TableBuild& t, int head, int variants0, int variantsUp, int set0, int setUp,
                     int rank, bool level0Apart = false) {
  Put(t, head, rank, variants0, level0Apart ? -1 : head, 0, set0);
  for (int level = 1; level <= kMaxHeightLevel; ++level)
    Put(t, head + level, rank, variantsUp, head, level, setUp);
}

// The early kinds: levels 0..3 at head.., levels 4..15 in a later run.
constexpr void Split(TableBuild& t, int head, int upper, int variants, int set0, int setUp, int rank) {
  for (int level = 0; level <= 3; ++level)
    Put(t, head + level, rank, variants, head, level, level == 0 ? set0 : setUp);
  for (int level = 4; level <= kMaxHeightLevel; ++level)
    Put(t, upper + level - 4, rank, variants, head, level, setUp);
}

// Level 0 in a row of its own, levels 1..15 in a run of fifteen rows.
constexpr void Apart(TableBuild& t, int head, int upper, int variants, int set0, int setUp, int rank) {
  Put(t, head, rank, variants, -1, 0, set0);
  for (int level = 1; level <= kMaxHeightLevel; ++level)
    Put(t, upper + level - 1, rank, variants, head, level, setUp);
}

// Levels 0..3 only, one tile set.
constexpr void Four(TableBuild& t, int head, int variants, int set, int rank) {
  for (int level = 0; level <= 3; ++level) Put(t, head + level, rank, variants, head, level, set);
}

constexpr TableBuild BuildTerrainTable() {
  TableBuild t;
  Single(t, 0, 0, 23, 0, 0);  // no terrain
  Split(t, 1, 57, 35, 0, 1, 22);     // summer clear
  Split(t, 5, 69, 15, 2, 3, 62);     // rough
  Apart(t, 9, 169, 5, 4, 39, 95);    // field
  Single(t, 10, 5, 5, 79, 10);       // deep water of lakes and wide rivers
  Single(t, 11, 0, 6, -1, 11);       // stream-pass water
  Split(t, 12, 81, 20, 7, 8, 44);    // tall grass
  Single(t, 16, 0, 24, -1);
  Single(t, 17, 18, 9, -1);          // trees: default, savannah, arid
  Split(t, 18, 93, 20, 10, 11, 53);  // winter clear
  Split(t, 22, 105, 15, 12, 13, 70); // snow rough
  Split(t, 26, 117, 15, 14, 15, 46); // soft sand
  Single(t, 30, 5, 16, 73, 30);      // winter swamp
  Apart(t, 31, 199, 5, 17, 41, 85);  // light-snow field
  Split(t, 32, 141, 15, 18, 19, 65); // desert rough
  Split(t, 36, 129, 35, 20, 21, 17); // desert clear
  Four(t, 40, 5, 22, 120);           // lake water
  Single(t, 44, 0, 25, 0);           // regional single buildings
  Single(t, 45, 9, 26, -1, -1, 45);  // wooden building plots
  Single(t, 46, 23, 27, -1, -1, 46); // other building plots
  Four(t, 47, 5, 28, 50);            // map border, default paving
  Single(t, 51, 100, 29, -1);        // single buildings
  Single(t, 52, 18, 30, -1);         // winter trees, December to February
  Single(t, 53, 18, 31, -1);         // jungle trees
  Single(t, 54, 30, 32, -1);
  Apart(t, 55, 184, 5, 33, 40, 98);  // wheat field
  Single(t, 56, 5, 34, 110, 26);     // sand shore
  Run16(t, 153, 15, 15, 35, 36, 56);        // winter grass
  Run16(t, 214, 15, 15, 37, 38, 55);        // snowdrifts
  Run16(t, 230, 5, 5, 42, 43, 88, true);    // paddy field
  Run16(t, 246, 15, 15, 44, 45, 26);        // mud
  Single(t, 262, 18, 46, -1);
  Single(t, 263, 18, 47, -1);
  Run16(t, 264, 5, 5, 48, 49, 82);          // impassable
  Single(t, 280, 0, 50, -1);
  Single(t, 281, 0, 51, -1);
  Single(t, 282, 0, 52, -1);
  Single(t, 283, 0, 54, -1);
  Single(t, 284, 0, 53, -1);
  Run16(t, 285, 5, 5, 55, 56, 18);          // volcanic sand
  Run16(t, 301, 5, 5, 58, 59, 92, true);    // tilled field
  Run16(t, 317, 5, 5, 60, 61, 101, true);   // snow-covered field
  Single(t, 333, 5, 62, 76);                // swamp
  Run16(t, 334, 35, 35, 63, 64, 12);        // red sand
  Run16(t, 350, 35, 35, 65, 66, 14);        // grey sand
  Run16(t, 366, 25, 25, 67, 68, 67);        // grey rough
  Single(t, 382, 18, 69, -1);               // trees of winter Mar-Nov, early/late summer
  Run16(t, 383, 35, 35, 70, 71, 20);        // off-season clear
  Run16(t, 399, 20, 20, 72, 73, 59);        // seasonal grass
  Run16(t, 415, 40, 30, 74, 75, 103, true); // crop stubble
  Single(t, 431, 10, 76, 119, 431);         // thick ice
  Single(t, 432, 0, 77, -1);                // frozen stream
  Single(t, 433, 5, 78, 109, 431);          // ice shore
  Run16(t, 434, 25, 25, 79, 80, 64);        // rough of the dry regions
  Run16(t, 450, 35, 35, 81, 82, 11);        // bare earth / arid soil
  Run16(t, 466, 15, 15, 83, 84, 13);        // beach sand
  Single(t, 482, 5, 85, 48);                // brick cobblestones
  Single(t, 483, 5, 86, 49);                // stone cobblestones
  Run16(t, 484, 35, 35, 87, 88, 23);        // grass, first kind
  Run16(t, 500, 35, 35, 89, 90, 24);        // grass, second kind
  Single(t, 516, 36, 91, -1);               // trees of October
  Single(t, 517, 18, 92, -1);
  Run16(t, 518, 15, 15, 93, 94, 30);        // leaves
  Run16(t, 534, 35, 35, 95, 96, 10);        // red earth
  return t;
}

constexpr TableBuild kBuilt = BuildTerrainTable();

constexpr bool EveryRowOnce() {
  for (uint8_t n : kBuilt.uses)
    if (n != 1) return false;
  return true;
}
static_assert(EveryRowOnce(), "every terrain type must be defined exactly once");

}  // namespace

const std::array<TerrainRow, kTerrainTypes> TerrainTypeTable = kBuilt.rows;

// ---------------------------------------------------------------------------
// Checked access.


void ClampMapSize() {
  gMaxX = ClampMapColumns(gMaxX);
  gMaxY = ClampMapRows(gMaxY);
}


int HeightLevel(int height) { return std::clamp(height / 10, 0, kMaxHeightLevel); }

int EdgeCount(const EdgeRec& e) { return std::min<int>(e.count, kMaxOverlays); }

std::string_view MapText(int slot) {
  if (slot < 1 || slot >= kMapTextSlots) return {};
  const char* s = gMapText[slot];
  return {s, strnlen(s, kMapTextChars)};
}

int MapTextSlotAt(int x, int y) {
  if (!InMapArray(x, y)) return 0;
  const int slot = gBlock[x][y].mapTextSlot;
  return slot < kMapTextSlots ? slot : 0;
}

TileCode VariantTile(int type, int variant) {
  const int count = TerrainValue(type, kTtVariants);
  variant = std::clamp(variant, 0, std::max(count - 1, 0));
  return TileCode(TerrainValue(type, kTtTileSet) * kFramesPerTileSet + kFirstVariantFrame + variant);
}

TileCode RandomVariantTile(int type) {
  return VariantTile(type, RandomBelow(TerrainValue(type, kTtVariants)));
}

// ---------------------------------------------------------------------------
// Whole-map operations.

namespace {

// Unit rows 0..999 stay where they are; everything else on the map goes.
constexpr int kFirstObjectRow = 1000;

void TakeObjectsOffMap() { ClearObjectHexes(kFirstObjectRow, kLocRows); }

// One border hex: no line features, a border tile, and the terrain type of
// the hex beside it so movement and naming treat it like the land next to it.
void PaintBorderHex(int x, int y, int innerX, int innerY) {
  gRoad[x][y] = gPaved[x][y] = gRiver[x][y] = gField[x][y] = kNoTile;
  gTerrain[x][y] = RandomVariantTile(kBorderType);
  gTerId[x][y] = gTerId[innerX][innerY];
}

}  // namespace

void ResetMapBorder() {
  const int w = ClampMapColumns(gMaxX), h = ClampMapRows(gMaxY);
  for (int y = 0; y < h; ++y) {
    PaintBorderHex(0, y, 1, y);
    PaintBorderHex(w - 1, y, w - 2, y);
  }
  for (int x = 0; x < w; ++x) {
    PaintBorderHex(x, 0, x, 1);
    PaintBorderHex(x, h - 1, x, h - 2);
  }
  BuildTerrainTransitions();
  // The border is drawn without overlays whatever its neighbours are.
  for (int y = 0; y < h; ++y) gEdge[0][y].count = gEdge[w - 1][y].count = 0;
  for (int x = 0; x < w; ++x) gEdge[x][0].count = gEdge[x][h - 1].count = 0;
}

void ClearMap() {
  TakeObjectsOffMap();
  // The ground cover is a working value of the generator; an unknown one falls
  // back to the start-up cover rather than painting with a type that has no row.
  const int16_t cover = ValidTerrainType(GroundCover) ? GroundCover : 1;
  // The ground pictures are drawn hex by hex, column by column; the other
  // tables are filled whole.
  for (int x = 0; x < kMapColumns; ++x)
    for (int y = 0; y < kMapRows; ++y) gTerrain[x][y] = RandomVariantTile(cover);
  std::fill_n(&gTerId[0][0], kMapCells, cover);
  for (TileCode* layer : {&gRiver[0][0], &gRoad[0][0], &gPaved[0][0], &gField[0][0], &gSmoke[0][0]})
    std::fill_n(layer, kMapCells, kNoTile);
  for (uint8_t* layer : {&gCityHex[0][0], &gMine[0][0], &gWire[0][0], &gMineDetect[0][0], &gDragon[0][0]})
    std::memset(layer, 0, kMapCells);
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      HexRec& h = gBlock[x][y];
      // The two reserved bytes belong to whatever map was loaded: kept.
      h.height = h.obstacleHeight = h.density = 0;
      h.mark = 0;
      h.flags = 0;
      h.smokeLevel = 0;
      h.mapTextSlot = 0;
    }
  }
  ResetMapBorder();
  // The minimap keeps no picture of its own between redraws: the next centring
  // of the view draws the cleared map.
}

void ClearMapForBattle() { ClearMap(); }
