// How much a unit may shoot and what shooting costs: the shots a weapon slot
// may still fire this turn, the rounds of a slot and their use, the booking
// of fired shots against the slot and the unit (with the movement the first
// attack of a fire command costs), and the best hit chance a unit has
// against a target.
#pragma once

#include <cstdint>

// The shots (0 or more) the slot may still fire this turn; ignoreMovement
// not 0 leaves the movement penalty out. Reads only.
int16_t RateOfFire(int unit, int slot, int ignoreMovement);
// The rounds of one AmmoKind of a slot, or of all four for a negative kind.
int AmmoCount(int unit, int slot, int kind);
// One round of the kind fewer, while the ammunition preference is on.
void SpendAmmo(int unit, int slot, int kind);
// Books shots against a slot 0..3; any other slot adds them to all four
// slots' counters and nothing else. markFired marks the unit as having fired
// and, for the first attack of a fire command, counts the shots against its
// rate of fire and charges the movement firing costs.
void CountShotsFired(int unit, int slot, int shots, int markFired);
// The movement points the first attack of a fire command costs.
void ChargeFireMovement(int unit, int slot);
// The best HitChance of the unit's usable slots against a unit target; 0 for
// a target that is not a unit row or when no slot can engage it.
int16_t BestHitChance(int unit, int target);
