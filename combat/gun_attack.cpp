/*
 * Resolves one attack by one weapon slot on a unit, and separately works out the damage to a
 * flying target. ResolveGunAttack hands a target in flight to ResolveMissileAttack; for the rest
 * it chooses and spends the round, gathers the attack in a GunShot, lets ShotModifiers adjust
 * chance and kill, then rolls the shots and passes on suppression, hits and blast. The globals
 * RoundFired and AmmoSpentForShot outlive a call, so a later slot in the same fire skips the
 * first-attack steps and does not pay for ammunition twice. DamageFlyingTarget uses no GunShot.
 */
#include "combat/gun_attack.h"

#include <algorithm>

#include "combat/ammo_choice.h"
#include "combat/blast.h"
#include "combat/combat_messages.h"
#include "combat/combat_pacing.h"
#include "combat/tables.h"
#include "combat/fire_classes.h"
#include "combat/fire_report.h"
#include "combat/hit_chance.h"
#include "combat/hit_effects.h"
#include "combat/line_of_sight.h"
#include "combat/missile_attack.h"
#include "combat/rate_of_fire.h"
#include "combat/smoke.h"
#include "combat/suppression.h"
#include "combat/terrain_damage.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "core/scenario_record.h"
#include "forces/unit_rules.h"
#include "movement/tables.h"
#include "saves/recorder.h"
#include "saves/tables.h"
#include "combat/experience_gains.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"

namespace {

// Lowest fireControl that an anti-radiation hit can knock out. The hit sets the field to 0, so a
// second one finds nothing to destroy.
constexpr int kRadarGrade = 100;

// Firers whose attack suppresses the target before any roll is made, so even a complete miss has
// that effect.
bool IsSaturationFirerClass(int c) {
  return Among(
      c, {kClassSpRocketLauncher, kClassRocketLauncher, kClassGuerrillaRocket, kClassFighterBomber, kClassCoinFighter});
}
// Classes that get the target size bonus in ShotModifiers without having to be vehicles.
bool IsLargeTargetClass(int c) {
  return Among(c, {kClassFortifications, kClassCavalry, kClassMotorcycle, kClassWagon, kClassCavalryScouts,
                   kClassPackAnimals, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf});
}
// Machine guns and snipers, whose fire a dug-in squad does not shrug off.
bool IsKeenFireClass(int c) {
  return Among(
      c, {kClassMachinegun, kClassSniper, kClassParaSniper, kClassParaMg, kClassCommandoSniper, kClassParaMgSection,
          kClassSkiSniper, kClassHeavyMg, kClassHeavyMgSection, kClassMgUnit, kClassMgSection, kClassGuerrillaSniper,
          kClassMarineSniper, kClassRangerSniper, kClassMachinegunTeam});
}
bool IsAirDefenceClass(int c) {
  return Among(c, {kClassSpFlak, kClassInfantrySam, kClassLightSpaaVehicle, kClassAaTruck});
}

// The working state of one attack. The warhead, kill and chance here are adjusted along the way,
// while w keeps pointing at the unchanged table row, so g.warhead and w->warhead can differ.
struct GunShot {
  int firer, slot, target;
  const WeaponRec* w;
  int kind, warhead, kill, shots, chance, distance;
  int16_t originColumn, originRow;
  bool panic, firstAttack;
};

// Steps 14 to 23: the chance of the moment.
void ShotModifiers(GunShot& g) {
  // The chance is built up in the local c and written back once at the end, but kill, panic and
  // suppression change at once. The order matters: flat bonuses come first, and the scalings near
  // the end act on their sum.
  UnitRec& f = gUnit[g.firer];
  UnitRec& t = gUnit[g.target];
  const WeaponRec& w = *g.w;
  const int wc = w.weaponClass, d = g.distance;
  int c = g.chance;
  if (wc == kWeaponAntiRadiation) {
    c += 50 - 3 * t.electronicWarfare + 2 * f.electronicWarfare;
    if (f.unitClass == kClassSeadAircraft) c += f.experience / 8;
  }
  if (Among(wc, {kWeaponAtgm, kWeaponGuidedBomb, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm})) {
    c += 30;
    // The bonuses stack: a guided bomb in year 100 gets 30 + 20 + 10 = 60, and 25 more against a
    // vehicle beyond twice the sabot range.
    if (wc == kWeaponGuidedBomb && gScenario.Year > 79) c += 20 + (gScenario.Year > 99 ? 10 : 0);
    if (t.vehicle && d > 2 * w.sabotRange) c += 25;
  }
  if (wc == kWeaponNapalm) {
    if (d < 2 || IndirectFireFlag) {
      c = std::min(c + 50, 90);
      g.kill = Scaled(g.kill, 1.5);
    }
    // Suppression applies at any distance; only the better chance and kill need a close or
    // indirect drop.
    AddSuppression(g.target, RandomBelow(10) + 15);
  }
  if (wc == kWeaponInfantryFlame || wc == kWeaponVehicleFlame || SubmunitionFlag) {
    if (d < 2 || SubmunitionFlag) {
      g.kill = Scaled(g.kill, 1.3);
      c += 30;
    }
    AddSuppression(g.target, RandomBelow(12) + 8);
  }
  // Digging in blunts rockets. With warhead 8 the fixed part of the suppression is 8/4 + 4 = 6
  // against a dug-in target and 8/2 + 8 = 12 in the open, where kill also grows by 2.5 instead of
  // 1.25.
  if (IsRocketLauncherClass(f.unitClass)) {
    if (t.dugIn) {
      c += 5;
      AddSuppression(g.target, RandomBelow(4) + g.warhead / 4 + 4);
      g.kill = Scaled(g.kill, 1.25);
    } else {
      g.kill = Scaled(g.kill, 2.5);
      c += 20;
      AddSuppression(g.target, RandomBelow(6) + g.warhead / 2 + 8);
    }
  }
  if (wc == kWeaponTeam && (w.warhead == 2 || w.warhead == 3) && w.range > 20 && w.accuracy > 10 &&
      w.kill[kAmmoHe] > 9 && g.kind == kAmmoHe) {
    SuppressReadyUnit(g.target, 5);
    c += 5;
  }
  // Weapon bonuses alone cannot lift the chance above 90; the situation bonuses below may still
  // carry it to the final limit of 99.
  c = std::min(c, 90);

  if (d < 2) {
    int v = f.morale + f.experience;
    if (f.status != kStatusReady) v = Scaled(v, 0.75);
    // The cap of 195 lies below the top of the draw, so even the best firer can panic. Morale 70
    // and experience 50 give 120, or 90 when the firer is not ready.
    v = std::min(v, 195);
    if (v < RandomBelow(201) && t.status == kStatusReady && t.unitClass != kClassFortifications) {
      g.panic = true;
      AddSuppression(g.firer, RandomBelow(2) + 1);
      CountShotsFired(g.firer, 4, 1, 0);
      if (RandomFrom1(4) == 1) FireInterrupted = 1;
    }
  }
  if (d < 4) {
    // Panic rules out the close-range bonus, so it has to be settled before this test.
    const bool steady = RandomBelow(100) < f.experience && !g.panic;
    if (steady && d < 2) {
      if (f.status != kStatusReady) {
        c += RandomBelow(3) + 5;
      } else {
        // Separate statements fix the order of the two draws; C++ leaves the order open for
        // operands of one addition. The same holds for the other paired draws below.
        const int a = RandomBelow(5);
        const int b = RandomBelow(static_cast<int16_t>(g.warhead));
        c += a + b + 15;
      }
      if (d == 0) c += 10;
      if (f.hexesMoved > 0) c -= 10;
    } else if (steady) {
      c += RandomBelow(2) + 1;
      if (wc == kWeaponSmallArms && w.range > 1)
        c += d < 3 && w.range < 5 && KindKill(w, g.kind) > 2 ? 4 : 2;
    }
  }
  const int kind = ClassKind(t);
  // Infantry caught moving is easier to hit: 3 hexes moved adds 4 at distance 5, but 3 at distance
  // 8.
  if ((kind == kKindInfantry || kind == kKindSupportWeapon) && t.hexesMoved > 0) c += t.hexesMoved + (d < 8 ? 1 : 0);
  if ((t.vehicle || IsLargeTargetClass(t.unitClass)) && d <= 6 && f.status == kStatusReady) c += t.size + 1;
  const bool hidden = gLoc[g.firer].hidden != 0;
  if (f.hexesMoved == 0 && f.status == kStatusReady && d < 10 && !g.panic) {
    c += 1;
    if (hidden) c += RandomFrom1(3) + 2;
  }
  // Ambush bonus for a hidden firer that has not moved. It adds to the smaller bonus above, and
  // unlike that one does not require the firer to be ready.
  if (f.hexesMoved == 0 && hidden && d <= 3 && !g.panic) {
    c += RandomBelow(6) + 25;
    const int a = RandomFrom1(3);
    g.kill += a + RandomBelow(static_cast<int16_t>(g.warhead));
  }
  // Reach grows with the warhead and shrinks with movement: warhead 5 after 4 hexes gives 10 - 4 +
  // 10 = 16, so distance 15 still qualifies. The last draw favours firers that moved further.
  if (d < 2 * g.warhead - f.hexesMoved + 10 && g.warhead > 3 && !t.airborne && !g.panic &&
      RandomBelow(10) < g.warhead && RandomBelow(10) < f.hexesMoved) {
    g.kill += RandomFrom1(3) * g.warhead;
    AddSuppression(g.target, RandomBelow(6) + g.warhead + 4);
  }
  // A chance of 60 drops to 30, and one of 8 is lifted to 5 instead of 4.
  if (g.panic && d < 2) c = std::max(c / 2, 5);
  if ((f.dugIn || t.unitClass == kClassFortifications) && !g.panic && f.status == kStatusReady && !t.airborne) {
    const int a = RandomFrom1(4);
    c += a + RandomBelow(2);
  }
  if (d > 3 && t.dugIn && (kind == kKindInfantry || kind == kKindSupportWeapon) && !IsKeenFireClass(f.unitClass))
    c = Scaled(c, 0.6);
  // This multiplies with the dug-in scaling: 50 becomes about 30, then about 24.
  if (f.status != kStatusReady) c = Scaled(c, 0.8);
  g.chance = std::clamp(c, 1, 99);
}

// Step 25: an anti-radiation round may shut the target's radar down or knock
// it out; the attack ends with it either way.
void AntiRadiationStrike(GunShot& g) {
  UnitRec& f = gUnit[g.firer];
  UnitRec& t = gUnit[g.target];
  // Both contests must go the target's way. The chance then falls to 1, which leaves the knock-out
  // below almost no room.
  if (RandomBelow(120) < t.experience && RandomBelow(static_cast<int16_t>(f.electronicWarfare)) < t.electronicWarfare) {
    g.chance = 1;
    t.fireCount = 9;
    PresentMessage(MessageSpot::kMsgElectronic, 14, "%.15s RADAR shuts down", t.name);
    Present().Pause(PauseName::kPauseRadarDown);
  }
  if (RandomBelow(100) < g.chance && t.fireControl >= kRadarGrade) {
    t.fireControl = 0;
    if (!gLoc[g.target].hidden) PresentInfo(MessageSpot::kInfoSecond, 14, false, "Radar Knocked Out");
    Present().Pause(PauseName::kPauseRadarHit);
    PlayCombatSound(22);
    Present().Pause(PauseName::kPauseRadarSound);
  }
}

// Step 26: how many rounds the attack throws.
int ShotCount(const GunShot& g) {
  const UnitRec& f = gUnit[g.firer];
  const UnitRec& t = gUnit[g.target];
  // Only small arms in slot 0 against a target that is not airborne scale with the men; other
  // attacks keep the count already set.
  if (g.w->weaponClass != kWeaponSmallArms || g.slot != 0 || t.airborne) return g.shots;
  // 20 men give about 12 rounds; at distance 7 that loses 7 and then 1, leaving 4, or 5 if the
  // experience draw succeeds.
  int n = Scaled(f.men, 0.6);
  if (g.distance > 2) n -= g.distance;
  if (g.distance > 6) n -= 1;
  n = std::max(n, 1);
  if (RandomBelow(100) < f.experience) ++n;
  return n;
}

}  // namespace

// Makes one attack with the given slot. Bad rows, a bad slot or a target still waiting as a
// reinforcement end it with a message; an unsuitable armour-piercing round ends it silently. Both
// happen before ammunition, shot counts or experience change.
void ResolveGunAttack(int firer, int slot, int target) {
  if (!IsUnitRow(firer) || !IsUnitRow(target) || slot < 0 || slot > 3 || !IsWeaponRow(gUnit[firer].weapons[slot]) ||
      gUnit[target].reinforcementTurn != 0) {
    PresentMessage(MessageSpot::kMsgElectronic, 14, "BAD TARGET");
    return;
  }
  UnitRec& f = gUnit[firer];
  UnitRec& t = gUnit[target];
  if (t.airborne && t.landingState == 0) {
    ResolveMissileAttack(firer, slot, target);
    return;
  }
  GunShot g{};
  g.firer = firer;
  g.slot = slot;
  g.target = target;
  const int weaponRow = f.weapons[slot];
  g.w = &WeaponTable[weaponRow];
  const WeaponRec& w = *g.w;
  const int wc = w.weaponClass;
  g.kind = ChooseAmmoKind(firer, slot, target, nullptr, -1);
  if (g.kind == kAmmoAp || g.kind == kAmmoSabot) {
    if (t.vehicle && IsFixedWingClass(t.unitClass)) return;
    // Against a non-vehicle, only an AP round carrying the HEAT mark passes, and only if the
    // weapon fits the target.
    if (!t.vehicle && !(g.kind == kAmmoAp && w.penetration[kAmmoAp] == kHeatMark && WeaponFitsTarget(firer, target, slot)))
      return;
  }
  // The flag is set here but not cleared, so further calls fire on the same expenditure until the
  // caller resets it.
  if (!AmmoSpentForShot) {
    SpendAmmo(firer, slot, g.kind);
    AmmoSpentForShot = 1;
  }
  CountShotsFired(firer, slot, 1, 1);
  if (t.suppression == 0) AddSuppression(target, 1);
  GainFireExperience(firer);

  g.warhead = w.warhead;
  if (g.kind == kAmmoHe)
    g.kill = w.kill[kAmmoHe];
  else if (g.kind == kAmmoHeat)
    g.kill = wc == kWeaponHesh ? w.kill[kAmmoHe] - 1 : Scaled(w.kill[kAmmoHe], 0.666);
  else if (g.kind == kAmmoAp && w.penetration[kAmmoAp] == kHeatMark)
    g.kill = Scaled(w.kill[kAmmoHe], 0.666);
  else
    g.kill = 1;
  // Keeps kill usable after the reductions: a HESH weapon with a high-explosive kill of 1 would
  // otherwise end at 0.
  g.kill = std::max(g.kill, 1);

  if ((w.warhead >= 4 && w.range >= 5 && ClassLocomotion(f) == kLocomotionAircraft) || IsMissileWeaponClass(wc)) {
    PlayCombatSound(25);
    SuppressReadyUnit(target, 2);
  }
  if (IsSaturationFirerClass(f.unitClass)) {
    AddSuppression(target, RandomBelow(2) + 5);
    if (!t.dugIn) {
      SuppressReadyUnit(target, 3);
      if (IsRocketLauncherClass(f.unitClass)) SuppressReadyUnit(target, RandomBelow(2) + 5);
    }
  }
  g.shots = 1;
  // Read after SpendAmmo has run. With 5 sticks and kill 60 the product 300 is cut to 250, and the
  // attack rolls 5 shots.
  const int sticks = f.rounds[slot][kAmmoAp];
  if (IsTurnStrikeAircraftClass(f.unitClass) && sticks > 1) {
    g.kill = std::min(g.kill * sticks, 250);
    g.shots = sticks;
  }
  PresentInfo(MessageSpot::kInfoFiring, 1, true, w.range < 2 ? "using %.15s ::::::::::::::::::::::::::" : "firing %.15s :::::::::::::::::::::::::",
                   w.name);
  ShotAnnouncePause();

  g.originColumn = gLoc[firer].column;
  g.originRow = gLoc[firer].row;
  ShotOrigin(firer, &g.originColumn, &g.originRow);
  // The aircraft moves one hex along its heading and the shot starts from the target's own hex, so
  // the distance becomes 0. RoundFired limits this to the first attack, so the test must come
  // before the flag is set below.
  if (IsBombingPassClass(f.unitClass) && w.range < 2 && RoundFired == 0) {
    int16_t column = gLoc[firer].column, row = gLoc[firer].row;
    HexStep(gLoc[firer].direction1, 1, column, row, &column, &row);
    SetObjectHex(firer, column, row);
    PresentMessage(MessageSpot::kMsgBombing, 14, "BOMBING %.15s", t.name);
    Present().FollowCursor(FollowKind::kCursor);
    f.orderWord = 1004;
    g.originColumn = gLoc[target].column;
    g.originRow = gLoc[target].row;
  }
  // Remembered before RoundFired is set, because the shot display further down still needs to
  // know.
  g.firstAttack = RoundFired == 0;
  if (g.firstAttack) {
    f.rangingCount = static_cast<uint8_t>(std::min(f.rangingCount + 1, 255));
    CountShotsFired(firer, 4, 1, 1);
    RoundFired = 1;
  }
  g.distance = RangeInHexes(g.originColumn, g.originRow, gLoc[target].column, gLoc[target].row);
  // Stretches the target's fire range to one hex past the firer: an attack from 12 hexes raises a
  // range of 12 or less to 13.
  if (g.distance >= t.fireRange) t.fireRange = static_cast<uint8_t>(std::min(g.distance + 1, 255));
  if (OpFireFilters[target].Filtered) WidenOpFireFilter(target, firer, g.distance, weaponRow);
  // Warhead 7 becomes 10 in integer arithmetic. This precedes ShotModifiers, which uses the raised
  // value.
  if (g.distance < 4 && g.warhead > 5) g.warhead = g.warhead * 3 / 2;

  // The chance is worked out for the round chosen above (a slot without a
  // usable kind counts as firing high explosive).
  ShotAmmoKind = static_cast<uint8_t>(g.kind == kNoAmmoKind ? kAmmoHe : g.kind);
  g.chance = HitChance(firer, weaponRow, target, g.distance, slot);
  ShotModifiers(g);
  PresentInfo(MessageSpot::kInfoChance, 1, false, g.panic ? "Hit Chance %d%% * - Firer Panicked " : "Hit Chance %d%%   ", g.chance);
  Present().Show();
  if (wc == kWeaponAntiRadiation) {
    AntiRadiationStrike(g);
    return;
  }

  LastShotRange = static_cast<int16_t>(IsTurnStrikeAircraftClass(f.unitClass) ? 99 : g.distance);
  const int shots = ShotCount(g);
  int hits = 0, points = 0;
  for (int i = 0; i < shots; ++i) {
    const int roll = RandomBelow(100);
    // With chance 40, rolls up to 40 hit for 2 points, 41 to 45 miss for 2, and 46 to 60 miss for
    // 1. Points drive only suppression; hits drive damage.
    if (roll <= g.chance) {
      ++hits;
      points += 2;
    } else if (roll <= g.chance + 20) {
      points += roll <= g.chance + 5 ? 2 : 1;
      if (wc == kWeaponFlak || (Among(wc, {kWeaponSecondaryInf, kWeaponTeam, kWeaponLightGun}) && w.warhead == 1))
        ++points;
    }
  }
  int16_t impactColumn = gLoc[target].column, impactRow = gLoc[target].row;
  bool astray = false;
  // A low base chance makes straying likelier: 50 strays on a draw above 50. Any hit, or a
  // distance of 4 or less, keeps the impact on the target's hex.
  if (hits == 0 && g.distance > 4 && std::max<int>(BaseHitChance(weaponRow, g.distance), 0) < RandomBelow(250)) {
    ScatterImpact(1, impactColumn, impactRow, &impactColumn, &impactRow);
    astray = true;
  }
  if (!SubmunitionFlag && (g.firstAttack || gPref[kPrefAnimLevel] > 0))
    Present().Shot({g.originColumn, g.originRow, impactColumn, impactRow, 1, ShotPicture(w), weaponRow});
  if (w.warhead > 3 || RandomFrom1(3) == 1) AddSmoke(impactColumn, impactRow, w.warhead);
  if (g.kind == kAmmoHe) ImpactEffectOnHex(impactColumn, impactRow, weaponRow, f.orderWord == 1001 || f.orderWord == 1006);

  const bool hiddenFirer = gLoc[firer].hidden != 0;
  if (IsSoftTarget(target) && points > 0) {
    AddSuppression(target, 1);
    SuppressReadyUnit(target, RandomBelow(2) + points);
    if (hiddenFirer) SuppressReadyUnit(target, RandomBelow(2) + 1);
  }
  if (hiddenFirer) {
    SuppressReadyUnit(target, RandomBelow(2) + 1);
    if (g.distance < 3) SuppressReadyUnit(target, RandomBelow(2) + 1);
  }
  if (IsAttackRunClass(f.unitClass)) SuppressReadyUnit(target, RandomFrom1(6) + 2);
  // Minelets stop here, after suppression and smoke but before hit effects and the blast.
  if (wc == kWeaponMinelet) return;
  if (hits > 0) {
    AddSuppression(target, hits + 2);
    // The hit value is 100 per hit, so 3 hits pass 300 in one call instead of three separate ones.
    ApplyHitEffects(target, g.kill, g.warhead, hits * 100, firer);
    GainHitExperience(firer);
    // Tested after the hit effects. Needing more than 1 means this relief cannot bring the firer
    // to 0.
    if (t.men == 0 && f.suppression > 1) AddSuppression(firer, -1);
  }
  // The blast happens on a miss too. Code 1004 lies outside the unit rows, so it then names no
  // unit as the one aimed at.
  BlastHex(impactColumn, impactRow, astray || hits == 0 ? 1004 : target, firer, weaponRow,
           g.kind == kNoAmmoKind ? kAmmoHe : g.kind);
}

// Rolls raw damage, applies suppression, subtracts armour and adds the rest to the target's
// damage, which it does not check for destruction. Bad rows are ignored.
void DamageFlyingTarget(int target, int weaponRow, int firer, int slot, int kind) {
  if (!IsWeaponRow(weaponRow) || !IsUnitRow(target) || !IsUnitRow(firer)) return;
  UnitRec& t = gUnit[target];
  const UnitRec& f = gUnit[firer];
  const WeaponRec& w = WeaponTable[weaponRow];
  PresentMessage(MessageSpot::kMsgHit, 14, "%.15s hit by %.15s", t.name, f.name);
  BattleSpeedPause();
  Present().Pause(PauseName::kPauseHitBy);
  int d;
  if (kind == kAmmoHe) {
    const int a = LongRandomBelow(w.warhead);
    // Draws of 3 and 7 give 11 points.
    d = a + RandomBelow(w.kill[kAmmoHe]) + 1;
  } else {
    d = RandomBelow(static_cast<int16_t>(w.warhead * 6)) + 4;
  }
  if (w.weaponClass == kWeaponSam && IsAirDefenceClass(f.unitClass) && kind == kAmmoHe && !AirAttackFlag) d += 2;
  // Heavier warheads pass this test more often; a second draw of 1 then triples the damage.
  if (w.warhead >= RandomBelow(45)) d *= RandomBelow(3) + 2;
  if (RandomFrom1(5) == w.warhead) d += 1;
  if (kind == kAmmoHeat) d += 3;
  // Replaces everything rolled so far, so light fire from foot units is bounded by their men and
  // not by the weapon.
  if (!f.crewed && !f.vehicle && slot == 0 && w.warhead == 1 && w.weaponClass != kWeaponSam) d = RandomFrom1(f.men);
  if (d < 1) return;
  // Comes before armour, so a hit that the armour stops still suppresses. The limit keeps the
  // value within 16 bits.
  AddSuppression(target, RandomFrom1(static_cast<int16_t>(std::min(d, 32767))));
  const int a = t.armour[1][kAmmoAp];
  if (a != 0) {
    if (kind == kAmmoHe) {
      d -= RandomBelow(static_cast<int16_t>(a));
      // With armour 4 and 8 points left, a draw below 4 leaves 3, otherwise 7. Small warheads fall
      // below the armour more often.
      if (RandomBelow(static_cast<int16_t>(w.warhead + 1)) < a)
        d -= a + 1;
      else
        d -= 1;
    } else {
      d -= RandomBelow(static_cast<int16_t>(a)) + 1;
    }
  }
  if (d > 0) {
    // One time in four a strong hit shrinks to a minor one, and one time in four a stopped hit
    // still does 1 point.
    if (RandomBelow(100) < 25 && d > 2) d = RandomBelow(3) + 1;
  } else if (RandomBelow(100) < 25) {
    d = 1;
  }
  if (d < 1) return;
  t.damage = static_cast<uint16_t>(std::min(t.damage + d, 65535));
  PresentMessage(MessageSpot::kMsgSecondIndent, 14, "%.15s damaged (%d)", t.name, t.damage);
  BattleSpeedPause();
  Present().Pause(PauseName::kPauseDamaged);
}
