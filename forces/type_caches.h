// The unit types and weapons that units in play depend on, copied out of the
// order-of-battle image so that a unit keeps its own data while another
// nation's file is loaded (the caches are in forces/tables.h). Both caches
// are keyed by nation x 1000 + slot; they live in memory only and are rebuilt
// from the units after a load.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forces/tables.h"


// The weapon and unit type of a cache row, nullptr for a row outside the
// table or not in use.
const WeaponRec* WeaponAt(int row);
const UnitTypeRec* UnitTypeAt(int row);

int32_t TypeKey(int nation, int slot);
// The row in use holding the key, else the first free row, else -1.
int FindUnitType(int32_t key);
int FindWeapon(int32_t key);
// Caches a unit type: with unitRow 0 or more the nation and slot are that
// unit's (and the unit's weapons and type row are filled too), with -1 the
// arguments. -1 when the nation or slot is out of range, the nation's file
// cannot be read or every row holds another type.
int CacheUnitType(int unitRow, int nation, int slot);
void ReleaseUnitType(int row);
// Caches a weapon of a nation's file; -1 as for CacheUnitType.
int CacheWeapon(int nation, int slot);
void ReleaseWeapon(int row);
// Row 198 of the weapon cache is the weapon of big explosions (ammunition
// carriers blowing up): order-of-battle weapon slot 198, the standard bomb,
// which every nation's file holds alike. No unit's weapon is put there, so
// the row is free until the first explosion fills it.
constexpr int kExplosionWeaponRow = 198;
constexpr int kExplosionWeaponSlot = 198;
// Row 198, filled from the loaded order-of-battle file (or the first file of
// the battle's nations that can be read) when it does not hold the bomb yet;
// its values stay zero when no file can be read.
int ExplosionWeaponRow();
// Fills the four weapon rows of a unit in play: a weapon set for the unit
// (its weapon nation above 0) from that nation's file, else the type's own.
void CacheUnitWeapons(int unitRow);
// Empties both caches and applies every unit's type again (after a load);
// returns the number of units whose type could not be cached.
int RebuildTypeCaches(bool full);
