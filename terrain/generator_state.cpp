#include "terrain/generator_state.h"

uint8_t GenJungle = 0;
uint8_t GenArid = 0;
uint8_t GenSavannah = 0;
uint8_t GenCityMap = 0;
int16_t GenHillDensity = 0;
int16_t GenRoughLevel = 0;

uint8_t LocFrozenRiver = 0;

LastGenOverridesRec LastGenOverrides = {};

int16_t CurrentMapVariable() { return LastGenOverrides.LocFrozenRiver; }

const int16_t RedSandRegions[kRedSandRegionCount] = {20,  34,  72,  145, 148, 153,
                                                     155, 159, 161, 171, 174};

bool IsRedSandRegion(int region) {
  for (int16_t r : RedSandRegions) {
    if (r == region) return true;
  }
  return false;
}

uint8_t ZoneGrid[kZoneColumns][kZoneRows] = {};
int16_t GenTreeLevel = 0;
int16_t GenUrbanLevel = 0;
uint8_t GenBigCity = 0;
int16_t LocUrbanisation = 0;


int16_t GenStreamsLevel = 0;
int16_t GenFieldLevel = 0;
uint8_t GenRoadCode = 0;
uint8_t GenTerrainModCode = 0;
int16_t GenRiverTrees = 0, GenRiverMarsh = 0, GenRiverMud = 0, GenRiverRough = 0;
int16_t GenMudLevel = 0, GenOrchardLevel = 0, GenLakes = 0, GenMarsh = 0;

int16_t LocSeasonCode = 0;
int16_t LocRiverCrossing = 0;
uint8_t LocBeachLanding = 0;
int16_t LocUrbanisationKept = -1;
uint8_t LocFallowFields = 0;
uint8_t LocNoPaddies = 0;
int16_t LocRoadsideCode = -1;
int16_t RiverWidthPreset = -1;
int16_t RailwayChance = 0;
uint8_t RiverFromStreams = 0;

uint8_t ObjectiveZones[kZoneColumns][kZoneRows] = {};
