// What the unit panels and the passenger code ask of the fire and sight
// rules: hits taken by units, the spotting pass, shot counts, sight lines,
// sight ranges and the rate of fire.
#pragma once

// The effects of a hit on a unit; the hit value grades the hit.
// Stand-in: a hit changes nothing.
void ApplyHitEffects(int unit, int strength, int damage, int hitValue, int attacker);
// Updates what the unit and its enemies see of each other.
// Stand-in: changes nothing.
void SpottingPass(int unit, int both, int react);
// Adds shots to a weapon slot's count (every slot for -1); with mark the
// unit counts as having fired.
void CountShotsFired(int unit, int slot, int shots, int mark);
// The hex distance from the observer to the target when it can see it within
// the range, 999 otherwise.
// Stand-in: sight is open: the distance between the units when within the range.
int LineOfSight(int observer, int target, int range);
// The unit's sight range in hexes.
// Stand-in: the unit's vision value, at least 1.
int SightRange(int unit);
// The shots the weapon slot may still fire this turn.
// Stand-in: the unit's rate less the slot's shots this turn while the slot has rounds.
int RateOfFire(int unit, int slot, int mode);
