// The turn recorder's hooks into drawing and memory.
#pragma once

// Fills a fixed pane; while a turn is recorded the fill is recorded too.
void FillPaneRecorded(int pane, int colour);
void FreeRecorderStream(int stream);
