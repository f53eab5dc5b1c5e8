// The map generator's shared switches and working values: set by a generator
// run (or by the location picker before it) and read by the placement, line,
// building and fix-up passes. Others add their declarations by appending.
#pragma once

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

// The region terrain table: one row of 18 bytes per map region code (the
// battle location's nations, date, map kind and climate, the generator's
// terrain bytes, and in byte 8 the extra turns a battle there gets). The
// generator screen writes into it, so it is not constant. The shipped rows
// are not filled in yet: every row reads as zero.
constexpr int kRegionCount = 350;
constexpr int kRegionTerrainBytes = 18;
constexpr int kRegionExtraTurnsByte = 8;
extern uint8_t RegionTerrainTable[kRegionCount][kRegionTerrainBytes];
