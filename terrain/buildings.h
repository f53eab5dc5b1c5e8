// Buildings on the hex map: blocks of up to twelve hexes copied from one of 56
// fixed footprints and drawn as one picture, single buildings on one hex, the
// street grids of cities and towns, lines of trees along fields and roads,
// removal of buildings, and three small terrain tests.
//
// A block hex has density 110 + 10 * row + column of its footprint cell, so a
// density above 109 marks a block hex; a single building has density 100.
// The block's picture sits on its anchor (top-left cell); the other covered
// hexes hold -2 in gPaved (covered by a picture drawn from elsewhere).
//
// No operation reports a failure; an unsuitable hex simply gets nothing, and
// nothing outside the 160 x 200 tables is read or written.
#pragma once

#include <cstdint>

#include "core/hex_map.h"

// Classes of building footprints.
enum BuildingClass : uint8_t {
  kBuildingGovernment = 0,
  kBuildingMixed = 1,
  kBuildingWooden = 2,
  kBuildingStone = 3,
  kBuildingFactory = 4,
  kBuildingAirfield = 5,
  kBuildingMisc = 6,
};

// One footprint: its class and 3 rows of 4 cells (1 = a building hex); cell
// [r][c] covers hex (anchor x + c, anchor y + r).
struct BuildingPatternRec {
  uint8_t buildingClass;
  uint8_t cells[3][4];
};
constexpr int kBuildingPatterns = 56;
extern const BuildingPatternRec BuildingPatternTable[kBuildingPatterns];
// Footprints 0..8 are wooden houses drawn from the wooden block pictures.
constexpr int kWoodenBlockPatterns = 9;

// Tile sets of the building pictures.
constexpr int kWoodenBlockTileSet = 26;
constexpr int kStoneBlockTileSet = 27;
constexpr int kSingleBuildingTileSet = 29;
constexpr int kRegionalBuildingTileSet = 25;  // same frames, regional style
constexpr TileCode kCoveredByBlock = -2;      // gPaved of a covered block hex


// A block (kinds 0..6: 0 government, 1 mixed, 2 wooden, 3 stone, 4 factory,
// 5 airfield, 6 miscellaneous) or a single building (7 any, 8 stone,
// 9 wooden, 10 any) anchored at (x, y), or nothing.
void PlaceBuilding(int16_t x, int16_t y, int16_t kind);
// Streets every tenth column and row and buildings between them in the
// square x - r..x + r, y - r..y + r.
void PlaceCityGrid(int16_t x, int16_t y, int16_t r);
// u + 1 cities; nothing when u is below 5.
void PlaceCities(int16_t u);
// One town near a road.
void PlaceTown();
// True when no hex of the square of radius r + 1 inside the playable area has
// negative height.
bool IsDryArea(int16_t x, int16_t y, int16_t r);
// May start up to eight tree lines from the corners and sides of a field.
void PlantFieldTreeLines(int16_t x, int16_t y, int16_t r);
// A wandering line of trees from (x, y) in direction d.
void PlantTreeLine(int16_t x, int16_t y, int16_t d);
// May plant trees on the six neighbours.
void PlantTreesAroundHex(int16_t x, int16_t y);
// Removes any building from the hex (the height bump of a block stays).
void ClearBuildings(int16_t x, int16_t y);
// 0 no regional-style single building, 1 regional-style stone, 2 wooden.
int16_t BuildingTileKind(int16_t x, int16_t y);
// gTerId is a rough type / a paddy, mud or impassable type.
bool IsRoughType(int16_t x, int16_t y);
bool IsBogType(int16_t x, int16_t y);
// The terrain type whose pictures the tree lines plant, by season and date.
int16_t TreeTypeByDate();
