// A record of what the screen side does, for tests that compare it with a
// recording: every text drawn, pane filled, pause, pane update, sound, map
// view and minimap drawing and shot passes here as one readable line. Null in
// the game, so nothing is formatted there.
#pragma once

#include "shell/resources.h"  // ScreenTraceHook

// Formats a line for the hook when one is set.
void TraceScreen(const char* format, ...) __attribute__((format(printf, 1, 2)));
