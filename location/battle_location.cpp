// The battle location choice: a region from the nations' defaults, the
// region table's own rows for the pair and date, the campaign's default map
// or the regional pickers; then climate, season, visibility, name and the
// map kind.
#include "location/battle_location.h"

#include <cstdio>
#include <cstring>

#include "core/presenter.h"
#include "flow/tables.h"
#include "location/location_picker.h"
#include "saves/tables.h"
#include "core/random.h"
#include "forces/figure_sets.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

// Settles where a generated battle is fought and stores the result in gScenario and the map
// switches. ChooseBattleLocation starts from the larger of the two nations' default regions or a
// fixed campaign region, lets a matching row of RegionTerrainTable replace it, and lets the picker
// replace that in turn unless the campaign map is fixed. The region's row then gives the climate,
// from which the winter chance, the season and, under the map editor's rules, the visibility
// follow. The water switches come last, so WaterCondition can override the row's map kind.
const int16_t NationDefaultRegion[kNationDefaultRegions] = {
    0,   12, 1,   12,  58,  10,  63, 0,   12, 70,  12,  39,  0,   0,   13,  5,  71,  12, 177, 18,  // 0..19
    18,  0,  12,  116, 116, 177, 59, 0,   0,  7,   84,  107, 67,  16,  2,   15, 9,   51, 55,  1,   // 20..39
    3,   18, 3,   1,   9,   65,  231, 2,  65, 65,  155, 18,  77,  201, 116, 18, 77,  18, 6,   65,  // 40..59
    18,  78, 72,  145, 69,  15,  17,  153, 12, 78,  156, 80,  116, 2,   76,  77, 75,  75, 198, 19,  // 60..79
    77,  77, 65,  65,  65,  65,  77,  1,   197, 78, 78,  1,   1,                                    // 80..92
};

const int16_t CampaignMapRegions[kCampaignMapKinds][kCampaignDefaultMaps] = {
    {126, 127, 128, 129, 130},  // open country
    {131, 132, 133, 134, 135},  // city
    {136, 137, 138, 139, 140},  // river
};


int16_t NationRegion(int nation) {
  return nation >= 0 && nation < kNationDefaultRegions ? NationDefaultRegion[nation] : 0;
}

namespace {

enum MapKind : uint8_t { kOrdinaryMap = 0, kRiverCrossingMap = 1, kBeachLandingMap = 2 };
enum WaterChoice : uint8_t { kNoMajorWater = 0, kRiverNorthSouth = 1, kBeachChoice = 2, kRiverRandom = 3 };
enum Mission : uint8_t { kAssault = 0, kDefend = 3 };

// A region's row of the terrain table; a code off the table reads as the
// empty rows beyond 250 do.
const RegionTerrainRow& RegionRow(int region) {
  static const RegionTerrainRow kEmpty{};
  return region >= 0 && region < kRegionCount ? RegionTerrainTable[region] : kEmpty;
}

// The campaign's default map 0..4, or kNoCampaignMap; any other stored value
// counts as none.
int CampaignDefaultMap() {
  const int map = gScenario.CampaignRegion;
  return map >= 0 && map < kCampaignDefaultMaps ? map : kNoCampaignMap;
}

bool CampaignMapFixed() {
  return gCamp != 0 && CampaignDefaultMap() != kNoCampaignMap && gScenario.MapRegionCode != kNoCampaignMap;
}

// The campaign's default map for this battle: open country, a city or,
// when player 1 defends, a river.
void PickCampaignMap() {
  // A first draw under 60 keeps open country. With draws 75 and 80 and player 1 defending, kind
  // becomes 2, and default map 3 then gives region 139; without the defend mission kind stays 0.
  int kind = 0;
  if (RandomBelow(100) >= 60) {
    if (RandomBelow(100) < 60) kind = 1;
    else kind = gScenario.Mission[0] == kDefend ? 2 : 0;
  }
  const int map = CampaignDefaultMap();
  if (map != kNoCampaignMap) gScenario.MapRegionCode = static_cast<uint16_t>(CampaignMapRegions[kind][map]);
}

bool RowMatches(const RegionTerrainRow& row, int a, int b, int year, int month) {
  const bool nations = (row[kRegionNationA] == a && row[kRegionNationB] == b) ||
                       (row[kRegionNationA] == b && row[kRegionNationB] == a);
  return nations && row[kRegionYear] == year && (row[kRegionMonth] == month || row[kRegionMonth] == 0);
}

// Rows after start that name the pair and date: the first one found, a later
// one replacing it now and then outside campaigns.
int ScanRegionTable(int start, int a, int b, int year, int month) {
  // Rows up to and including start are never looked at, so start doubles as the answer when
  // nothing matches, and current above start means a row was found.
  int current = start;
  for (int i = start + 1; i < kRegionCount; ++i) {
    if (!RowMatches(RegionTerrainTable[i], a, b, year, month)) continue;
    if (current < start + 1) {
      current = i;
    } else {
      // The draw is taken in campaigns too, where its result is ignored; testing gCamp first would
      // shift the random numbers that follow.
      const bool replace = RandomBelow(99) < 15;
      if (replace && gCamp == 0) current = i;
    }
  }
  return current;
}

// Climates below 3 return themselves in every month, too little for SettleSeason to allow winter.
// Climate 20 gives 60 in January, 20 in March and 0 in July.
int WinterChance(int climate, int month) {
  if (climate < 3) return climate;
  if (month >= 4 && month <= 10) return 0;
  if (month == 12 || month <= 2) return 3 * climate;
  return climate;
}

// w goes by reference because an arid map also sets it to 0, which later keeps EditorVisibility
// from halving.
void SettleSeason(int climate, int& w) {
  if (ScenarioEditorActive) return;
  if (GenArid == 1) {
    gScenario.Season = 1;
    w = 0;
  } else if (climate == 0) {
    gScenario.Season = 0;
  } else {
    const bool winter = RandomBelow(100) < w;
    gScenario.Season = winter && w > 2 ? 2 : 1;
  }
}

// The map editor's visibility: 2^s plus up to as much again, halved now and
// then where winter is likely.
void EditorVisibility(int w) {
  const int s = EditorVisibilitySetting <= 5 ? EditorVisibilitySetting : 5;
  const int base = 1 << s;
  int v = base;
  v += RandomBelow(static_cast<int16_t>(2 * base + 1));
  // With w at 60 a draw under 110 halves the value; at w of 4 or less the draw is still made but
  // has no effect.
  const bool halve = RandomBelow(200) < w + 50;
  if (halve && w > 4) v /= 2;
  gScenario.Visibility = static_cast<uint8_t>(v);
}

void NameTheBattle(int current) {
  const char* name = current >= 0 && current < kFilledRegions ? RegionNames[current] : "";
  std::memset(gScenario.LocationName, 0, sizeof gScenario.LocationName);
  std::snprintf(gScenario.LocationName, sizeof gScenario.LocationName, "%s", name);
  if (LocationNameOverride[0] != '\0') {
    // The precision stops the read at the array's end, so an override that fills it without a
    // terminator is still read within bounds.
    std::snprintf(gScenario.LocationName, sizeof gScenario.LocationName, "%.*s",
                  static_cast<int>(sizeof LocationNameOverride), LocationNameOverride);
    // Cleared once used, so the next battle gets its region's name again unless a new override is
    // set.
    std::memset(LocationNameOverride, 0, sizeof LocationNameOverride);
  }
}

// The assaulting sides of a river-crossing or beach-landing row make the map
// one, player 1 first.
void SetMapKind(int kind) {
  for (int side = 0; side < 2; ++side) {
    if (gScenario.Mission[side] != kAssault) continue;
    if (kind == kRiverCrossingMap) gWideRiver = 1;
    else if (kind == kBeachLandingMap) gBeach = 1;
  }
}

void ApplyWaterCondition() {
  switch (WaterCondition) {
    case kRiverNorthSouth: gWideRiver = 1, WideRiverRandomCourse = 0, gBeach = 0; break;
    case kBeachChoice: gWideRiver = 0, WideRiverRandomCourse = 0, gBeach = 1; break;
    case kRiverRandom: gWideRiver = 1, WideRiverRandomCourse = 1, gBeach = 0; break;
    default: break;
  }
}

}  // namespace

void ChooseBattleLocation() {
  const int year = gScenario.Year, month = gScenario.Month;
  const int a = gScenario.Nation[0], b = gScenario.Nation[1];
  // The larger code wins, whichever side holds it: nations 2 and 4 have regions 1 and 58, so the
  // table is searched from row 59 on.
  int start = NationRegion(a) > NationRegion(b) ? NationRegion(a) : NationRegion(b);
  AltBuildingStyle = 0;
  if (gCamp != 0 && (gCampNum == kGameGeneratedCampaign || gCampNum == kGamePbemCampaign)) PickCampaignMap();
  // The scan still runs from a fixed campaign region, so a later row for the pair and date can
  // replace it.
  if (CampaignMapFixed()) start = gScenario.MapRegionCode;
  int current = ScanRegionTable(start, a, b, year, month);
  if (!CampaignMapFixed()) {
    LocUrbanisation = 0;
    const int16_t picked = PickBattleLocation(static_cast<int16_t>(year), static_cast<int16_t>(month),
                                              static_cast<int16_t>(a), static_cast<int16_t>(b));
    // A negative pick means no picker decided, and the row from the scan stands.
    if (picked >= 0) current = picked;
  }
  gScenario.MapRegionCode = static_cast<uint16_t>(current);
  if (gCamp == 0) {
    // Outside campaigns a kept urbanisation of 0 or more replaces what the picker set; a campaign
    // battle discards it.
    if (LocUrbanisationKept >= 0) LocUrbanisation = LocUrbanisationKept;
  } else {
    LocUrbanisationKept = -1;
  }
  const int climate = RegionRow(current)[kRegionClimate];
  int w = WinterChance(climate, month);
  SettleSeason(climate, w);
  gScenario.Climate = static_cast<uint8_t>(climate == 1 ? 3 : climate == 0 ? 0 : 2);
  SetSideFigureSets();
  if (!ScenarioEditorActive) {
    if (MapEditorLocationRules) EditorVisibility(w);
    else RandomVisibility();
    gScenario.MapRegionCode = static_cast<uint16_t>(current);
    NameTheBattle(current);
    BattleSummaryBox(0);
  }
  SetMapKind(RegionRow(current)[kRegionMapKind]);
  const bool campaignMap = gCamp != 0 && CampaignDefaultMap() != kNoCampaignMap;
  if (!campaignMap) ApplyWaterCondition();
}

// Works in stages, where a later one that strikes discards the earlier value: the summed draws, a
// value from 70 up when that sum is under 55, then one from 6 up, then 1 to 4.
void RandomVisibility() {
  uint8_t v = 20;
  v += RandomBelow(10);
  v += RandomBelow(20);
  v += RandomBelow(10);
  for (int i = 0; i < 2; ++i)
    if (RandomFrom1(5) > 2) v += RandomFrom1(10);
  for (int i = 0; i < 2; ++i)
    if (RandomFrom1(2) == 1) v += RandomFrom1(10);
  if (v < 55 && RandomFrom1(6) == 3) {
    v = 70;
    v += RandomFrom1(10);
    v += RandomBelow(10);
  }
  if (RandomBelow(99) > 80) {
    v = 6;
    v += RandomBelow(6);
    for (int i = 0; i < 2; ++i)
      if (RandomBelow(99) > 80) v += RandomBelow(6);
  }
  if (RandomBelow(99) > 80) {
    v = 1;
    if (RandomBelow(99) > 50) {
      v = 2;
      if (RandomBelow(99) > 50) {
        v = 3;
        if (RandomBelow(99) > 50) v = 4;
      }
    }
  }
  gScenario.Visibility = v;
}

void SetRailwayChance(int16_t percent) { RailwayChance = percent >= 0 && percent <= 100 ? percent : 0; }
