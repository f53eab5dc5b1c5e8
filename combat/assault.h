// Close assault by infantry, the panic of a unit whose assault failed, the
// effect of a big explosion on the units around it, and the engineer class
// test.
#pragma once

#include <cstdint>

// The unit's men close with the target: destroy it, immobilise it or fail.
// fromFire is 1 when the fire command calls it; with 0 (reaction fire, the
// computer's units) a unit that does not assault fires instead. Nothing for
// rows outside 0..999.
void InfantryAssault(int unit, int target, int fromFire);
// A unit whose assault failed or was refused loses heart: shots, suppression,
// perhaps a man, and infantry falls back a hex in panic or disperses. weight
// above 1 keeps a dug-in unit in place.
void PanicAfterFailedAssault(int unit, int weight, int assaulted);
// A big explosion at a hex (an ammunition carrier blowing up, a secondary
// explosion) hits every other unit within 3 hexes on the ground.
void ExplosionEffects(int16_t column, int16_t row, int source);
// True for the engineer and pioneer classes 20, 36, 37, 140, 141, 145, 166,
// 170, 171, 174, 195 and 250; false for a row outside 0..999.
bool IsEngineer(int unit);
