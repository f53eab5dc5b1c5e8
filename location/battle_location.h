// The battle location of a generated battle: the map region, its place name,
// climate and season, the visibility, and whether the map is a river
// crossing or a beach landing. Also a small map service: the railway chance
// the pickers leave for the generator.
#pragma once

#include <cstdint>

#include "saves/tables.h"

// A nation's default battle region, by nation code 0..92; codes above take
// region 0 (NationRegion).
constexpr int kNationDefaultRegions = 93;
extern const int16_t NationDefaultRegion[kNationDefaultRegions];
int16_t NationRegion(int nation);

// The campaign default maps' regions: rows open country, city, river;
// columns Plains, Forest, Mountains, Jungle, Desert (126 + 5 row + column).
constexpr int kCampaignMapKinds = 3;
constexpr int kCampaignDefaultMaps = 5;
extern const int16_t CampaignMapRegions[kCampaignMapKinds][kCampaignDefaultMaps];
constexpr int16_t kNoCampaignMap = 999;

// Sets MapRegionCode, Climate and the map switches gWideRiver, gBeach and
// WideRiverRandomCourse from the nations, missions and date of gScenario (or
// the campaign's default map), and outside the scenario editor also Season,
// a new Visibility and LocationName, then shows the battle summary.
void ChooseBattleLocation();
// The summary box it shows is the hook BattleSummaryBox (saves/tables.h).

// Draws the battle's Visibility (1..99, in byte arithmetic).
void RandomVisibility();

// RailwayChance := percent when it is 0..100, else 0.
void SetRailwayChance(int16_t percent);
