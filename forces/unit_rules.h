// Small rules about single units shared by the orders screen, combat,
// movement and the computer opponent.
#pragma once

// The class groups the rules here test (IsHelicopterClass) are the unit
// classes' own.
#include "core/unit_classes.h"

// Whether the unit may open the fire-mission screen: it needs a radio and,
// with the spotter rule on, must command its formation (and not be a gun or
// crew itself), be an observer, or be a landing craft in a beach assault.
// Never while it retreats or worse.
bool CanCallArtillery(int unit);
// The height the unit looks from: its flying height when airborne, else its
// hex's height + 3; 0 for a unit off the map.
int UnitSightHeight(int unit);
// Whether the firer's weapon in that slot may engage the target at all, given
// the target's flight.
bool WeaponCanReachTarget(int firer, int target, int slot);

// True for anything that is not a unit row 0..999 (hex targets), for the
// soft classes and for a unit without armour on its hull side; false for a
// fortification.
bool IsSoftTarget(int unit);

