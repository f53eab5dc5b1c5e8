// Working with the scenario record and the per-battle values of
// flow/tables.h: clearing parts of the record, reading its bytes through
// bounded lookups, and the control choice of the set-up and control screens.
#pragma once

#include <cstddef>
#include <cstdint>

#include "flow/tables.h"

// Loaded and peer games may carry any Mission byte: a value outside 0..3
// reads as this mission wherever it would index a table.
int MissionIndex(int side);
// The short name of a side's nation (NationShortNames), a code past the
// table taken as 0.
const char* SideNationName(int side);
const char* NationShortName(int code);

// The control, purchase and deployment indexes of the set-up screens (bit 0
// player 1 by the computer, bit 1 player 2) give PlayerControl by this table.
extern const int16_t ControlIndexToPlayerControl[4];
// A side is served by the turn menu unless PlayerControl names it (or 3).
bool SideIsComputerControlled(int side);
// gEmail +0 (16-bit PlayerControl), +2 and +3 (SideIsComputer) and +26 = 1:
// the control choice travels with the game.
void KeepPlayerControl();

// Bytes a..b of the record, inclusive, set to zero.
void ZeroScenarioBytes(size_t first, size_t last);
