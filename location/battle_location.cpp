#include "location/battle_location.h"

#include <cstdio>

#include "flow/battle_flow.h"
#include "flow/tables.h"
#include "flow/scenario.h"
#include "terrain/generator_state.h"
#include "terrain/hex_map.h"

void ChooseBattleLocation() {
  constexpr int kRegion = 0;
  gScenario.MapRegionCode = kRegion;
  const int climate = RegionTerrainTable[kRegion][kRegionClimate];
  gScenario.Climate = static_cast<uint8_t>(climate == 0 ? 0 : climate == 1 ? 3 : 2);
  gWideRiver = WaterCondition == 1 || WaterCondition == 3 ? 1 : 0;
  gBeach = WaterCondition == 2 ? 1 : 0;
  LocRiverCrossing = gWideRiver;
  LocBeachLanding = gBeach;
  if (ScenarioEditorActive) return;
  const int month = gScenario.Month;
  gScenario.Season = month == 12 || month <= 2 ? 2 : 1;
  std::snprintf(gScenario.LocationName, sizeof gScenario.LocationName, "Battle area of region %d", kRegion);
  RandomVisibility();
}
