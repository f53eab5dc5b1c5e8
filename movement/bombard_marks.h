// The bombardment that the fire and move rules call down for a computer
// side: its guns answering a hex where an enemy did something, and a
// spotter's target handed to its side's artillery; and the small pieces of a
// plotted mission that the computer's own bombard planning builds on.
#pragma once

#include <cstdint>

#include "forces/tables.h"

// For a computer side (the one that is not actingSide) from turn 1: calls its
// mortars, guns and off-map artillery onto a hex where an enemy did
// something, each with the chance in percent (falling as units take it).
void AssignBombardToHex(int16_t column, int16_t row, int chance, int actingSide);
// Hands the hex (held inside the map) to one, up to four or every eligible
// artillery unit of the spotter's side.
void SetBombardTarget(int spotter, int16_t column, int16_t row);
// The other joining units of the lead's formation fire on the hexes around
// the lead's mission hex.
void FormationJoinsBombard(int lead);

// The mortars and the guns that answer calls and fire the computer's early
// missions (the fire rules and the edge staging name other sets of mortars
// and off-map artillery).
bool IsBombardMortarClass(int c);
bool IsBombardGunClass(int c);
// The range of the unit's first weapon; -1 when the slot is empty.
int FirstWeaponRange(const UnitRec& u);
// The unit's own place is on the map (column and row 0 or more).
bool OnTheMap(int unit);
// A plotted mission hex is held inside the map: columns 2 to 98 per cent of
// the width, rows 2 to gMaxY - 2.
int16_t MissionColumnInside(int column);
int16_t MissionRowInside(int row);
// A plotted mission of the unit on the hex: the order, the spotter and the
// delay (held to 0..255).
void PlotMission(int unit, int16_t order, int column, int row, int spotter, int delay);
// Counts n more bombard calls at the unit (up to 255).
void AddBombardMarks(UnitRec& u, int n);
