// The computer's choices for its off-map artillery at the start of a
// battle.
#pragma once

// For a computer-controlled side of a battle that is not a designed
// scenario: off-map batteries (and some fighter-bombers) bombard around the
// enemy's centre or deep in the enemy's half, each with a commanding unit on
// the map as spotter.
void AssignComputerBombard(int side);
// Bombers, gunships, SEAD aircraft, transports, light aircraft and now and
// then fighter-bombers get missions across the enemy's half.
void AssignComputerPreplannedFire(int side);
