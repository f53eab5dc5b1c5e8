/*
 * Copies unit type and weapon records out of the order-of-battle image into two fixed tables, so
 * that units refer to them by row number. A nation and slot become a key, the key leads to the row
 * holding it or to a free one, and the columns are copied once LoadOobFile has succeeded for that
 * nation. Caching a type for a unit in play caches its weapons too, which may load other nations'
 * files, so the image must be loaded again before it is read after that. Nothing here counts the
 * users of a row: a release call or the full rebuild empties it.
 */
#include "forces/type_caches.h"

#include <cstring>

#include "forces/oob_loading.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "flow/tables.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"

namespace {

// The row in use holding the key, else the first free row other than the
// reserved one, else -1.
template <typename Rec, int kRows>
int FindRow(Rec (&table)[kRows], int32_t key, int reserved = -1) {
  // The whole table is searched before a free row is given, because released rows leave gaps: with
  // row 0 free and the key in row 5 the answer is 5. Callers tell a hit from a free row by its
  // inUse.
  int firstFree = -1;
  for (int row = 0; row < kRows; ++row) {
    if (table[row].inUse) {
      if (table[row].key == key) return row;
    } else if (firstFree < 0 && row != reserved) {
      firstFree = row;
    }
  }
  return firstFree;
}

// For columns with several bytes per slot, width is that number and index picks one of them: the
// four weapons are read with width 4 and index 0 to 3.
uint8_t UnitByte(int column, int slot, int width = 1, int index = 0) {
  return OobByte(column, slot, kObatUnitSlots, width, index);
}
uint16_t UnitWord(int column, int slot) { return OobWord(column, slot, kObatUnitSlots); }
uint8_t WeaponByte(int column, int slot, int width = 1, int index = 0) {
  return OobByte(column, slot, kObatWeaponSlots, width, index);
}

// Callers keep the slot within its column.
void CopyName(char (&name)[16], int column, int slot) {
  // A name is at most 15 bytes, without a terminating zero when it has 15.
  std::memcpy(name, OobImage.bytes.data() + column + slot * kObatNameBytes, sizeof name);
  name[sizeof name - 1] = '\0';  // so that the name always ends within the field
}

// Reads whatever file the image holds, so the caller loads the nation's file and checks the slot
// first, and sets inUse and key itself.
void CopyUnitType(UnitTypeRec& t, int slot) {
  using namespace ObatUnitColumns;
  CopyName(t.name, kName, slot);
  t.unitClass = UnitByte(kClass, slot);
  t.icon = static_cast<int16_t>(UnitWord(kIcon, slot));
  t.size = UnitByte(kSize, slot);
  t.crew = UnitByte(kCrew, slot);
  for (int i = 0; i < 4; ++i) t.weapons[i] = UnitByte(kWeapons, slot, 4, i);
  // Pairs of HE and AP rounds, one pair for each of the four weapons; ApplyWeapons splits them.
  for (int i = 0; i < 8; ++i) t.rounds[i] = UnitByte(kRounds, slot, 8, i);
  t.speed = UnitByte(kSpeed, slot);
  for (int i = 0; i < 14; ++i) t.armour[i] = UnitByte(kArmour, slot, 14, i);
  for (int i = 0; i < 7; ++i) t.era[i] = UnitByte(kEra, slot, 7, i);
  for (int i = 0; i < 6; ++i) t.slopes[i] = UnitByte(kArmourSlopes, slot, 6, i);
  t.radio = UnitByte(kRadio, slot);
  t.firstYear = UnitByte(kFirstYear, slot);
  t.lastYear = UnitByte(kLastYear, slot);
  t.cost = static_cast<int16_t>(UnitWord(kCost, slot));
  t.nation = UnitByte(kNation, slot);
  t.picture = static_cast<int16_t>(UnitWord(kPicture, slot));
  t.vision = UnitByte(kVision, slot);
  t.fireControl = UnitByte(kFireControl, slot);
  t.sabotRounds = UnitByte(kSabotRounds, slot);
  t.heatRounds = UnitByte(kHeatRounds, slot);
  t.rateOfFire = UnitByte(kRateOfFire, slot);
  t.stabiliser = UnitByte(kStabiliser, slot);
  t.rangeFinder = UnitByte(kRangeFinder, slot);
  t.electronicWarfare = UnitByte(kEw, slot);
  t.liftCapacity = UnitByte(kLiftCapacity, slot);
  t.survivability = UnitByte(kSurvivability, slot);
  t.loadCost = UnitByte(kLoadCost, slot);
  t.swimSpeed = UnitByte(kSwimSpeed, slot);
  t.moveClass = UnitByte(kMoveClass, slot);
  // Needs the class copied above. The three kinds below get no dischargers, whatever the file
  // says.
  const int kind = ClassKindTable[t.unitClass];
  const bool noDischargers =
      kind == kKindInfantry || kind == kKindSupportWeapon || kind == kKindOffMapOrVessel;
  t.dischargers = noDischargers ? 0 : UnitByte(kSmokeDischargers, slot);
  t.firstMonth = UnitByte(kFirstMonth, slot);
  t.lastMonth = UnitByte(kLastMonth, slot);
  t.unitSound = UnitByte(kUnitSound, slot);
  for (int i = 0; i < 4; ++i) t.weaponSounds[i] = UnitByte(kWeaponSounds, slot, 4, i);
  t.spare1 = UnitByte(kCarried1, slot);
  t.spare2 = UnitByte(kCarried2, slot);
  t.winterIcon = static_cast<int16_t>(UnitWord(kWinterIcon, slot));
  t.desertIcon = static_cast<int16_t>(UnitWord(kDesertIcon, slot));
}

void CopyWeapon(WeaponRec& w, int slot) {
  using namespace ObatWeaponColumns;
  CopyName(w.name, kName, slot);
  w.weaponClass = WeaponByte(kClass, slot);
  w.spare = WeaponByte(kSpare, slot);
  w.size = WeaponByte(kSize, slot);
  w.warhead = WeaponByte(kWarhead, slot);
  w.penetration[kAmmoHe] = WeaponByte(kPenetration, slot, 2, 0);
  w.penetration[kAmmoAp] = WeaponByte(kPenetration, slot, 2, 1);
  w.penetration[kAmmoSabot] = WeaponByte(kSabotPenetration, slot);
  w.penetration[kAmmoHeat] = WeaponByte(kHeatPenetration, slot);
  w.kill[kAmmoHe] = WeaponByte(kKill, slot, 2, 0);
  w.kill[kAmmoAp] = WeaponByte(kKill, slot, 2, 1);
  // Combat reads kill values by ammunition kind: sabot hits as hard as AP,
  // HEAT by its warhead.
  w.kill[kAmmoSabot] = w.kill[kAmmoAp];
  w.kill[kAmmoHeat] = w.warhead;
  w.accuracy = WeaponByte(kAccuracy, slot);
  w.range = WeaponByte(kRange, slot);
  w.sabotRange = WeaponByte(kSabotRange, slot);
}

// Also refuses the -1 that CacheUnitType hands on when it is called without a unit.
bool LiveUnitRow(int row) { return row >= 0 && row < kUnitRows && gUnit[row].inPlay; }

}  // namespace

// The pointer leads into the table itself, so what it shows changes when the row is released and
// taken by another weapon.
const WeaponRec* WeaponAt(int row) {
  return row >= 0 && row < kWeaponRows && WeaponTable[row].inUse ? &WeaponTable[row] : nullptr;
}
const UnitTypeRec* UnitTypeAt(int row) {
  return row >= 0 && row < kUnitTypeRows && UnitTypeTable[row].inUse ? &UnitTypeTable[row] : nullptr;
}

// Nation 12, slot 34 gives 12034. Slots must stay below 1000, or two nations' keys would meet; key
// % 1000 gives the slot back.
int32_t TypeKey(int nation, int slot) { return static_cast<int32_t>(nation) * 1000 + slot; }

int FindUnitType(int32_t key) { return FindRow(UnitTypeTable, key); }
// The reserved row is only barred as a free row. Once it is in use, a search for its exact key
// still finds it.
int FindWeapon(int32_t key) { return FindRow(WeaponTable, key, kExplosionWeaponRow); }

int CacheUnitType(int unitRow, int nation, int slot) {
  if (unitRow >= kUnitRows) return -1;
  if (unitRow >= 0) {
    nation = gUnit[unitRow].nation;
    slot = gUnit[unitRow].oobSlot;
  }
  int row = -1;
  // A slot beyond the file's columns, or a file that cannot be read, gives no
  // type rather than whatever the image last held.
  if (nation >= 0 && slot >= 0 && slot < kObatUnitSlots && LoadOobFile(nation)) {
    // Either the type's own row or a free one. Both are filled from the image, so a type already
    // cached is refreshed in place.
    row = FindUnitType(TypeKey(nation, slot));
    if (row >= 0) {
      UnitTypeRec& t = UnitTypeTable[row];
      t.inUse = 1;
      t.key = TypeKey(nation, slot);
      CopyUnitType(t, slot);
      // Comes after the copy, because it may replace the image with another nation's file.
      CacheUnitWeapons(unitRow);
    }
  }
  // A failure is stored as well: the unit gets -1 instead of keeping an old row number.
  if (unitRow >= 0) gUnit[unitRow].typeRow = static_cast<int16_t>(row);
  return row;
}

void ReleaseUnitType(int row) {
  // Clearing the flag is enough: FindRow passes over the old key, and UnitTypeAt gives nullptr to
  // units still holding the row.
  if (row >= 0 && row < kUnitTypeRows) UnitTypeTable[row].inUse = 0;
}

int CacheWeapon(int nation, int slot) {
  if (nation < 0 || slot < 0 || slot >= kObatWeaponSlots || !LoadOobFile(nation)) return -1;
  const int32_t key = TypeKey(nation, slot);
  const int row = FindWeapon(key);
  // A row in use can only be a hit here, and it is returned without copying again, unlike a unit
  // type.
  if (row < 0 || WeaponTable[row].inUse) return row;
  WeaponRec& w = WeaponTable[row];
  w.key = key;
  CopyWeapon(w, slot);
  w.inUse = 1;
  return row;
}

void ReleaseWeapon(int row) {
  if (row >= 0 && row < kWeaponRows && row != kExplosionWeaponRow) WeaponTable[row].inUse = 0;
}

int ExplosionWeaponRow() {
  WeaponRec& w = WeaponTable[kExplosionWeaponRow];
  // Any nation's bomb will do, so only the slot part of the key is compared: 12198 % 1000 is 198.
  if (w.inUse && w.key % 1000 == kExplosionWeaponSlot) return kExplosionWeaponRow;
  // The loaded nation is tried first, and the two sides' nations only when that fails.
  int nation = LoadedOobNation;
  if (nation < 0 || !LoadOobFile(nation)) {
    nation = -1;
    for (int side = 0; side < 2 && nation < 0; ++side)
      if (LoadOobFile(gScenario.Nation[side])) nation = gScenario.Nation[side];
  }
  // The row number is returned even so, but WeaponAt gives nullptr for it while it is not in use.
  if (nation < 0) return kExplosionWeaponRow;
  w.key = TypeKey(nation, kExplosionWeaponSlot);
  CopyWeapon(w, kExplosionWeaponSlot);
  w.inUse = 1;
  return kExplosionWeaponRow;
}

void CacheUnitWeapons(int unitRow) {
  if (!LiveUnitRow(unitRow)) return;
  UnitRec& unit = gUnit[unitRow];
  const int nation = unit.nation, slot = unit.oobSlot;
  bool ownLoaded = LoadOobFile(nation) != nullptr;
  for (int i = 0; i < 4; ++i) {
    int weapon = -1;
    // Read afresh in each pass, as the image may have been reloaded in between. If the unit's own
    // file cannot be read this is 0, and a slot without a weapon nation ends with row -1.
    const int typeWeapon = ownLoaded ? UnitByte(ObatUnitColumns::kWeapons, slot, 4, i) : 0;
    if (unit.weaponNation[i] > 0) {
      weapon = CacheWeapon(unit.weaponNation[i], unit.weaponSlot[i]);
      // The weapon may have come from another nation's file.
      ownLoaded = LoadOobFile(nation) != nullptr;
    } else if (typeWeapon > 0) {
      weapon = CacheWeapon(nation, typeWeapon);
      // The type's weapon is noted in the unit, so with a nation above 0 the next call takes the
      // first branch.
      unit.weaponNation[i] = static_cast<uint8_t>(nation);
      unit.weaponSlot[i] = static_cast<uint8_t>(typeWeapon);
    }
    unit.weapons[i] = static_cast<int16_t>(weapon);
  }
}

int RebuildTypeCaches(bool full) {
  RecountUnits(0);
  // This empties the explosion row too; ExplosionWeaponRow fills it again when next asked.
  std::memset(WeaponTable, 0, sizeof WeaponTable);
  std::memset(UnitTypeTable, 0, sizeof UnitTypeTable);
  int failed = 0;
  const int bound = UnitRowLimit();
  for (int row = 0; row < bound; ++row) {
    if (!gUnit[row].inPlay) continue;
    gUnit[row].typeRow = -1;
    // Passing false for the weapons leaves out ApplyWeapons, so units are not given the type's
    // full load of rounds again.
    if (!ApplyUnitType(row, false, full)) ++failed;
  }
  RefreshIdTags();
  return failed;
}
