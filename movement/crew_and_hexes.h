// What the passenger code and the change-unit screen ask of movement: crews
// leaving and re-mounting their vehicles, minefields entered and victory
// hexes taken.
#pragma once

// The crew of a crewed vehicle leaves it as a new unit on its hex; the crew
// unit's row, or -1.
// Stand-in: no crew bails out (-1).
int BailOutCrew(int unit, int forced, int suppression);
// The crew unit re-mounts the vehicle it left when within the distance (999
// any distance).
// Stand-in: at any distance: the crew leaves play and the vehicle is crewed again.
void RemountCrew(int vehicle, int crew, int distance);
// The minefield of the hex acts on a unit entering it.
// Stand-in: does nothing.
void EnterMinefield(int column, int row, int unit);
// A unit standing on a victory hex takes it for its side.
// Stand-in: takes nothing.
void CaptureVictoryHex(int unit);
