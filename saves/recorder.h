// The turn recorder's hooks into drawing and memory.
#pragma once

// Fills a fixed pane; while a turn is recorded the fill is recorded too.
void FillPaneRecorded(int pane, int colour);
void FreeRecorderStream(int stream);
// Appends a typed event to every recorder stream that runs; returns 0. Type 4:
// a map-object row changed its place (the row number; the stream takes the
// whole place row with it).
int RecordEvent(int eventType, ...);
