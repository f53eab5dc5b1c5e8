// Damage that rounds and war do to the ground of one hex.
#pragma once

#include <cstdint>

// Degrades the buildings, trees, fields and bridges of a hex by a damage
// strength. Strengths below 6 and hexes off the playable map change nothing;
// 99 is the heaviest strength.
// Stand-in: by chance breaks a bridge or marks the hex damaged; no markers, fires or collapses.
void DamageHexTerrain(int16_t column, int16_t row, int16_t strength);
// Moves an impact point n random single-hex steps, then keeps it on the map.
// Stand-in: the impact point stays where it is.
void ScatterImpact(int16_t n, int16_t column, int16_t row, int16_t* outColumn, int16_t* outRow);
// The effect of an impact on the hex's terrain: fire, smoke, collapse.
// weapon is a WeaponTable row or kBigExplosionWeapon; incendiary 1 makes the
// round damage the terrain as well.
// Stand-in: an incendiary impact damages the hex's terrain at strength 20;
// no fire, smoke or collapse.
void ImpactEffectOnHex(int16_t column, int16_t row, int weapon, int incendiary);

// Weapon codes of ImpactEffectOnHex beside the weapon rows.
constexpr int kBigExplosionWeapon = 999;  // ammunition carriers, crashes, air attacks
