// The movement and support-fire tables in play. Each comment gives the value
// at start; ResetMovementTables puts every table back to it.
#pragma once

#include <cstdint>

// 1 while the end-of-turn air operations are resolved; 0 at start.
extern uint8_t AirOperationsActive;

// 1 while a side fires at hexes rather than units (the orders screen and the
// computer side set it around area fire); 0 at start.
extern uint8_t AreaFireMode;
// 1 while an indirect-fire mission resolves its rounds; 0 at start.
extern uint8_t IndirectFireFlag;

// Every table above back to its value at start.
void ResetMovementTables();
