/*
 * Works out the percent chance that one shot hits, for ground and flying targets alike. HitChance
 * fills a ShotValues, takes base points from BaseHitChance and scales them by experience, target
 * size and range band. The result is a running value in thousandths of a percent, which the
 * helpers then raise or cut in a fixed order. Only near the end does it become a percent, and the
 * close-range and visibility changes work on that. ShotAmmoKind, SubmunitionFlag, AirAttackFlag
 * and HitChancePreview are read as shared state, so they must describe the shot before the call.
 */
#include "combat/hit_chance.h"

#include <algorithm>
#include <cstdint>

#include "combat/tables.h"
#include "combat/fire_classes.h"
#include "combat/hull_down.h"
#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/unit_rules.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/random.h"

namespace {

// A fireControl of this or more marks a radar set, and the remainder modulo 100 is the working
// fire control: 112 means radar with a value of 12.
constexpr int kRadarGrade = 100;

// Firer classes that count as never having moved.
bool IsAircraftFirerClass(int c) { return Among(c, {44, 62, 214, 215, 223, 253}); }
// Flying target classes whose own speed stands for their movement.
bool IsFastFlyerClass(int c) { return Among(c, {44, 47, 50, 60, 61, 62, 214, 223, 253}); }
// Against flying targets these classes keep their fire control and accuracy; other firers lose
// them unless the weapon is a SAM.
bool IsAntiAircraftClass(int c) { return Among(c, {8, 22, 29, 128, 181}); }
// Snipers and observers, who hide well.
bool IsSkulkerClass(int c) { return Among(c, {45, 63, 143, 147, 164, 229, 235, 242, 243, 249}); }
bool IsMachineGunFirerClass(int c) { return Among(c, {4, 7, 144, 149, 176, 177, 193, 194, 254}); }

// SizeGrade tests heavy cover before light, so a hex with both trees and a trench counts as heavy.
constexpr uint32_t kHeavyCover = kHexStoneBuilding | kHexImpassable | kHexHedgerow | kHexTrench | kHexRough;
constexpr uint32_t kLightCover = kHexTrees | kHexWoodenBuilding | kHexStream;
// Ground that makes a moving soft target one size grade easier to hit.
constexpr uint32_t kExposedGround = kHexPavedRoad | kHexStoneBridge | kHexMud | kHexSwamp;

// The hit preference of the side that owns the firer's place; only sides 0
// and 1 have one, anything else counts at face value.
int SideHitPreference(int firer) {
  const int side = gLoc[firer].ownerSide;
  if (side != 0 && side != 1) return 100;
  return gPref[kPrefHit0 + side];
}

// Gives 0 for a row that is no unit or has no leader, so CommandValue may pass a head of -1 when
// the unit has no formation.
int LeaderRating(int unit, int rating) {
  if (!IsUnitRow(unit)) return 0;
  const int row = gUnit[unit].leader;
  if (row < 0 || row >= kLeaderRows) return 0;
  return gLeader[row].command[rating];
}

// The command value of the shot: a leader's rating or the unit's own
// experience, drawn each time (always experience in a preview), plus the
// shots already fired at the same target.
int CommandValue(int firer) {
  const UnitRec& f = gUnit[firer];
  const int kind = ClassKind(f);
  const int rating = kind == kKindGun ? kCommandArtillery
                     : (kind == kKindArmoured || kind == kKindCarrier) ? kCommandArmour
                                                                         : kCommandInfantry;
  // A preview takes 99, which falls through both branches below and leaves experience in place
  // without a draw.
  const int r = HitChancePreview ? 99 : RandomBelow(100);
  int value = f.experience;
  // Half the draws compare the unit's leader with the formation head's. The head's rating is used
  // only when it is higher; otherwise experience stands, even if the unit's own leader rates above
  // it.
  if (r < 50) {
    const int own = LeaderRating(firer, rating);
    int head = -1;
    if (f.formation < kFormationRows) head = gForm[f.formation].head;
    const int headRating = LeaderRating(head, rating);
    if (own < headRating) value = headRating;
  } else if (r < 99) {
    value = LeaderRating(firer, rating);
  }
  return value + f.rangingCount;
}

// A bridge or road across the water hex counts as dry footing, so only a firer really in the water
// pays the penalty in HitChance.
bool FirerInWater(int firer) {
  const UnitRec& f = gUnit[firer];
  if (f.airborne || !OnMap(gLoc[firer].column, gLoc[firer].row)) return false;
  const uint32_t flags = HexFlagsUnder(firer);
  return (flags & kHexWater) && !(flags & (kHexWoodenBridge | kHexStoneBridge)) &&
         !(flags & (kHexSecondaryRoad | kHexPavedRoad));
}

// The shot's working values, filled step by step by HitChance, so order matters: shortRange and
// shaky are set only after SizeGrade has run, and RangeBand needs both. shortRange means the range
// finder falls short of the range, not that the target is near; shaky means the firer moved more
// than its stabiliser covers. y is the command value, and tmv the target's adjusted movement.
struct ShotValues {
  int firer, target, range;
  const WeaponRec* w;
  int fc, rf, mv, acc, wh, tmv;
  bool infAt, missile, shaky, shortRange, radar, preview;
  int y;
};

// Size grade of the target after hull-down, cover and movement.
int SizeGrade(const ShotValues& s) {
  const UnitRec& f = gUnit[s.firer];
  const UnitRec& t = gUnit[s.target];
  const int r = s.range;
  // Starts from the unit's size and moves up or down by whole grades, which SizeFactor turns into
  // a percent. The result may fall far below zero.
  int q = t.size;
  const bool onMap = OnMap(gLoc[s.target].column, gLoc[s.target].row);
  const uint32_t flags = HexFlagsUnder(s.target);
  const int wc = s.w->weaponClass;
  if (t.unitClass != kFortificationClass && !f.supportFire && r >= 2 && t.vehicle && !t.airborne && onMap &&
      !IsAntiTankMissileClass(wc)) {
    if (IsHullDown(static_cast<int16_t>(s.target), static_cast<int16_t>(s.firer))) --q;
    // Cover and higher ground share one grade, so together with hull-down a vehicle loses two at
    // most. The target must stand more than one height step above the firer.
    if ((flags & (kHexTrees | kHexWoodenBuilding | kHexStoneBuilding | kHexStream)) ||
        HexHeightUnder(s.target) > HexHeightUnder(s.firer) + 1)
      --q;
  } else if (!t.vehicle && !t.airborne && onMap) {
    if (t.crewed == 0) {
      if (IsSkulkerClass(t.unitClass)) --q;
      if (t.experience > 90 && !f.supportFire)
        --q;
      else if (t.experience < 60)
        ++q;
      if (s.tmv > 2) ++q;
    }
    const int v = q - 1;
    // Example: size 3, experience 70, not crewed, dug in, standing still and not yet fired gives 3
    // - 3 = 0. At range 5 a warhead below 3 takes one more, giving -1, which SizeFactor reads as
    // 25 percent. Having fired gives one grade back.
    if (t.dugIn || (flags & kHeavyCover)) {
      if (t.unitClass == kFortificationClass) {
        if (flags & kHeavyCover) q = v;
      } else {
        q -= (t.hasFired || t.crewed) ? 2 : 3;
      }
      if (r > 2 && !f.supportFire && s.wh < 3) --q;
    } else if (flags & kLightCover) {
      q = v;
    }
    if (s.tmv == 0 && (flags & kUnitCover)) q -= (r < 4 || f.supportFire) ? 1 : 2;
    if (s.tmv > 0 && (flags & kExposedGround)) ++q;
    // Machine-gun fire catches soft targets that move more than 1, which outweighs a grade or two
    // of cover.
    if ((IsMachineGunFirerClass(f.unitClass) || f.unitClass == kFortificationClass || (wc == 5 && s.wh == 1)) &&
        wc != kWeaponSmallArms && s.tmv > 1)
      q += 2;
  }
  return q;
}

// The range band: how well the firer can lay its weapon at this range.
int RangeBand(const ShotValues& s) {
  const UnitRec& f = gUnit[s.firer];
  const int r = s.range, rf = s.rf, fc = s.fc;
  // Ranging shots help only against the target the firer is ordered onto; on any other target the
  // count starts again at 0.
  const int shots = s.target == f.orderWord ? f.rangingCount : 0;
  const bool slack = s.shortRange || s.shaky;
  int w;
  if (shots > 2 || s.missile)
    w = 100;
  else if (shots == 2)
    w = slack ? 66 : (rf / 2 < r ? 70 : 75);
  else
    w = slack ? 33 : (rf / 2 < r ? 40 : 45);
  if (s.w->weaponClass == kWeaponSmallArms && w < 50 && r <= 5) w = 50;
  if (f.orderWord > 1000) w = 100;
  // The next four steps add up in order, each applying only below 80 and capped there. Example: no
  // ranging shots, rf 10, fc 10, range 20, firer still: 33, then 38, 58, 73, and 83 cut to 80.
  if (w < 80 && 4 * rf >= r && s.mv < 2) w = std::min(w + 5, 80);
  if (w < 80 && 2 * rf >= r && !s.shaky) w = std::min(w + (s.shortRange ? 20 : 40), 80);
  if (w < 80 && 2 * fc >= r && !s.shaky) w = std::min(w + (fc < r ? 15 : 30), 80);
  if (w < 80 && 4 * fc >= r && s.mv == 0) w = std::min(w + (2 * fc < r ? 5 : 10) + (fc >= r ? 10 : 0), 80);
  if (w < 70 && !s.shortRange && fc >= r && !s.shaky) w = 70;
  if (rf > 19 && 3 * rf >= r && w < 50) w = 50;
  if (s.missile) w = 100;
  if (s.w->weaponClass == 24 && 3 * rf >= r && w < 50 && !s.shaky) w = 50;
  return w;
}

// The command bonus, added while the unit fires at an ordered unit target on
// the ground.
int64_t CommandBonus(const ShotValues& s, int64_t x) {
  // With a command value of 65 the terms are round: a steady firer whose range finder covers the
  // range gains 20000, or 20 points before the side preference. Vehicles, guns and fortifications
  // get these large bonuses; other targets get at most 4000 twice.
  const UnitRec& t = gUnit[s.target];
  const int64_t y = s.y;
  const int r = s.range, rf = s.rf, fc = s.fc;
  if (t.vehicle || t.unitClass == kFortificationClass || ClassKind(t) == kKindGun) {
    const int64_t a = y * 10000 / 65, b = y * 5000 / 65;
    if (s.shortRange) {
      if (1.5 * rf >= r)
        x += s.shaky ? b : y * 15000 / 65;
      else if (2 * rf < r) {
        if (r <= 2.5 * rf && !s.shaky) x += b;
      } else if (!s.shaky) {
        x += a;
      }
    } else {
      x += s.shaky ? a : y * 20000 / 65;
    }
    if (2 * fc >= r && fc > 0) {
      if (!s.shaky) x += b;
      if (fc >= r) {
        x += y * (fc / 5 + 5) * 1000 / 65;
        if (!s.shaky && fc / 2 >= r) x += b;
      }
    }
  } else {
    const int64_t g = s.shaky ? y * 2000 / 65 : y * 4000 / 65;
    if (!s.shortRange) x += g;
    if (fc >= r && fc > 0) x += g;
  }
  // The cap covers the sum. HitChance calls this only while x is below 75000, so a value already
  // higher is not pulled down.
  return std::min<int64_t>(x, 75000);
}

// Fire at a flying target: tracking, radar and countermeasures.
int64_t AirTargetFactors(const ShotValues& s, int64_t x) {
  const UnitRec& f = gUnit[s.firer];
  const UnitRec& t = gUnit[s.target];
  const bool atgm = IsAntiTankMissileClass(s.w->weaponClass);
  // Fire without radar or guidance is halved up to four times: at flight level 2 with 70 hexes
  // moved, one sixteenth is left.
  if (!s.missile && !s.radar && !atgm && t.flightLevel > 0) {
    x /= 2;
    if (t.hexesMoved > 30) x /= 2;
    if (t.hexesMoved > 60) x /= 2;
    if (t.flightLevel > 1) x /= 2;
  }
  if (s.radar && !atgm) {
    x += s.fc / 2;
    if (!s.missile) {
      if (t.hexesMoved > 60) x = Scaled64(x, 0.8);
      if (t.flightLevel > 1) x = Scaled64(x, 0.8);
    }
  }
  if (t.flightLevel == 0) x += s.fc + 15;
  const int electronic = s.radar ? f.electronicWarfare : s.w->accuracy / 15;
  if (s.missile && !atgm && s.radar) {
    if (t.flightLevel <= 1) {
      x = Scaled64(x, 0.8);
      if (s.range > 40) x = Scaled64(x, 0.8);
    }
    if (s.range < 20) {
      x = Scaled64(x, 0.9);
      if (s.range < 10) x = Scaled64(x, 0.9);
    }
  }
  // The firer's electronics must match the target's. One grade short costs a fifth, three grades
  // short leave a third. The test makes the difference at least 1, so the division cannot be by
  // zero.
  if ((s.radar || s.missile) && !atgm && electronic < t.electronicWarfare) {
    const int diff = t.electronicWarfare - electronic;
    x = diff == 1 ? Scaled64(x, 0.8) : x / diff;
  }
  return x;
}

// Step 16: a moving vehicle target is harder to hit.
int64_t MovingVehicleTarget(const ShotValues& s, int64_t x) {
  const UnitRec& f = gUnit[s.firer];
  const int r = s.range, fc = s.fc, rf = s.rf, tmv = s.tmv;
  if (f.orderWord > 1000) return Scaled64(x, 0.75);
  if (f.orderWord >= 1001 || f.orderWord == 1000) return x;
  int64_t z = fc < tmv * r ? x - 25 * tmv : x - 15 * tmv;
  z = std::max<int64_t>(z, 1);
  if (5 * fc + s.acc + 5 < r) z = Scaled64(z, 0.9);
  if (2 * s.acc + 15 * fc + 10 < r) z /= 2;
  // These cuts multiply. At range 12, with fire control and range finder too weak, all four apply
  // and about 28 percent of the value remains.
  if (s.infAt && r >= 3) {
    z = Scaled64(z, 0.75);
    if (r > 4 && 2 * fc + 2 * rf < r) z = Scaled64(z, 0.75);
    if (tmv > 3 || r > 10) z = Scaled64(z, 0.75);
    if (r > 10 && 2 * fc + 2 * rf < r) z = Scaled64(z, 0.66);
  }
  return std::max<int64_t>(z, 1);
}

// Step 18: the guided anti-tank missile's own strengths and weaknesses.
int64_t AntiTankMissile(const ShotValues& s, int64_t x) {
  const UnitRec& f = gUnit[s.firer];
  const UnitRec& t = gUnit[s.target];
  // For these missiles sabotRange serves as the minimum range.
  const int r = s.range, minimum = s.w->sabotRange;
  if (f.stabiliser >= s.mv && f.status == kStatusReady && 2 * minimum < r && s.w->accuracy / 2 >= r && t.vehicle) {
    x += t.hexesMoved != 0 ? 20000 : 45000;
    if (gLoc[s.firer].hidden == 1) x += 5000;
  }
  // Comes after the bonus above so that the bonus cannot rescue a shot inside the minimum range;
  // the next three steps of range keep half.
  if (r < minimum)
    x = 0;
  else if (r <= minimum + 3)
    x /= 2;
  if (t.hexesMoved > 3 && r > 20) {
    // One cut of a tenth for each band passed: range 55 passes 20, 30 and 50, leaving about 73
    // percent.
    for (int band : {20, 30, 50, 70, 90})
      if (r > band) x = Scaled64(x, 0.9);
    if (s.tmv > 6) x = Scaled64(x, 0.8);
    if (s.tmv > 9) x = Scaled64(x, 0.8);
    if (t.hexesMoved > 6) x = Scaled64(x, 0.8);
    if (t.hexesMoved > 10) x = Scaled64(x, 0.6);
  }
  return x;
}

// Step 24: a flying target by the weapon that fires at it.
int64_t AirTargetByWeapon(const ShotValues& s, int64_t x) {
  const UnitRec& f = gUnit[s.firer];
  const UnitRec& t = gUnit[s.target];
  const int wc = s.w->weaponClass;
  if (wc == kWeaponFlak || wc == kWeaponSam) return x;
  // The divisions stack, so an anti-tank missile against a target with movement 25 keeps only
  // 1/64.
  if (IsAntiTankMissileClass(wc)) {
    x /= s.tmv < 6 ? 2 : 4;
    if (s.tmv > 10) x /= 2;
    if (s.tmv > 15) x /= 2;
    if (s.tmv > 20) x /= 4;
    return x;
  }
  x = Scaled64(x, 0.7);
  if (6 * f.stabiliser < s.range || s.range > 30) x /= 2;
  if (f.stabiliser < t.hexesMoved) x /= 2;
  return x;
}

// Steps 29 to 33: the percent adjustments of close support, machine guns,
// snipers, fortifications and water.
int CloseShotAdjustments(const ShotValues& s, int c) {
  const UnitRec& f = gUnit[s.firer];
  const UnitRec& t = gUnit[s.target];
  const int r = s.range, wh = s.wh, wc = s.w->weaponClass;
  const bool grounded = !f.airborne && !t.airborne;
  const int kind = ClassKind(t);
  const uint32_t flags = HexFlagsUnder(s.target);
  // High explosive from a standing firer hits by blast as well, up to a cap of 2 * wh + 10;
  // chances already at the cap are left alone. Example: warhead 5, range 6, size 2, not dug in: d
  // is 21 + 6 = 27, cut to 20, so a chance of 4 ends at 20.
  if (wh > 3 && r <= 21 && c < 2 * wh + 10 && !SubmunitionFlag && !IsFlameWeaponClass(wc) && s.mv == 0 &&
      ShotAmmoKind == kAmmoHe && grounded) {
    int d;
    if (t.dugIn)
      d = f.orderWord > 1000 ? (4 * wh - 6) / 3 : (4 * wh + 1 - r / 3) / 3;
    else
      d = 5 * wh - 2 - r / 3;
    d += 3 * t.size;
    if (kind == kKindGun || r <= 5) d += 5;
    if (r <= 2) d += 10;
    if ((kind == kKindInfantry || (kind == kKindSupportWeapon && !t.dugIn)) && t.hexesMoved > 1) d += 3 * t.hexesMoved;
    d = std::min(d, 2 * wh + 10);
    c = std::clamp(c + std::max(d, 1), 5, 2 * wh + 10);
  }
  const bool infantryTarget = kind == kKindInfantry || kind == kKindSupportWeapon;
  if (r < 16 && (IsMachineGunFirerClass(f.unitClass) || (wc == 5 && wh == 1)) && !t.dugIn && s.mv == 0 &&
      wc != kWeaponSmallArms && grounded) {
    // Infantry in unit cover holds a machine gun to 17 percent up to range 10 and 12 percent
    // beyond.
    const int cap = r > 10 ? 10 : 15;
    if (infantryTarget && t.hexesMoved > 1) c += 2 * t.hexesMoved;
    if (r <= 11 && c <= 9)
      c = 10;
    else if (r <= 5 && c < 15)
      c = 15;
    else
      c = std::max(c, 5);
    if (infantryTarget && (flags & kUnitCover)) c = std::min(c, cap + 2);
  }
  // A sniper standing ready gains the target's size plus 15, but only 3 instead of 15 against a
  // dug-in target.
  if (r < 12 && IsSniperClass(f.unitClass) && s.mv == 0 && f.status == kStatusReady && wc == kWeaponSmallArms &&
      wh == 1 && s.w->accuracy > 19 && grounded) {
    if (t.unitClass == kDemolitionClass)
      c += t.size;
    else
      c += t.size + (t.dugIn ? 3 : 15);
  }
  if (r <= 2 && t.unitClass == kFortificationClass && f.status == kStatusReady && s.mv == 0 && !f.airborne) c += 5;
  if (t.landingState == 5) c = Scaled(c, 0.33);
  if ((flags & kHexWater) && r > 10 && !t.airborne) {
    if (!((flags & kHexStoneBridge) && !(flags & kHexWoodenBridge))) c = Scaled(c, 0.66);
    if (t.landingState == 5) c = 1;
  }
  return c;
}

}  // namespace

// Grades below -7 read the first table entry, which keeps the index in range. Grade 3 gives 180,
// and the upper limit keeps the result within int16_t.
int16_t SizeFactor(int grade, int target) {
  const int q = std::max(grade, -7);
  static const int16_t kBelowOne[] = {3, 4, 5, 6, 10, 15, 25, 50};  // grades -7..0
  if (q <= 0) return kBelowOne[q + 7];
  if (q == 1) return IsUnitRow(target) && gUnit[target].vehicle ? 100 : 75;
  if (q == 2) return 125;
  return static_cast<int16_t>(std::min(30 * q + 90, 32767));
}

int16_t VisibilityHitScale(int chance) {
  if (gScenario.Visibility <= 6) chance = Scaled(chance, 0.75);
  return static_cast<int16_t>(std::clamp(chance, 1, 99));
}

// Returns points on a curve, or a negative code: -4 for no weapon, -2 beyond range, -3 inside a
// missile's minimum.
int16_t BaseHitChance(int weaponRow, int range) {
  if (!IsWeaponRow(weaponRow)) return -4;
  const WeaponRec& w = WeaponTable[weaponRow];
  const int wc = w.weaponClass;
  int minimum = w.sabotRange;
  int r = range;
  // These air attacks are worked out at the weapon's full range with no minimum, so neither range
  // refusal can stop them.
  if (AirAttackFlag && Among(wc, {12, 16, 17})) {
    minimum = 0;
    r = w.range;
  }
  if (r > w.range) return -2;
  int c = w.accuracy * 10;
  if (w.warhead == 1) {
    if (r > 4) c = Scaled(c, 0.8);
    if (r > 8) c = Scaled(c, 0.8);
  }
  if (AirAttackFlag && (wc == 16 || wc == 17)) c += 15;
  if (c <= 0) return 0;
  if (wc == kWeaponCannon && w.range < 2) return static_cast<int16_t>(c);
  if (IsMissileWeaponClass(wc)) {
    if (r < minimum) return -3;
    return static_cast<int16_t>(r < 2 * minimum ? c / 4 : c / 2);
  }
  // The curve passes 250 where the range equals a tenth of c. Example: accuracy 20, range 40,
  // warhead 3: 370 at range 10, 250 at 20, 130 at 30 and 10 at 40.
  if (c >= 10 * r) return static_cast<int16_t>((c - 10 * r) * 240 / c + 250);
  int g = 10 * w.range - c;
  if (g <= 0) g = 10;
  return static_cast<int16_t>(250 - (10 * r - c) * 240 / g);
}

// Negative results are refusals and 0 means the weapon cannot reach the target; a shot that can be
// made returns 1 to 99.
int16_t HitChance(int firer, int weaponRow, int target, int range, int slot) {
  if (!IsUnitRow(firer) || !IsUnitRow(target) || !IsWeaponRow(weaponRow)) return -9;
  const UnitRec& f = gUnit[firer];
  const UnitRec& t = gUnit[target];
  if (f.status >= kStatusRetreating) return -9;
  if (!AirAttackFlag && gLoc[target].column < 0) return -8;
  if (!WeaponCanReachTarget(firer, target, slot)) return 0;
  const WeaponRec& w = WeaponTable[weaponRow];
  const int wc = w.weaponClass;
  const bool atgm = IsAntiTankMissileClass(wc);
  const int r = std::max(range, 1);

  ShotValues s{};
  s.firer = firer;
  s.target = target;
  s.range = r;
  s.w = &w;
  s.preview = HitChancePreview != 0;
  s.radar = f.fireControl >= kRadarGrade;
  s.fc = f.fireControl % 100;
  s.rf = f.rangeFinder;
  s.mv = IsAircraftFirerClass(f.unitClass) ? 0 : f.hexesMoved;
  if (wc == 24) {
    s.fc += 2;
    s.rf += 2;
    if (s.mv == 0) {
      s.fc += 2;
      s.rf += 2;
    }
  }
  if (s.mv == 0) ++s.fc;
  s.acc = w.accuracy + (s.mv == 0 && !atgm ? 2 : 0);
  s.wh = w.warhead;
  s.tmv = t.hexesMoved;
  if (IsHelicopterClass(t.unitClass)) s.tmv *= 2;
  s.tmv = std::min(s.tmv, 30);
  // Set after the cap of 30, so that fast flyers stand above it at 32 to 35.
  if (IsFastFlyerClass(t.unitClass)) s.tmv = t.speed > 8 ? 35 : t.speed > 6 ? 34 : t.speed > 4 ? 33 : 32;
  s.infAt = s.wh >= 2 && Among(wc, {2, 3, 26}) && t.vehicle && w.range >= 4 && w.range <= 29 &&
            w.penetration[kAmmoAp] == kHeatMark && w.accuracy < 11;

  // A target in the air, engaged by anything but air defence.
  const bool flyingTarget = ClassLocomotion(t) == kLocomotionAircraft && t.flightLevel > 0;
  if (flyingTarget && !IsAntiAircraftClass(f.unitClass) && wc != kWeaponSam) {
    s.fc = 0;
    s.acc /= 2;
    if (t.flightLevel > 1) s.acc /= 2;
    if (t.speed > 8) s.acc /= 2;
    if (s.acc < 0) s.acc = 1;
    if (wc != kWeaponFlak) {
      s.acc = 1;
    } else if (s.wh < 3) {
      if (t.speed > 8 || t.flightLevel > 1) s.acc = 1;
      if (t.hexesMoved > 20 && r > 2 && t.flightLevel > 0) s.acc /= 2;
    }
    s.acc = std::max(s.acc, 1);
  }
  if (s.mv > 0 && atgm && !Among(f.unitClass, {44, 223, 214}))
    s.acc = std::max(s.acc - (f.airborne ? 3 : 5) * s.mv, 0);

  // Base points from the accuracy curve.
  int64_t n;
  const int base = BaseHitChance(weaponRow, r);
  if (ShotAmmoKind == kAmmoHe || (ShotAmmoKind == kAmmoAp && SubmunitionFlag)) {
    if (base < 0) return -20;
    n = base;
    // Support fire drops the curve for a flat 100, or 138 for a vehicle of size 4, but a negative
    // base has already refused the shot.
    if (f.supportFire && !AirAttackFlag) {
      n = 100 + (t.vehicle ? 2 * t.size + 30 : 0);
    } else if (IsMissileWeaponClass(wc)) {
      n += 2 * s.fc + 2 * s.rf + (wc == kWeaponAntiRadiation ? 35 : wc == kWeaponGuidedBomb ? 40 : 0);
      s.missile = true;
    } else if (2 * s.acc + s.fc + s.wh + 5 < r && !IsFastFlyerClass(t.unitClass)) {
      n = Scaled64(n, 0.7);
      if (r > 4 * s.wh + 20) n = Scaled64(n, 0.7);
    } else {
      n += s.fc;
      if (r < 3 * s.wh) n = Scaled64(n, 1.2);
      if (r < s.wh + 1) n = Scaled64(n, 1.5);
      if (r < 2 && s.wh > 2) n = Scaled64(n, 1.5);
    }
  } else {
    if (base < 0) return -30;
    n = base;
    if (IsMissileWeaponClass(wc)) {
      n += 5 * s.fc;
      s.missile = true;
    } else {
      n += s.fc;
    }
  }
  // Experience 65 is par: 250 points become 25000, and from here on 1000 stands for one percent.
  n = n * 100 * f.experience / 65;

  // Drawn once and kept, so every later test in this shot uses the same command value.
  s.y = CommandValue(firer);
  if (atgm && f.rangingCount > 1) n = Scaled64(n, 0.75);
  // Must come before shortRange is set, since a moving firer's range finder loses a point.
  if (s.mv > 0) s.rf = std::max(s.rf - 1, 0);

  const int sizePercent = SizeFactor(SizeGrade(s), target);
  s.shortRange = s.rf < r;
  s.shaky = f.stabiliser < s.mv;
  const int band = RangeBand(s);
  int64_t x = n * sizePercent / 100 * band / 100;

  if (f.orderWord < 1001 && !t.airborne && x < 75000) x = CommandBonus(s, x);

  if (s.missile) {
    if (f.status >= kStatusPinned) x = Scaled64(x, f.vehicle ? 0.75 : 0.66);
    if (w.accuracy < r) x = Scaled64(x, 0.75);
  }
  if ((s.missile || wc == 24) && t.hexesMoved == 0) {
    x += 5000;
    if (t.unitClass == kFortificationClass && f.status == kStatusReady && s.mv == 0) x += 15000;
  }
  if (s.missile) {
    if (!s.preview) {
      // Suppression widens the roll, so a suppressed crew fails more often, and then risks the
      // harsher cut.
      const int unsettle = RandomBelow(static_cast<int16_t>(2 * f.suppression + 155));
      if (s.y < unsettle) {
        const int shaken = RandomBelow(100);
        x = Scaled64(x, shaken < f.suppression ? 0.45 : 0.75);
      }
      const int distracted = RandomBelow(155);
      if (s.y < distracted) x = Scaled64(x, 0.8);
    }
    x = std::min<int64_t>(x, 90000);
  }

  if (s.acc + 4 * s.rf + s.wh + s.fc < r && !s.missile && f.orderWord < 1001) {
    if (!t.airborne) {
      x = Scaled64(x, 0.75);
      if (2 * s.acc + 6 * s.rf + 2 * s.wh + 2 * s.fc < r) x = Scaled64(x, 0.75);
    } else if (t.speed > 8 || t.flightLevel > 1) {
      x = Scaled64(x, s.radar ? 0.6 : 0.3);
    }
  }
  if (t.airborne) x = AirTargetFactors(s, x);
  if (t.vehicle && t.status > kStatusPinned && r > 10 && !s.missile) x = Scaled64(x, 0.7);
  if (t.vehicle && s.tmv > 0 && !s.missile) x = MovingVehicleTarget(s, x);
  if (s.infAt && r > 10 && s.tmv == 0 && 2 * s.fc + 2 * s.rf < r) x = Scaled64(x, 0.75);
  if (atgm) x = AntiTankMissile(s, x);

  if (f.orderWord < 1001 && !s.preview) {
    // The roll widens with range, so doubt grows with distance; the bonus needs a command value
    // above 60.
    const int doubt = RandomBelow(static_cast<int16_t>(r + 50));
    if (s.y < doubt) {
      x = Scaled64(x, 0.9);
    } else {
      const int confidence = RandomBelow(static_cast<int16_t>(r + 50));
      if (confidence < s.y - 60) x = Scaled64(x, 1.1);
    }
  } else if (f.orderWord > 1000) {
    const int roll = RandomBelow(110);
    if (roll < s.y) x = Scaled64(x, 1.1);
  }
  if (f.suppression == 0 && f.orderWord < 1001) x += 5000;
  if (f.unitClass == 44 || f.unitClass == kCoinFighterClass) {
    if (r < 2 * s.acc)
      x = Scaled64(x, 1.25);
    else if (AirAttackFlag)
      x += 5000;
  } else if (f.status > kStatusPinned) {
    x = Scaled64(x, 0.75);
  }
  // A suppression of 10 leaves 80 percent, or 60 for an anti-tank missile; the floor of 1 stops
  // the factor from turning negative.
  x = x * std::max(1, 100 - (atgm ? 4 : 2) * f.suppression) / 100;
  if (s.mv > 0 && !f.airborne) {
    if (s.missile)
      x = Scaled64(x, 0.7);
    else
      x = x * std::min(90, std::max(5, 8 * f.stabiliser - 5 * s.mv + 82)) / 100;
  } else if (s.mv > 0 && s.missile && IsHelicopterClass(f.unitClass)) {
    x = x * std::min(100, std::max(5, 8 * f.stabiliser - 5 * s.mv + 50)) / 100;
  }
  if (t.airborne) x = AirTargetByWeapon(s, x);
  if (FirerInWater(firer)) {
    if (f.speed > 0)
      x /= s.missile ? 10 : 5;
    else
      x /= 2;
  }
  if (2 * s.wh + s.rf + 20 < r && ShotAmmoKind == kAmmoHeat && !s.missile) x = Scaled64(x, 0.75);
  if (t.unitClass == kDemolitionClass && r > 2) x = Scaled64(x, 0.25);

  // Into percent, scaled by the side's hit preference.
  int64_t percent = x * SideHitPreference(firer) / 100 / 1000;
  // At point-blank range the chance is at least a third of the command value: 66 gives 22 plus the
  // spread.
  if (r < 2 && percent < s.y / 3) {
    const int spread = RandomBelow(4);
    percent = s.y / 3 + spread;
  }
  if (percent > 99)
    percent = 99;
  else
    percent = std::max<int64_t>(percent, f.rangingCount + 2);
  // Long range lowers the ceiling for unguided fire: 90 percent at range 50.
  if (!s.missile) percent = std::clamp<int64_t>(percent, 1, std::max(1, 100 - r / 5));
  int c = static_cast<int>(percent);

  c = CloseShotAdjustments(s, c);

  // Radar fire at a flying target ignores visibility.
  if ((!s.radar || !t.airborne) && f.orderWord < 1001) {
    c = VisibilityHitScale(c);
    if (gScenario.Visibility < 31 && ((f.airborne && f.hexesMoved > 5) || (t.airborne && t.hexesMoved > 3))) c /= 2;
  }
  // Needed again because the halving above can turn 1 into 0.
  c = std::clamp(c, 1, 99);
  if (AirAttackFlag) c = std::min(c, 90);
  return static_cast<int16_t>(c);
}
