// The game program's frame: entry point, the main window's opening and
// closing, the one-time initialisation of the game state and the orderly shutdown.
#pragma once

#include <cstdint>

#include "game/resources.h"  // the map editor's main menu and start-up step

// The exit code when no display or window could be opened, beside the
// start-up codes 1 to 5 of GameStartup.
constexpr int kNoWindowExitCode = 6;
// 0 after the start menu ended; kNoWindowExitCode without a window.
int WinMain(void* instance, void* previous, const char* commandLine, int show);
void RunGame();
void InitGame();
// The table and file steps of the start-up, for a program with no window:
// the tables, the memory pool, the preferences read and written back, the
// leader and rank names, nation 12's order of battle, the PBEM record store
// and the shared settings as the scenario utility reads them. No fonts,
// palette, sound or timers. The game folder must be set first.
void InitGameTables();
// The closing data steps both start-ups share: nation 12's order of battle,
// the two start nations, the record store when asked, the shared settings.
void StartGameData(bool pbemStore);
void OnWindowLayerExit();
void ShutDownWindowLayer();
void TearDownGame();
void ShutDownProgram();
void StartHeartbeatTimer();
void StopTimers();
// Writes a line to "debug.txt" when the debug file is switched on.
void DebugLog(const char* text);
