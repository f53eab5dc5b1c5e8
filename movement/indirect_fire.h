// Indirect fire: the rounds of a bombardment and the resolution of one
// indirect round at a hex (spotter, scatter, fall of shot, the explosion and
// its effects on the hex and the units there).
#pragma once

#include <cstdint>

// Rounds a bombardment of the unit fires: its rate of fire, one more for a
// mortar firing more than 4, 9 for a light aircraft without one; minelet
// artillery fires (rate + 1) / 2 and the minelet rocket launcher 1, both
// kept in 1..3. 0 for a row outside 0..999.
int RoundsPerBombardment(int unit);

// One round from a weapon slot at a hex; called by the fire command for every
// slot that fires indirectly and by the scatter munitions.
void IndirectFire(int unit, int slot, int16_t column, int16_t row);
