#include "ai/bombard_planning.h"

#include <algorithm>

#include "flow/tables.h"
#include "forces/tables.h"
#include "movement/support_fire.h"
#include "terrain/tables.h"
#include "shell/hex_geometry.h"

void AssignBombardToHex(int16_t, int16_t, int, int) {}

void EarlyTurnOrders(int) {}

bool NearEnemyObjective(int16_t column, int16_t row, int side) {
  for (int i = 0; i < 21; ++i) {
    if (gScenario.VictoryHexValue[i] == 0 || gScenario.VictoryHexOwner[i] == side) continue;
    if (HexDistance(column, row, gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]) <= 5) return true;
  }
  return false;
}

void SetBombardTarget(int spotter, int16_t column, int16_t row) {
  if (spotter < 0 || spotter >= kUnitRows) return;
  UnitRec& u = gUnit[spotter];
  u.orderWord = 1001;
  u.missionColumn = static_cast<uint8_t>(std::clamp<int>(column, 1, std::max(1, gMaxX - 2)));
  u.missionRow = static_cast<uint8_t>(std::clamp<int>(row, 1, std::max(1, gMaxY - 2)));
  u.spotter = static_cast<int16_t>(spotter);
  u.missionDelay = static_cast<uint8_t>(MissionArrivalDelay(spotter, spotter, 0));
}
