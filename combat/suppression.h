// Suppression and men: the rule that adds suppression, the spread of panic
// from a breaking unit and the men a soft unit loses to one hit.
#pragma once

#include <cstdint>

// Adds a signed amount (negative relieves). Nothing for a demolition charge,
// a row outside the units or a unit out of the fight.
// Stand-in: adds the suppression (halved when the unit keeps its nerve) in
// 0..99; the unit's status never changes.
void AddSuppression(int unit, int amount);
// A breaking unit spreads suppression to its side's units near it.
// Stand-in: no panic spreads.
void SpreadPanic(int unit);
// The men (0..Men) a soft unit loses to one hit of a weapon of the warhead
// and kill value at hitPercent per cent.
// Stand-in: every full 100 of the hit percent is one man lost, no more than
// the unit has.
int MenKilledByHit(int unit, int warhead, int kill, int hitPercent);
