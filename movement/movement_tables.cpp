/*
 * Defines the movement tables' storage; ResetMovementTables puts back the values they are defined
 * with here.
 */
#include "movement/movement_tables.h"

#include <cstring>

ProbeFromHexRec ProbeFromHex;
int16_t ReachBudget[160][200];
int32_t ReachableCount = 0;
int16_t BogDivisor = 60;

void ResetMovementTables() {
  ProbeFromHex = ProbeFromHexRec{};
  std::memset(ReachBudget, 0, sizeof ReachBudget);
  ReachableCount = 0;
  BogDivisor = 60;
}
