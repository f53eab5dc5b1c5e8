// The battle command screens that the purchase, change-unit, panel and
// orders map code open, and the orders screen's values they read.
#pragma once

#include <cstdint>

#include "screens/tables.h"

// The pages of a formation's unit notes until the player leaves.
// Stand-in: each page until a key or a click, without the screen's buttons.
void FormationTextScreen(int nation, int formationSlot);
// The weapons encyclopaedia; it may load other orders of battle.
// Stand-in: returns at once.
void EncyclopaediaScreen();
// The preferences screen.
// Stand-in: returns at once.
void PreferencesScreen(int a, int b);
// The mission screen of a unit: with mode 1 bombardment, airborne and
// spotter missions; with mode 0 the pick of a visible hex for area fire or
// smoke, giving its hex distance (2000 when the player leaves).
// Stand-in: picks nothing; gives 2000 in mode 0 and 0 otherwise.
int MissionScreen(int unit, int mode);
// The formation screen of a formation; gives the formation shown last and
// may set LastSelectedUnit to the unit the player wants to go to.
// Stand-in: returns the formation at once.
int FormationScreen(int formation);
// The map viewing of the end of a battle.
// Stand-in: returns at once.
void ReviewScreen();
