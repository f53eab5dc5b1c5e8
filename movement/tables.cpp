/*
 * Defines the movement state shared with other code and puts it back on request. Start values
 * stand both in the definitions and in ResetMovementTables, so a change to one, such as
 * BogDivisor's 60, must be made twice.
 */
#include "movement/tables.h"

#include <cstring>

uint8_t AirOperationsActive = 0;
uint8_t AreaFireMode = 0;
uint8_t IndirectFireFlag = 0;
ProbeFromHexRec ProbeFromHex;
int16_t ReachBudget[160][200];
int32_t ReachableCount = 0;
int16_t BogDivisor = 60;
int16_t TimedMultiplier = 1;
int32_t LastTimedGain = 0;
uint8_t RetreatInProgress = 0;
ImpactHexRec LastImpactHex = {-1, -1};

void ResetMovementTables() {
  AirOperationsActive = 0;
  AreaFireMode = 0;
  IndirectFireFlag = 0;
  std::memset(&ProbeFromHex, 0, sizeof ProbeFromHex);  // padding too
  std::memset(ReachBudget, 0, sizeof ReachBudget);
  ReachableCount = 0;
  BogDivisor = 60;
  TimedMultiplier = 1;
  LastTimedGain = 0;
  RetreatInProgress = 0;
  LastImpactHex = {-1, -1};
}
