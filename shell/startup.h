// The game program's frame: entry point, main window and its procedure, the
// one-time initialisation of the game state and the orderly shutdown.
#pragma once

#include <cstdint>

#include "platform/window.h"
#include "shell/tables.h"  // InputState

// The current folder at start; every data path is this folder followed by a
// path that begins with a backslash, or a path relative to the current folder.
extern char GameFolder[261];

enum class ProgramKind { Game, MapEditor };
extern ProgramKind gProgram;
// The map editor program puts its main menu here; the game runs its start
// menu instead.
extern void (*gMapEditorMainMenu)();
// The map editor program's own start-up step, run at the end of InitGame:
// its editing state emptied.
extern void (*gMapEditorInit)();

// 0 arrow, 1 gunsight, 2 hourglass.
extern CursorHandle CursorHandles[3];
extern WindowHandle gMainWindow;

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
intptr_t MainWindowProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
void RecordClick(bool left, bool right, bool middle);
void ShowErrorBox(const char* caption, const char* text);
void OnWindowLayerExit();
void ShutDownWindowLayer();
void TearDownGame();
void ShutDownProgram();
void StartHeartbeatTimer();
void StopTimers();
// Writes a line to "debug.txt" when the debug file is switched on.
void DebugLog(const char* text);
