// What the unit panels and the passenger code ask of the fire rules: hits
// taken by units, shot counts and the rate of fire.
#pragma once

// The effects of a hit on a unit; the hit value grades the hit.
// Stand-in: a hit changes nothing.
void ApplyHitEffects(int unit, int strength, int damage, int hitValue, int attacker);
// Adds shots to a weapon slot's count (every slot for -1); with mark the
// unit counts as having fired.
void CountShotsFired(int unit, int slot, int shots, int mark);
// The shots the weapon slot may still fire this turn.
// Stand-in: the unit's rate less the slot's shots this turn while the slot has rounds.
int RateOfFire(int unit, int slot, int mode);
