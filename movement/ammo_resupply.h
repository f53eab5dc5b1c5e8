// The ammunition carriers' refill of friendly ground units near them at the
// end of their side's turn.
#pragma once

// Each Ready ammunition carrier (class 56) of the side that has not moved far
// this turn spends its budget, in unit row order, on the rounds of Ready
// ground units of the side within its reach, itself included; no count rises
// above what the unit's type carries, and none is lowered.
void ResupplyAmmo(int side);
