// The lines the fire rules print on the message pane beside the single
// announcements of ShowCombatMessage: reports of several lines, the
// information line's firing and chance lines, and the casualty line.
#pragma once

// Prints a line at x, y of the message pane in the colour without clearing
// the pane first, updates the screen and restores colour 10.
void PrintCombatLine(int x, int y, int colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
// The information line: cleared (recorded) and one line printed at x, y in
// the colour.
void ShowInfoLineText(int x, int y, int colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
// Prints on the information line without clearing it.
void AddInfoLineText(int x, int y, int colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
// " 1 CASUALTY  (damage)" or " n men are CASUALTIES  (damage)" at (300, 24)
// of the message pane, then the combat pause; nothing for a hidden unit.
void ShowCasualties(int unit, int lost);
// "name DESTROYED " at (300, 22) of the message pane, then the combat pause;
// nothing for a hidden unit.
void ShowDestroyed(int unit);
// Plays a sound effect and records it for the turn recorder.
void PlayCombatSound(int sound);
