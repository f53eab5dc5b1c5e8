// The battle command screens that the purchase, change-unit and panel code
// open, and the orders screen's values they read.
#pragma once

#include <cstdint>

#include "screens/tables.h"

// The technical data sheet of a unit type of the loaded order of battle,
// until a key or a click.
// Stand-in: the sheet alone on a cleared screen, without the screen's buttons.
void ShowUnitDataSheet(int unitSlot, int nation);
// The pages of a formation's unit notes until the player leaves.
// Stand-in: each page until a key or a click, without the screen's buttons.
void FormationTextScreen(int nation, int formationSlot);
// The weapons encyclopaedia; it may load other orders of battle.
// Stand-in: returns at once.
void EncyclopaediaScreen();
// The preferences screen.
// Stand-in: returns at once.
void PreferencesScreen(int a, int b);
// The deployment map screen; mode 2 is the map view of the purchase.
// Stand-in: returns at once.
void DeployMapScreen(int mode);
// Forgets the seen targets that are gone or out of sight.
// Stand-in: forgets nothing.
void PruneSeenTargets(int unit);
// Every hex's mark byte back to 0.
void ClearHexMarks();
// The unit roster of the side; gives the unit chosen, -1 none.
// Stand-in: chooses nothing (-1).
int UnitRosterScreen(int side, int mode);
// The map viewing of the end of a battle.
// Stand-in: returns at once.
void ReviewScreen();
