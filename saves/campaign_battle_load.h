// A user campaign node's battle taken over from its campaign battle file:
// the battle's map objects and player 2's force come from the file, player
// 1's force is the one carried over from the last battle (or, in the first
// battle of a fixed-core campaign, the file's own), joined from the second
// node on by the file's auxiliary units.
#pragma once

#include "saves/tables.h"

// CampaignSecondPass (saves/tables.h) tells the second read of a battle's
// set-up.

// Reads "campaigns/C%.3ds%.3d.dat" (campaign, node) and rebuilds gUnit,
// gLeader, gForm and gLoc from the battle's units and the units in play
// before the call. False when the file cannot be read, the work copies
// cannot be had, or the merged force does not fit the tables (1000 units,
// 400 formations) or names formations outside them; gUnit, gLeader, gForm,
// gFormCon, gLoc and gScenario are then as they were before the call.
bool LoadCampaignBattle(int campaign, int node, bool takeCoreFromFile);
