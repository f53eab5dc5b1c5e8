// The BOMBARD list of the mission screen: the side's artillery and strike
// units that can answer the screen unit's call for fire, one line of buttons
// each, and the air entry and exit zone buttons around the minimap.
#pragma once

#include <cstdint>

// The item ids of a list line (a base plus the unit row), the page buttons
// and the zone buttons (a base plus the zone 0..7).
enum FireMissionListId {
  kMissionGoto = 1000,
  kMissionBombard = 2000,
  kMissionSmoke = 3000,
  kMissionCancel = 4000,
  kMissionInfo = 5000,
  kMissionShift = 6000,
  kMissionCluster = 7000,
  kMissionFirstPage = 8000,
  kMissionNextPage = 8001,
  kMissionEntryZone = 10000,
  kMissionExitZone = 10600,
};
constexpr int kFireMissionLines = 21;

// Builds the list for the caller (the observer) into ScreenMenu in the
// current pane, passing over the first `skip` eligible units; with
// showZones the zone buttons too. Fills BombardCapable, SmokeCapable and
// ClusterBombardCapable; resets the target of a listed unit whose ranging
// count has reached its rate of fire. The lines drawn; 0 for a caller
// outside 0..999.
int FireMissionList(int caller, int showZones, int shiftingUnit, int skip);
// The air entry and exit zone buttons beside the minimap (compass codes 1, 2,
// 3, 5, 6 and 7), the current zones pressed; shared with the air lists.
void AddAirZoneButtons();
