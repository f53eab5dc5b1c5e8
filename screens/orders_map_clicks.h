// The map part of the orders screen: what a scroll, a right click, a
// minimap click and a left click do, single and formation moves, direct
// fire by click, the step to a new unit when the current one is lost, and
// the facing view that other map screens share.
#pragma once

// Moves every unit of the formation towards the hex, each to its own place
// around it (rows from high to low), while nothing interrupts the moves.
void MoveFormationToHex(int formation, int column, int row);
// True when the hex lies within 45 degrees of the unit's facing (its turret
// for a turreted armoured class, else its hull).
bool InFacingArc(int unit, int column, int row);
// Darkens every hex the unit does not see in its facing arc.
void MarkFacingHexes(int unit);
