// Gunship and bomb runs: the gunship circles its target on a hexagon of
// radius 5 and fires at each corner; the level or COIN bomber flies over a
// scattered aim hex and lays a stick of bombs along its track until its bomb
// bays are empty.
#pragma once

#include <cstdint>

void GunshipStrikeRun(int unit);
// A bomber is marked used (damage 1) after every run.
void BombRun(int unit);
// Fires every weapon of the bomber at the hex with the ammunition counted
// (PREF_AMMO on for the drop); true when it had main rounds left.
bool DropBombs(int unit, int16_t column, int16_t row);
// How far (less one hex) the bomber's aim may stray each way: 20, 12 or 8
// (by visibility and year) when a roll of 1..2 x visibility + 20 falls below
// its experience (95 at most), else 4. One draw.
int BombScatterRange(int unit);
