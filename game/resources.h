// The game program's resources: set for the run of the program, not for a
// game. ResetGameTables leaves them alone (a new game must keep them); the
// program's start-up and shut-down own them.
#pragma once

#include <cstdint>

// The map editor program puts its main menu here before it starts; the game
// runs its start menu instead. Null in the game.
extern void (*gMapEditorMainMenu)();
// The map editor program's own start-up step, run at the end of InitGame:
// its editing state emptied. Null in the game.
extern void (*gMapEditorInit)();

// 1 once the window layer has been shut down (it is shut down once a run,
// whichever way the program ends). 0 at start.
extern int32_t gLayerShutDown;
// The heartbeat timer of the main window, 0 while none runs.
extern uintptr_t gHeartbeatTimer;
