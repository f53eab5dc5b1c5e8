// The help texts of the buttons and the information line at the top of the
// screen that shows the text of the button under the mouse (and, on screens
// that list unit types, the type's photo).
#pragma once

#include <cstdint>

#include "shell/tables.h"



// Stores a formatted help text for a button id, replacing the id's text;
// returns the new HelpTextCount. With every record taken a new id's text is
// dropped.
int AddHelpText(int id, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Empties every record and makes the next ShowInfoLine redraw;
// HelpTextCount stays.
void ClearHelpTexts();
// The info line's rectangle (x1, y1 exclusive); pane 4 is made anew on it.
void SetInfoLinePane(int x0, int y0, int x1, int y1);
// Called once per pass of a screen loop after PollMenus: shows the help text
// of the hovered item on pane 4, filled with the colour. With mapHover on the
// line also answers for the map under the pointer.
void ShowInfoLine(int colour, bool mapHover);

// A map screen's info line: the hex and the unit under the pointer
// described, no hex targets, and with unitTargets the gunsight over enemy
// units that TargetingUnit could engage.
void UseMapInfoLine(bool unitTargets);

// The information line back on its place of the battle layout (the top of
// the map view), after a screen moved it.
void RestoreInfoLine();

// One pass of a screen loop: the window messages, a 5 ms sleep, the menus
// (clicks taken) and the information line; the screen is shown again when the
// hovered item changed or an item was chosen. The id chosen, -1 none.
int PollScreen(int* shownHover);
