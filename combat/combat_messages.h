// The lines that combat and movement print on the message pane: events in
// text colour 14, reversing in 13, score headings in 11, with the normal
// colour 10 restored afterwards. Units are named by at most 15 characters.
#pragma once

// Sets the ink of the normal text colour table (entry 9).
void SetTextInk(int colour);
// Clears the message pane, prints one line at x, y in the colour, updates the
// screen and restores colour 10. The pause that follows is the caller's.
void ShowCombatMessage(int x, int y, int colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
