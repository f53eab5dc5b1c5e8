// Suppression and men: the one rule that adds suppression and derives a
// unit's status from it (ready, pinned, retreating, routed), the spread of
// panic from a breaking unit, the men a soft unit loses to one hit, and the
// blanket losses of the foot units in a hex.
#pragma once

#include <cstdint>

// Adds a signed amount (negative relieves) and sets Status 0..3 from the
// result; suppression once present never drops below 1 here. Nothing for a
// demolition charge, a row outside the units, a unit out of the fight or one
// still to arrive. Aircraft and transports are never suppressed.
void AddSuppression(int unit, int amount);
// Adds suppression to a unit that is ready and already on the battlefield.
void SuppressReadyUnit(int unit, int amount);
// A breaking unit spreads suppression to its side's units near it.
void SpreadPanic(int unit);
// The men (0..Men) a soft unit loses to one hit of a weapon of the warhead
// and kill value at hitPercent per cent (every full 100 is one certain
// casualty); men that go to ground lose their move and fire this turn.
int MenKilledByHit(int unit, int warhead, int kill, int hitPercent);
// Every foot unit with men on the hex loses 0..maximum men, never its last.
// Nothing off the playable map.
void CasualtiesInHex(int16_t column, int16_t row, int maximum);
