// What an indirect round that lands does to the units standing on its hex:
// suppression for everybody, the hit effects for soft targets and a chance
// of a direct hit on armour. Every strength scales with the artillery-effect
// preference in whole hundreds (150 acts as 100, anything below 100 as 0).
#pragma once

#include <cstdint>

// kill is the weapon's kill value for the kind of round (at least 1); blind
// 1 when the firer has no line of sight to the hex. Nothing for a hex with a
// negative column or row, a firer outside the unit rows or a weapon row
// outside the cache.
void ArtilleryImpact(int firer, int16_t column, int16_t row, int kill, int weaponRow, int warhead, int weaponClass,
                     int blind, int firerClass, int ammoKind);

// The whole hundreds of the artillery-effect preference that multiply every
// strength of an impact.
int ArtilleryEffectFactor();
