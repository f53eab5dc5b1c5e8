// The end-of-turn air operations.
#pragma once

#include <cstdint>

// 1 while the end-of-turn air operations are resolved.
extern uint8_t AirOperationsActive;
