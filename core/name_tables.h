// The leader names and rank names of every nation, read at start from the
// files of "game data\names" and "game data\ranks".
#pragma once

#include "core/resources.h"

// Name and rank files read into their tables (exposed for tests).
void ReadLeaderNames();
void ReadRankNames();
// One nation's file of those two ("game data\names\ldr00.dat",
// "game data\ranks\rnk00.dat" for nation 0) read over its row of the table;
// a missing file leaves the row as it was.
void ReadLeaderNameFile(int nation);
void ReadRankNameFile(int nation);
