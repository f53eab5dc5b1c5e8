// What the unit panels and the passenger code ask of the fire and sight
// rules: hits taken by units, the spotting pass, shot counts, sight lines,
// sight ranges and the rate of fire.
#pragma once

// The effects of a hit on a unit; the hit value grades the hit.
void ApplyHitEffects(int unit, int strength, int damage, int hitValue, int attacker);
// Updates what the unit and its enemies see of each other.
void SpottingPass(int unit, int both, int react);
// Adds shots to a weapon slot's count (every slot for -1); with mark the
// unit counts as having fired.
void CountShotsFired(int unit, int slot, int shots, int mark);
// The hex distance from the observer to the target when it can see it within
// the range, 999 otherwise.
int LineOfSight(int observer, int target, int range);
// The unit's sight range in hexes.
int SightRange(int unit);
// The shots the weapon slot may still fire this turn.
int RateOfFire(int unit, int slot, int mode);
