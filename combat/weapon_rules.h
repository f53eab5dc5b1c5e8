// Small rules that the fire code asks again and again: whether a weapon slot
// is a sensible choice against a target, whether a firer can beat a unit's
// armour (and so should be answered by that unit's op-fire filter), whether
// a unit can reach and see a unit or a hex, and the weapon-name test. Whether
// a target counts as soft is forces/unit_rules.h, included here for the fire
// code.
#pragma once

#include <cstdint>

#include "forces/unit_rules.h"  // IsSoftTarget

// Whether the slot is a sensible choice against a unit row or a mission
// code 1001..1006. Reaction fire and the computer's units thin their
// answers against infantry with a few draws.
bool WeaponFitsTarget(int firer, int target, int slot);
// Whether the weapon's round of the kind, at 115 % of its penetration at the
// range, beats the thinnest of the target's side values (and of its top when
// the firer stands more than 9 height units above it).
bool FirerCanPenetrate(int weaponRow, int range, int kind, int firer, int target);
// Widens the unit's op-fire filter so that it answers a firer that has just
// attacked it from the range.
void WidenOpFireFilter(int unit, int firer, int range, int weaponRow);
// The distance from the unit to a unit target, or to the hex (|target|,
// |row|) for a negative target: 0 on the same hex, 999 when no area-fire
// weapon reaches or the sight line is blocked.
int16_t FireReachTest(int unit, int target, int row);
// Case-insensitive substring test.
bool NameContains(const char* name, const char* word);
