// Printing keeps only the current pane until the fonts arrive.
#include "shell/text.h"

#include "shell/screen.h"

TextStateRec TextState;

const PaneRec* CurrentPaneHandle() { return PaneTable[TextState.pane].pane; }
void SetCurrentPane(int pane) { TextState.pane = static_cast<int16_t>(pane); }
void PrintAt(int, int, const char*, ...) {}
