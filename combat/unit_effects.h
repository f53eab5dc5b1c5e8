// What combat does to a unit that the forces code asks for: suppression,
// destruction, panic, distances between units and soft targets.
#pragma once

// Adds suppression (halved when the unit keeps its nerve) up to 99. Units of
// class 134 and units out of the fight are left alone.
// Stand-in: adds the suppression only; the unit's status never changes.
void AddSuppression(int unit, int amount);
// The unit is destroyed: status Destroyed and off the map.
// Stand-in: leaves no wreck and credits no kill.
void DestroyUnit(int unit, int mode, int attacker);
// A breaking unit spreads suppression to units near it.
// Stand-in: no panic spreads.
void SpreadPanic(int unit);
// Hex distance between two units, each measured from the hex of the unit
// carrying it; 100 when both are off the map.
int UnitDistance(int a, int b);
// True when the unit counts as an unarmoured target.
// Stand-in: true when the unit's class carries no armour.
bool IsSoftTarget(int unit);
