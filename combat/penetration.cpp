/*
 * Works out what one hit does to a unit, from no effect through crew losses and a stopped vehicle
 * to destruction. ResolvePenetration fills a HitRec and takes it through arrival, location, plate,
 * reactive armour, penetration and report, then hands it to the damage routine that suits the
 * target. Each stage reads what earlier ones wrote, and arrival or reactive armour can end the
 * hit, so the order is fixed. Globals such as SubmunitionFlag, IndirectFireFlag, NearMissHit and
 * LastShotRange change the rolls. ExpectedPenetration gives a figure without any draw, while
 * PenetrationAtRange rolls for it.
 */
#include "combat/penetration.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "combat/combat_messages.h"
#include "combat/combat_pacing.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "combat/fire_report.h"
#include "combat/rate_of_fire.h"
#include "combat/strength_icons.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "core/scenario_record.h"
#include "movement/passengers.h"
#include "forces/unit_rules.h"
#include "movement/crews.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "combat/hit_location.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/hex_map.h"

namespace {

// Passed as the range, this marks a hit from above, so callers cannot use 99 for an ordinary
// distance.
constexpr int kFromAbove = 99;
// A fireControl of this value or more marks a radar, the same bound RadarTarget uses when it looks
// for one.
constexpr int kRadarGrade = 100;
constexpr int kSmallGunKill = 9;

// Hit locations as shown: the penetrating ones 0..6, then the running gear.
enum HitLocation {
  // The order matters: values up to kRearHull are hull, those up to kRearTurret are turret, and
  // each value is also the index into the name tables.
  kFrontHull,
  kSideHull,
  kRearHull,
  kFrontTurret,
  kSideTurret,
  kRearTurret,
  kTop,
  kRunningGear,
};
const char* const kLocationNames[8] = {"FRONT HULL",  "SIDE HULL",   "REAR HULL", "FRONT TURRET",
                                       "SIDE TURRET", "REAR TURRET", "TOP",       "NON-PENETRATING"};
// A vehicle without a turret names only the side struck.
const char* const kHullOnlyNames[8] = {"FRONT", "SIDE", "REAR", "FRONT", "SIDE", "REAR", "TOP", "NON-PENETRATING"};
const char* const kAmmoNames[4] = {"HE", "AP", "SABOT", "HEAT"};

// The location and armour row of each facing quarter (0 front, 1 and 3 the
// sides, 2 rear) for a hull and a turret hit.
struct StrikeRec {
  int location, row;
};
// The quarter is not the armour row: the rear, quarter 2, reads row 3, and quarter 3 reads row 2.
// Turret rows follow the same pattern from 4.
constexpr StrikeRec kHullStrike[4] = {{kFrontHull, 0}, {kSideHull, 1}, {kRearHull, 3}, {kSideHull, 2}};
constexpr StrikeRec kTurretStrike[4] = {{kFrontTurret, 4}, {kSideTurret, 5}, {kRearTurret, 7}, {kSideTurret, 6}};
constexpr StrikeRec kTopStrike = {kTop, 8};
constexpr StrikeRec kRunningGearStrike = {kRunningGear, 1};

bool IsAircraftTargetClass(int c) { return IsFixedWingClass(c); }
bool OnOpenWater(int unit) {
  const uint32_t f = HexFlagsUnder(unit);
  return (f & kHexWater) && !(f & (kHexWoodenBridge | kHexStoneBridge));
}

// Tank toughness of the side that owns the target's place (sides 0 and 1
// only).
int SideTankToughness(int unit) {
  // The result is a percentage, so 100 leaves armour unchanged for any other owner; a preference
  // of 120 turns armour of 50 into 60.
  const int side = gLoc[unit].ownerSide;
  if (side != 0 && side != 1) return 100;
  return gPref[kPrefTankTough0 + side];
}

void StartHexFire(int unit) {
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  // The hex indexes both map arrays below, so it has to be on the map.
  if (!OnMap(column, row)) return;
  gBlock[column][row].smokeLevel = 101;
  const int frame = 20 + RandomBelow(10);
  gSmoke[column][row] = static_cast<TileCode>(SmokeTileSet * kFramesPerTileSet + frame);
}

// One charge of a reactive armour byte: plain bytes count their charges,
// bytes above 10 hold value - 10 advanced charges, and an advanced byte that
// falls to 10 is empty.
int EraCharges(uint8_t era) { return era > 10 ? era - 10 : era; }
void SpendEraCharge(uint8_t* era) {
  if (*era == 0) return;
  --*era;
  // An advanced byte runs 12, 11 and then 10, which must become 0 or it would be read as ten plain
  // charges.
  if (*era == 10) *era = 0;
}

// Everything one hit works with while it is resolved.
struct HitRec {
  int target, firer, weaponRow;
  const WeaponRec* w;
  // d is the range in hexes, or 99 from above; wh is the warhead strength. kind starts as the
  // ammunition fired, but RoundArrives may rewrite it, and later stages go by the new value.
  int d, wh, kind;
  int chance;
  // hidden is read once at the start and silences the messages for the whole hit, even if the
  // target is revealed meanwhile.
  bool fromAbove, splinter, hesh, apAsHeat, smallGunHit, hidden;
  int quarter, part, angle;
  StrikeRec strike;
  int armour, pen;
};

void Report(const HitRec& h, const char* text) {
  if (!h.hidden) PresentLine(MessageSpot::kMsgReportEffect, 14, "%s", text);
}

// The end of a hit that did nothing: the crack of the round and a start.
void NoEffect(const HitRec& h) {
  UnitRec& t = gUnit[h.target];
  Report(h, "No Effect");
  if (h.wh > 1) {
    PlayCombatSound(81);
    AddSuppression(h.target, RandomFrom1(5));
  } else {
    PlayCombatSound(82);
    // A light round shakes only a ready target struck by direct fire, but it can pin it at once.
    if (t.status == kStatusReady && !h.fromAbove) {
      AddSuppression(h.target, RandomBelow(static_cast<int16_t>(h.wh)) + 1);
      if (RandomBelow(10) < 3) t.status = kStatusPinned;
    }
  }
  BattleSpeedPause();
}

// Destroyed: a burning wreck (or nothing on open water), panic, the message
// and the destruction itself.
void WreckAndDestroy(const HitRec& h) {
  PlaceWreck(h.target, kBurningWreckPicture, 3);
  SpreadPanic(h.target);
  ShowDestroyed(h.target);
  DestroyUnit(h.target, 1, h.firer);
}

// Men lost to a hit: the counters, the picture and the casualty line.
void LoseMen(const HitRec& h, int lost) {
  UnitRec& t = gUnit[h.target];
  // Losses are held to the men present, so the byte cannot wrap. Reaching zero destroys nothing
  // here; callers test men afterwards and decide.
  lost = std::min<int>(lost, t.men);
  if (lost <= 0) return;
  t.men = static_cast<uint8_t>(t.men - lost);
  t.damage = static_cast<uint16_t>(t.damage + lost);
  t.casualties = static_cast<uint8_t>(t.casualties + lost);
  if (t.landingState != 1) SetStrengthIcon(h.target);
  ShowCasualties(h.target, lost);
}

// Speed and swimming gone, the marker under it, and the crew's nerve tested.
void Immobilise(const HitRec& h, int suppression) {
  UnitRec& t = gUnit[h.target];
  // Zero speed also keeps CanBeImmobilised from accepting the same vehicle a second time.
  t.speed = 0;
  t.swimSpeed = 0;
  AddSuppression(h.target, suppression);
  if (t.status >= kStatusRetreating && RandomBelow(130) < t.morale)
    BailOutSurvivors(h.target, h.wh);
  else if (t.status == kStatusReady)
    t.status = kStatusPinned;
  PlaceWreck(h.target, kWreckPicture, 0);
  if (!h.hidden) {
    PresentMessage(MessageSpot::kMsgSecond, 14, "%.15s IMMOBILISED", t.name);
    BattleSpeedPause();
  }
}

bool CanBeImmobilised(const HitRec& h) {
  const UnitRec& t = gUnit[h.target];
  // A vehicle that is already stopped, dug in, afloat or airborne has no movement for a hit to
  // take away.
  return t.speed > 0 && ClassLocomotion(t) != 4 && !OnOpenWater(h.target) && !t.dugIn && !t.airborne;
}

// Steps 1 to 7: whether the round reaches the armour at all; false ends the
// hit (with or without the "No Effect" end).
bool RoundArrives(HitRec& h) {
  UnitRec& t = gUnit[h.target];
  const UnitRec& f = gUnit[h.firer];
  const int wc = h.w->weaponClass;
  // Rounds still arriving at a destroyed unit do no damage, but any men left on its record are
  // counted as casualties.
  if (t.status >= kStatusDestroyed) {
    t.casualties = static_cast<uint8_t>(t.casualties + t.men);
    t.men = 0;
    return false;
  }
  if (h.fromAbove) {
    // Fire from above does nothing to fixed-wing aircraft and gets through to a helicopter about
    // one time in three.
    if (IsAircraftTargetClass(t.unitClass)) return false;
    if (IsHelicopterClass(t.unitClass) && RandomFrom1(100) > 33) return false;
  }
  if (wc == kWeaponMinelet) return false;

  // The shock of the strike.
  int k;
  // A visible firer, or a target already shaken, gives a shock of 1. A hidden firer surprises a
  // ready target for up to 3, or 2 when a warhead under 3 strikes from 2 hexes or more.
  if (!gLoc[h.firer].hidden || t.status != kStatusReady) {
    k = 1;
  } else {
    k = RandomFrom1(3);
    if (h.wh < 3 && h.d >= 2) k = std::min(k, 2);
  }
  // This overrides the value above: light warheads from 2 hexes or more add nothing to a target
  // that is no longer ready.
  if (t.status != kStatusReady && h.wh <= 3 && h.d >= 2) k = 0;
  if (!h.fromAbove) AddSuppression(h.target, k);

  if (IsFlameWeaponClass(wc)) {
    // The hex may catch fire even when the flame then fails to affect the target; a moving vehicle
    // escapes more often than a halted one.
    if (RandomBelow(99) <= h.wh + 25) StartHexFire(h.target);
    if (RandomBelow(100) < (t.hexesMoved > 0 ? 33 : 25)) {
      NoEffect(h);
      return false;
    }
  }
  // LastShotRange must be below a draw of 1 to 3, so only shots from 0 to 2 hexes qualify. Low
  // morale and earlier suppression make the shock likelier.
  if (LastShotRange < RandomFrom1(3) && t.status == kStatusReady &&
      t.morale < RandomBelow(125) + 5 * t.suppression)
    SuppressReadyUnit(h.target, RandomBelow(static_cast<int16_t>(h.wh)) + 6);

  // Where it strikes; a direct shot at a target that hides its hull finds
  // the turret.
  int16_t part = 0;
  h.quarter = PickHitFacing(static_cast<int16_t>(h.target), static_cast<int16_t>(h.firer), &part, h.fromAbove);
  const bool hullHidden = t.dugIn || (t.hexesMoved == 0 && (HexFlagsUnder(h.target) & kUnitCover));
  if (!IsMortarClass(f.unitClass) && t.unitClass != kClassFortifications && h.d > 1 && h.d <= h.w->range / 2 &&
      hullHidden) {
    // The facing is drawn again until something other than the hull is struck. The limit of 100
    // ends the loop if the hull keeps coming up.
    for (int tries = 0; part == kHitHull && tries < 100; ++tries)
      h.quarter = PickHitFacing(static_cast<int16_t>(h.target), static_cast<int16_t>(h.firer), &part, h.fromAbove);
  }
  h.part = part;
  h.angle = h.fromAbove ? 0
                        : FacingAngleTo(static_cast<int16_t>(h.target), static_cast<int16_t>(h.firer),
                                        static_cast<int16_t>(h.quarter), part);
  if ((h.quarter == kFacingTop && HexHeightUnder(h.target) + 9 >= HexHeightUnder(h.firer)) || h.angle > 89)
    HitLocationHook();

  // What the round really is against this target.
  if (h.kind == kAmmoAp && h.w->penetration[kAmmoAp] == kHeatMark) {
    h.kind = kAmmoHeat;
    h.apAsHeat = true;
  }
  // A HESH round ignores the angle of the plate, so the angle is zeroed here and the slope step is
  // skipped later.
  if (h.kind == kAmmoHeat && wc == kWeaponHesh && !h.fromAbove) {
    h.hesh = true;
    h.angle = 0;
    AddSuppression(h.target, h.wh);
  }
  if (h.kind == kAmmoHe && wc == kWeaponSam && h.w->penetration[kAmmoHeat] >= h.w->penetration[kAmmoHe] &&
      !t.airborne)
    h.kind = kAmmoHeat;

  if (h.fromAbove) {
    h.splinter = h.kind == kAmmoAp || wc == kWeaponCluster || SubmunitionFlag;
    if (!h.splinter && h.kind == kAmmoHe) {
      // c is the bar for a shell to count as a real strike. A warhead of 4 on a dug-in vehicle
      // gives 80 - 10 = 70, halved to 35; a draw above that leaves only splinters and ends the
      // hit.
      int c = NearMissHit ? 40 : 80;
      if (h.wh <= 4) c -= 10;
      if (NearMissHit && (RandomBelow(12) < h.wh || RandomFrom1(4) == 1)) c = 25;
      if (t.dugIn && t.unitClass != kClassFortifications) c /= 2;
      c = std::max(c, 10);
      if (RandomBelow(99) > c) {
        AddSuppression(h.target, 2);
        if (RandomBelow(100) > 80) AddSuppression(h.target, 5);
        if (!h.hidden) {
          PresentMessage(MessageSpot::kMsgSplinters, 14, "%.15s hit by shell splinters", t.name);
          Present().Pause(PauseName::kPauseSplinters);
        }
        NoEffect(h);
        return false;
      }
    }
  }
  return true;
}

// Step 8: the location struck and the armour row behind it.
void StrikeLocation(HitRec& h) {
  UnitRec& t = gUnit[h.target];
  const int wc = h.w->weaponClass;
  const bool turret = h.part == kHitTurret;
  if (h.quarter == kFacingTop || h.part == kHitTop)
    h.strike = kTopStrike;
  else
    h.strike = (turret ? kTurretStrike : kHullStrike)[h.quarter & 3];
  // Only a hull hit on a vehicle that can move may be turned into a running gear hit.
  if (h.strike.location <= kRearHull && t.speed > 0) {
    int j = 0;
    if (h.kind == kAmmoHe && h.wh >= 3) j = h.splinter ? 1 : h.fromAbove ? 5 : 10;
    const bool side = h.quarter == 1 || h.quarter == 3;
    // Direct HE of warhead 3 against a side gives 10 - 15 + 20, so 15 draws in 100. An AP round
    // against the front gives 0 - 15 + 5, below zero, so it never strikes the gear.
    if (RandomBelow(100) < j - 15 + (side ? 20 : 5)) h.strike = kRunningGearStrike;
  }
  if (h.fromAbove && t.status == kStatusReady) AddSuppression(h.target, 1);

  if (h.strike.location == kTop && h.kind == kAmmoHe && h.fromAbove) {
    if (IndirectFireFlag) {
      // The location moves to the turret front first, and later draws override earlier ones. A
      // vehicle in the open is thus struck on the side hull about half the time, with the gear and
      // the turret sharing the rest.
      h.strike = kTurretStrike[0];
      if (!t.dugIn) {
        if (RandomBelow(100) > 50) h.strike = kRunningGearStrike;
        if (RandomBelow(100) > 50) h.strike = kHullStrike[1];
      }
    } else if (!gUnit[h.firer].airborne && t.armour[8][1] == 0) {
      if (RandomBelow(100) > 60) h.strike = t.dugIn ? kTurretStrike[0] : kRunningGearStrike;
    }
  }
  // These draws come last, so a top-attack round can still reach the roof after the steps above
  // settled on another place. Its chance is one in three, against one in five for cluster weapons.
  if (h.strike.location != kTop) {
    if (wc == kWeaponTopAttackAtgm && RandomBelow(30) < 10) h.strike = kTopStrike;
    else if ((wc == kWeaponTopAttackHeat || wc == kWeaponInertialTopAttackHeat) && RandomBelow(30) < 10)
      h.strike = kTopStrike;
    else if ((wc == kWeaponCluster || wc == kWeaponMinelet) && RandomBelow(99) < 20) h.strike = kTopStrike;
  }
}

// Step 9: the plate's value for the round.
void PlateArmour(HitRec& h) {
  const UnitRec& t = gUnit[h.target];
  // Splinters are measured against the HEAT column whatever ammunition was fired.
  const int kind = h.splinter ? kAmmoHeat : h.kind;
  const uint8_t* row = t.armour[h.strike.row];
  h.armour = row[kind];
  // Plate stronger against HEAT than against AP may resist HESH far better: with 10 for AP and 16
  // for HEAT, the armour becomes 16 + 2 * 6 = 28. If that case or its draw fails, a second draw
  // may cut the armour by a third.
  if (h.hesh) {
    const int diff = row[kind] - row[kAmmoAp];
    if (row[kAmmoAp] < row[kind] && RandomBelow(30) < h.wh)
      h.armour += 2 * diff;
    else if (RandomBelow(30) < h.wh)
      h.armour = Scaled(h.armour, 0.66);
  }
}

// Step 10: explosive reactive armour; false when a cell stopped the round.
bool ReactiveArmourPassed(HitRec& h) {
  UnitRec& t = gUnit[h.target];
  uint8_t* era = &t.era[h.strike.row];
  // Type and count are read before any charge is spent, because a byte that runs empty loses its
  // advanced mark.
  const bool advanced = *era > 10;
  const int v = EraCharges(*era);
  // A warhead of 1 or less does not set the cells off and passes without using a charge.
  if (v <= 0 || h.wh <= 1) return true;
  // The charge is gone whether or not the cell stops the round.
  SpendEraCharge(era);
  AddSuppression(h.target, 10);
  const int wc = h.w->weaponClass;
  if (h.hesh) {
    SpendEraCharge(era);
    if (!advanced) {
      if (RandomBelow(10) < h.wh && EraCharges(*era) > 0) {
        AddSuppression(h.target, h.wh);
        SpendEraCharge(era);
        if (RandomBelow(100) < 30) SpendEraCharge(era);
      }
    } else if (RandomBelow(10) < h.wh && EraCharges(*era) > 0) {
      AddSuppression(h.target, 4);
      SpendEraCharge(era);
    }
    // However many charges were used, the cell stops HESH nine times in ten.
    if (RandomBelow(100) < 90) {
      Report(h, "ERA Cell defeats HESH warhead");
      BattleSpeedPause();
      return false;
    }
    Report(h, "<<HESH warhead defeats ERA Armour>>");
    return true;
  }
  if (h.kind == kAmmoHeat || h.splinter) {
    if (EraCharges(*era) > 0) {
      const bool more = h.splinter ? RandomFrom1(30) > 15 : (RandomBelow(100) > 80 && h.wh > 3);
      if (more) {
        SpendEraCharge(era);
        AddSuppression(h.target, 14);
      }
    }
    // Top-attack warheads get a first chance to beat the cell outright; failing it, they still
    // face the ordinary draw below.
    if (wc >= kWeaponTopAttackAtgm && wc <= kWeaponInertialTopAttackHeat) {
      const int o = advanced ? 2 : 3;
      if (RandomFrom1(static_cast<int16_t>(o)) == 2 || RandomBelow(static_cast<int16_t>(h.wh + 99)) > 75) {
        Report(h, advanced ? "<<Advanced warhead DEFEATS Advanced ERA cell>>"
                               : "<<Advanced warhead DEFEATS ERA cell>>");
        return true;
      }
    }
    // o counts the charges left after spending. Plain armour that had 4 and lost 1 stops the round
    // on 3 draws in 16. Advanced armour in the same state makes that 4, or 5 against a warhead of
    // 5 or less without multiple charges, though not against top-attack types.
    int o = EraCharges(*era);
    if (advanced && !(wc >= kWeaponTopAttackAtgm && wc <= kWeaponInertialTopAttackHeat)) ++o;
    if (advanced && !(wc >= kWeaponTopAttackAtgm && wc <= kWeaponInertialTopAttackHeat) && h.wh <= 5 &&
        wc != kWeaponMultiChargeAtgm && wc != kWeaponMultiChargeHeat)
      ++o;
    if (RandomBelow(16) < o) {
      Report(h, advanced ? "Advanced ERA CELL defeats HEAT warhead" : "REACTIVE CELL defeats HEAT warhead");
      BattleSpeedPause();
      return false;
    }
    return true;
  }
  // Only advanced cells work against other rounds, using the count from before the hit: 6 charges
  // against a warhead of 5 stop it on 6 draws in 40.
  if (advanced && RandomBelow(static_cast<int16_t>(4 * h.wh + 20)) < v) {
    Report(h, "Advanced ERA CELL defeats penetrator");
    BattleSpeedPause();
    return false;
  }
  return true;
}

// Steps 11 to 15: the effective armour and what the round achieves.
void ArmourAndPenetration(HitRec& h) {
  const UnitRec& t = gUnit[h.target];
  const UnitRec& f = gUnit[h.firer];
  const bool fort = t.unitClass == kClassFortifications;
  if (fort) {
    const int a = RandomBelow(10);
    const int b = RandomBelow(static_cast<int16_t>(h.d + 2));
    // The second draw widens with range, so a fortification gains these 15 points more often at a
    // distance.
    if (a < b && h.chance < 70) h.armour += 15;
  }
  if (h.hesh) {
    if (fort) {
      h.armour = Scaled(h.armour, 0.8);
      if (RandomBelow(20) < h.wh) h.armour /= 2;
    }
  } else if (h.kind != kAmmoHe) {
    // The slope is worked out in tenths and the 5 rounds to the nearest whole: a result of 143
    // becomes 14, and 146 becomes 15. HE and HESH skip this step.
    h.armour = (SlopedThickness(static_cast<int16_t>(10 * h.armour), static_cast<int16_t>(h.angle)) + 5) / 10;
  }
  // The side's percentage comes after the slope, in whole numbers: 15 at 120 percent gives 18.
  h.armour = h.armour * SideTankToughness(h.target) / 100;

  // HE is asked for on purpose: under SubmunitionFlag, PenetrationAtRange answers it with the
  // weapon's AP value, treated as HEAT.
  const int penKind = h.splinter && h.w->penetration[kAmmoAp] != 0 ? kAmmoHe : h.kind;
  if (h.d <= 5 && f.airborne && !IsHelicopterClass(f.unitClass) && IsFixedWingClass(f.unitClass))
    h.pen = CloseAirGunPenetration(h.weaponRow, h.d, penKind);
  else
    h.pen = PenetrationAtRange(h.weaponRow, h.d, penKind);

  // A small gun's high-explosive round may still crack thin plate close in.
  const int wc = h.w->weaponClass;
  if (h.kind == kAmmoHe && h.d < 15 && !h.fromAbove && h.pen == 0 &&
      Among(wc, {kWeaponTeam, kWeaponFlak, kWeaponLightGun, kWeaponAutoCannon}) && h.wh < 3 &&
      h.w->penetration[kAmmoHe] > 0 && h.w->kill[kAmmoHe] > kSmallGunKill) {
    // The nearer the shot, the likelier a point of penetration. Setting smallGunHit spares the
    // round the HE draw further down, which could take it away again.
    if (h.d < RandomBelow(15)) {
      h.pen = 1;
      if (h.d < RandomBelow(11) && RandomBelow(99) < f.experience) ++h.pen;
    } else if (h.d < 3 && RandomBelow(100) > 33) {
      ++h.pen;
    }
    h.smallGunHit = h.pen > 0;
  }
  if (IsFlameWeaponClass(wc)) {
    // The 100 lifts flame above ordinary plate: a warhead of 5 reaches at least 120.
    h.pen = 4 * h.wh + h.pen + 100;
    if (RandomBelow(2) == 0) StartHexFire(h.target);
    AddSuppression(h.target, 15);
  }

  if (h.kind != kAmmoHe || h.pen < h.armour) {
    // Results near the edge are shifted because ArmouredTargetHit treats them differently: below
    // the armour does nothing, equal only damages components, and above may destroy. An equal
    // result drops below half the time, and one point over falls back to equal three times in
    // four.
    if (h.pen >= h.armour && h.pen > 0 && h.d > 3) {
      if (h.pen == h.armour) {
        if (RandomBelow(2) == 0) --h.pen;
      } else if (h.pen == h.armour + 1) {
        if (RandomBelow(100) < 75) --h.pen;
      } else if (h.pen >= h.armour + 10) {
        if (RandomBelow(100) < 34) ++h.pen;
      }
    }
  } else if (!h.smallGunHit) {
    // HE must also pass a draw on its margin. Penetration 9 against armour 6 gives 3, so 50 in
    // 100. A near miss takes one to four off first, and a negative margin counts as 0, which still
    // leaves 25.
    int e = h.pen - h.armour;
    if (NearMissHit) {
      --e;
      if (RandomBelow(100) > 25) --e;
      if (h.wh < 6 && RandomBelow(100) > 66) --e;
      if (h.wh < 4 && RandomBelow(100) > 66) --e;
    }
    static const int kCounts[7] = {25, 33, 45, 50, 66, 75, 90};
    const int counts = kCounts[std::clamp(e, 0, 6)];
    if (RandomBelow(100) >= counts) h.pen = 0;
  }

  if (h.chance > 64 && h.d <= 20 && h.pen >= 1 && h.pen <= 998 && !h.hidden && h.kind != kAmmoHe) {
    // At exactly 10 hexes any gun qualifies; from 11 to 20 it needs good fire control and range
    // finder as well as a high chance. The bonus is 1, or 3 when a second experience draw
    // succeeds.
    const bool sighted = h.d == 10 || (h.d >= 11 && h.d <= 20 && f.fireControl > 29 && f.rangeFinder > 19 && h.chance > 79);
    if (sighted && RandomBelow(100) < std::min<int>(f.experience, 95)) {
      int extra = 1;
      if (h.d > 5 && RandomBelow(120) < f.experience) extra += 2;
      if (h.d < 2 && RandomBelow(120) < f.experience && h.pen < h.armour) ++extra;
      if (h.d > 5 && RandomBelow(100) > 33) extra = std::min(extra, 6);
      PresentMessage(MessageSpot::kMsgSplinters, 14, "Shot hits target weak point for %d extra penetration", extra);
      Present().Pause(PauseName::kPauseWeakPoint);
      h.pen += extra;
    }
  }
}

// Step 16: what the player is told of the hit.
void ReportHit(const HitRec& h) {
  if (h.hidden) return;
  const UnitRec& t = gUnit[h.target];
  char ammo[24];
  if (h.apAsHeat)
    std::snprintf(ammo, sizeof ammo, " using HEAT ammo");
  else if (h.hesh)
    std::snprintf(ammo, sizeof ammo, " using HESH ammo");
  else
    std::snprintf(ammo, sizeof ammo, " using %s ammo ", kAmmoNames[h.kind & 3]);
  Present().ClearPane(PresenterPane::kMessage, 0);
  // The figures and the location are shown only for ground vehicles; fortifications and the higher
  // locomotion types get the plain line.
  if (t.unitClass != kClassFortifications && ClassLocomotion(t) < 4) {
    if (h.kind != kAmmoHe)
      PresentLine(MessageSpot::kMsgSplinters, 14, "Pen %d Arm %d @ %d degrees", h.pen, h.armour, h.angle);
    else
      PresentLine(MessageSpot::kMsgSplinters, 14, "Pen %d Arm %d", h.pen, h.armour);
    const char* const* names = gLoc[h.target].picture2 == -1 ? kHullOnlyNames : kLocationNames;
    PresentLine(MessageSpot::kMsgReportLeft, 14, "%s hit by %.15s%s", names[h.strike.location], h.w->name, ammo);
  } else {
    PresentLine(MessageSpot::kMsgReportLeft, 14, "%.15s hit by %.15s%s", t.name, h.w->name, ammo);
  }
}

// Step 19: a fortification's garrison under high explosive.
void FortificationHit(const HitRec& h) {
  UnitRec& t = gUnit[h.target];
  // Thicker walls widen the draw and so protect the garrison. Armour 10 gives 90; a warhead of 5
  // with penetration 4 wins on 10 + 24 = 34 of them, and a separate draw lets about 4 in 100
  // through regardless.
  const int a = 4 * h.armour + 50;
  const bool casualties = RandomBelow(static_cast<int16_t>(a)) < 2 * h.wh + 6 * h.pen || RandomBelow(100) > 95;
  if (casualties) {
    // Each further man needs a fresh draw on the warhead alone. The fortification falls only when
    // its garrison is gone.
    int lost = 1;
    if (RandomBelow(static_cast<int16_t>(a)) < 2 * h.wh) {
      lost = 2;
      if (RandomBelow(static_cast<int16_t>(a)) < 2 * h.wh) lost = 3;
    }
    if (h.hesh && RandomBelow(20) < h.wh) ++lost;
    LoseMen(h, lost);
    if (t.men == 0) {
      SpreadPanic(h.target);
      ShowDestroyed(h.target);
      DestroyUnit(h.target, 1, h.firer);
    }
  }
}

// Step 21: a soft vehicle on the ground; its men are what the hit can take.
void SoftVehicleHit(const HitRec& h) {
  UnitRec& t = gUnit[h.target];
  const bool runningGear = h.strike.location == kRunningGear;
  // The hit takes effect on 6 * wh + 6 * pen + 26 draws in 50: a warhead of 4 always does, even
  // with no penetration.
  if (RandomBelow(50) < 6 * h.wh + 6 * h.pen + 26) {
    int lost;
    const int threshold = h.wh <= 5 ? 33 : 6 * h.wh;
    // A draw under the threshold kills the whole crew or all but one; at or over it, at most one
    // man dies. Size narrows the draw, so a larger vehicle suffers the worse result more often.
    // Running gear hits take the mild branch whatever the draw.
    if (RandomBelow(static_cast<int16_t>(50 - t.size)) >= threshold || runningGear)
      lost = RandomBelow(99) < 3 * h.wh + 60 ? 1 : 0;
    else
      lost = t.men - RandomBelow(2);
    lost = std::clamp<int>(lost, 0, t.men);
    AddSuppression(h.target, 7 * lost + 3);
    LoseMen(h, lost);
    if (t.men > 0) {
      // A vehicle that has already stopped gets its crew's nerve tested again, while one still
      // mobile has one chance in three of being stopped.
      if (runningGear && t.speed == 0) {
        AddSuppression(h.target, 17);
        if (t.status >= kStatusRetreating && RandomBelow(130) < t.morale)
          BailOutSurvivors(h.target, h.wh);
        else if (t.status == kStatusReady)
          t.status = kStatusPinned;
      } else if (runningGear && RandomFrom1(3) == 1) {
        Immobilise(h, 17);
      }
    } else {
      WreckAndDestroy(h);
    }
  }
  if (t.status == kStatusReady) AddSuppression(h.target, h.wh + 3);
}

// The crew inside a penetrated vehicle, one by one while the round's
// destruction chance holds.
void KillCrew(const HitRec& h, int k, bool turret) {
  UnitRec& t = gUnit[h.target];
  int lost = 0;
  // Each death needs another success, so losses tail off: at k = 85 a crew of three is wiped out
  // about 61 times in 100. The caller deals with an empty vehicle.
  while (t.men > 0 && RandomBelow(100) < k) {
    t.men = static_cast<uint8_t>(t.men - 1);
    t.damage = static_cast<uint16_t>(t.damage + 1);
    t.casualties = static_cast<uint8_t>(t.casualties + 1);
    AddSuppression(h.target, turret ? 6 : RandomBelow(5) + 4);
    CountShotsFired(h.target, 4, 1, 0);
    ++lost;
  }
  if (lost > 0) ShowCasualties(h.target, lost);
}

// The damage of a hit that penetrated without destroying the vehicle, or
// that met its plate exactly, by location: a hull hit may stop the vehicle
// or, failing that, put its main armament out; a turret hit may put the main
// armament and the turret's second weapon out; the top may set the
// ammunition off; every one of them may kill crew. A vehicle left without
// crew is destroyed.
void ComponentDamage(const HitRec& h, int k) {
  UnitRec& t = gUnit[h.target];
  const int loc = h.strike.location;
  if (loc <= kRearHull) {
    // A warhead of 5 stops the vehicle 35 times in 100. Only when that fails does the gun get its
    // own draw, at 75.
    if (CanBeImmobilised(h) && RandomBelow(100) < 5 * h.wh + 10) {
      t.damage = static_cast<uint16_t>(t.damage + 1);
      Immobilise(h, 25);
    } else if (RandomBelow(100) < 15 * h.wh) {
      t.slotKnockedOut[0] = 1;
    }
    KillCrew(h, k, false);
  } else if (loc <= kRearTurret) {
    if (RandomBelow(100) >= 15 && RandomBelow(100) < 15 * h.wh) {
      t.slotKnockedOut[0] = 1;
      t.slotKnockedOut[1] = 1;
    }
    KillCrew(h, k, true);
  } else {
    if (RandomBelow(100) < 5 * h.wh) {
      // The ammunition goes up: nobody inside lives.
      const int lost = t.men;
      LoseMen(h, lost);
    } else {
      KillCrew(h, k, true);
    }
  }
  // Crew may have bailed out or been killed above. The status test keeps a vehicle already
  // abandoned or worse from being wrecked again here.
  if (t.men == 0 && t.status < kStatusAbandoned) WreckAndDestroy(h);
}

// Step 22: an armoured target.
void ArmouredTargetHit(const HitRec& h) {
  UnitRec& t = gUnit[h.target];
  const bool runningGear = h.strike.location == kRunningGear;
  // Running gear hits go on even when the plate holds, since they do not depend on penetration.
  if (h.pen < h.armour && !runningGear) {
    NoEffect(h);
    return;
  }
  PlayCombatSound(22);
  if (t.status < kStatusAbandoned) {
    CursorHex.col = gLoc[h.target].column;
    CursorHex.row = gLoc[h.target].row;
    Present().FollowCursor(FollowKind::kCursor);
  }
  // k is the chance for each crew man to die. A warhead of 3 gives 71; as HE from above it is
  // halved twice, to 35 and 17, and a near miss lowers it again, though not below 5.
  int k = std::min(7 * h.wh + 50, 90);
  if (h.kind == kAmmoHe && h.fromAbove && !SubmunitionFlag) k /= 2;
  if (h.kind == kAmmoHe && h.wh < 4) k /= 2;
  if (NearMissHit) k = Scaled(k, 0.66);
  k = std::max(k, 5);

  if (runningGear) {
    // A warhead of 0 or 1 can never stop the vehicle, because the first draw has to exceed 1.
    if (RandomBelow(static_cast<int16_t>(h.wh + 1)) > 1 && CanBeImmobilised(h) && RandomBelow(100) > 65) {
      t.damage = static_cast<uint16_t>(t.damage + 1);
      Immobilise(h, 0);
    } else {
      Report(h, "No Effect");
      Present().Pause(PauseName::kPauseNoEffect);
    }
    return;
  }
  if (h.pen > h.armour) {
    if (t.status == kStatusReady || RandomBelow(99) > t.morale) AddSuppression(h.target, RandomBelow(6) + h.wh);
    const bool catastrophic = h.pen > 5 * h.armour && RandomBelow(2) == 0;
    if (ClassLocomotion(t) == 4) {
      // For this locomotion type damage builds up over several hits: with survivability 6 and
      // damage 4, a draw of 2 destroys it, while a draw of 1 is added and kept.
      const int s = RandomBelow(static_cast<int16_t>(h.wh));
      if (s + t.damage >= t.survivability) {
        PlayCombatSound(4);
        BailOutSurvivors(h.target, h.wh / 2);
        WreckAndDestroy(h);
      } else {
        t.damage = static_cast<uint16_t>(t.damage + s);
      }
      return;
    }
    // Any of three draws destroys the vehicle. A survivability of 3 loses the first half the time,
    // and a warhead of 15 or more always wins the second.
    if (RandomFrom1(6) >= t.survivability + 1 || RandomBelow(15) < h.wh || (catastrophic && RandomBelow(2) == 0)) {
      PlayCombatSound(4);
      int strength = h.wh;
      if (RandomBelow(99) > h.wh + 80) strength /= 2;
      if (h.wh > 14) strength = 95;
      // The crew gets its chance to leave before the vehicle is wrecked. A higher strength makes
      // their escape less likely.
      BailOutSurvivors(h.target, strength);
      WreckAndDestroy(h);
      return;
    }
  }
  ComponentDamage(h, k);
}

}  // namespace

void HitLocationHook() {}

namespace {

// What both penetration rules read of a round: its penetration p (the HEAT
// value for the 222 mark, the kind then HEAT), the range it is measured
// against (the sabot range for SABOT) and the range in that measure. False
// for a bad row or kind, or SABOT without a sabot range.
struct RoundReach {
  const WeaponRec* w;
  int kind, p, max, r;
};
bool ReachOfRound(int weaponRow, int range, int kind, RoundReach* out) {
  if (!IsWeaponRow(weaponRow) || kind < 0 || kind > 3) return false;
  const WeaponRec& w = WeaponTable[weaponRow];
  RoundReach& rr = *out;
  rr.w = &w;
  rr.kind = kind;
  rr.p = w.penetration[kind];
  // The mark is replaced by the real HEAT value, and the kind changes with it so that both
  // penetration rules take their HEAT branch.
  if (rr.p == kHeatMark) {
    rr.p = w.penetration[kAmmoHeat];
    rr.kind = kAmmoHeat;
  }
  // Both rules divide by max, so a range of 0 is counted as 1, and sabot without a range of its
  // own is refused.
  rr.max = w.range == 0 ? 1 : w.range;
  if (rr.kind == kAmmoSabot) {
    rr.max = w.sabotRange;
    if (rr.max == 0) return false;
  }
  rr.r = range;
  // A light cannon's range byte counts tenths of a hex.
  if (w.weaponClass == kWeaponAircraft && w.warhead < 3) rr.r = std::min(rr.r * 10, rr.max);
  // A missile or submunition carries its power with it, so distance takes nothing away.
  if (IsMissileWeaponClass(w.weaponClass) || SubmunitionFlag) rr.r = 1;
  return true;
}

}  // namespace

int16_t ExpectedPenetration(int weaponRow, int range, int kind) {
  RoundReach rr;
  if (!ReachOfRound(weaponRow, range, kind, &rr)) return 0;
  const int p = rr.p, max = rr.max;
  // The value falls in a straight line from p at no range to a third of p at full range. With p
  // 30, max 60 and range 30, g is 1800 and g / max is 30, so AP gives (30 + 30) / 3 = 20. HE goes
  // on from the same 60 to (60 + 48) / 6 = 18 plus half the warhead.
  const int g = (max - rr.r) * p * 2;
  int m;
  if (rr.kind == kAmmoHe) {
    const int base = p + g / max;
    m = (base + base * 80 / 100) / 6 + rr.w->warhead / 2;
  } else if (rr.kind == kAmmoHeat) {
    m = p;
  } else {
    m = (p + g / max) / 3;
  }
  return static_cast<int16_t>(std::max(m, 0));
}

int16_t PenetrationAtRange(int weaponRow, int range, int kind) {
  RoundReach rr;
  if (!ReachOfRound(weaponRow, range, kind, &rr)) return 0;
  const WeaponRec& w = *rr.w;
  const int wc = w.weaponClass;
  int p = rr.p;
  const int max = rr.max, r = rr.r;
  kind = rr.kind;
  int f = w.warhead;
  if (SubmunitionFlag) {
    // Submunitions drop the weapon's own warhead for one of 3 to 5.
    f = 3;
    if (RandomBelow(99) > 70) ++f;
    if (RandomBelow(99) > 70) ++f;
    if (kind == kAmmoHe && w.penetration[kAmmoAp] != 0) {
      p = w.penetration[kAmmoAp];
      kind = kAmmoHeat;
    }
  }
  const int16_t f16 = static_cast<int16_t>(f);
  int m = 0;
  if (kind == kAmmoHe && p == 0) {
    // HE with no penetration value gets one point at best, and only with a warhead of 2 or more.
    m = f >= 2 && f >= RandomBelow(75) ? 1 : 0;
  } else if (kind == kAmmoHe && p == 1) {
    if (Among(wc, {kWeaponTeam, kWeaponFlak, kWeaponLightGun, kWeaponAutoCannon}) && f == 1 && w.range > 35 && r < 7 &&
        w.accuracy > 19 && !IndirectFireFlag) {
      m = 1;
      if (RandomBelow(99) < 26) ++m;
      if (RandomBelow(99) <= 25) ++m;
      if (w.penetration[kAmmoAp] > 1 && !(RandomBelow(99) > 33)) ++m;
      if (r < 3 && RandomBelow(99) < 67) ++m;
      // The last draw comes after all the gains and can throw them away, leaving one point at very
      // short range or none.
      if (RandomBelow(99) <= 25) m = r <= 2 && RandomBelow(99) <= 66 ? 1 : 0;
    } else {
      if (RandomBelow(100) < 81)
        m = 0;
      else
        m = f >= RandomBelow(99) && f >= 2 && !IndirectFireFlag ? 2 : 1;
      if (r <= 2 && RandomBelow(99) <= 66 && !IndirectFireFlag) ++m;
    }
  } else if (kind == kAmmoHe) {
    const int16_t p16 = static_cast<int16_t>(p);
    const int a = RandomBelow(p16);
    const int b = RandomFrom1(p16);
    const int c = RandomFrom1(p16);
    // The mean of three draws keeps results near the middle; the die then adds to it, wipes it out
    // or sets it to 1.
    m = (a + b + c) / 3;
    const int die = RandomFrom1(6);
    if (die == 1) m += RandomFrom1(f16);
    else if (die == 5) m = 0;
    else if (die == 6) m = 1;
    if ((wc == kWeaponCluster || wc == kWeaponAntiRadiation || wc == kWeaponGuidedBomb) && RandomBelow(99) > 60)
      m = std::max(m, Scaled(p, wc == kWeaponCluster ? 0.15 : 0.33));
  } else if (kind == kAmmoAp || kind == kAmmoSabot) {
    // This is the straight-line fall of ExpectedPenetration; within a tenth of the range, or under
    // 2 hexes, the full value counts.
    int o = (p + (max - r) * p * 2 / max) / 3;
    if (r <= max / 10 || r < 2) o = p;
    if (f < 3) {
      m = o + (RandomBelow(100) > 90 ? 1 : 0);
    } else {
      m = o;
      // Within ten hexes for each warhead point a bonus is drawn: mostly 1, otherwise the warhead
      // less 2, so a warhead of 5 adds 3.
      if (10 * f >= r) m = RandomBelow(100) < 67 ? o + 1 : f + o - 2;
    }
    if (kind == kAmmoSabot && 2 * f >= r && RandomBelow(99) > 75) m += f < r ? 1 : RandomFrom1(2);
    // Most gains are taken back here: a result above o is kept only on about 11 draws in 100.
    if (m > o && !(RandomBelow(100) <= 10)) m = o;
    if (m > 0 && p * 0.25 <= r && f < RandomBelow(10)) --m;
    if (f < 3 && m <= 1 && r < 7 && w.accuracy > 13 && !IndirectFireFlag && RandomBelow(99) > 40) ++m;
  } else if (wc == kWeaponHesh) {
    const int a = RandomBelow(f16);
    const int b = RandomBelow(f16);
    m = p + (a + b) / 2;
    if (RandomBelow(100) < 20) m += RandomFrom1(static_cast<int16_t>(f / 2));
    // HESH swings widely. With a warhead of 8 it doubles on 8 draws in 20, and afterwards one
    // round in five is cut to a quarter.
    if (RandomBelow(20) < f) m *= 2;
    if (RandomBelow(100) < 20) m = std::max(m / 4, 1);
  } else {
    const int a = RandomBelow(f16);
    const int b = RandomBelow(f16);
    m = p + (a + b) / 2;
    if (wc >= 20 && wc <= 24) m += RandomBelow(f16) + 5;
    const bool projector = wc == 2 && (w.warhead == 2 || w.warhead == 3) && w.range >= 5 && w.range <= 19 &&
                           w.penetration[kAmmoAp] == kHeatMark && w.penetration[kAmmoHeat] < 11 && w.accuracy > 5;
    if (projector) {
      if (RandomBelow(99) > 66) m = 0;
      if (m > 1 && r > 3 && RandomBelow(99) > 66) m = 1;
    }
    // The warhead's reliability: old warheads fail more often.
    const bool oldWarhead = gScenario.Year < 70;
    // The bands are tested from the lowest roll up: the first 17 weaken the warhead, less each
    // time, 18 to 95 leave it alone, and 96 and over strengthen it. When Year is below 70 the
    // harsher result of a band is taken without a further draw.
    const int roll = RandomFrom1(100);
    if (roll == 1 && (oldWarhead || RandomBelow(99) < 34)) {
      m = 0;
    } else if (roll <= 3) {
      m /= 5;
    } else if (roll <= 8) {
      m = oldWarhead || RandomBelow(99) < 34 ? m / 4 : m / 3;
    } else if (roll <= 17) {
      m = oldWarhead || RandomBelow(99) < 34 ? m / RandomFrom1(3) : Scaled(m, 0.75);
    } else if (roll >= 96) {
      if (roll == 96 && p > 11 && RandomBelow(99) > 80) m += RandomFrom1(static_cast<int16_t>(p / 6));
      m += RandomFrom1(f16);
    }
  }
  return static_cast<int16_t>(std::max(m, 0));
}

int16_t CloseAirGunPenetration(int weaponRow, int range, int kind) {
  if (!IsWeaponRow(weaponRow)) return 0;
  const WeaponRec& w = WeaponTable[weaponRow];
  const int p = kind >= 0 && kind < 4 ? w.penetration[kind] : 0;
  if (w.weaponClass == kWeaponAircraft && kind == kAmmoHe && w.range == 1 && range == 0 && p > 3) {
    int m = PenetrationAtRange(weaponRow, range, kind);
    // A weak roll from directly overhead is topped up. With p 10 a roll of 6 or less usually gains
    // 1, otherwise 2 to 6.
    if (m <= p / 2 + 1) m += RandomBelow(100) < 80 ? 1 : RandomFrom1(static_cast<int16_t>(p / 2)) + 1;
    return static_cast<int16_t>(m);
  }
  if (w.weaponClass == kWeaponAircraft && kind == kAmmoHe && w.warhead > 1 && range >= 1 && range <= 5 &&
      !IndirectFireFlag && p > 3) {
    // Close strikes start from the full value, with no loss for range. Half the draws keep it and
    // the rest leave 75, 50 or 40 percent, with at least one point.
    int m = p + RandomBelow(static_cast<int16_t>(w.warhead + 1));
    const int roll = RandomBelow(100);
    if (roll >= 90) m = Scaled(m, 0.4);
    else if (roll >= 70) m = Scaled(m, 0.5);
    else if (roll >= 50) m = Scaled(m, 0.75);
    return static_cast<int16_t>(std::max(m, 1));
  }
  return PenetrationAtRange(weaponRow, range, kind);
}

void BailOutSurvivors(int unit, int strength) {
  if (!IsUnitRow(unit)) return;
  UnitRec& u = gUnit[unit];
  // Nobody gets out over water, off the map or from a vehicle without crew; the men then stay on
  // the record as they were.
  if (!u.crewed || u.men == 0 || !OnMap(gLoc[unit].column, gLoc[unit].row) || (HexFlagsUnder(unit) & kHexWater))
    return;
  const int s = RandomBelow(20);
  const int crew = std::max<int>(u.men, 1);
  int survivors = crew;
  int hit = 20;
  // Each full 10 of strength takes 2 from survivability. Survivability 5 against strength 20
  // leaves 1, so draws of 2 to 19 go against the crew.
  if (u.survivability - (strength / 10) * 2 < s) {
    survivors = 0;
    hit = 60;
    // A tough vehicle or an experienced crew gets a second chance, which may save anything from
    // nobody to everyone.
    if ((u.survivability > 3 || RandomBelow(150) < u.experience) && RandomBelow(10) < u.survivability + 2) {
      survivors = RandomBelow(static_cast<int16_t>(crew + 1));
      hit = 40;
    }
  }
  if (survivors == 0 && RandomBelow(100) < u.experience - 50) survivors = 1;
  // With no survivors the men are left in place, and the caller settles the vehicle's fate.
  if (survivors == 0) return;
  if (survivors < u.men) u.casualties = static_cast<uint8_t>(u.casualties + (u.men - survivors));
  // The count must be cut before the crew is put out, so that only the survivors leave.
  u.men = static_cast<uint8_t>(survivors);
  UnloadPassengers(unit, false, hit, 20, -1);
  BailOutCrew(unit, 1, 99);
}

void ResolvePenetration(int target, int weaponRow, int range, int kind, int firer, int hitChance) {
  if (!IsUnitRow(target) || !IsUnitRow(firer) || !IsWeaponRow(weaponRow) || kind < 0 || kind > 3) return;
  HitRec h{};
  h.target = target;
  h.firer = firer;
  h.weaponRow = weaponRow;
  h.w = &WeaponTable[weaponRow];
  h.d = range;
  // Submunitions count as a warhead of 6 in every later stage, whatever the weapon's own value.
  h.wh = SubmunitionFlag ? 6 : h.w->warhead;
  h.kind = kind;
  h.chance = hitChance;
  h.fromAbove = range == kFromAbove;
  h.hidden = gLoc[target].hidden != 0;
  if (!RoundArrives(h)) return;
  StrikeLocation(h);
  PlateArmour(h);
  if (!ReactiveArmourPassed(h)) return;
  ArmourAndPenetration(h);
  ReportHit(h);

  UnitRec& t = gUnit[target];
  const bool topHit = h.strike.location == kTop;
  if (t.fireControl >= kRadarGrade &&
      (h.w->weaponClass == kWeaponAntiRadiation || (topHit && RandomBelow(10) < h.wh))) {
    t.fireControl = 0;
    t.damage = static_cast<uint16_t>(t.damage + 1);
    // An anti-radiation missile spends itself on the radar: less than half of its penetration is
    // left against the vehicle.
    if (h.w->weaponClass == kWeaponAntiRadiation) h.pen = RandomBelow(static_cast<int16_t>(h.pen)) / 2;
    if (h.pen < h.armour) {
      Report(h, "Radar Knocked Out");
      PlayCombatSound(22);
      return;
    }
  }
  const bool wasHesh = h.hesh;
  // HESH that fails to break a fortification goes on as HE and so still threatens the garrison.
  // The flag is restored before FortificationHit, where it can cost an extra man; HESH that does
  // break through takes the armoured branch.
  if (h.hesh && t.unitClass == kClassFortifications && h.pen < h.armour) {
    h.hesh = false;
    h.kind = kAmmoHe;
  }
  if (t.unitClass == kClassFortifications && h.kind == kAmmoHe) {
    h.hesh = wasHesh;
    FortificationHit(h);
    return;
  }
  // A helicopter has no running gear to lose, so such a hit counts against the front hull.
  if (IsHelicopterClass(t.unitClass) && h.strike.location == kRunningGear) h.strike = kHullStrike[0];
  // Soft vehicles on the ground are judged by men lost; whatever reaches the end is compared plate
  // against penetration.
  if (t.vehicle && !t.airborne && IsSoftTarget(target)) {
    SoftVehicleHit(h);
    return;
  }
  ArmouredTargetHit(h);
}
