// Moving one unit one hex towards a target hex: every movement of the game
// passes through MoveUnitIntoHex, with the small helpers its step uses.
#pragma once

#include <cstdint>

// Moves the unit one hex towards the target; 1 when it spent its step
// (moved, or was stopped on its way out of a mined or wired hex), else 0.
// directness 0..3 limits how far it may swerve round dear hexes; spot runs
// the spotting pass after a step; forced lets a computer-side unit move after
// it has acted; reverse moves it backwards (cost tripled, facing kept).
int MoveUnitIntoHex(int16_t targetColumn, int16_t targetRow, int unit, int directness, int spot, int forced,
                    int reverse);
// Turns the turret of a computer-commanded unit with a turret picture: to its
// target when it has one and a stabiliser, else along the source unit's hull.
void AlignTurret(int source, int unit);
// The losses of infantry crossing wire.
void WireCrossingLosses(int chance, int unit);
// Every victory hex on the unit's hex passes to its side.
void CaptureVictoryHex(int unit);
// Puts the flag of victory hex i (0..20) on its hex in its owner's colours.
void DrawVictoryFlag(int i);
