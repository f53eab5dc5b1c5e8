// The small framed boxes the start menu and the battle menus ask their
// questions and give their notices in: a pane of 260 by 14 pixels at 190, 41
// of the centred layout, or a given one.
#pragma once

#include <cstdint>

// Asks the question and waits for a key: true for "y" in either case. False
// at once when no pane is free.
bool AskYesNo(const char* question);
// Shows the text until a key or a click, in a box wider than a question's
// with a line for each line of the text (up to four).
void NoticeUntilKey(const char* text);
// Shows the text for the milliseconds given, on the box from x0, y0 to x1, y1
// of the centred layout.
void NoticeFor(const char* text, uint32_t ms, int x0, int y0, int x1, int y1);
// After a save of a hand-over or PBEM game failed: tells why and asks
// whether to try again; true for "y".
bool AskRetryFailedSave(const char* why);
