// The computer side's calls for artillery onto hexes where something
// happened.
#pragma once

#include <cstdint>

// For a computer-commanded side after the start of the battle, calls its
// artillery onto a hex where something happened; nothing for a human side.
// Stand-in: does nothing; no artillery answers.
void AssignBombardToHex(int16_t column, int16_t row, int strength, int side);
// On the odd turns 1 to 9: the side's early missions.
// Stand-in: plots nothing.
void EarlyTurnOrders(int side);
// A victory hex not held by the side lies within 5 hexes.
// Stand-in: exactly that test (victory hexes in use whose owner is not the side).
bool NearEnemyObjective(int16_t column, int16_t row, int side);
// Hands the hex (held inside the map) to the spotter side's artillery.
// Stand-in: the spotter itself takes the bombardment (order 1001, the hex kept inside the map, its own spotter, the arrival delay).
void SetBombardTarget(int spotter, int16_t column, int16_t row);
