// What the fire rules ask of the battle command screens: a unit's target
// given up, and the armour test of the unit sheets.
#pragma once

// Clears a unit's target and fire state; with hide set also hides it and
// clears every target word aimed at it.
// Stand-in: clears the target word and the shots at it; with hide the unit is hidden and every unit aiming at it loses its target word.
void ClearUnitTarget(int unit, int hide);
// True for a vehicle with non-zero hull front, hull side and hull rear values
// of the AP column.
// Stand-in: exactly that test, until the unit sheets exist.
bool HasAllRoundArmour(int unit);
