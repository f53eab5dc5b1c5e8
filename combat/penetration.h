// What a round does when it strikes a unit: where it strikes, the armour it
// meets there (plate, slope, side toughness, reactive armour), what the
// warhead achieves, and what happens to the unit. Also the penetration of a
// weapon at a range, with and without its random spread, and the bail-out of
// a knocked-out vehicle's survivors.
#pragma once

#include <cstdint>

// A range of 99 marks a hit from above (artillery, air, mines, blast); the
// hit chance is that of the shot in percent, or -1 for a hit without a roll.
// A firer, target or weapon row outside its table does nothing.
void ResolvePenetration(int target, int weaponRow, int range, int kind, int firer, int hitChance);
// The penetration of a weapon's round of a kind at a range, with the random
// spread of combat; 0 for a bad row.
int16_t PenetrationAtRange(int weaponRow, int range, int kind);
// The expected penetration, without draws, used to choose weapons and rounds.
int16_t ExpectedPenetration(int weaponRow, int range, int kind);
// The penetration of a fixed-wing aircraft's gun at 5 hexes or less.
int16_t CloseAirGunPenetration(int weaponRow, int range, int kind);
// The survivors of a knocked-out vehicle get out: its crew as a crew unit,
// its passengers put down with a hit. Only for a crewed unit with men on a
// land hex of the map.
void BailOutSurvivors(int unit, int strength);
// Called for a hit that lands high on a target or strikes at more than 89
// degrees; it does nothing.
void HitLocationHook();
