// Text drawing: the current pane and the print operations of the screens.
#pragma once

extern int CurrentPane;
void SetCurrentPane(int pane);
void PrintAt(int x, int y, const char* text);
