#include "forces/type_caches.h"

#include <cstring>

#include "forces/oob_loading.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "shell/map_objects.h"

UnitTypeRec UnitTypeTable[kUnitTypeRows];
WeaponRec WeaponTable[kWeaponRows];

namespace {

template <typename Rec, int kRows>
int FindRow(Rec (&table)[kRows], int32_t key) {
  int firstFree = -1;
  for (int row = 0; row < kRows; ++row) {
    if (table[row].inUse) {
      if (table[row].key == key) return row;
    } else if (firstFree < 0) {
      firstFree = row;
    }
  }
  return firstFree;
}

uint8_t UnitByte(size_t column, int slot, int width = 1, int index = 0) {
  return OobByte(column, slot, obat::kUnitSlots, width, index);
}
uint8_t WeaponByte(size_t column, int slot, int width = 1, int index = 0) {
  return OobByte(column, slot, obat::kWeaponSlots, width, index);
}

void CopyName(char (&name)[16], size_t column, int slot) {
  // A name is at most 15 bytes, without a terminating zero when it has 15.
  std::memcpy(name, OobImage + column + static_cast<size_t>(slot) * obat::kNameBytes, sizeof name);
  name[sizeof name - 1] = '\0';  // so that the name always ends within the field
}

void CopyUnitType(UnitTypeRec& t, int slot) {
  using namespace obat;
  CopyName(t.name, kUnitName, slot);
  t.unitClass = UnitByte(kUnitClass, slot);
  t.icon = static_cast<int16_t>(OobWord(kUnitIcon, slot, kUnitSlots));
  t.size = UnitByte(kUnitSize, slot);
  t.crew = UnitByte(kUnitCrew, slot);
  for (int i = 0; i < 4; ++i) t.weapons[i] = UnitByte(kUnitWeapons, slot, 4, i);
  for (int i = 0; i < 8; ++i) t.rounds[i] = UnitByte(kUnitRounds, slot, 8, i);
  t.speed = UnitByte(kUnitSpeed, slot);
  for (int i = 0; i < 14; ++i) t.armour[i] = UnitByte(kUnitArmour, slot, 14, i);
  for (int i = 0; i < 7; ++i) t.era[i] = UnitByte(kUnitEra, slot, 7, i);
  for (int i = 0; i < 6; ++i) t.slopes[i] = UnitByte(kUnitSlopes, slot, 6, i);
  t.radio = UnitByte(kUnitRadio, slot);
  t.firstYear = UnitByte(kUnitFirstYear, slot);
  t.lastYear = UnitByte(kUnitLastYear, slot);
  t.cost = static_cast<int16_t>(OobWord(kUnitCost, slot, kUnitSlots));
  t.nation = UnitByte(kUnitNation, slot);
  t.picture = static_cast<int16_t>(OobWord(kUnitPicture, slot, kUnitSlots));
  t.vision = UnitByte(kUnitVision, slot);
  t.fireControl = UnitByte(kUnitFireControl, slot);
  t.sabotRounds = UnitByte(kUnitSabotRounds, slot);
  t.heatRounds = UnitByte(kUnitHeatRounds, slot);
  t.rateOfFire = UnitByte(kUnitRateOfFire, slot);
  t.stabiliser = UnitByte(kUnitStabiliser, slot);
  t.rangeFinder = UnitByte(kUnitRangeFinder, slot);
  t.electronicWarfare = UnitByte(kUnitEw, slot);
  t.liftCapacity = UnitByte(kUnitLift, slot);
  t.survivability = UnitByte(kUnitSurvivability, slot);
  t.loadCost = UnitByte(kUnitLoadCost, slot);
  t.swimSpeed = UnitByte(kUnitSwimSpeed, slot);
  t.moveClass = UnitByte(kUnitMoveClass, slot);
  const int kind = ClassKindTable[t.unitClass];
  const bool noDischargers =
      kind == kKindInfantry || kind == kKindSupportWeapon || kind == kKindOffMapOrVessel;
  t.dischargers = noDischargers ? 0 : UnitByte(kUnitDischargers, slot);
  t.firstMonth = UnitByte(kUnitFirstMonth, slot);
  t.lastMonth = UnitByte(kUnitLastMonth, slot);
  t.unitSound = UnitByte(kUnitSound, slot);
  for (int i = 0; i < 4; ++i) t.weaponSounds[i] = UnitByte(kUnitWeaponSounds, slot, 4, i);
  t.spare1 = UnitByte(kUnitSpare1, slot);
  t.spare2 = UnitByte(kUnitSpare2, slot);
  t.winterIcon = static_cast<int16_t>(OobWord(kUnitWinterIcon, slot, kUnitSlots));
  t.desertIcon = static_cast<int16_t>(OobWord(kUnitDesertIcon, slot, kUnitSlots));
}

void CopyWeapon(WeaponRec& w, int slot) {
  using namespace obat;
  CopyName(w.name, kWeaponName, slot);
  w.weaponClass = WeaponByte(kWeaponClass, slot);
  w.spare = WeaponByte(kWeaponSpare, slot);
  w.size = WeaponByte(kWeaponSize, slot);
  w.warhead = WeaponByte(kWeaponWarhead, slot);
  w.penetration[kAmmoHe] = WeaponByte(kWeaponPenetration, slot, 2, 0);
  w.penetration[kAmmoAp] = WeaponByte(kWeaponPenetration, slot, 2, 1);
  w.penetration[kAmmoSabot] = WeaponByte(kWeaponSabotPenetration, slot);
  w.penetration[kAmmoHeat] = WeaponByte(kWeaponHeatPenetration, slot);
  w.kill[kAmmoHe] = WeaponByte(kWeaponKill, slot, 2, 0);
  w.kill[kAmmoAp] = WeaponByte(kWeaponKill, slot, 2, 1);
  // Combat reads kill values by ammunition kind: sabot hits as hard as AP,
  // HEAT by its warhead.
  w.kill[kAmmoSabot] = w.kill[kAmmoAp];
  w.kill[kAmmoHeat] = w.warhead;
  w.accuracy = WeaponByte(kWeaponAccuracy, slot);
  w.range = WeaponByte(kWeaponRange, slot);
  w.sabotRange = WeaponByte(kWeaponSabotRange, slot);
}

bool LiveUnitRow(int row) { return row >= 0 && row < kUnitRows && gUnit[row].inPlay; }

}  // namespace

const WeaponRec* WeaponAt(int row) {
  return row >= 0 && row < kWeaponRows && WeaponTable[row].inUse ? &WeaponTable[row] : nullptr;
}
const UnitTypeRec* UnitTypeAt(int row) {
  return row >= 0 && row < kUnitTypeRows && UnitTypeTable[row].inUse ? &UnitTypeTable[row] : nullptr;
}

int32_t TypeKey(int nation, int slot) { return static_cast<int32_t>(nation) * 1000 + slot; }

int FindUnitType(int32_t key) { return FindRow(UnitTypeTable, key); }
int FindWeapon(int32_t key) { return FindRow(WeaponTable, key); }

int CacheUnitType(int unitRow, int nation, int slot) {
  if (unitRow >= kUnitRows) return -1;
  if (unitRow >= 0) {
    nation = gUnit[unitRow].nation;
    slot = gUnit[unitRow].oobSlot;
  }
  int row = -1;
  // A slot beyond the file's columns, or a file that cannot be read, gives no
  // type rather than whatever the image last held.
  if (nation >= 0 && slot >= 0 && slot < obat::kUnitSlots && LoadOobFile(nation)) {
    row = FindUnitType(TypeKey(nation, slot));
    if (row >= 0) {
      UnitTypeRec& t = UnitTypeTable[row];
      t.inUse = 1;
      t.key = TypeKey(nation, slot);
      CopyUnitType(t, slot);
      CacheUnitWeapons(unitRow);
    }
  }
  if (unitRow >= 0) gUnit[unitRow].typeRow = static_cast<int16_t>(row);
  return row;
}

void ReleaseUnitType(int row) {
  if (row >= 0 && row < kUnitTypeRows) UnitTypeTable[row].inUse = 0;
}

int CacheWeapon(int nation, int slot) {
  if (nation < 0 || slot < 0 || slot >= obat::kWeaponSlots || !LoadOobFile(nation)) return -1;
  const int32_t key = TypeKey(nation, slot);
  const int row = FindWeapon(key);
  if (row < 0 || WeaponTable[row].inUse) return row;
  WeaponRec& w = WeaponTable[row];
  w.key = key;
  CopyWeapon(w, slot);
  w.inUse = 1;
  return row;
}

void ReleaseWeapon(int row) {
  if (row >= 0 && row < kWeaponRows) WeaponTable[row].inUse = 0;
}

void CacheUnitWeapons(int unitRow) {
  if (!LiveUnitRow(unitRow)) return;
  UnitRec& unit = gUnit[unitRow];
  const int nation = unit.nation, slot = unit.oobSlot;
  bool ownLoaded = LoadOobFile(nation) != nullptr;
  for (int i = 0; i < 4; ++i) {
    int weapon = -1;
    const int typeWeapon = ownLoaded ? UnitByte(obat::kUnitWeapons, slot, 4, i) : 0;
    if (unit.weaponNation[i] > 0) {
      weapon = CacheWeapon(unit.weaponNation[i], unit.weaponSlot[i]);
      // The weapon may have come from another nation's file.
      ownLoaded = LoadOobFile(nation) != nullptr;
    } else if (typeWeapon > 0) {
      weapon = CacheWeapon(nation, typeWeapon);
      unit.weaponNation[i] = static_cast<uint8_t>(nation);
      unit.weaponSlot[i] = static_cast<uint8_t>(typeWeapon);
    }
    unit.weapons[i] = static_cast<int16_t>(weapon);
  }
}

int RebuildTypeCaches(bool full) {
  RecountUnits(0);
  std::memset(WeaponTable, 0, sizeof WeaponTable);
  std::memset(UnitTypeTable, 0, sizeof UnitTypeTable);
  int failed = 0;
  const int bound = UnitRowLimit();
  for (int row = 0; row < bound; ++row) {
    if (!gUnit[row].inPlay) continue;
    gUnit[row].typeRow = -1;
    if (!ApplyUnitType(row, false, full)) ++failed;
  }
  RefreshIdTags();
  return failed;
}
