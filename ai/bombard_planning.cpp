#include "ai/bombard_planning.h"

#include "flow/tables.h"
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
