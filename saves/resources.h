// The saves' program resources: set for the run of the program, not for a
// game. ResetGameTables leaves them alone (a new game must keep them); the
// program's start-up and shut-down own them.
#pragma once

#include <cstdint>

#include "shell/resources.h"  // TextHook

// The scratch block packing writes into (kPackBufferSize bytes of the game's
// memory pool), taken by the first PackRuns call and held until
// FreePackBuffer; null before.
extern uint8_t* PackBuffer;

// The text hook that was installed when the recording hooks went on: texts
// still reach it while they are recorded, and it is put back afterwards. It
// lives as long as the recording, which may span a table reset. Null while
// nothing records.
extern TextHook PassedOnTextHook;

// 1 once the player has been told that the scramble key setting is not a
// valid key: once a run. 0 at start.
extern bool ScrambleKeyReported;
