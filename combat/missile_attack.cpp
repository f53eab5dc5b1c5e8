/*
 * Resolves one shot from a weapon slot at a unit, and picks targets for the missile lock-ons of
 * aircraft. ResolveMissileAttack fills a MissileShot and takes it through the defence helpers,
 * which change its chance in turn; then it rolls and passes a hit to the flying or the ground
 * branch. Globals carry state between calls: RoundFired tells TryMissileLockOn whether a shot went
 * off, AmmoSpentForShot keeps one shot from being charged twice, and EvasionUnderWay is tested
 * before a helicopter is asked to break away. The lock-on functions store the chosen target as the
 * aircraft's order and leave the shooting to FireAtTarget.
 */
#include "combat/missile_attack.h"

#include <algorithm>

#include "combat/target_weights.h"
#include "combat/ammo_choice.h"
#include "combat/blast.h"
#include "combat/combat_messages.h"
#include "combat/combat_pacing.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "combat/fire_command.h"
#include "combat/fire_report.h"
#include "combat/gun_attack.h"
#include "combat/hit_chance.h"
#include "combat/line_of_sight.h"
#include "combat/penetration.h"
#include "combat/rate_of_fire.h"
#include "combat/smoke.h"
#include "combat/suppression.h"
#include "combat/terrain_damage.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/passengers.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/air_strikes.h"
#include "movement/facing_reactions.h"
#include "movement/move_unit.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "combat/experience_gains.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/random.h"

namespace {

// Fire from these classes suppresses a ready target before the hit is rolled. The two aircraft
// classes are absent from IsSaturationRocketClass, so they miss the extra suppression rockets
// cause to a target that is not dug in.
bool IsSaturationClass(int c) {
  return Among(c, {kClassSpRocketLauncher, kClassRocketLauncher, kClassGuerrillaRocket, kClassRocketApc,
                   kClassFighterBomber, kClassCoinFighter});
}
bool IsSaturationRocketClass(int c) {
  return Among(c, {kClassSpRocketLauncher, kClassRocketLauncher, kClassGuerrillaRocket, kClassRocketApc});
}
// Air defence carries no missile defence of its own.
bool IsUndefendedAirDefenceClass(int c) {
  return Among(c, {kClassFlak, kClassAreaSam, kClassSpFlak, kClassInfantrySam, kClassSpSam, kClassLightSpaaVehicle,
                   kClassAaTruck});
}
// GuidedTarget may give a visible unit of these classes score 0, which puts it ahead of nearer
// units.
bool IsPriorityGuidedTargetClass(int c) {
  return Among(c, {kClassFortifications, kClassFlak, kClassAreaSam, kClassSpFlak, kClassInfantrySam, kClassSpSam,
                   kClassAmmoCarrier, kClassFoVehicle, kClassLightSpaaVehicle, kClassAaTruck, kClassLightHelicopter});
}

// Both tests are needed: an aircraft or helicopter standing on the ground takes the ground branch
// and is resolved as a vehicle would be.
bool FliesNow(const UnitRec& u) { return IsFlyingClass(u.unitClass) && u.airborne; }
// For a flying unit the first armour cell serves as its damage limit: once damage reaches it the
// unit counts as lost.
int Durability(const UnitRec& u) { return u.armour[0][0]; }

void TurnTurretTo(int unit, int attacker) {
  const LocRec& a = gLoc[unit];
  const LocRec& b = gLoc[attacker];
  // Both facings are recomputed from the two hexes. CiwsResponse relies on direction2 being fresh,
  // because it steps one hex that way.
  gLoc[unit].direction2 = HexDirections(nullptr, a.column, a.row, b.column, b.row);
  gUnit[unit].turretFacing = static_cast<int16_t>(HexBearing(a.column, a.row, b.column, b.row) + 17);
  CursorHex.col = a.column;
  CursorHex.row = a.row;
  Present().FollowCursor(FollowKind::kCursor);
}

void Pause(int ms) {
  Present().PauseFor(PauseName::kPauseMissileFlight, static_cast<uint32_t>(ms));
  BattleSpeedPause();
}

// The odds of a helicopter breaking away from fire.
void HelicopterMayBreakAway(int target) {
  const int c = gUnit[target].unitClass;
  // The draw must beat the bar, so a higher bar means fewer escapes. With draws of 0 to 98, a bar
  // of 65 leaves 33 in 99, 79 leaves 19 and 49 leaves 49.
  const int bar = c == kClassHelicopter ? 65 : c == kClassHeavyHelicopter ? 79 : 49;
  if (RandomBelow(99) > bar) TakeEvasiveAction(target);
}

// The working record of one shot. The defence helpers change chance, and roll means nothing until
// they have run. The origin is the hex the shot is measured and drawn from, which need not be the
// firer's own. A sticks value of 0 stands for a single hit.
struct MissileShot {
  int firer, slot, target;
  const WeaponRec* w;
  int weaponRow, kind, warhead, kill, sticks, chance, distance, roll;
  int16_t originColumn, originRow;
  bool bombingPass, firstAttack;
};

// Step 15: a close-in weapon system or VIRSS against an anti-tank missile.
void MissileDefence(MissileShot& m) {
  UnitRec& t = gUnit[m.target];
  const UnitRec& f = gUnit[m.firer];
  // The value tells both the system and what is left of it: 1 and 2 are a close-in weapon, 3 and 4
  // are VIRSS, and anything else gives no defence here.
  const int ew = t.electronicWarfare;
  if (!Among(m.w->weaponClass, {kWeaponAtgm, kWeaponGuidedBomb, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm}) ||
      t.airborne || ew < 1 || ew > 4 || IsUndefendedAirDefenceClass(t.unitClass))
    return;
  const bool firerHidden = gLoc[m.firer].hidden != 0;
  // The first draw settles whether the system reacts at all; a hidden firer lowers that bar from
  // 90 to 70. No reaction means no charge is used.
  if (!(RandomBelow(100) < (firerHidden ? 70 : 90))) return;
  const bool virss = ew >= 3;
  // A visible firer gives 80, and so does a hidden one with vision below 40 when VIRSS answers. A
  // hidden firer with vision 50 leaves 60.
  const int odds = !firerHidden || (virss && f.vision < 40) ? 80 : 60;
  const bool defeats = RandomBelow(100) < odds;
  // Zero is not the last word: ResolveMissileAttack lifts the final chance to at least 1.
  if (defeats) m.chance = 0;
  if (virss) {
    PresentMessage(MessageSpot::kMsgElectronic, 14, defeats ? "VIRSS defeats Missile" : "VIRSS fails to defeat Missile");
    VirssResponse(m.target, m.firer);
  } else {
    CiwsResponse(m.target, m.firer);
    PresentMessage(MessageSpot::kMsgElectronic, 14,
                      defeats ? "Close In Weapon System defeats Missile" : "Close In Weapon System fails to defeat Missile");
  }
  Pause(500);
  // A reaction costs one step whether it worked or not. VIRSS goes from 4 to 3, but from 3
  // straight to 0, because a 2 would be read as a close-in weapon the next time.
  if (virss)
    t.electronicWarfare = static_cast<uint8_t>(ew - 1 <= 2 ? 0 : ew - 1);
  else
    t.electronicWarfare = static_cast<uint8_t>(ew - 1);
}

// Steps 16 and 17: a SAM's limits and the countermeasures of its target.
void SamEngagement(MissileShot& m) {
  UnitRec& t = gUnit[m.target];
  const UnitRec& f = gUnit[m.firer];
  if (t.flightLevel < 2) m.chance = Scaled(m.chance, 0.75);
  // The clamp follows the cut for low flight, so a chance of 4 goes back up to 5, and nothing
  // above 80 reaches the ECM contest.
  m.chance = std::clamp(m.chance, 5, 80);
  const bool sead = t.unitClass == kClassSeadAircraft;
  // Engaging may reveal the launcher. During an air attack a SEAD target always does so; outside
  // one it has its own draw against 75. Failing these, a higher electronicWarfare in the target
  // makes the last draw likelier to succeed.
  if ((AirAttackFlag && (RandomBelow(100) < 85 || sead)) || (sead && RandomBelow(100) < 75) ||
      RandomBelow(20) < t.electronicWarfare)
    gLoc[m.firer].hidden = 0;
  if (t.airborne && t.electronicWarfare != 0 && RandomBelow(100) <= 85) {
    const int a = RandomBelow(static_cast<int16_t>(t.electronicWarfare + 1));
    const int b = RandomBelow(static_cast<int16_t>(f.electronicWarfare + 1));
    // Each side's rating counts once in full and once as a draw. A target of 6 drawing 4 against a
    // firer of 2 drawing 1 gives 4 + 6 - 1 - 2 = 7; a chance of 60 then loses 21, and the
    // remaining 39 is cut by a third.
    const int q = a + t.electronicWarfare - b - f.electronicWarfare;
    if (q > 0 && m.chance > 5) {
      m.chance -= 3 * q;
      if (q > 8)
        m.chance /= 2;
      else if (q >= 6)
        m.chance = Scaled(m.chance, 0.666);
      // Three points for each step of the contest can take the chance below zero, so the floor of
      // 5 is applied again.
      m.chance = std::max(m.chance, 5);
      PresentMessage(MessageSpot::kMsgElectronic, 14, "Targets defensive ECM lowers accuracy to %d%%", m.chance);
      Pause(1000);
    }
  }
}

// Step 18: the target's chance to dodge a guided missile.
int EvasionValue(const MissileShot& m) {
  const UnitRec& t = gUnit[m.target];
  const bool sam = m.w->weaponClass == kWeaponSam;
  const bool flies = FliesNow(t);
  const bool firerHidden = gLoc[m.firer].hidden != 0;
  const int d = m.distance;
  // The score is built in order, each scaling acting on all that came before it. Experience 60 at
  // distance 30 starts from 30 + 30 plus a draw from RandomFrom1(30).
  int e = RandomFrom1(static_cast<int16_t>(t.experience / 2)) + d + t.experience / 2;
  if (!firerHidden) e = Scaled(e, 1.5);
  if (sam) e += 25;
  if (t.status != kStatusReady)
    e = Scaled(e, 0.4);
  else if (t.suppression > 9)
    e = Scaled(e, 0.8);
  // A single point of damage costs nothing. With a score of 80 and damage 3 the two cuts give 60
  // and 45, and 15 more comes off to leave 30, unless the experience draw cuts it further.
  if (t.damage > 1) {
    e = Scaled(e, 0.75);
    if (t.damage > 2) e = Scaled(e, 0.75);
    if (RandomBelow(99) < t.experience) e = Scaled(e, 0.25);
    e -= 5 * t.damage;
  }
  const uint32_t flags = HexFlagsUnder(m.target);
  // Trees help only where no rough ground, building or hedgerow shares the hex and the target
  // stands no higher than the firer. A unit neither flying nor so covered loses a quarter.
  const bool treeCover = (flags & kHexTrees) &&
                         !(flags & (kHexRough | kHexStoneBuilding | kHexWoodenBuilding | kHexHedgerow)) &&
                         UnitSightHeight(m.target) <= UnitSightHeight(m.firer);
  if (!(flies || treeCover)) e = Scaled(e, 0.75);
  // The range bonuses and the floor of 3 come later, so a target on water or a bridge can still
  // end slightly above zero.
  if (!flies && (flags & (kHexWater | kHexStoneBridge | kHexWoodenBridge))) e = 0;
  if (d <= 20) e = Scaled(e, 0.666);
  if (d > 60 && !sam) e += 10;
  if (d > 99) e += 5;
  // This cap comes before the SEAD bonus, which can therefore take the score past 250, up to the
  // final 280.
  e = std::min(e, 250);
  if (flies) {
    e = std::max(e, 15);
    if (sam && d > 30) e += RandomFrom1(3) * t.electronicWarfare;
    if (sam && d <= 20) e = Scaled(e, 0.6666);
  }
  e = std::max(e, 3);
  if (flies && sam && AirAttackFlag && e < 50 && RandomBelow(99) > 75 && !firerHidden) e = 50;
  if (Among(t.unitClass, {kClassParatroopTransport, kClassTransportAircraft, kClassLevelBomber})) e = Scaled(e, 0.666);
  // The -1 becomes 0 at the last clamp, which leaves no dodge unless the SEAD bonus is added in
  // between.
  if (t.unitClass == kClassFortifications || t.speed == 0) e = -1;
  if (t.unitClass == kClassSeadAircraft && sam) {
    e += RandomFrom1(2) * t.electronicWarfare + 25;
    if (RandomBelow(99) < t.experience) e += 50;
    if (AirAttackFlag) e += 15;
  }
  // Manoeuvre compares the score with RandomBelow(300), so a ceiling of 280 leaves even the best
  // target a chance of not reacting.
  e = std::clamp(e, 0, 280);
  if (RandomFrom1(50) == 23 && e > 5) e = 5;
  return e;
}

void Manoeuvre(MissileShot& m) {
  const UnitRec& t = gUnit[m.target];
  if (!Among(m.w->weaponClass, {kWeaponSam, kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm}) ||
      t.status >= kStatusRetreating)
    return;
  // A dug-in or immobile unit cannot dodge, unless it is in the air.
  if (!((t.speed > 0 && !t.dugIn) || FliesNow(t))) return;
  const int e = EvasionValue(m);
  if (!(RandomBelow(300) < e)) return;
  PresentMessage(MessageSpot::kMsgElectronic, 14, "%.15s evading missile", t.name);
  Pause(1000);
  // The cuts act on what the earlier defences left. A chance of 60 falls to 45, and an experienced
  // crew may halve that to 22.
  m.chance = Scaled(m.chance, 0.75);
  if (RandomBelow(150) < t.experience) m.chance /= 2;
  m.chance = std::max(m.chance, 1);
  PresentMessage(MessageSpot::kMsgElectronic, 14, "Defensive manoeuvre lowers missile accuracy to %d%%", m.chance);
  Pause(1000);
}

// Step 23: a hit on an aircraft or helicopter in the air.
void FlyingTargetHit(const MissileShot& m) {
  UnitRec& t = gUnit[m.target];
  gLoc[m.target].hidden = 0;
  // The damage must be applied before the comparison below, which decides between survival and
  // loss.
  DamageFlyingTarget(m.target, m.weaponRow, m.firer, m.slot, m.kind);
  GainHitExperience(m.firer);
  if (t.damage < Durability(t)) {
    // A long shot that did no damage may be ignored. With draws of 0 to 14, a range of 19 or more
    // passes every time. ResolveMissileAttack sets LastShotRange to 99 for two attack aircraft
    // classes, so theirs pass as well; a SAM is never shrugged off.
    const bool shrugs = RandomBelow(15) + 5 <= LastShotRange && t.damage == 0 && m.w->weaponClass != kWeaponSam;
    if (!shrugs && !EvasionUnderWay && IsHelicopterClass(t.unitClass)) HelicopterMayBreakAway(m.target);
    return;
  }
  if (IsHelicopterClass(t.unitClass)) {
    const int16_t column = gLoc[m.target].column, row = gLoc[m.target].row;
    ShotSound = 0;
    Present().Shot({column, row, column, row, 1, 1526, -1});
    ImpactEffectOnHex(column, row, kBigExplosionWeapon, 1);
    CursorHex.col = column;
    CursorHex.row = row;
    Present().FollowCursor(FollowKind::kCursor);
    PlayCombatSound(4);
    ClearObjectHex(m.target);
    DestroyUnit(m.target, 1, m.firer);
    t.missionColumn = 0;
    t.orderWord = -1;
  } else {
    // A lost fixed-wing aircraft is only credited here. ResolveMissileAttack stops later shots at
    // one whose damage is still at its limit and raises InterruptFlag.
    CreditKill(m.firer, m.target);
  }
}

// Step 24: a hit on a unit on the ground, stick after stick.
void GroundTargetHit(const MissileShot& m) {
  UnitRec& t = gUnit[m.target];
  const HexRec* hex = HexUnder(m.target);
  // The flags must equal water exactly. A bridge or any other feature in the hex means riders may
  // still get off.
  const bool pureWater = hex && hex->flags == kHexWater;
  // Riders on the outside may jump off before the hit is resolved, so they are off the vehicle
  // when its own fate is decided.
  if (t.nextPassenger >= 0 && !pureWater && !t.carriesInside && RandomBelow(99) > 30)
    UnloadPassengers(m.target, false, m.kill, m.warhead * 2, m.firer);
  ResolvePenetration(m.target, m.weaponRow, m.distance, m.kind, m.firer, m.roll);
  // The loop starts at 1 because the first hit is already done. With 4 sticks up to three more may
  // strike, each on its own draw, and the status is read afresh so an abandoned target takes no
  // more.
  for (int stick = 1; stick < m.sticks; ++stick)
    if (RandomBelow(100) > 40 && t.status < kStatusAbandoned)
      ResolvePenetration(m.target, m.weaponRow, m.distance, m.kind, m.firer, m.roll);
  GainHitExperience(m.firer);
}

// The ammunition a flying target is engaged with.
int KindAgainstFlyer(const MissileShot& m, int kind) {
  const UnitRec& f = gUnit[m.firer];
  const uint8_t* rounds = f.rounds[m.slot];
  if (IsAntiTankMissileClass(m.w->weaponClass)) {
    // HEAT is looked for only in slot 0; then comes AP, then HE. The HE answer is given without
    // looking at the stock, so the caller must check that a round is there.
    if (m.slot == 0 && rounds[kAmmoHeat] > 0) return kAmmoHeat;
    return rounds[kAmmoAp] > 0 ? kAmmoAp : kAmmoHe;
  }
  // Other weapons keep the chosen kind only against a helicopter and with rounds in hand; a
  // fixed-wing target is always engaged with HE.
  if (!(IsHelicopterClass(gUnit[m.target].unitClass) && kind >= 0 && kind < 4 && rounds[kind] > 0)) return kAmmoHe;
  return kind;
}

}  // namespace

void ShotOrigin(int firer, int16_t* column, int16_t* row) {
  if (!IsUnitRow(firer)) return;
  // Only the column marks a firer as off the map. With a valid column both outputs stay as they
  // were, whatever the row.
  if (*column >= 0 && *column < gMaxX) return;
  const int side = gUnit[firer].side == 1 ? 1 : 0;
  *row = static_cast<int16_t>(gMaxY / 2);
  *column = static_cast<int16_t>(gScenario.HomeEdge[side] == 1 ? gMaxX - 1 : 1);
}

void ResolveMissileAttack(int firer, int slot, int target) {
  // Every return before RoundFired is set leaves it as it was, which TryMissileLockOn reports as a
  // failed lock-on.
  if (!IsUnitRow(firer) || !IsUnitRow(target) || slot < 0 || slot > 3 || gUnit[target].reinforcementTurn != 0) return;
  UnitRec& f = gUnit[firer];
  UnitRec& t = gUnit[target];
  MissileShot m{};
  m.firer = firer;
  m.slot = slot;
  m.target = target;
  m.weaponRow = f.weapons[slot];
  if (!IsWeaponRow(m.weaponRow)) return;
  m.w = &WeaponTable[m.weaponRow];
  const WeaponRec& w = *m.w;
  const int wc = w.weaponClass;

  int kind = ShotAmmoKind;
  // Ammunition is chosen anew only for the ordered target, and stored in the global for others to
  // read. For any other target the kind already in ShotAmmoKind stands.
  if (target == f.orderWord) {
    kind = ChooseAmmoKind(firer, slot, target, nullptr, -1);
    ShotAmmoKind = static_cast<uint8_t>(kind);
  }
  if (kind == kNoAmmoKind) return;
  if (IsFlyingClass(t.unitClass)) {
    kind = KindAgainstFlyer(m, kind);
    if (IsFixedWingClass(t.unitClass) && t.damage >= Durability(t)) {
      InterruptFlag = 1;
      return;
    }
  }
  // KindAgainstFlyer can answer with a kind that has no rounds, so the stock is tested here,
  // before anything is spent.
  if (kind < 0 || kind > 3 || f.rounds[slot][kind] == 0) return;
  m.kind = kind;
  // The flag has to be cleared elsewhere before a new shot; while it is set, further calls resolve
  // hits without using more ammunition.
  if (!AmmoSpentForShot) {
    SpendAmmo(firer, slot, kind);
    AmmoSpentForShot = 1;
  }
  m.warhead = w.warhead;
  m.kill = KindKill(w, kind);
  // This suppression and that of the saturation classes come before the hit roll, so a miss causes
  // them too.
  if ((w.warhead >= 4 && w.range >= 5 && ClassLocomotion(f) == kLocomotionAircraft) || IsMissileWeaponClass(wc)) {
    PlayCombatSound(25);
    if (t.status == kStatusReady) SuppressReadyUnit(target, RandomBelow(2) + 5);
  }
  if (IsSaturationClass(f.unitClass) && t.status == kStatusReady) {
    AddSuppression(target, RandomBelow(2) + 2);
    if (!t.dugIn) {
      SuppressReadyUnit(target, 2);
      if (IsSaturationRocketClass(f.unitClass)) SuppressReadyUnit(target, RandomBelow(2) + 2);
    }
  }
  GainFireExperience(firer);
  m.originColumn = gLoc[firer].column;
  m.originRow = gLoc[firer].row;
  ShotOrigin(firer, &m.originColumn, &m.originRow);
  // On the first round of a short-range bombing run the aircraft's marker moves one hex ahead and
  // the target's hex becomes the origin. The range is then 0 and the chance later gains 20.
  if (IsBombingPassClass(f.unitClass) && w.range < 2 && RoundFired == 0) {
    int16_t column = gLoc[firer].column, row = gLoc[firer].row;
    HexStep(gLoc[firer].direction1, 1, column, row, &column, &row);
    MoveUnitMarker(f.side, firer, column, row);
    PresentMessage(MessageSpot::kMsgEvent, 14, "BOMBING %.15s", t.name);
    Present().FollowCursor(FollowKind::kCursor);
    m.originColumn = gLoc[target].column;
    m.originRow = gLoc[target].row;
    m.bombingPass = true;
  }
  CountShotsFired(firer, slot, 1, 1);
  // This must be read before RoundFired is set below; it also decides whether the shot is drawn at
  // low animation levels.
  m.firstAttack = RoundFired == 0;
  if (m.firstAttack) {
    f.rangingCount = static_cast<uint8_t>(std::min(f.rangingCount + 1, 255));
    RoundFired = 1;
    UnitActed = 1;
  }
  if (ClassLocomotion(t) == kLocomotionAircraft) gLoc[target].hidden = 0;

  m.distance = RangeInHexes(m.originColumn, m.originRow, gLoc[target].column, gLoc[target].row);
  m.chance = HitChance(firer, m.weaponRow, target, m.distance, slot);
  // The target's fire range is widened to answer the shot: fired on from 30 hexes, a unit with 30
  // or less goes to 31. The value is held to 255 because the field is a byte.
  if (m.distance >= t.fireRange) t.fireRange = static_cast<uint8_t>(std::min(m.distance + 1, 255));
  WidenOpFireFilter(target, firer, m.distance, m.weaponRow);

  // A chance of 30 becomes 80, while 45 stops at 90.
  if (wc == kWeaponNapalm && (m.distance == 0 || IndirectFireFlag)) {
    m.chance = std::min(m.chance + 50, 90);
    AddSuppression(target, RandomBelow(8) + 8);
  }
  if ((wc == kWeaponInfantryFlame || wc == kWeaponVehicleFlame || SubmunitionFlag) &&
      (m.distance < 3 || SubmunitionFlag)) {
    m.chance = std::min(Scaled(m.chance, 1.2), 90);
    AddSuppression(target, RandomBelow(4) + 4);
  }
  // At 0 or 1 hex an experienced firer gains a large bonus, much smaller when it is not ready
  // itself; having moved costs it 10.
  if (m.distance < 2 && RandomBelow(100) < f.experience) {
    m.chance += f.status != kStatusReady ? RandomBelow(15) + 10 : RandomBelow(20) + 30;
    if (m.distance == 0) m.chance += 10;
    if (f.hexesMoved > 0) m.chance -= 10;
  }
  if (m.bombingPass) m.chance += 20;
  m.chance = std::min(m.chance, 99);
  // The radar crew must win both draws, one on experience and one on electronic warfare, to cut
  // the chance to a tenth.
  if (wc == kWeaponAntiRadiation && RandomBelow(120) < t.experience &&
      RandomBelow(static_cast<int16_t>(f.electronicWarfare)) < t.electronicWarfare) {
    m.chance /= 10;
    t.fireCount = 9;
    PresentMessage(MessageSpot::kMsgElectronic, 14, "%.15s RADAR shuts down", t.name);
    Pause(1000);
  }
  LastShotRange = static_cast<int16_t>(m.distance);
  if (f.unitClass == kClassFighterBomber || f.unitClass == kClassCoinFighter) {
    // The real distance stays in the record; only the global becomes 99, so tests that look for a
    // close shot fail for these aircraft.
    LastShotRange = 99;
    if (t.status == kStatusReady) SuppressReadyUnit(target, RandomBelow(6) + 1);
  }
  // For strike aircraft the AP count in the slot is the number of sticks. Six add 6 to the kill
  // value and 18 to the chance, and allow up to five further hits on a ground target.
  const int sticks = f.rounds[slot][kAmmoAp];
  if (IsTurnStrikeAircraftClass(f.unitClass) && sticks > 1) {
    m.kill += sticks;
    m.sticks = sticks;
  }
  PresentInfo(MessageSpot::kInfoFiring, 1, true, w.range < 2 ? "using %.15s ::::::::::::::::::::::::::" : "firing %.15s :::::::::::::::::::::::::",
                   w.name);

  // The order matters: SamEngagement clamps the chance to between 5 and 80, Manoeuvre scales what
  // is left, and the bonus for sticks comes last, untouched by any defence.
  MissileDefence(m);
  if (wc == kWeaponSam) SamEngagement(m);
  Manoeuvre(m);
  m.chance = std::max(m.chance + 3 * m.sticks, 1);
  PresentInfo(MessageSpot::kInfoChance, 1, false, "Hit Chance %d%%   ", m.chance);
  Pause(250);

  m.roll = RandomBelow(100);
  bool hit = m.roll <= m.chance;
  // A chance of 10 or less has to survive a second draw. With draws of 0 to 99, a chance of 5 hits
  // on six values, and about half of those are then lost.
  if (hit && m.chance <= 10 && RandomBelow(100) > 50) hit = false;
  int16_t impactColumn = gLoc[target].column, impactRow = gLoc[target].row;
  // Only some misses beyond 4 hexes scatter. The others keep the target's own hex as the point of
  // impact, so the blast below still falls there.
  if (!hit && m.distance > 4 && (m.chance < RandomBelow(5) || ClassLocomotion(t) == kLocomotionAircraft))
    ScatterImpact(1, impactColumn, impactRow, &impactColumn, &impactRow);
  Present().CentreOn(gLoc[target].column, gLoc[target].row, true, ViewSide);
  if (!SubmunitionFlag && (m.firstAttack || gPref[kPrefAnimLevel] >= 1))
    Present().Shot({m.originColumn, m.originRow, impactColumn, impactRow, 1, ShotPicture(w), m.weaponRow});
  if (t.suppression == 0) AddSuppression(target, 1);
  if (hit) {
    if (FliesNow(t))
      FlyingTargetHit(m);
    else
      GroundTargetHit(m);
  }
  // A helicopter that was hit is tested here as well as in FlyingTargetHit.
  if (IsHelicopterClass(t.unitClass) && t.airborne && t.status < kStatusAbandoned && !EvasionUnderWay) {
    bool breakAway = LastShotRange < RandomBelow(6) + 3 || t.damage > 0 || wc == kWeaponSam;
    // A chance of 6 or less cannot pass the second comparison, while 11 or more always does.
    if (!breakAway && RandomBelow(50) < m.chance) breakAway = RandomBelow(5) + 6 < m.chance;
    if (breakAway) HelicopterMayBreakAway(target);
  }
  if (f.orderWord < 1001) {
    const int hullFront = t.armour[0][kAmmoAp];
    // A warhead of 5 threatens at under 50 hexes. Thin frontal armour of 4 or less makes even a
    // warhead of 2 a threat out to 39.
    const bool threatening =
        (m.warhead == 3 && m.distance <= 19) || (m.warhead >= 4 && m.distance < m.warhead * 10) || kind == kAmmoSabot ||
        kind == kAmmoHeat ||
        Among(wc, {kWeaponSam, kWeaponAtgm, kWeaponGuidedBomb, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm}) ||
        (hullFront <= 4 && m.distance <= 39 && m.warhead >= 2);
    if (threatening) TurnVehicleToAttacker(target, firer);
  }
  // Against a target in the air nothing reaches the ground, so the impact and the blast are
  // skipped.
  if (t.flightLevel > 0 && t.airborne) return;
  if (kind == kAmmoHe) ImpactEffectOnHex(impactColumn, impactRow, m.weaponRow, f.orderWord == 1001 || f.orderWord == 1006);
  BlastHex(impactColumn, impactRow, target, firer, m.weaponRow, kind);
}

void VirssResponse(int target, int attacker) {
  if (!IsUnitRow(target) || !IsUnitRow(attacker)) return;
  TurnTurretTo(target, attacker);
  UnitRec& t = gUnit[target];
  const uint8_t charges = t.dischargers;
  // One charge is lent when the dischargers are empty and the old count is put back afterwards, so
  // the response works even at 0. MissileDefence takes its price from electronicWarfare instead.
  if (t.dischargers == 0) t.dischargers = 1;
  FireSmokeDischargers(target);
  t.dischargers = charges;
}

void CiwsResponse(int target, int attacker) {
  if (!IsUnitRow(target) || !IsUnitRow(attacker)) return;
  TurnTurretTo(target, attacker);
  ShotSound = 23;
  const int16_t dir = static_cast<int16_t>(gLoc[target].direction2);
  int16_t column = gLoc[target].column, row = gLoc[target].row;
  HexStep(dir, 1, column, row, &column, &row);
  Present().Shot({column, row, column, row, 1, 6415, -1});
}

void TakeEvasiveAction(int unit) {
  if (!IsUnitRow(unit)) return;
  UnitRec& u = gUnit[unit];
  if (IsFixedWingClass(u.unitClass) || MissileInFlight) return;
  const uint8_t movementBefore = u.movementUsed;
  // Movement is zeroed so that the flight starts with nothing used; the old figure is charged
  // again at the end.
  u.movementUsed = 0;
  PresentMessage(MessageSpot::kMsgElectronic, 14, "%.15s TAKES EVASIVE ACTION !!!", u.name);
  const int16_t animationBefore = gPref[kPrefAnimation];
  gPref[kPrefAnimation] = 1;
  // The flag must be up before the first move, so that a hit taken on the way does not start a
  // second evasion.
  EvasionUnderWay = 1;
  const int side = u.side == 1 ? 1 : 0;
  const int16_t column = static_cast<int16_t>(gScenario.HomeEdge[side] == 1 ? gMaxX - 5 : 5);
  // With 40 rows and draws from 0, the goal lies in rows 2 to 37, away from the top and bottom
  // edges.
  const int16_t row = static_cast<int16_t>(2 + RandomBelow(static_cast<int16_t>(gMaxY - 4)));
  u.flightLevel = 1;
  UpdateAircraftHeight(unit, false);
  for (int moves = 0; u.status <= kStatusRouted; ++moves) {
    if (!MoveUnitIntoHex(column, row, unit, 1, 0, 1, 0)) break;
    Present().FollowCursor(FollowKind::kCursorWell);
    // The limit is drawn again after each move. The first move is always followed by a second
    // attempt; a third then needs a draw of 1 or 2 and a fourth needs a 2, so an unhindered flight
    // takes two to four moves.
    if (!(moves + 1 < 2 + RandomBelow(3))) break;
  }
  // A helicopter that survives recovers completely but for one point of suppression.
  if (u.status <= kStatusRouted) {
    u.status = kStatusReady;
    u.suppression = 0;
    AddSuppression(unit, 1);
  }
  // The flight costs a flat 3 on top of what was used before, however many hexes it covered.
  u.movementUsed = static_cast<uint8_t>(std::min(movementBefore + 3, 255));
  gPref[kPrefAnimation] = animationBefore;
  EvasionUnderWay = 0;
}

namespace {

// The radar unit an anti-radiation missile homes on: the enemy radar with
// the highest draw.
int RadarTarget(int aircraft) {
  int best = -1, bestDraw = -1;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side == gUnit[aircraft].side || u.status > kStatusPinned || u.offMap || u.carrier >= 0 ||
        u.unitClass == kClassCrew || FliesNow(u) || u.fireControl < 100)
      continue;
    // Each radar gets one draw, so neither distance nor strength matters. The strict comparison
    // keeps the earlier unit on a tie.
    const int draw = RandomBelow(999);
    if (draw > bestDraw) {
      bestDraw = draw;
      best = i;
    }
  }
  return best;
}

// The unit a guided air-to-surface missile is aimed at near the aircraft's
// mission hex: the lowest score wins, later units winning ties.
int GuidedTarget(int aircraft) {
  const UnitRec& a = gUnit[aircraft];
  int best = -1, bestScore = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (i == aircraft || !u.inPlay || u.status > kStatusRetreating || u.offMap || u.carrier >= 0 ||
        u.unitClass == kClassCrew || FliesNow(u))
      continue;
    const int distance = RangeInHexes(gLoc[i].column, gLoc[i].row, a.missionColumn, a.missionRow);
    if (distance > 15) continue;
    // The score is the distance to the mission hex, 0 to 15. A score of 1250 ranks a unit behind
    // those but does not exclude it: it is still chosen when nothing better turns up.
    int score = distance;
    if (u.side == a.side && RandomBelow(static_cast<int16_t>(a.experience + 99)) > 20) score = 1250;
    if (!u.vehicle) {
      const bool infantry = ClassKind(u) == kKindInfantry;
      if (a.unitClass == kClassCoinFighter) {
        if (infantry && RandomBelow(99) > 33) score = 1250;
      } else if (u.unitClass != kClassFortifications) {
        if (infantry ? RandomBelow(99) > 10 : RandomBelow(99) > 25) score = 1250;
      }
    }
    if (gLoc[i].hidden) {
      const bool keep = RandomBelow(99) < 11 && (u.vehicle || RandomBelow(99) < 34);
      if (!keep) score = 1250;
    } else if (u.unitClass == kClassHq) {
      // These zeros come last and replace whatever was scored before. A unit at 4 hexes beats one
      // at 9, but a visible HQ at 14 that passes its draw beats both.
      if (RandomBelow(99) > 5) score = 0;
    } else if (IsPriorityGuidedTargetClass(u.unitClass)) {
      if (RandomBelow(99) > 50) score = 0;
    }
    if (best < 0 || score <= bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

int TryMissileLockOn(int aircraft, int antiRadiation) {
  if (!IsUnitRow(aircraft)) return 0;
  UnitRec& a = gUnit[aircraft];
  if (a.status >= kStatusDestroyed) return 0;
  int target = -1;
  if (antiRadiation) {
    if (HasLoadedArm(aircraft)) target = RadarTarget(aircraft);
  } else if (HasLoadedPgm(aircraft)) {
    target = GuidedTarget(aircraft);
  }
  if (target < 0) return 0;
  gLoc[target].hidden = 0;
  PresentMessage(MessageSpot::kMsgElectronic, 14, antiRadiation ? "%.15s firing ARM at %.15s" : "%.15s firing PGM at %.15s", a.name,
                    gUnit[target].name);
  Pause(500);
  // Making the target the order lets ResolveMissileAttack choose the ammunition for it. The order
  // is not put back afterwards, even when no shot follows.
  a.orderWord = static_cast<int16_t>(target);
  a.rangingCount = 0;
  // RoundFired must be cleared first, since its value after FireAtTarget is the only sign that a
  // shot was made.
  RoundFired = 0;
  FireAtTarget(aircraft, -1);
  if (RoundFired) return 1;
  PresentMessage(MessageSpot::kMsgElectronic, 14, "%.15s could not obtain missile lock-on to target %.15s! ", a.name, gUnit[target].name);
  Pause(500);
  return 0;
}

int TryMissileLockOns(int aircraft, uint8_t* armFired, uint8_t* pgmFired) {
  uint8_t arm = 0, pgm = 0;
  if (IsUnitRow(aircraft) && gUnit[aircraft].status <= kStatusAbandoned) {
    // The guided attack is tried even when the anti-radiation one fired. Both outputs may be null,
    // and a unit that may not fire still gets zeros written to them.
    arm = static_cast<uint8_t>(TryMissileLockOn(aircraft, 1));
    pgm = static_cast<uint8_t>(TryMissileLockOn(aircraft, 0));
  }
  if (armFired) *armFired = arm;
  if (pgmFired) *pgmFired = pgm;
  return arm || pgm ? 1 : 0;
}
