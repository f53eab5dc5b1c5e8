// Opportunity fire: when a spotting pass finds that an enemy newly sees a
// unit that moved or fired, that enemy may answer at once. Reaction fire
// decides whether it does and with which weapon, then fires through the fire
// command; a unit with an op-fire filter follows its filter instead, and
// infantry next to its target may assault it.
#pragma once

// 1 when the reacting unit fired at the target (the fire command made an
// attack) or assaulted it, else 0.
int ReactionFire(int reacting, int target);
// The same decision under the reacting unit's op-fire filter.
int FilteredOpFire(int reacting, int target);

// The weapon-choosing helpers. Slots are 0..3, -1 none.
// The slot that reaches farthest among the usable slots with rounds and
// shots left; a hidden unit facing a hard target counts only the slots with
// a kind of round that can hurt it.
int LongestRangeSlot(int unit, int target);
// The slot that best engages an aircraft or helicopter: rifles against close
// helicopters, else flak, missiles and autocannon, the longest range first.
int AntiAircraftSlot(int unit, int target);
// The slot (with shots left) or weapon row reaching the range whose chosen
// round is expected to penetrate best.
int BestPenetratingSlot(int unit, int range, int target);
int BestPenetratingWeapon(int unit, int range, int target);
// 1 when the target is not a vehicle, flies or is soft, or some slot with
// shots left has rounds that can penetrate it; else -1.
int CanHurtTarget(int reacting, int target);
