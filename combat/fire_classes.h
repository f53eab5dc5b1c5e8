// The unit and weapon classes that the fire rules name again and again, and
// the small accessors they share: which weapon a slot holds, the rounds it
// has, where a unit stands and what lies under it.
#pragma once

#include <cstdint>

#include "combat/class_groups.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

// --- Unit classes ---

// Aircraft that fly attack runs: fighter-bomber, COIN fighter, COIN bomber,
// level bomber, gunship, SEAD.
inline bool IsAttackRunClass(int c) { return Among(c, {44, 223, 253, 62, 215, 214}); }
// Fixed-wing aircraft, the aircraft a fire command may find already wrecked.
inline bool IsFixedWingClass(int c) { return Among(c, {44, 47, 50, 60, 61, 62, 214, 215, 223, 253}); }
// Everything that can fly: the fixed-wing classes and the helicopters.
inline bool IsFlyingClass(int c) {
  return IsFixedWingClass(c) || Among(c, {53, 203, 204, 205, 221, 222});
}
inline bool IsSniperClass(int c) { return Among(c, {45, 235, 242, 249, 164, 147, 143}); }
// Machine guns, which keep heads down at long range.
inline bool IsMachineGunClass(int c) {
  return Among(c, {4, 7, 45, 143, 144, 147, 149, 176, 177, 193, 194, 235, 242, 249, 254});
}
// Aircraft that drop a stick of bombs, one for each AP round of the slot.
inline bool IsBombStickClass(int c) { return Among(c, {44, 223, 214, 215}); }
// Strike aircraft that fly over their target to drop weapons of range 0 or 1.
inline bool IsBombingPassClass(int c) { return Among(c, {44, 223, 253, 62, 214}); }
// Rocket launchers firing saturation salvoes.
inline bool IsRocketLauncherClass(int c) { return Among(c, {137, 151, 236}); }
// Mortars: their rounds fall from above, never straight at a plate.
inline bool IsMortarClass(int c) { return Among(c, {5, 38, 133, 152, 153, 200, 201, 202, 255}); }
// Fortifications and positions.
constexpr int kFortificationClass = 0;
constexpr int kAssaultBoatClass = 42;
constexpr int kSeadClass = 214;
constexpr int kCoinFighterClass = 223;
constexpr int kHeadquartersClass = 55;
constexpr int kCrewClass = 54;

// --- Weapon classes ---

enum WeaponClassCode : uint8_t {
  kWeaponSmallArms = 1,
  kWeaponFlak = 4,
  kWeaponFlameA = 8,
  kWeaponFlameB = 9,
  kWeaponCannon = 11,
  kWeaponSam = 12,
  kWeaponAtgm = 13,
  kWeaponCluster = 14,
  kWeaponMinelet = 15,
  kWeaponAntiRadiation = 16,
  kWeaponGuidedBomb = 17,
  kWeaponNapalm = 18,
  kWeaponTopAttackAtgm = 20,
  kWeaponAtgmB = 21,
  kWeaponExplosives = 25,
  kWeaponHesh = 26,
};
// Guided missiles of every kind.
inline bool IsMissileWeaponClass(int c) { return Among(c, {12, 13, 16, 17, 20, 21}); }
// Wire- and beam-guided anti-tank missiles.
inline bool IsAntiTankMissileClass(int c) { return Among(c, {13, 20, 21}); }
inline bool IsFlameWeaponClass(int c) { return Among(c, {8, 9, 18}); }

// The value of a weapon's penetration byte that stands for its HEAT value.
constexpr int kHeatMark = 222;

// Ground that hides a unit keeping still: craters, trees, fields, buildings,
// rough ground, impassable ground, hedgerows and trenches.
constexpr uint32_t kUnitCover = kHexHole | kHexTrees | kHexField | kHexStoneBuilding | kHexRough | kHexImpassable |
                                kHexHedgerow | kHexTrench | kHexWoodenBuilding;

// --- Weapons ---

// The kill value of a weapon for a kind of round, as the attacks read it: HE
// kill, AP kill for AP and SABOT, the warhead size for HEAT.
inline int KindKill(const WeaponRec& w, int kind) {
  if (kind == kAmmoHeat) return w.warhead;
  if (kind == kAmmoAp || kind == kAmmoSabot) return w.kill[kAmmoAp];
  return w.kill[kAmmoHe];
}
// The picture of a weapon's shot at its target: napalm, flame, or a burst by
// warhead size.
inline int ShotPicture(const WeaponRec& w) {
  if (w.weaponClass == kWeaponNapalm) return 6400;
  if (w.weaponClass == kWeaponFlameA || w.weaponClass == kWeaponFlameB) return 1574;
  if (w.warhead <= 1) return 1561;
  if (w.warhead <= 4) return 1513;
  if (w.warhead <= 7) return 1548;
  return 1526;
}

// --- Accessors ---

inline bool IsUnitRow(int u) { return u >= 0 && u < kUnitRows; }
inline bool IsWeaponRow(int w) { return w >= 0 && w < kWeaponRows; }

// The weapon of a slot that holds one, is active and not knocked out;
// nullptr otherwise (also for a slot outside 0..3).
inline const WeaponRec* UsableSlotWeapon(const UnitRec& u, int slot) {
  if (slot < 0 || slot > 3 || u.slotActive[slot] == 0 || u.slotKnockedOut[slot] != 0) return nullptr;
  if (!IsWeaponRow(u.weapons[slot])) return nullptr;
  return &WeaponTable[u.weapons[slot]];
}
// The weapon row a slot names, nullptr for an empty slot or a row outside the
// table, whatever the slot's state.
inline const WeaponRec* SlotWeapon(const UnitRec& u, int slot) {
  if (slot < 0 || slot > 3 || !IsWeaponRow(u.weapons[slot])) return nullptr;
  return &WeaponTable[u.weapons[slot]];
}

inline int ClassKind(const UnitRec& u) { return ClassKindTable[u.unitClass]; }
inline int ClassLocomotion(const UnitRec& u) { return ClassLocomotionTable[u.unitClass]; }

// The hex record under a unit's place, nullptr off the map.
inline HexRec* HexUnder(int unit) { return HexAt(gLoc[unit].column, gLoc[unit].row); }
inline uint32_t HexFlagsUnder(int unit) {
  const HexRec* h = HexUnder(unit);
  return h ? h->flags : 0;
}
inline int HexHeightUnder(int unit) {
  const HexRec* h = HexUnder(unit);
  return h ? h->height : 0;
}
inline bool SameHex(int a, int b) { return gLoc[a].column == gLoc[b].column && gLoc[a].row == gLoc[b].row; }

// A whole value scaled by a fraction, truncated toward zero as every combat
// factor is.
inline int Scaled(int value, double factor) { return static_cast<int>(value * factor); }
inline int64_t Scaled64(int64_t value, double factor) { return static_cast<int64_t>(static_cast<double>(value) * factor); }
