// Until the fonts are loaded at start, printing only keeps the current pane.
#include "shell/text.h"

int CurrentPane = 0;
void SetCurrentPane(int pane) { CurrentPane = pane; }
void PrintAt(int, int, const char*) {}
