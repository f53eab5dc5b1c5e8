/*
 * Holds the storage for the shared terrain state: the hex layers, the map switches, the
 * generator's settings and the building placement values. Other code reads and writes these
 * globals directly, so a value stays until something overwrites it or ResetTerrainTables runs.
 * Each start value is written twice, in the definition and in the reset, and the two must be
 * changed together.
 */
#include "terrain/tables.h"

#include <cstring>

#include "core/hex_map.h"

// The start size equals the array dimensions. A smaller map changes only these two limits, not the
// stride: hex (3, 5) stays cell 3 * 200 + 5 = 605.
int32_t gMaxX = 160;
int32_t gMaxY = 200;
uint8_t gWideRiver = 0;
uint8_t gBeach = 0;
int16_t GroundCover = 1;
int16_t PavingType = kBorderType;

HexRec gBlock[kMapColumns][kMapRows];
// Zero-filled tile layers are not empty ones: code 0 means tile set 0, frame 0, while kNoTile is
// -1.
TileCode gTerrain[kMapColumns][kMapRows];
TileCode gRiver[kMapColumns][kMapRows];
TileCode gRoad[kMapColumns][kMapRows];
TileCode gPaved[kMapColumns][kMapRows];
TileCode gField[kMapColumns][kMapRows];
TileCode gSmoke[kMapColumns][kMapRows];
int16_t gTerId[kMapColumns][kMapRows];
uint8_t gMine[kMapColumns][kMapRows];
uint8_t gWire[kMapColumns][kMapRows];
uint8_t gDragon[kMapColumns][kMapRows];
uint8_t gMineDetect[kMapColumns][kMapRows];
uint8_t gCityHex[kMapColumns][kMapRows];
EdgeRec gEdge[kMapColumns][kMapRows];
char gMapText[kMapTextSlots][kMapTextChars];
uint8_t HedgeCandidates[kMapColumns][kMapRows];

uint8_t GenJungle = 0;
uint8_t GenArid = 0;
uint8_t GenSavannah = 0;
uint8_t GenCityMap = 0;
int16_t GenHillDensity = 0;
int16_t GenRoughLevel = 0;
uint8_t LocFrozenRiver = 0;
LastGenOverridesRec LastGenOverrides = {};
uint8_t ZoneGrid[kZoneColumns][kZoneRows] = {};
uint8_t ObjectiveZones[kZoneColumns][kZoneRows] = {};
int16_t GenTreeLevel = 0;
int16_t GenUrbanLevel = 0;
uint8_t GenBigCity = 0;
int16_t LocUrbanisation = 0;
int16_t GenStreamsLevel = 0;
int16_t GenFieldLevel = 0;
uint8_t GenRoadCode = 0;
uint8_t GenTerrainModCode = 0;
int16_t GenRiverTrees = 0;
int16_t GenRiverMarsh = 0;
int16_t GenRiverMud = 0;
int16_t GenRiverRough = 0;
int16_t GenMudLevel = 0;
int16_t GenOrchardLevel = 0;
int16_t GenLakes = 0;
int16_t GenMarsh = 0;
int16_t LocSeasonCode = 0;
int16_t LocRiverCrossing = 0;
uint8_t LocBeachLanding = 0;
// Starts at -1 because 0 is a real urbanisation level that would replace the run's own.
int16_t LocUrbanisationKept = -1;
uint8_t LocFallowFields = 0;
uint8_t LocNoPaddies = 0;
int16_t LocRoadsideCode = -1;
int16_t RiverWidthPreset = -1;
int16_t RailwayChance = 0;
uint8_t RiverFromStreams = 0;
int16_t LastRiverWidthDigit = -1;
uint8_t GeneratorMapChanged = 0;
BankPainterFn gBankPainter = nullptr;

int16_t BuildingMode = 0;
int16_t LastBuildingPattern = 0;
// Pattern 0 can be locked too, so "no lock" has to be negative.
int16_t LockedBuildingPattern = -1;
int16_t AltBuildingStyle = 0;
int16_t SpecialBuildingKind = 0;

int16_t NoSideTrenchBudget = 0;

void ResetTerrainTables() {
  gMaxX = 160;
  gMaxY = 200;
  gWideRiver = 0;
  gBeach = 0;
  GroundCover = 1;
  PavingType = kBorderType;
  // sizeof gives the full table because these are true arrays, here 160 * 200 * 15 = 480,000
  // bytes; on a pointer it would clear only a few bytes.
  std::memset(gBlock, 0, sizeof gBlock);
  std::memset(gTerrain, 0, sizeof gTerrain);
  std::memset(gRiver, 0, sizeof gRiver);
  std::memset(gRoad, 0, sizeof gRoad);
  std::memset(gPaved, 0, sizeof gPaved);
  std::memset(gField, 0, sizeof gField);
  std::memset(gSmoke, 0, sizeof gSmoke);
  std::memset(gTerId, 0, sizeof gTerId);
  std::memset(gMine, 0, sizeof gMine);
  std::memset(gWire, 0, sizeof gWire);
  std::memset(gDragon, 0, sizeof gDragon);
  std::memset(gMineDetect, 0, sizeof gMineDetect);
  std::memset(gCityHex, 0, sizeof gCityHex);
  std::memset(gEdge, 0, sizeof gEdge);
  std::memset(gMapText, 0, sizeof gMapText);
  std::memset(HedgeCandidates, 0, sizeof HedgeCandidates);

  GenJungle = 0;
  GenArid = 0;
  GenSavannah = 0;
  GenCityMap = 0;
  GenHillDensity = 0;
  GenRoughLevel = 0;
  LocFrozenRiver = 0;
  std::memset(&LastGenOverrides, 0, sizeof LastGenOverrides);
  std::memset(ZoneGrid, 0, sizeof ZoneGrid);
  std::memset(ObjectiveZones, 0, sizeof ObjectiveZones);
  GenTreeLevel = 0;
  GenUrbanLevel = 0;
  GenBigCity = 0;
  LocUrbanisation = 0;
  GenStreamsLevel = 0;
  GenFieldLevel = 0;
  GenRoadCode = 0;
  GenTerrainModCode = 0;
  GenRiverTrees = 0;
  GenRiverMarsh = 0;
  GenRiverMud = 0;
  GenRiverRough = 0;
  GenMudLevel = 0;
  GenOrchardLevel = 0;
  GenLakes = 0;
  GenMarsh = 0;
  LocSeasonCode = 0;
  LocRiverCrossing = 0;
  LocBeachLanding = 0;
  // The -1 values here and below mean "none"; a blanket zero fill would turn them into real
  // choices.
  LocUrbanisationKept = -1;
  LocFallowFields = 0;
  LocNoPaddies = 0;
  LocRoadsideCode = -1;
  RiverWidthPreset = -1;
  RailwayChance = 0;
  RiverFromStreams = 0;
  LastRiverWidthDigit = -1;
  GeneratorMapChanged = 0;
  // Drops the installed painter, so it must be set again before a stream trace can paint banks.
  gBankPainter = nullptr;
  // Copies all 350 rows by value, discarding edits made to the working table and leaving the start
  // table untouched.
  RegionTerrainTable = RegionTerrainStart;

  BuildingMode = 0;
  LastBuildingPattern = 0;
  LockedBuildingPattern = -1;
  AltBuildingStyle = 0;
  SpecialBuildingKind = 0;
  NoSideTrenchBudget = 0;
}
