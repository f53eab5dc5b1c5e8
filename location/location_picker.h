// Where a generated battle takes place: the regional location pickers turn
// the two nations and the battle date into a map region code, a place name
// and the overrides that make the next generated map look like the place.
//
// The overrides a pick leaves are mostly the map generator's own variables
// (terrain/generator_state.h, terrain/buildings.h):
//   urbanisation        LocUrbanisation (0 none, 1..2 scattered houses,
//                       3 hamlets, 4 villages, 5 a town, 6..14 a city)
//   kept urbanisation   LocUrbanisationKept (the set-up's level, -1 none)
//   arid, savannah      GenArid, GenSavannah
//   frozen river        LocFrozenRiver
//   plain fields        LocNoPaddies (ordinary fields in a jungle climate)
//   single field kind   LocFallowFields
//   season or climate   LocSeasonCode (2 winter, 96 summer in a temperate
//                       climate, 99 jungle climate, 0 none)
//   roadside pass       LocRoadsideCode (-1 default, 255 none, 0 by road code)
//   building style      AltBuildingStyle (1 Middle-East and African houses)
//   railway chance      RailwayChance (0..100)
// and the name, LocationNameOverride (location/tables.h).
#pragma once

#include <cstdint>

#include "location/place_names.h"
#include "location/tables.h"

// The region code (0..250) for the nations and date, or a negative value when
// no rule chooses one. Year minus 1900, month 1..12. Leaves the overrides.
int16_t PickBattleLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB);

// Clears the overrides: railway, urbanisation, season code, frozen river,
// arid and savannah 0, no name, roadside -1. Gives -1, the result of no pick.
int16_t ResetLocationOverrides();
// Building style 0; April to August arid (savannah off), other months
// savannah (arid off); season code 96. Reads the battle month of gScenario.
void SetDrySeasonByMonth();
// Building style 0; May to August savannah (arid off).
void SetSavannahInSummer();
// Building style 1; region 12 (the Middle East), replaced by 33, 195, 32, 190,
// 192 and 71 on six draws above 66 (the last passing one stands); arid ground
// unless skipArid.
int16_t RandomMiddleEastRegion(bool skipArid = false);

// The regional sub-pickers, each giving a region code. The first five take
// the date and nations (year minus 1900); the rest read the battle date of
// gScenario.
int16_t PickNorthGermanyLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB);
int16_t PickCentralGermanyLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB);
int16_t PickGermanFrontLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB);
int16_t PickFrenchSectorLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB);
int16_t PickRussiaLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB);
int16_t PickBalkansLocation();
// 0 outside September 1980 to July 1988.
int16_t PickIranIraqWarLocation();
int16_t PickEastAfricaLocation();
