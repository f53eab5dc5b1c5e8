#include "movement/tables.h"

uint8_t AirOperationsActive = 0;
uint8_t AreaFireMode = 0;
uint8_t IndirectFireFlag = 0;

void ResetMovementTables() {
  AirOperationsActive = 0;
  AreaFireMode = 0;
  IndirectFireFlag = 0;
}
