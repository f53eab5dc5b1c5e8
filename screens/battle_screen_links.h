// The battle command screens that the purchase, change-unit, panel and
// orders map code open, and the orders screen's values they read.
#pragma once

#include <cstdint>

#include "screens/tables.h"

// The mission screen of a unit: with mode 1 bombardment, airborne and
// spotter missions; with mode 0 the pick of a visible hex for area fire or
// smoke, giving its hex distance (2000 when the player leaves).
// Stand-in: picks nothing; gives 2000 in mode 0 and 0 otherwise.
int MissionScreen(int unit, int mode);
