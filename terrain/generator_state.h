// The map generator's shared switches and working values: set by a generator
// run (or by the location picker before it) and read by the placement, line,
// building and fix-up passes. Others add their declarations by appending.
#pragma once

#include <array>
#include <cstdint>

#include "flow/battle_state.h"  // ScenarioEditorActive, read by building placement

// Switches of the current run.
extern uint8_t GenJungle;     // 1 when the battle's climate is jungle (Climate 3)
extern uint8_t GenArid;       // arid ground cover and members
extern uint8_t GenSavannah;   // savannah ground cover and members
extern uint8_t GenCityMap;    // 1 when the urbanisation level is 5 or more
extern int16_t GenHillDensity;  // the run's hill density argument
extern int16_t GenRoughLevel;   // the run's rough level argument

// Location overrides for the next run.
extern uint8_t LocFrozenRiver;  // 1: a winter river-crossing map's river freezes

// The overrides as they stood at the start of the last run.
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
// The frozen-river switch of the last run.
int16_t CurrentMapVariable();

// Map region codes whose desert maps take the rough of the dry regions.
constexpr int kRedSandRegionCount = 11;
extern const int16_t RedSandRegions[kRedSandRegionCount];
// True when a map region code is one of RedSandRegions.
bool IsRedSandRegion(int region);

// Zone plan: one byte per 10 x 10 block of hexes, cell [x / 10][y / 10];
// cleared at the start of every generator run.
constexpr int kZoneColumns = 16;
constexpr int kZoneRows = 20;
extern uint8_t ZoneGrid[kZoneColumns][kZoneRows];
// Tree level of the run after the map-size adjustments.
extern int16_t GenTreeLevel;
// Urbanisation of the run after the size adjustments.
extern int16_t GenUrbanLevel;
// 1 when the run may lay one big city of government buildings; a city grid
// spends it.
extern uint8_t GenBigCity;
// Location override: above 0, the working urbanisation of the next run; also
// read by building placement.
extern int16_t LocUrbanisation;

// Region tables, one row per map region code. Rows 0..250 are filled, the
// rest are zero (a map with only what zero levels allow).
constexpr int kRegionCount = 350;
constexpr int kFilledRegions = 251;

// The generator presets of a region: 11 signed 16-bit values a row.
constexpr int kRegionPresetValues = 11;
enum RegionPresetColumn {
  kPresetUrbanisation = 0,
  kPresetHillDensity = 1,
  kPresetTreeLevel = 2,
  kPresetStreams = 3,
  kPresetMaxHillHeight = 4,
  kPresetHillBase = 5,
  kPresetGrassLevel = 6,
  kPresetRoughLevel = 7,
  kPresetFieldLevel = 8,
  kPresetLandscapeClass = 9,  // 0..4, the broad kind of country; nothing reads it
  kPresetSpare = 10,          // always 0
};
using RegionPresetRow = std::array<int16_t, kRegionPresetValues>;
extern const std::array<RegionPresetRow, kRegionCount> RegionPresetTable;

// The region terrain table: one row of 18 bytes per map region code (the
// battle location's nations, date, map kind and climate, the generator's
// terrain bytes, and in byte 8 the extra turns a battle there gets). The
// generator screen writes into it, so it is not constant.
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
extern std::array<RegionTerrainRow, kRegionCount> RegionTerrainTable;

// --- Generator variables edited by the generator screen and loaded from the
// region tables (the eight arguments of a run are not kept here).
extern int16_t GenStreamsLevel;   // the run's streams/marsh argument
extern int16_t GenFieldLevel;     // field patches
extern uint8_t GenRoadCode;       // roadside dressing: 0..5, 255
extern uint8_t GenTerrainModCode; // 0..7: field borders, embankments, war damage
extern int16_t GenRiverTrees, GenRiverMarsh, GenRiverMud, GenRiverRough;
extern int16_t GenMudLevel, GenOrchardLevel, GenLakes, GenMarsh;

// --- Location overrides: requests for the next run only.
extern int16_t LocSeasonCode;        // 1..3 season; 96..99 climate
extern int16_t LocRiverCrossing;     // 1: a river-crossing map
extern uint8_t LocBeachLanding;      // 1: a beach-landing map
extern int16_t LocUrbanisationKept;  // 0 or more: replaces the urbanisation; -1 none
extern uint8_t LocFallowFields;      // 1: field patches stay plain ground
extern uint8_t LocNoPaddies;         // 1: jungle fields are ordinary fields
extern int16_t LocRoadsideCode;      // above 0 forces, 255 forbids roadside dressing; -1 none
// Owned by their setters; the generator never clears them.
extern int16_t RiverWidthPreset;  // 0..9: the river's width digit; -1 ask
extern int16_t RailwayChance;     // per cent
// 1 when the location's river is built from the generated streams.
extern uint8_t RiverFromStreams;

// Cells around the anchor hex: streams start elsewhere, lakes there stay
// small. Same cells as ZoneGrid.
extern uint8_t ObjectiveZones[kZoneColumns][kZoneRows];
