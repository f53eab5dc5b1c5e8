// The " MAP GENERATOR" screen: beside the map view it lists the generator
// variables of the current map region, lets the user type new values, and
// generates a map with them on request; it also zooms, saves the map and
// shows the generator's help.
#pragma once

#include <cstdint>

#include "terrain/map_generator.h"

// The screen's own copies: the eight arguments of a run and the Arid and
// Savannah switches. The other variables are edited in their globals.
struct GeneratorScreenRec {
  GeneratorArgsRec args{};
  uint8_t arid = 0, savannah = 0;
};

// Item ids of the variable rows.
enum GeneratorRowId : int16_t {
  kGenRowUrbanisation = 8,
  kGenRowRoadCode = 9,
  kGenRowHillDensity = 10,
  kGenRowStreams = 11,
  kGenRowMaxHill = 12,
  kGenRowHillBase = 13,
  kGenRowTrees = 14,
  kGenRowOrchards = 15,
  kGenRowGrass = 16,
  kGenRowRough = 17,
  kGenRowFields = 18,
  kGenRowMud = 19,
  kGenRowRiverTrees = 20,
  kGenRowRiverMarsh = 21,
  kGenRowRiverMud = 22,
  kGenRowRiverRough = 23,
  kGenRowTerrainMod = 24,
  kGenRowLakes = 25,
  kGenRowMarsh = 26,
  kGenRowArid = 27,
  kGenRowSavannah = 28,
  kGenRowSeason = 29,
};

// Stores a typed number in the variable of a row (8..28) with the row's
// limits. Other ids change nothing.
void StoreGeneratorValue(GeneratorScreenRec& screen, int id, int32_t value);
// The season row: 0 desert, 1 summer (jungle when the second answer is 1),
// 2 winter; other values change nothing. Winter also marks the region's
// climate byte as 99.
void StoreGeneratorSeason(int32_t value, int32_t jungle);


void MapGeneratorScreen();
