// What the set-up, nation and battle screens share: the start of each
// drawing, and the small framed boxes they ask their questions and give their
// notices in (a pane of 260 by 14 pixels at 190, 41 of the centred layout, or
// a given one).
#pragma once

#include <cstdint>

// The centred panes, no active menu and no help texts, the shape set
// current, the information line at the top of the centred page, the whole
// screen the current pane with no background behind text and no button
// style.
void BeginFlowScreen(const char* shapeFile);

// Asks the question and waits for a key: true for "y" in either case. False
// at once when no pane is free. The box's top may be moved down from 41 to
// leave a screen's heading in view.
constexpr int kQuestionBoxTop = 41;
bool AskYesNo(const char* question, int top = kQuestionBoxTop);
// Shows the text until a key or a click, in a box wider than a question's
// with a line for each line of the text (up to four).
void NoticeUntilKey(const char* text);
// Shows the text for the milliseconds given, on the box from x0, y0 to x1, y1
// of the centred layout.
void NoticeFor(const char* text, uint32_t ms, int x0, int y0, int x1, int y1);
// After a save of a hand-over or PBEM game failed: tells why and asks
// whether to try again; true for "y".
bool AskRetryFailedSave(const char* why);
