// What landing rounds do to the map: the scatter of an impact point, the
// units lost on a broken bridge, fire and collapse from an impact, and
// collapsing buildings bringing down their neighbours. The map edit screen's
// damage tools use the same operations.
#pragma once

#include <cstdint>

#include "terrain/hex_damage.h"

// Moves an impact point n random single-hex steps, then keeps it on the map
// (a column below 0 becomes 1, past the last column the last; a row below 0
// becomes 0, past the last row the last). A start hex off the playable map is
// returned unchanged.
void ScatterImpact(int16_t n, int16_t column, int16_t row, int16_t* outColumn, int16_t* outRow);
// Every unit on the hex of a broken bridge destroyed, shown in a battle: what
// the hook UnitsOnBrokenBridge (combat/tables.h) that the terrain's
// DamageHexTerrain calls holds after ResetCombatHooks.
void DestroyUnitsOnBridge(int16_t column, int16_t row);
// The effect of an impact on the hex's terrain: fire, smoke, collapse.
// weapon is a WeaponTable row, kBigExplosionWeapon or kEditDamageWeapon;
// incendiary 1 makes the round damage the terrain as well.
void ImpactEffectOnHex(int16_t column, int16_t row, int weapon, int incendiary);
// Neighbouring buildings may come down after a collapse.
void CollapseSpread(int16_t column, int16_t row, int weapon);

// Weapon codes of ImpactEffectOnHex beside the weapon rows.
constexpr int kBigExplosionWeapon = 999;  // ammunition carriers, crashes, air attacks
constexpr int kEditDamageWeapon = 888;    // the map edit damage tool
