/*
 * Gives the shared air operations flag its storage, off at start-up.
 */
#include "movement/air_operations.h"

uint8_t AirOperationsActive = 0;
