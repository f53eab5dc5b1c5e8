/*
 * Decides whether a unit answers a target with fire or an infantry assault, and carries the answer
 * out. ReactionFire runs a chain of tests, each able to end it with 0, and hands ground targets to
 * FilteredOpFire when the unit has its filter switched on. Both paths pick a slot, choose the
 * round with ShotKind, store it in the shared ShotAmmoKind, ask ShotWorthTaking and finish in
 * OpenFire. Many tests roll random numbers, so the same situation can end differently and
 * reordering them changes which rolls are made. Slot choosers answer -1 for none.
 */
#include "combat/reaction_fire.h"

#include <algorithm>

#include "combat/ammo_choice.h"
#include "combat/assault.h"
#include "combat/fire_classes.h"
#include "combat/fire_command.h"
#include "combat/rate_of_fire.h"
#include "combat/hit_chance.h"
#include "combat/penetration.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "flow/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"

namespace {

// Stands in for the measured distance in ReactionFire while AirAttackFlag is set, so every range
// test there sees 50 hexes.
constexpr int kAirRunDistance = 50;
constexpr int kRifle = 1;
constexpr int kAutocannon = 19;
// orderWord holds either one of these order codes or the row of the unit being fired at, which
// OpenFire writes there.
constexpr int kPlottedMission = 1001;
constexpr int kSmokeMission = 1002;
constexpr int kBombardOrder = 1006;

bool IsAircraftClass(int c) { return Among(c, {44, 50, 61, 62, 214, 215, 223, 253}); }
bool IsAntiAircraftClass(int c) { return Among(c, {8, 22, 128, 181}); }
bool IsMortarOrRocketClass(int c) {
  return Among(c, {5, 38, 133, 137, 151, 152, 153, 200, 201, 202, 236, 255});
}
bool IsHiddenSupportClass(int c) {
  return Among(c, {55, 56, 57, 58, 63, 80, 81, 82, 94, 101, 150, 168, 229, 234, 243, 248});
}
bool IsAntiTankGunClass(int c) { return Among(c, {6, 157, 158}); }
bool IsReactionMachineGunClass(int c) { return Among(c, {4, 144, 149, 176, 177, 193, 194}); }
bool IsInfantryAntiTankClass(int c) { return Among(c, {2, 142, 146, 244}); }
bool IsCloseSupportClass(int c) { return Among(c, {15, 17, 18, 39, 104, 106}); }
bool IsAntiTankTeamClass(int c) { return Among(c, {2, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213}); }
bool IsAntiTankTargetClass(int c) { return Among(c, {2, 6, 8, 157, 206, 207, 208, 209, 212, 213}); }
bool IsThreatWeaponClass(int c) { return Among(c, {8, 9, 12, 13, 20, 21}); }
bool IsAntiAircraftWeapon(int c) { return c == kWeaponFlak || c == kWeaponSam || c == kAutocannon; }

// The hidden flag is kept with the unit's position in gLoc, not in its gUnit record.
bool Hidden(int unit) { return gLoc[unit].hidden != 0; }
bool Flying(const UnitRec& u) { return u.airborne != 0; }
bool Landing(const UnitRec& u) { return u.landingState == 1; }
bool InfantryKind(const UnitRec& u) { return ClassKind(u) == kKindInfantry || ClassKind(u) == kKindSupportWeapon; }
bool HasRadar(const UnitRec& u) { return u.fireControl >= 100; }
// These two classes are spared the shots-left test and some of the hard-target tests even when
// they are not flying.
bool AirTargetExcepted(int c) { return c == 44 || c == 223; }

// Asks for the rate without the movement penalty, and turns a slot of -1 into 0 shots so callers
// can pass a failed choice straight in.
int Shots(int unit, int slot) { return slot >= 0 ? RateOfFire(unit, slot, 1) : 0; }

// The weapon of a usable slot with rounds, nullptr otherwise.
const WeaponRec* ArmedSlot(int unit, int slot) {
  const WeaponRec* w = UsableSlotWeapon(gUnit[unit], slot);
  return w && AmmoCount(unit, slot, -1) > 0 ? w : nullptr;
}

// When two slots carry the same weapon row, the lower slot is returned.
int SlotOfWeapon(const UnitRec& u, int weaponRow) {
  for (int slot = 0; slot < 4; ++slot)
    if (u.weapons[slot] == weaponRow) return slot;
  return -1;
}

// Whether the reacting unit lets a target within its fire range and sight
// (a flying target seen by radar beyond the unit's own vision).
bool WithinReach(const UnitRec& r, const UnitRec& t, int h) {
  if (h > r.fireRange) return false;
  // Sight fails only when the target is beyond both the scenario's visibility and the unit's own
  // vision. With visibility 10 and vision 15, a target at 12 passes and one at 16 fails, unless it
  // is flying and the unit has radar.
  if (h > gScenario.Visibility && h > r.vision && !(Flying(t) && HasRadar(r))) return false;
  return true;
}

// A target closer than 2 hexes or in flight is let through even with no shots left; later steps
// then decide.
bool OutOfShots(int reacting, int target, int slot, int h) {
  const UnitRec& t = gUnit[target];
  return Shots(reacting, slot) <= 0 && h >= 2 && !Flying(t) && !AirTargetExcepted(t.unitClass);
}

bool NearVictoryHex(int target) {
  const LocRec& at = gLoc[target];
  for (int i = 0; i < 21; ++i) {
    // An entry of 0, 0 marks an unused place in the list. Without this skip, units near that
    // corner would count as close to a victory hex.
    if (gScenario.VictoryHexColumn[i] == 0 && gScenario.VictoryHexRow[i] == 0) continue;
    if (HexDistance(at.column, at.row, gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]) <= 4) return true;
  }
  return false;
}

// Whether the target threatens the reacting unit enough to be worth giving
// away its position for: a weapon that can hurt it, troops aboard, a victory
// hex at stake, an armoured or landing target, or an easy target close by.
bool Threat(int reacting, int target, int h) {
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  const bool hidden = Hidden(reacting);
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(t, slot);
    // Carrying one of these weapon classes is enough at any distance, with no look at rounds or
    // penetration.
    if (w && IsThreatWeaponClass(w->weaponClass)) return true;
  }
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(t, slot);
    if (!w || w->weaponClass == kWeaponSmallArms) continue;
    // The roles are swapped here: the target is the firer and the reacting unit is what it shoots
    // at. Beating either armour row 1 or row 5 is enough, whichever way the unit faces.
    const int kind = ChooseAmmoKind(target, slot, reacting, nullptr, -1);
    if (kind < 0 || kind > 3) continue;
    const int column = kind == kAmmoHeat ? 3 : 1;
    const int p = ExpectedPenetration(t.weapons[slot], h, kind);
    if (p >= r.armour[1][column] || p >= r.armour[5][column]) return true;
  }
  if (t.nextPassenger >= 0) {
    // A hidden unit waits until a loaded target is within 6 hexes. One in the open uses a rolled
    // limit: a roll of 3 makes it 13, so 12 hexes counts and 13 does not.
    if (hidden ? h < 7 : h < RandomBelow(5) + 10) return true;
  }
  if (NearVictoryHex(target)) return true;
  const int kind = ClassKind(t);
  if (IsSoftTarget(target) || kind == kKindCarrier || kind == kKindSoftTransport || t.armour[0][1] < 6) {
    // The reach for easy targets is fixed at 6 for a hidden unit but rolled on each call for
    // others, so the answer near the limit varies.
    int reach;
    if (hidden)
      reach = 6;
    else if (IsCloseSupportClass(r.unitClass))
      reach = RandomBelow(10) + 20;
    else
      reach = RandomBelow(10) + 10;
    if (h < reach) return true;
  }
  return kind == kKindArmoured || Among(t.unitClass, {41, 48});
}

// The target choices of step 5: units that are not worth the shot or that
// should stay unseen.
bool PassesOver(int reacting, int target, int h) {
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  const bool hidden = Hidden(reacting);
  // Armoured units ignore retreating targets of kind kKindGun or above at any distance. The next
  // test does so for all units, but only from 5 hexes and while no retreat is being resolved.
  if (ClassKind(r) == kKindArmoured && ClassKind(t) >= kKindGun && t.status >= kStatusRetreating) return true;
  if (!RetreatInProgress && h >= 5 && t.status >= kStatusRetreating) return true;
  // Hidden anti-tank and anti-aircraft guns stay silent against infantry more than 6 hexes away,
  // so as not to be seen for a poor target.
  if ((IsAntiTankGunClass(r.unitClass) || IsAntiAircraftClass(r.unitClass)) && InfantryKind(t) && h > 6 && hidden)
    return true;
  if (IsHiddenSupportClass(r.unitClass) && hidden && h > 1) return true;
  // The test on side must stay ahead of Mission, because side is used as its index.
  if (Flying(t) && hidden && r.side <= 1 && gScenario.Mission[r.side] >= 2 && h >= 5 && gScenario.CurrentTurn <= 14 &&
      !IsAntiAircraftClass(r.unitClass) && !Among(t.unitClass, {60, 61, 47}))
    return true;
  // With a roll of 2, a crew more than 7 hexes away is ignored.
  if (t.unitClass == kCrewClass && h > RandomBelow(5) + 5) return true;
  return false;
}

bool MayAssault(int reacting, int target, int infantryRange) {
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  if (!(ClassKind(r) == kKindInfantry || IsInfantryAntiTankClass(r.unitClass))) return false;
  if (UnitDistance(reacting, target) >= 2 || r.status != kStatusReady || Flying(t) || Landing(r)) return false;
  // The roll must beat the suppression: at 3, a roll of 3 fails and a roll of 4 passes. It is made
  // only after the fixed conditions hold.
  if (RandomBelow(6) <= r.suppression) return false;
  // ReactionFire passes 255, which never limits because the distance is already below 2 here.
  // FilteredOpFire passes the filter's infantry range, so a range of 0 rules out an adjacent
  // target.
  return infantryRange >= UnitDistance(reacting, target) && ClassLocomotion(t) >= 1 && t.armour[0][1] > 0;
}

// The armour the target shows the reacting unit: front when its hull faces
// the firer, rear when it faces away, side otherwise.
int FacingArmour(int reacting, int target, int kind) {
  const LocRec& t = gLoc[target];
  const LocRec& r = gLoc[reacting];
  const int toFirer = DirectionTo(t.column, t.row, r.column, r.row);
  // Taking the absolute value makes left and right turns alike. Hull direction 2 with the firer in
  // direction 2 gives 0, the front row; hull direction 5 gives 3, the rear row; anything between
  // uses the side row.
  const int turn = std::abs(WrapDirection(static_cast<int16_t>(t.direction1 - toFirer)));
  const int row = turn == 0 ? 0 : (turn == 3 ? 3 : 1);
  return gUnit[target].armour[row][std::clamp(kind, 0, 3)];
}

// Slot 0 gets the full ammunition choice, while other slots take AP if the weapon has any AP
// penetration and HE if not. Targets that are not vehicles or are flying get HE, and so does a
// failed choice, so the result can be used as an index.
int ShotKind(int reacting, int target, int weaponRow, int slot) {
  const UnitRec& t = gUnit[target];
  if (!t.vehicle || Flying(t)) return kAmmoHe;
  int kind;
  if (slot == 0 && gUnit[reacting].weapons[0] == weaponRow)
    kind = ChooseAmmoKind(reacting, 0, target, nullptr, -1);
  else
    kind = WeaponTable[weaponRow].penetration[kAmmoAp] > 0 ? kAmmoAp : kAmmoHe;
  return kind == kNoAmmoKind ? kAmmoHe : kind;
}

// The last tests of the shot itself: a fair chance of hitting a vehicle, and
// at long range a fair chance of getting through its armour.
bool ShotWorthTaking(int reacting, int target, int weaponRow, int slot, int h, int kind) {
  const UnitRec& t = gUnit[target];
  const int j = HitChance(reacting, weaponRow, target, h, slot);
  if (!t.vehicle || Flying(t)) return true;
  // With a roll of 2, a hit chance of 5 at 4 hexes or more is refused and 6 is accepted.
  if (h >= 4 && j < RandomBelow(4) + 4) return false;
  if (h > 20) {
    const int p = ExpectedPenetration(weaponRow, h, kind);
    // The spread gives a near miss on penetration some chance: 95 expected plus a spread of 4
    // still fails against armour 100, while a spread of 5 passes.
    const int spread = RandomBelow(6);
    if (p + spread < FacingArmour(reacting, target, kind)) return false;
  }
  return true;
}

// Steps 18 and 19: a new target is taken on only when the unit has not fired
// too often this turn; then the fire command, and the answer says whether it
// made an attack.
int OpenFire(int reacting, int target) {
  UnitRec& r = gUnit[reacting];
  if (r.orderWord != target) {
    // The more the unit has fired, the likelier it is to refuse a new target. With fireCount 5 a
    // roll of 4 refuses and a roll of 5 accepts; staying on the same target skips the roll.
    if (RandomBelow(15) < r.fireCount) return 0;
    r.rangingCount = 0;
  }
  // Written before the penetration test, so the target stays recorded even if that test fails, and
  // the next call for it is no longer treated as a change of target.
  r.orderWord = static_cast<int16_t>(target);
  if (CanHurtTarget(reacting, target) < 1) return 0;
  FireAtTarget(reacting, -1);
  // The result comes from the shared RoundFired, read only after the fire command has run, so a
  // command that made no attack answers 0.
  return RoundFired ? 1 : 0;
}

int GroundTargetScreen(int reacting, int target, int h, int hitChance, bool threat) {
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  const bool hidden = Hidden(reacting);
  // Keeps a hidden unit from showing itself to an armoured target 2 or more hexes away without a
  // slot that can be rated for penetration. With a roll of 5 it also needs a hit chance of 45,
  // unless the target is a threat.
  if (!IsSoftTarget(target) && !AirTargetExcepted(t.unitClass) && hidden && h >= 2) {
    const int slot = BestPenetratingSlot(reacting, h, target);
    if (slot < 0) return 0;
    const int j = HitChance(reacting, r.weapons[slot], target, h, slot);
    if (j < RandomBelow(8) + 40 && !threat) return 0;
  }
  if (IsSoftTarget(target) && t.vehicle && !Flying(t) && t.nextPassenger < 0) {
    bool armed = false;
    for (int slot = 0; slot < 4; ++slot) armed = armed || SlotWeapon(t, slot) != nullptr;
    if (!hidden && !armed && h >= 2 && !(IsHelicopterClass(t.unitClass) && h <= 2)) {
      // Against an unarmed soft vehicle, a visible unit needs a hit chance of 20 and a roll that
      // reaches the distance: a roll of 1 allows 2 hexes but not 3.
      if (!(hitChance >= 20 && RandomBelow(2) + 1 >= h)) return 0;
    }
    if (hidden && !threat) {
      // Machine guns are held back only if the chance is low and the target is far, while other
      // hidden units need both a good chance and a short distance.
      if (IsReactionMachineGunClass(r.unitClass)) {
        if (hitChance < 20 && h > RandomBelow(3) + 7) return 0;
      } else if (hitChance < RandomBelow(10) + 50 || h > RandomBelow(3) + 3) {
        return 0;
      }
    }
  }
  return 1;
}

// Steps 10 to 12: the hit prospects at the range. Gives 0 to hold fire, 1
// to go on with the long-shot tests, 2 to go straight to the last checks;
// the hit chance may be raised for a close-support vehicle.
int Prospects(int reacting, int target, int h, int& hitChance) {
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  const bool hidden = Hidden(reacting);
  if (Flying(t) || t.airborne) {
    // A flying target that fails this test is not refused at once; it goes on to the general tests
    // below.
    if (hitChance >= 10 || (!hidden && h < RandomBelow(5) + 6) || h < 4) return 2;
  }
  if (hitChance < 1) return 0;
  if (!Flying(t) && !t.vehicle && !r.crewed && h <= (hidden ? 3 : 8)) return 2;
  const int first = RandomFrom1(3);
  const int second = RandomFrom1(3);
  // Rolls of 2 and 3 make the limit 21, so a vehicle facing infantry at 22 hexes or more has to
  // pass the stricter tests inside.
  if (first + second + 16 < h && r.vehicle && InfantryKind(t)) {
    const int rk = ClassKind(r);
    const bool transportOrSupport = rk == kKindCarrier || rk == kKindSoftTransport || IsCloseSupportClass(r.unitClass);
    if (!transportOrSupport && h > 20 && IsAntiTankTeamClass(t.unitClass) && hitChance < 10) return 0;
    if (!(hitChance >= RandomBelow(10) + 15 || h <= RandomBelow(3) + 10)) return 0;
  }
  if ((Among(r.unitClass, {15, 39, 104, 106}) || t.unitClass == 18) && h <= 30 && hitChance >= 5 &&
      RandomBelow(2) == 1)
    hitChance = 99;
  // Both must go wrong to hold fire: with rolls of 3 and 2, a chance below 11 is refused only
  // beyond 17 hexes.
  if (hitChance < RandomBelow(8) + 8 && h > RandomBelow(5) + 15) return 0;
  return 1;
}

// True means hold fire. Each roll is made only when the conditions before it hold, and a target
// that escapes one rule can still be held by a later one.
bool LongShotHeld(int target, int h, int hitChance) {
  const UnitRec& t = gUnit[target];
  if (t.airborne && hitChance >= 1 && hitChance <= 5 && (!IsHelicopterClass(t.unitClass) || h >= 11) &&
      h >= RandomBelow(11) + 11 && RandomBelow(99) >= 51)
    return true;
  if (t.vehicle && h >= 6 && hitChance < 6 && RandomBelow(99) >= 34) return true;
  return h >= 16 && hitChance < 6 && RandomBelow(99) >= 51;
}

// Step 14: fire at aircraft and helicopters. Gives the slot to fire, -1 to
// hold fire.
int AirTargetSlot(int reacting, int target, int h, int hitChance, int slot) {
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  const WeaponRec* w = SlotWeapon(r, slot);
  if (!w) return -1;
  const bool aaClass = IsAntiAircraftClass(r.unitClass);
  const bool heli = IsHelicopterClass(t.unitClass);
  const bool sam = w->weaponClass == kWeaponSam;
  // A unit that is neither of an anti-aircraft class nor using a SAM, and has fewer than 2 shots,
  // needs a rifle close to a helicopter or a worthwhile chance.
  if (!aaClass && !sam && Shots(reacting, slot) < 2) {
    const bool rifleAtHeli = heli && h <= 2 && w->weaponClass == kRifle;
    const bool worthIt = (!heli || h >= RandomBelow(3) + 6) && hitChance >= 10;
    if (!rifleAtHeli && !worthIt) return -1;
  }
  // These targets are left to anti-aircraft classes and SAMs. A light weapon must also have a
  // range of at least 30 and the target within half of it: range 40 reaches out to 20 hexes here.
  if (Among(t.unitClass, {62, 253}) || (t.unitClass == 50 && gScenario.Year >= 71)) {
    if (!aaClass && !sam) return -1;
    if (w->warhead < 2 && (w->range < 30 || h > w->range / 2)) return -1;
  }
  const bool excepted = sam || (heli && (w->weaponClass == kRifle || w->weaponClass == kAutocannon));
  // Sets a minimum distance that grows with the warhead: with warhead 3, targets at 5 hexes or
  // less are refused.
  if (!excepted && h <= w->warhead + 2) return -1;
  // For a SAM, sabotRange serves as the minimum range. It is waived while AirAttackFlag is set,
  // when the distance is not a measured one.
  if (sam && !AirAttackFlag && h < w->sabotRange) return -1;
  // From here j is a readiness score that is finally set against a roll. Experience 60, an
  // anti-aircraft class with a bonus roll of 3 and a hit chance of 45 give 60 + 8 + 30 = 98.
  int j = r.experience;
  if (aaClass) {
    const int bonus = RandomBelow(5);
    j += bonus + 5;
  }
  if (hitChance >= 40) j += 30;
  if (hitChance < 10) {
    const int loss = RandomBelow(5);
    j -= loss + 5;
  }
  if (Hidden(reacting)) {
    j += 10;
    if (h <= 4) j += 50;
  } else if ((w->weaponClass == kWeaponFlak || w->weaponClass == kAutocannon) && heli && hitChance >= 6 &&
             h < RandomBelow(5) + 11) {
    j += 100;
  }
  if (AirAttackFlag) {
    if (r.unitClass == 16 && hitChance >= 20)
      j += 5;
    else if (sam && hitChance >= 20 && w->range >= 100)
      j += 2;
    else
      j /= 2;
    // This halving can follow the one above, so a score of 80 may drop to 40 and then 20.
    if (t.unitClass == kSeadClass && RandomBelow(100) < 19) j /= 2;
  }
  if (j < RandomBelow(90)) return -1;
  if (w->weaponClass == kAutocannon && Among(t.unitClass, {44, 60, 61, 62, 214, 223, 253})) return -1;
  // A light weapon that has fired 4 times or more seldom goes on at longer range: with experience
  // 80, any roll above 80 stops it.
  if (w->warhead < 2 && h >= 4 && r.fireCount >= 4 && (!heli || h > 9) && r.experience < RandomBelow(1000)) return -1;
  if (IsAntiAircraftWeapon(w->weaponClass)) return slot;
  // The chosen weapon is not an anti-aircraft one, so the first other armed slot that holds one is
  // taken instead.
  for (int other = 0; other < 4; ++other) {
    const WeaponRec* o = ArmedSlot(reacting, other);
    if (other != slot && o && IsAntiAircraftWeapon(o->weaponClass)) return other;
  }
  if (InfantryKind(r) && !(heli && h <= 2 && w->weaponClass == kRifle)) return -1;
  return slot;
}

}  // namespace

int LongestRangeSlot(int unit, int target) {
  if (!IsUnitRow(unit) || !IsUnitRow(target)) return -1;
  // A hidden unit facing an armoured target also demands a usable round, and skips a slot whose HE
  // penetration is below the target's front armour.
  const bool picky = Hidden(unit) && !IsSoftTarget(target);
  int best = -1, bestRange = -1;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = ArmedSlot(unit, slot);
    if (!w || Shots(unit, slot) <= 0) continue;
    if (picky) {
      const int kind = ChooseAmmoKind(unit, slot, target, nullptr, -1);
      if (kind == kNoAmmoKind) continue;
      if (kind == kAmmoHe && w->penetration[kAmmoHe] < gUnit[target].armour[0][1]) continue;
    }
    // The strict comparison lets the lower slot win when ranges are equal.
    if (w->range > bestRange) {
      bestRange = w->range;
      best = slot;
    }
  }
  return best;
}

int AntiAircraftSlot(int unit, int target) {
  if (!IsUnitRow(unit) || !IsUnitRow(target)) return -1;
  const int h = UnitDistance(unit, target);
  const UnitRec& t = gUnit[target];
  int best = -1, bestRange = -1;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = ArmedSlot(unit, slot);
    if (!w) continue;
    bool fits;
    if (w->weaponClass == kRifle)
      fits = w->range > 2 && w->range >= h && h < 11 && IsHelicopterClass(t.unitClass);
    else
      fits = IsAntiAircraftWeapon(w->weaponClass) && !(w->weaponClass == kWeaponSam && w->warhead > 14 && t.unitClass == 50);
    if (fits && w->range > bestRange) {
      bestRange = w->range;
      best = slot;
    }
  }
  return best;
}

namespace {

// The slot whose chosen round reaches the range and is expected to
// penetrate best; shots left are asked only when withShots is set.
int BestPenetrating(int unit, int range, int target, bool withShots) {
  if (!IsUnitRow(unit) || !IsUnitRow(target)) return -1;
  // Starting at -1 lets a slot with an expected penetration of 0 still be chosen, so a valid
  // result does not promise a kill.
  int best = -1, bestPenetration = -1;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = UsableSlotWeapon(gUnit[unit], slot);
    if (!w || w->range < range || (withShots && Shots(unit, slot) <= 0)) continue;
    const int kind = ChooseAmmoKind(unit, slot, target, nullptr, -1);
    if (kind < 0 || kind > 3) continue;
    const int p = ExpectedPenetration(gUnit[unit].weapons[slot], range, kind);
    if (p > bestPenetration) {
      bestPenetration = p;
      best = slot;
    }
  }
  return best;
}

}  // namespace

int BestPenetratingSlot(int unit, int range, int target) { return BestPenetrating(unit, range, target, true); }

// Returns a weapon row, not a slot, and may name a weapon with no shots left. ReactionFire
// converts it back with SlotOfWeapon.
int BestPenetratingWeapon(int unit, int range, int target) {
  const int slot = BestPenetrating(unit, range, target, false);
  return slot >= 0 ? gUnit[unit].weapons[slot] : -1;
}

int CanHurtTarget(int reacting, int target) {
  if (!IsUnitRow(reacting) || !IsUnitRow(target)) return -1;
  const UnitRec& t = gUnit[target];
  // Soft, airborne and non-vehicle targets answer 1 at once, without a look at shots or rounds.
  if (!t.vehicle || t.airborne || IsSoftTarget(target)) return 1;
  const UnitRec& r = gUnit[reacting];
  const int h = UnitDistance(reacting, target);
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(r, slot);
    if (!w || Shots(reacting, slot) <= 0) continue;
    // Slot 0 is checked for all four kinds of round and the other slots for the first two. Only
    // kinds with rounds left count.
    const int kinds = slot == 0 ? 4 : 2;
    for (int kind = 0; kind < kinds; ++kind)
      if (r.rounds[slot][kind] > 0 && FirerCanPenetrate(r.weapons[slot], h, kind, reacting, target)) return 1;
  }
  return -1;
}

int ReactionFire(int reacting, int target) {
  const int count = UnitRowLimit();
  if (reacting < 0 || target < 0 || reacting >= count || target >= count) return 0;
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  // Units out of play, awaiting reinforcement, carried, landing or off the map must drop out
  // before any distance or weapon is looked up.
  if (!r.inPlay || !t.inPlay || r.reinforcementTurn != 0 || r.carrier >= 0 || r.landingState == 1 || r.offMap) return 0;
  if (r.side == t.side || IsAircraftClass(r.unitClass)) return 0;
  const OpFireFilterRec& filter = OpFireFilters[reacting];
  // Only ground targets go to the filter path. Flying ones continue here, where the filter's
  // AAAHold can still stop the shot.
  if (filter.Filtered && !Flying(t)) return FilteredOpFire(reacting, target);
  const int h = AirAttackFlag ? kAirRunDistance : UnitDistance(reacting, target);
  if (!WithinReach(r, t, h)) return 0;

  int slot = Flying(t) ? AntiAircraftSlot(reacting, target) : LongestRangeSlot(reacting, target);
  if (slot < 0 || OutOfShots(reacting, target, slot, h)) return 0;
  if (PassesOver(reacting, target, h)) return 0;
  const bool threat = !Flying(t) && Threat(reacting, target, h);
  if (ClassKind(r) == kKindArmoured && !Flying(t) && !threat) return 0;
  // The assault comes before the hit tests, so a unit that could not fire from here, such as one
  // with a plotted mission, may still assault.
  if (MayAssault(reacting, target, 255)) {
    InfantryAssault(reacting, target, 0);
    return 1;
  }
  int hitChance = BestHitChance(reacting, target);
  if (!Flying(t) && !GroundTargetScreen(reacting, target, h, hitChance, threat)) return 0;
  const int prospects = Prospects(reacting, target, h, hitChance);
  if (prospects == 0) return 0;
  if (prospects == 1 && LongShotHeld(target, h, hitChance)) return 0;

  const WeaponRec* w = SlotWeapon(r, slot);
  if (w && Hidden(reacting) && InfantryKind(r) && w->weaponClass == kRifle && t.vehicle && h >= 2) return 0;
  if (filter.Filtered && filter.AAAHold && Flying(t)) return 0;
  if (Flying(t)) {
    slot = AirTargetSlot(reacting, target, h, hitChance, slot);
    if (slot < 0) return 0;
  }
  int weapon = r.weapons[slot];
  // The longest-range slot only showed that something could fire. Against armour the choice is
  // made again by penetration, so weapon and slot must be replaced together.
  if (!Flying(t) && !IsSoftTarget(target)) {
    weapon = BestPenetratingWeapon(reacting, h, target);
    if (weapon < 0) return 0;
    slot = SlotOfWeapon(r, weapon);
  }
  // The weapon row is checked first because it indexes WeaponTable. This is also where an
  // anti-aircraft slot is held to its range.
  if (!IsWeaponRow(weapon) || slot < 0 || h > WeaponTable[weapon].range) return 0;
  if (Landing(r) && WeaponTable[weapon].weaponClass != kRifle) return 0;
  if (IsMortarOrRocketClass(r.unitClass) || r.orderWord == kPlottedMission || r.orderWord == kSmokeMission) return 0;
  const int kind = ShotKind(reacting, target, weapon, slot);
  ShotAmmoKind = static_cast<uint8_t>(kind);
  if (!ShotWorthTaking(reacting, target, weapon, slot, h, kind)) return 0;
  return OpenFire(reacting, target);
}

int FilteredOpFire(int reacting, int target) {
  const int count = UnitRowLimit();
  if (reacting < 0 || target < 0 || reacting >= count || target >= count) return 0;
  const UnitRec& r = gUnit[reacting];
  const UnitRec& t = gUnit[target];
  const OpFireFilterRec& f = OpFireFilters[reacting];
  const int d = UnitDistance(reacting, target);
  int circle = -1;
  // An overwatch column or row below 1 means no circle is set; circle then stays at -1 and the
  // circle options have no effect.
  if (f.OverwatchCol >= 1 && f.OverwatchRow >= 1)
    circle = HexDistance(f.OverwatchCol, f.OverwatchRow, gLoc[target].column, gLoc[target].row);
  const bool inCircle = circle >= 0 && circle <= f.OverwatchRadius;

  int slot = LongestRangeSlot(reacting, target);
  if (slot < 0 || OutOfShots(reacting, target, slot, d)) return 0;
  if (Among(r.orderWord, {kPlottedMission, kSmokeMission, kBombardOrder})) return 0;
  if (ClassKind(r) < kKindCarrier && ClassKind(t) >= kKindGun && t.status >= kStatusRetreating) return 0;
  if (!RetreatInProgress && d >= 5 && t.status >= kStatusRetreating) return 0;
  if (d > gScenario.Visibility && d > r.vision && !(Flying(t) && HasRadar(r))) return 0;
  if (MayAssault(reacting, target, f.InfEngagementRange)) {
    InfantryAssault(reacting, target, 0);
    return 1;
  }
  if (Flying(t)) return 0;

  const bool hard = !IsSoftTarget(target) && !AirTargetExcepted(t.unitClass);
  bool engage = false;
  if (hard) {
    const int front = t.armour[0][1];
    const bool window = front >= f.AFVArmourMin && front <= f.AFVArmourMax;
    const bool reach = d <= f.AFVEngagementRange || (inCircle && f.CircleEngageAFV);
    if (window && reach) {
      // May set slot to -1 if nothing can be rated for penetration. The target can still qualify
      // through the tests below, which is why the slot is looked up again before firing.
      slot = BestPenetratingSlot(reacting, d, target);
      engage = slot >= 0;
    }
  } else if (t.vehicle) {
    engage = d <= f.SoftVehicleEngagementRange || (inCircle && f.CircleEngageSoftVehicles);
  }
  if (!engage && InfantryKind(t)) engage = d <= f.InfEngagementRange || (inCircle && f.CircleEngageInfantry);
  // The last way to qualify is as an anti-tank threat, by class or by any missile it carries, so a
  // target outside its own class limits can still be engaged under the ATG range.
  if (!engage) {
    bool antiTank = IsAntiTankTargetClass(t.unitClass);
    for (int s = 0; s < 4 && !antiTank; ++s) {
      const WeaponRec* w = SlotWeapon(t, s);
      antiTank = w && IsAntiTankMissileClass(w->weaponClass);
    }
    if (antiTank) engage = d <= f.ATGEngagementRange || (inCircle && f.CircleEngageATG);
  }
  // A target at distance 0 is engaged whatever the filter's ranges say.
  if (!engage && d > 0) return 0;
  if (slot < 0) slot = LongestRangeSlot(reacting, target);
  if (slot < 0) return 0;
  const int weapon = r.weapons[slot];
  if (!IsWeaponRow(weapon)) return 0;
  const int kind = ShotKind(reacting, target, weapon, slot);
  ShotAmmoKind = static_cast<uint8_t>(kind);
  if (!ShotWorthTaking(reacting, target, weapon, slot, d, kind)) return 0;
  return OpenFire(reacting, target);
}
