// The look-ups and updates that depend on a nation and the battle date: the
// nation's pictures, the air strikes each side may buy, and the changes to a
// campaign force between two battles.
#pragma once

#include <cstdint>

#include "forces/tables.h"

// The picture number of a nation for a kind of use: 1 flag button of the
// set-up screens, 2 identification tag on the map (9700 + the emblem), 3
// emblem of the battle screens; 65535 for any other kind. Code 100 stands for
// side 1 when both sides have the same nation.
uint16_t NationPictureIndex(int16_t nation, int16_t kind);

// Air strength of each nation (0..99) in air bands 0..12: the exclusive
// upper bound of the air strikes drawn for a side.
extern const int16_t NationAirSupportTable[100][13];
// Rolls both sides' air strikes for the battle from their air strength,
// the battle's size, date and visibility, chance and the air preferences.
void RollAirSorties();

// Between campaign battles: morale of player 1's surviving core units from
// the result, battle experience turned into experience and leader ratings,
// formation heads promoted or replaced, units repriced.
void UpdateUnitsAfterBattle();
// The same changes for either side's force with that side's result, no
// result counted (the e-mail campaign tallies both columns itself).
void UpdateSideAfterBattle(int side);
