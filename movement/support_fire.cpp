/*
 * Sets a side's objective to the first victory hex in list order that has a value and is not its
 * own, or to the middle of the map.
 */
#include "movement/support_fire.h"

#include "ai/tables.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "terrain/tables.h"

void PickObjectiveHex(int side) {
  const int s = side == 1 ? 1 : 0;
  for (int i = 0; i < 21; ++i) {
    if (gScenario.VictoryHexValue[i] == 0 || gScenario.VictoryHexOwner[i] == s) continue;
    AiObjectiveHex[s] = {gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]};
    return;
  }
  AiObjectiveHex[s] = {static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2)};
}

void ChooseComputerBarrageHex(int) {}
