// The computer's choices for its off-map artillery at the start of a
// battle.
#pragma once

// Bombardment (order 1001) of known enemy positions by the side's artillery.
// Stand-in: plots nothing.
void AssignComputerBombard(int side);
// Random pre-planned fire missions (order 1001) into the enemy's part of the
// map.
// Stand-in: plots nothing.
void AssignComputerPreplannedFire(int side);
