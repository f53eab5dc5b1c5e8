// The map generator's region tables and helpers. Its shared switches and
// working values, set by a generator run (or by the location picker before
// it) and read by the placement, line, building and fix-up passes, are tables
// in play (terrain/tables.h).
#pragma once

#include <array>
#include <cstdint>

#include "flow/tables.h"  // ScenarioEditorActive, read by building placement
#include "terrain/tables.h"

// The frozen-river switch of the last run.
int16_t CurrentMapVariable();

// Map region codes whose desert maps take the rough of the dry regions.
constexpr int kRedSandRegionCount = 11;
extern const int16_t RedSandRegions[kRedSandRegionCount];
// True when a map region code is one of RedSandRegions.
bool IsRedSandRegion(int region);


// Region tables, one row per map region code. Rows 0..250 are filled, the
// rest are zero (a map with only what zero levels allow).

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

// The default place name of each filled region code (0..250): the battle
// location's name when no rule names the place.
extern const char* const RegionNames[kFilledRegions];

