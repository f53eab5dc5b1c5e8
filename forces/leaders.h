// The leaders in play (gLeader and the used-name flags that keep names from
// repeating within a nation are in forces/tables.h): making, naming and
// freeing leaders.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forces/tables.h"


enum CommandRating { kCommandInfantry = 0, kCommandArtillery = 1, kCommandArmour = 2 };


// Makes the leader of unit row `row` (which is also the leader row): a name
// of the side's table nation, the rank given, rally and command ratings
// rolled from the nation tables of the battle year or from the side's troop
// quality. kind 0..2 names the rating the leader is strong in (infantry,
// artillery, armour); above 2 he is strong in all three. -1 for a row
// outside 0..999.
int CreateLeader(int side, int kind, int rank, int row);
// Gives the leader a name from the side's table nation, preferring one not
// yet given.
void PickLeaderName(int side, int row);
// Makes the names of nations 0..17 available again; the rows of the other
// nations keep their flags.
void ResetLeaderNames();
// Frees the unit's leader; formations of its side that it headed get the
// first of their units still in the fight (Routed or better) as head and
// commander, with a notice when announce is set and the notice applies.
void ReleaseLeader(int unitRow, bool announce);
