// The terrain tables in play: the hex map that saved games and map files
// store raw, the map switches, and the map generator's switches, location
// overrides and working values. Each comment gives the value at start (a
// table without one is all zero); ResetTerrainTables puts every one back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// --- The hex map ---
// Every per-hex table is written raw into saved games and map files, so its
// byte layout is a file format: packed, little-endian, column by column with
// 200 cells a column whatever the current map size (the cell of (x, y) is
// x * 200 + y).

constexpr int kMapColumns = 160;  // largest map width, and the stride of every table
constexpr int kMapRows = 200;     // largest map height: cells per column
constexpr int kMapCells = kMapColumns * kMapRows;

// Current map size (columns, rows), 160 by 200 at start. Hexes beyond them
// keep whatever the tables hold and are never shown. The outer ring is the
// border: drawn, not playable.
extern int32_t gMaxX;
extern int32_t gMaxY;
// Map switches: a river-crossing map, a beach-landing map; 0 at start.
extern uint8_t gWideRiver;
extern uint8_t gBeach;
// Head type of the map's base kind, 1 at start; ClearMap paints the whole map
// with it.
extern int16_t GroundCover;
// Terrain type that paved-clear hexes receive: 47 at start, 482 or 483.
extern int16_t PavingType;

// A picture code: tile set * 250 + frame, -1 for nothing. In a terrain tile
// set frames 0..30 are transition overlays and frame 31 + v is variant v of
// the plain tile.
using TileCode = int16_t;
constexpr TileCode kNoTile = -1;
constexpr int kFramesPerTileSet = 250;
constexpr int kFirstVariantFrame = 31;
constexpr int kOverlayFrames = 31;  // frames 0..30

#pragma pack(push, 1)
// One hex of gBlock.
struct HexRec {
  int16_t height;          // tenths of a height level; negative marks water surfaces
  int16_t obstacleHeight;  // what stands on the ground, same units as height
  int16_t density;         // how much the cover thins a line of sight
  uint8_t mark;            // 1: drawn with the shaded variant of its base tile
  uint32_t flags;          // HexFlag bits (core/hex_map.h)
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

// The per-hex tables, indexed [x][y] (column-major, as stored); all zero at
// start, until ClearMap paints the ground.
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

// One byte per hex, column-major like the other byte layers: 1 marks a hex the
// hedgerow passes join to its marked neighbours. Lives through one pass.
extern uint8_t HedgeCandidates[kMapColumns][kMapRows];

// --- The map generator (terrain/generator_state.h) ---

// Switches of the current run, all 0 at start.
extern uint8_t GenJungle;       // 1 when the battle's climate is jungle (Climate 3)
extern uint8_t GenArid;         // arid ground cover and members
extern uint8_t GenSavannah;     // savannah ground cover and members
extern uint8_t GenCityMap;      // 1 when the urbanisation level is 5 or more
extern int16_t GenHillDensity;  // the run's hill density argument
extern int16_t GenRoughLevel;   // the run's rough level argument

// Location override for the next run, 0 at start.
extern uint8_t LocFrozenRiver;  // 1: a winter river-crossing map's river freezes

// The overrides as they stood at the start of the last run; all zero at start.
struct LastGenOverridesRec {
  uint8_t LocFallowFields;
  uint8_t LocNoPaddies;
  uint8_t GenArid;
  uint8_t GenSavannah;
  uint8_t LocFrozenRiver;
  int16_t LocSeasonCode;
  int16_t LocRoadsideCode;
  int16_t LocUrbanisation;
  char LocationName[110];
};
extern LastGenOverridesRec LastGenOverrides;

// Zone plan: one byte per 10 x 10 block of hexes, cell [x / 10][y / 10];
// cleared at the start of every generator run.
constexpr int kZoneColumns = 16;
constexpr int kZoneRows = 20;
extern uint8_t ZoneGrid[kZoneColumns][kZoneRows];
// Cells around the anchor hex: streams start elsewhere, lakes there stay
// small. Same cells as ZoneGrid.
extern uint8_t ObjectiveZones[kZoneColumns][kZoneRows];
// Tree level of the run after the map-size adjustments; 0 at start.
extern int16_t GenTreeLevel;
// Urbanisation of the run after the size adjustments; 0 at start.
extern int16_t GenUrbanLevel;
// 1 when the run may lay one big city of government buildings; a city grid
// spends it. 0 at start.
extern uint8_t GenBigCity;
// Location override: above 0, the working urbanisation of the next run; also
// read by building placement. 0 at start.
extern int16_t LocUrbanisation;

// Generator variables edited by the generator screen and loaded from the
// region tables (the eight arguments of a run are not kept here); all 0 at
// start.
extern int16_t GenStreamsLevel;    // the run's streams/marsh argument
extern int16_t GenFieldLevel;      // field patches
extern uint8_t GenRoadCode;        // roadside dressing: 0..5, 255
extern uint8_t GenTerrainModCode;  // 0..7: field borders, embankments, war damage
extern int16_t GenRiverTrees;
extern int16_t GenRiverMarsh;
extern int16_t GenRiverMud;
extern int16_t GenRiverRough;
extern int16_t GenMudLevel;
extern int16_t GenOrchardLevel;
extern int16_t GenLakes;
extern int16_t GenMarsh;

// Location overrides: requests for the next run only. 0 at start unless the
// comment says otherwise.
extern int16_t LocSeasonCode;        // 1..3 season; 96..99 climate
extern int16_t LocRiverCrossing;     // 1: a river-crossing map
extern uint8_t LocBeachLanding;      // 1: a beach-landing map
extern int16_t LocUrbanisationKept;  // 0 or more: replaces the urbanisation; -1 (none) at start
extern uint8_t LocFallowFields;      // 1: field patches stay plain ground
extern uint8_t LocNoPaddies;         // 1: jungle fields are ordinary fields
extern int16_t LocRoadsideCode;      // above 0 forces, 255 forbids roadside dressing; -1 (none) at start
// Owned by their setters; the generator never clears them.
extern int16_t RiverWidthPreset;  // 0..9: the river's width digit; -1 (ask) at start
extern int16_t RailwayChance;     // per cent, 0 at start
// 1 when the location's river is built from the generated streams; 0 at start.
extern uint8_t RiverFromStreams;

// The width digit of the last run's wide river (0..9), -1 when none was
// chosen (as at start).
extern int16_t LastRiverWidthDigit;
// 1 once the generator screen generated a map, for the screen that opened
// it; 0 at start.
extern uint8_t GeneratorMapChanged;

// The bank painter the stream tracer runs on every hex it lays (x, y, stream
// kind, marsh kind, rough kind). The generator installs its PaintBankHexes;
// without one (as at start) no banks are painted.
using BankPainterFn = void (*)(int16_t, int16_t, int16_t, int16_t, int16_t);
extern BankPainterFn gBankPainter;

// Region tables, one row per map region code. Rows 0..250 are filled, the
// rest are zero (a map with only what zero levels allow).
constexpr int kRegionCount = 350;
constexpr int kFilledRegions = 251;

// The region terrain table: one row of 18 bytes per map region code (the
// battle location's nations, date, map kind and climate, the generator's
// terrain bytes, and in byte 8 the extra turns a battle there gets). The
// generator screen writes into it, so it is not constant: at start it holds
// RegionTerrainStart.
constexpr int kRegionTerrainBytes = 18;
enum RegionTerrainByte {
  kRegionNationA = 0,
  kRegionNationB = 1,
  kRegionMonth = 2,
  kRegionYear = 3,
  kRegionMapKind = 4,  // 0 ordinary, 1 river crossing, 2 beach landing, 3 river from streams
  kRegionClimate = 5,  // 0 desert, 1 jungle, 2 temperate without snow, 3+ winter chance base
  kRegionRoadCode = 6,
  kRegionTerrainMod = 7,
  kRegionExtraTurnsByte = 8,
  kRegionRiverTrees = 9,
  kRegionRiverMarsh = 10,
  kRegionRiverMud = 11,
  kRegionRiverRough = 12,
  kRegionMudLevel = 13,
  kRegionOrchardLevel = 14,
  kRegionUnread15 = 15,  // 0..2, read by nothing
  kRegionLakes = 16,
  kRegionMarsh = 17,
};
using RegionTerrainRow = std::array<uint8_t, kRegionTerrainBytes>;
using RegionTerrainRows = std::array<RegionTerrainRow, kRegionCount>;
extern RegionTerrainRows RegionTerrainTable;
extern const RegionTerrainRows RegionTerrainStart;

// --- Building placement (terrain/buildings.h), not saved ---
// 0 while the generator builds (as at start), 1 in the map editor, 2 in its
// forced mode (the site rules are waived).
extern int16_t BuildingMode;
// The footprint or single-building frame chosen last; 0 at start.
extern int16_t LastBuildingPattern;
// 0 or more: every placement uses it instead of a random choice; -1 (none)
// at start.
extern int16_t LockedBuildingPattern;
// 1 when the battle location calls for the regional building style; 0 at
// start.
extern int16_t AltBuildingStyle;
// Which special building the map painter's special building tool places: 0
// government, 1 factory, 2 airfield, 3 miscellaneous; the edit screens cycle
// it. 0 at start.
extern int16_t SpecialBuildingKind;

// The engineering works TrenchBudget hands out for a side that does not
// exist: what is spent from it goes nowhere that counts. 0 at start.
extern int16_t NoSideTrenchBudget;

// Every table above back to its value at start.
void ResetTerrainTables();
