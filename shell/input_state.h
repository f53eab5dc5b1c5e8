// The main window and what it hands the game: the window procedure that
// turns key, mouse and sound-channel messages into the input state the
// screens read, the cursors and the error box.
#pragma once

#include <cstdint>

#include "platform/window.h"
#include "shell/resources.h"  // the cursors and the main window
#include "shell/tables.h"  // InputState

intptr_t MainWindowProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
void RecordClick(bool left, bool right, bool middle);
void ShowErrorBox(const char* caption, const char* text);
