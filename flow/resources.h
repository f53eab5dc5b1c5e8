// The flow's program resources: set for the run of the program, not for a
// game. ResetGameTables leaves them alone (a new game must keep them); the
// program's start-up and shut-down own them.
#pragma once

#include <cstdint>

// 1 once the air sorties of a long campaign's first battle after the program
// started have been cleared: that happens once a run of the program. 0 at
// start.
extern uint8_t AirClearedThisRun;
