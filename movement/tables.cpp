#include "movement/tables.h"

uint8_t AirOperationsActive = 0;

void ResetMovementTables() { AirOperationsActive = 0; }
