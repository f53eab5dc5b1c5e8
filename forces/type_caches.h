// The unit types and weapons that units in play depend on, copied out of the
// order-of-battle image so that a unit keeps its own data while another
// nation's file is loaded. Both caches are keyed by nation x 1000 + slot;
// they live in memory only and are rebuilt from the units after a load.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct UnitTypeRec {
  int32_t key;
  char name[16];            // the first 15 bytes are the name
  uint8_t unitClass;
  int16_t icon;
  uint8_t size;
  uint8_t crew;
  uint8_t weapons[4];       // weapon slots of weapons 1..4
  uint8_t rounds[8];        // weapon 1 HE, weapon 1 AP, weapon 2 HE ...
  uint8_t speed;
  uint8_t armour[14];       // 7 steel (HF, HS, HR, TF, TS, TR, top), then 7 HEAT
  uint8_t era[7];
  uint8_t slopes[6];
  uint8_t radio;            // chance in percent
  uint8_t firstYear;
  uint8_t lastYear;
  int16_t cost;
  uint8_t nation;
  int16_t picture;
  uint8_t vision;
  uint8_t fireControl;
  uint8_t sabotRounds;      // of weapon 1
  uint8_t heatRounds;       // of weapon 1
  uint8_t rateOfFire;
  uint8_t stabiliser;
  uint8_t rangeFinder;
  uint8_t electronicWarfare;
  uint8_t liftCapacity;
  uint8_t survivability;
  uint8_t loadCost;
  uint8_t swimSpeed;
  uint8_t moveClass;
  uint8_t dischargers;      // 0 for infantry, support weapons and off-map classes
  uint8_t inUse;
  uint8_t firstMonth;
  uint8_t lastMonth;
  uint8_t unitSound;
  uint8_t weaponSounds[4];
  uint8_t spare1;           // kept, not used
  uint8_t spare2;           // kept, not used
  int16_t winterIcon;
  int16_t desertIcon;
};

struct WeaponRec {
  int32_t key;
  char name[16];
  uint8_t weaponClass;      // 1..26
  uint8_t spare;            // kept, not used
  uint8_t size;
  uint8_t warhead;
  uint8_t penetration[4];   // by AmmoKind
  uint8_t kill[4];          // by AmmoKind: SABOT repeats AP, HEAT is the warhead
  uint8_t accuracy;
  uint8_t range;            // hexes
  uint8_t sabotRange;
  uint8_t inUse;
};
#pragma pack(pop)

static_assert(sizeof(UnitTypeRec) == 101);
static_assert(offsetof(UnitTypeRec, name) == 4);
static_assert(offsetof(UnitTypeRec, unitClass) == 20);
static_assert(offsetof(UnitTypeRec, icon) == 21);
static_assert(offsetof(UnitTypeRec, size) == 23);
static_assert(offsetof(UnitTypeRec, crew) == 24);
static_assert(offsetof(UnitTypeRec, weapons) == 25);
static_assert(offsetof(UnitTypeRec, rounds) == 29);
static_assert(offsetof(UnitTypeRec, speed) == 37);
static_assert(offsetof(UnitTypeRec, armour) == 38);
static_assert(offsetof(UnitTypeRec, era) == 52);
static_assert(offsetof(UnitTypeRec, slopes) == 59);
static_assert(offsetof(UnitTypeRec, radio) == 65);
static_assert(offsetof(UnitTypeRec, cost) == 68);
static_assert(offsetof(UnitTypeRec, nation) == 70);
static_assert(offsetof(UnitTypeRec, picture) == 71);
static_assert(offsetof(UnitTypeRec, vision) == 73);
static_assert(offsetof(UnitTypeRec, sabotRounds) == 75);
static_assert(offsetof(UnitTypeRec, rateOfFire) == 77);
static_assert(offsetof(UnitTypeRec, liftCapacity) == 81);
static_assert(offsetof(UnitTypeRec, swimSpeed) == 84);
static_assert(offsetof(UnitTypeRec, moveClass) == 85);
static_assert(offsetof(UnitTypeRec, dischargers) == 86);
static_assert(offsetof(UnitTypeRec, inUse) == 87);
static_assert(offsetof(UnitTypeRec, firstMonth) == 88);
static_assert(offsetof(UnitTypeRec, unitSound) == 90);
static_assert(offsetof(UnitTypeRec, weaponSounds) == 91);
static_assert(offsetof(UnitTypeRec, spare1) == 95);
static_assert(offsetof(UnitTypeRec, spare2) == 96);
static_assert(offsetof(UnitTypeRec, winterIcon) == 97);
static_assert(offsetof(UnitTypeRec, desertIcon) == 99);
static_assert(sizeof(WeaponRec) == 36);
static_assert(offsetof(WeaponRec, name) == 4);
static_assert(offsetof(WeaponRec, weaponClass) == 20);
static_assert(offsetof(WeaponRec, spare) == 21);
static_assert(offsetof(WeaponRec, size) == 22);
static_assert(offsetof(WeaponRec, warhead) == 23);
static_assert(offsetof(WeaponRec, penetration) == 24);
static_assert(offsetof(WeaponRec, kill) == 28);
static_assert(offsetof(WeaponRec, accuracy) == 32);
static_assert(offsetof(WeaponRec, range) == 33);
static_assert(offsetof(WeaponRec, sabotRange) == 34);
static_assert(offsetof(WeaponRec, inUse) == 35);

constexpr int kUnitTypeRows = 300;
constexpr int kWeaponRows = 500;
extern UnitTypeRec UnitTypeTable[kUnitTypeRows];
extern WeaponRec WeaponTable[kWeaponRows];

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
// Fills the four weapon rows of a unit in play: a weapon set for the unit
// (its weapon nation above 0) from that nation's file, else the type's own.
void CacheUnitWeapons(int unitRow);
// Empties both caches and applies every unit's type again (after a load);
// returns the number of units whose type could not be cached.
int RebuildTypeCaches(bool full);
