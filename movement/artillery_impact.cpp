/*
 * Works out what one landing round does to the units on its hex. ArtilleryImpact packs its
 * arguments into an Impact record, walks the unit rows and sends a unit on the hex to SoftTarget
 * or HardTarget. Both suppress first and roll for damage afterwards, so a miss can still pin a
 * unit. Soft targets end in ApplyHitEffects; armour must pass ArmourHitChance and then DirectHit
 * before ResolvePenetration is reached. The global SubmunitionFlag is read along the way, so it
 * must be set before the call.
 */
#include "movement/artillery_impact.h"

#include <algorithm>

#include "combat/fire_classes.h"
#include "combat/hit_effects.h"
#include "combat/missile_attack.h"
#include "combat/penetration.h"
#include "combat/suppression.h"
#include "combat/tables.h"
#include "combat/weapon_rules.h"
#include "movement/passengers.h"
#include "forces/unit_rules.h"
#include "movement/support_classes.h"
#include "saves/tables.h"
#include "combat/experience_gains.h"
#include "core/random.h"

namespace {

constexpr int kOrderAreaAttack = 1004;
// Against armour, a firer under this order counts as saturating: it gets the full base chance and
// the higher share in DirectHit.
constexpr int kOrderSecondKind = 1006;

// Firers whose rounds saturate a hex: bombers and rocket launchers.
bool SaturatingFirer(int firerClass, int kill) {
  // The last class qualifies only with a kill above 10, so callers must pass the impact's own kill
  // value and not one already raised.
  return Among(firerClass, {kClassLevelBomber, kClassSpRocketLauncher, kClassRocketLauncher, kClassGuerrillaRocket,
                            kClassRocketApc, kClassCoinBomber}) ||
         (firerClass == kClassLcsRocket && kill > 10);
}

// One landing round, fixed for all the units it meets. ArtilleryImpact fills it by position, so a
// field added or moved here must be matched there.
struct Impact {
  int firer;
  int16_t column, row;
  int kill, weaponRow, warhead, weaponClass, blind, firerClass, kind;
  int factor;
  bool area;  // the firer attacks the hex as an area
};

// The chance is built from size, kill and warhead, then cut for digging in and for area fire. With
// factor 1, size 3, kill 8 and warhead 6 it is 9 + 10 + 12 + 3 = 34, and a dug-in vehicle has 23
// after truncation.
void SoftVehicleHit(const Impact& m, int target) {
  const UnitRec& t = gUnit[target];
  double c = static_cast<int>(m.factor * (3 * t.size + 10 + 1.5 * m.kill + m.warhead / 2));
  if (t.unitClass == kClassAmmoCarrier || SaturatingFirer(m.firerClass, m.kill) || IsFlameWeaponClass(m.weaponClass))
    c += 15;
  if (t.dugIn) c *= 0.7;
  if (m.area) {
    c *= 0.8;
    if (m.blind) c *= 0.5;
  }
  const int chance = static_cast<int>(c);
  // A second roll against the same chance replaces it with 200, so a likelier hit is also likelier
  // to be a devastating one.
  const int percent = RandomBelow(250) < chance ? 200 : chance;
  ApplyHitEffects(target, m.kill, m.warhead, percent, m.firer);
}

// Additions come before the multipliers. With factor 1, size 2, kill 10 and warhead 6, a Ready
// unit that stands still in the open starts at 4 + 10 + 3 + 20 = 37 and gets 5 for not being dug
// in. In trees the 42 is multiplied by 0.6 and 0.9, which gives 22.
void FootHit(const Impact& m, int target) {
  const UnitRec& t = gUnit[target];
  double kill = m.kill;
  if (SubmunitionFlag || SaturatingFirer(m.firerClass, m.kill) || IsFlameWeaponClass(m.weaponClass)) {
    if (Among(m.firerClass,
              {kClassLcsRocket, kClassSpRocketLauncher, kClassRocketLauncher, kClassGuerrillaRocket, kClassRocketApc}))
      kill += m.warhead + (t.hexesMoved > 0 ? 25 : 10);
    else
      kill += 10;
    if (IsFlameWeaponClass(m.weaponClass)) kill += 15;
  }
  double f = m.factor * (2 * t.size + static_cast<int>(kill) + 20 * t.hexesMoved + m.warhead / 2 + 20);
  if (!t.dugIn) f += 5;
  if (t.status == kStatusRetreating) f += t.dugIn ? 3 : 6;
  if (t.status == kStatusRouted) f += t.dugIn ? 5 : 15;
  // A heavier warhead makes this burst likelier; it triples the chance and raises the kill by
  // half, before any cover is counted.
  if (RandomBelow(100) < m.warhead) {
    kill = static_cast<int>(kill * 1.5);
    f *= 3;
  }
  if (t.dugIn) f /= 2;
  const uint32_t flags = FlagsAt(m.column, m.row);
  constexpr uint32_t kCover = kHexHole | kHexTrees | kHexField | kHexStoneBuilding | kHexRough | kHexImpassable |
                              kHexTrench | kHexHedgerow | kHexWoodenBuilding;
  constexpr uint32_t kHardCover = kHexTrees | kHexStoneBuilding | kHexTrench | kHexImpassable | kHexRough;
  // Hard cover is also in the first mask, so both reductions apply to it; a unit that moved keeps
  // nine tenths instead of six.
  if (flags & kCover) f *= t.hexesMoved > 0 ? 0.9 : 0.6;
  if (flags & kHardCover) f *= 0.9;
  // Movement was already counted in f, so this raises only the kill handed to the hit effects.
  kill += 2 * t.hexesMoved;
  if (m.area) f *= 0.8;
  if (m.blind) {
    f *= 0.5;
    kill *= 0.5;
  }
  ApplyHitEffects(target, static_cast<int>(kill), m.warhead, std::max(static_cast<int>(f), 1), m.firer);
}

// Status is read afresh at each step through the reference, so the order of the steps matters once
// suppression changes it.
void SoftTarget(const Impact& m, int target) {
  UnitRec& t = gUnit[target];
  const UnitRec& f = gUnit[m.firer];
  if (gLoc[m.firer].hidden || (f.offMap && t.status == kStatusReady)) {
    // Blind area fire gives this extra suppression only on one result in three; other fire that
    // gets here gives it outright.
    if (!(m.area && m.blind) || RandomFrom1(3) == 1) SuppressReadyUnit(target, 1);
  }
  if (t.status == kStatusRetreating && RandomBelow(99) > 66) AddSuppression(target, RandomFrom1(2));
  if (t.status == kStatusReady) {
    if (t.dugIn) {
      SuppressReadyUnit(target, 1);
    } else {
      const int base = 2 + RandomBelow(3);
      // The further the unit moved this turn, the wider this roll, so troops caught on the move
      // are pinned harder.
      const int moved = RandomBelow(t.hexesMoved);
      SuppressReadyUnit(target, base + moved);
    }
  }
  if (t.morale < RandomBelow(99)) SuppressReadyUnit(target, 1);
  LastShotRange = 99;
  if (t.vehicle)
    SoftVehicleHit(m, target);
  else
    FootHit(m, target);
  GainHitExperience(m.firer);
}

// A carrier that a round strikes may lose its passengers: not on water, not
// enclosed, not in the air.
bool PassengersExposed(const Impact& m, int target) {
  const UnitRec& t = gUnit[target];
  return t.nextPassenger >= 0 && !(FlagsAt(m.column, m.row) & kHexWater) && !t.carriesInside && !t.airborne;
}
void ThrowOutPassengers(const Impact& m, int target, int k) {
  UnloadPassengers(target, false, k * 5, m.warhead * 5, m.firer);
}

// Returns a percentage before the artillery factor. A warhead of 3 from a blind area attack on a
// still, undug target gives 75 * 0.8 * 0.5 = 30.
double ArmourHitChance(const Impact& m, const UnitRec& t) {
  const bool saturating = SubmunitionFlag ||
                          Among(m.weaponClass, {kWeaponVehicleFlame, kWeaponCluster, kWeaponNapalm}) ||
                          gUnit[m.firer].orderWord == kOrderSecondKind;
  double w = saturating ? 100 : (m.warhead > 3 ? 100 : 75);
  if (m.area) {
    w *= 0.8;
    if (m.blind) w *= 0.5;
  }
  if (t.dugIn) w *= (SubmunitionFlag || m.weaponClass == kWeaponNapalm) ? 0.75 : 0.666;
  if (IsArtilleryProofAirClass(t.unitClass)) w = 0;
  // The row is recovered from the address, so t must be an element of gUnit and not a copy.
  if (gLoc[&t - gUnit].altitude > 0) w *= 0.25;
  if (t.hexesMoved >= 11)
    w *= 0.4;
  else if (t.hexesMoved >= 6)
    w *= 0.6;
  else if (t.hexesMoved > 0)
    w *= 0.8;
  return w;
}

// Runs a chain of rolls that can stop early, while suppression already given stays. Passengers may
// be thrown out before the dug-in test and again after it, and PassengersExposed is asked each
// time because the first unloading may change the answer.
void DirectHit(const Impact& m, int target) {
  UnitRec& t = gUnit[target];
  const UnitRec& f = gUnit[m.firer];
  const WeaponRec& weapon = WeaponTable[m.weaponRow];
  const int penetration = weapon.penetration[std::clamp(m.kind, 0, 3)];
  if (t.status == kStatusReady) SuppressReadyUnit(target, 3 + RandomFrom1(3));
  if (t.status == kStatusReady && m.warhead > 4) SuppressReadyUnit(target, 3 + RandomFrom1(3));
  if (t.status == kStatusReady && penetration > 1) SuppressReadyUnit(target, RandomFrom1(3));
  // With warhead 10 and size 3 this is 26. Submunitions on a ground vehicle make it 34, and a
  // visible Ready aircraft as firer 49; the test below caps the value at 60.
  int o = m.warhead + 2 * t.size + 10;
  if ((SubmunitionFlag || m.weaponClass == kWeaponNapalm) && t.vehicle && !t.airborne) {
    o = m.warhead + 3 * t.size + 15;
    if (f.airborne && f.status == kStatusReady && !gLoc[m.firer].hidden) o += 15;
  }
  // High explosive takes the weapon's own kill value here, not the one passed in with the impact.
  const int k = m.kind != kAmmoHe ? m.warhead : weapon.kill[kAmmoHe];
  if (RandomBelow(100) >= std::min(o, 60)) return;
  if (PassengersExposed(m, target) && RandomBelow(100) < m.warhead / 2 + 25) ThrowOutPassengers(m, target, k);
  // Digging in can still stop the round at this point, leaving only suppression.
  if (t.dugIn && RandomBelow(100) >= 61) {
    if (t.status == kStatusReady) SuppressReadyUnit(target, RandomFrom1(3));
    return;
  }
  LastShotRange = 99;
  if (penetration != 0 || t.status == kStatusReady) AddSuppression(target, RandomFrom1(penetration + 1));
  // Morale counts as 90 at most, so even the steadiest crew can fail, and a strong round widens
  // the roll.
  if (t.status == kStatusReady &&
      std::min<int>(t.morale, 90) < RandomBelow(static_cast<int16_t>(m.warhead + 2 * penetration + 100)))
    SuppressReadyUnit(target, 6);
  if (PassengersExposed(m, target) && RandomBelow(99) > 30) ThrowOutPassengers(m, target, k);
  const bool topShare = SubmunitionFlag || Among(m.weaponClass, {kWeaponVehicleFlame, kWeaponCluster, kWeaponNapalm}) ||
                        f.orderWord == kOrderSecondKind;
  ResolvePenetration(target, m.weaponRow, 99, m.kind, m.firer, topShare ? 50 : 33);
}

// The factor multiplies the hit chance, so 30 at factor 2 becomes 60. A miss may still drive off
// an aircraft that is already heavily suppressed.
void HardTarget(const Impact& m, int target) {
  UnitRec& t = gUnit[target];
  if (t.status == kStatusReady) SuppressReadyUnit(target, RandomFrom1(3));
  const int w = static_cast<int>(ArmourHitChance(m, t));
  if (RandomFrom1(100) < std::max(m.factor * w, 1)) {
    DirectHit(m, target);
  } else if (t.airborne && t.suppression > 9 && RandomBelow(25) > 22) {
    AddSuppression(target, RandomBelow(3));
    TakeEvasiveAction(target);
  }
}

}  // namespace

int ArtilleryEffectFactor() { return gPref[kPrefArtilleryEffect] / 100; }

void ArtilleryImpact(int firer, int16_t column, int16_t row, int kill, int weaponRow, int warhead, int weaponClass,
                     int blind, int firerClass, int ammoKind) {
  // The firer and weapon rows index tables further on, so they must be checked before the record
  // is built.
  if (column < 0 || row < 0 || !IsUnitRow(firer) || !IsWeaponRow(weaponRow)) return;
  const Impact m{firer,
                 column,
                 row,
                 std::max(kill, 1),
                 weaponRow,
                 warhead,
                 weaponClass,
                 blind,
                 firerClass,
                 std::clamp(ammoKind, 0, 3),
                 ArtilleryEffectFactor(),
                 gUnit[firer].orderWord == kOrderAreaAttack};
  // No side is compared, so friendly units on the hex are struck as well.
  for (int i = 0; i < gUnitRowCount; ++i) {
    const UnitRec& t = gUnit[i];
    if (!t.inPlay || t.status >= kStatusAbandoned || gLoc[i].column != column || gLoc[i].row != row) continue;
    // Soft units in the air or of an artillery-proof class take the armour path, where altitude
    // and class cut the chance.
    if (IsSoftTarget(i) && !t.airborne && !IsArtilleryProofAirClass(t.unitClass))
      SoftTarget(m, i);
    else
      HardTarget(m, i);
  }
}
