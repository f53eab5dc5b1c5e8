// The movement and support-fire tables in play. Each comment gives the value
// at start; ResetMovementTables puts every table back to it.
#pragma once

#include <cstdint>

// 1 while the end-of-turn air operations are resolved; 0 at start.
extern uint8_t AirOperationsActive;

// Every table above back to its value at start.
void ResetMovementTables();
