// What the drawing tells the window layer, for input scripts that wait for
// the game and for the event log (platform/window.h, NoteGameEvent): every
// text drawn, and which of them are messages. Kept in this one place so that
// the reports can move to whatever comes to show the game's messages.
#pragma once

#include "platform/gfx.h"

// A text drawn on the pane: a message when the pane is the message pane, the
// information line or a box opened over the screen (notices, questions),
// else a plain text. Nothing when no script or log takes them.
void ReportDrawnText(const PaneRec* pane, const char* text);
