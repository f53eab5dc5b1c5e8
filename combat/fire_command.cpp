/*
 * Runs one fire command from a unit's order word, which holds either a target's row or an order on
 * the mission hex, to a result code. FireAtTarget turns away units that may not fire, WeighSlots
 * and MatchWeaponsToTarget judge the four slots, a Prepare function turns the firer and may still
 * refuse, and FireSlot then attacks slot by slot. The FireCommand record carries findings from
 * step to step, so their order matters. Globals such as AirAttackFlag, MissileInFlight,
 * SelectedSlot and FireInterrupted steer the attack, while RoundFired reports whether one was
 * made.
 */
#include "combat/fire_command.h"

#include <algorithm>
#include <array>

#include "movement/bombard_marks.h"
#include "combat/assault.h"
#include "combat/carried_charges.h"
#include "combat/combat_messages.h"
#include "combat/combat_pacing.h"
#include "combat/tables.h"
#include "combat/fire_classes.h"
#include "combat/fire_report.h"
#include "combat/gun_attack.h"
#include "combat/line_of_sight.h"
#include "combat/missile_attack.h"
#include "combat/rate_of_fire.h"
#include "combat/smoke.h"
#include "combat/spotting.h"
#include "combat/submunitions.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/facing_reactions.h"
#include "movement/indirect_fire.h"
#include "movement/tables.h"
#include "saves/recorder.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/pool.h"
#include "core/random.h"
#include "core/settings.h"
#include "shell/sound.h"

namespace {

constexpr std::array<uint8_t, 256> MakeFootSmokeTable() {
  std::array<uint8_t, 256> t{};
  // The pairs are inclusive, so {20, 20} marks a single class; codes in no pair stay 0.
  constexpr int kRanges[][2] = {{1, 4},     {20, 20},   {29, 29},   {40, 40},   {45, 45},   {49, 51},
                                {54, 55},   {58, 58},   {63, 65},   {67, 101},  {110, 119}, {140, 147},
                                {149, 150}, {160, 166}, {168, 172}, {174, 174}, {176, 179}, {185, 195},
                                {206, 207}, {212, 213}, {218, 218}, {224, 235}, {240, 244}, {246, 250},
                                {254, 254}};
  for (const auto& r : kRanges)
    for (int c = r[0]; c <= r[1]; ++c) t[c] = 1;
  return t;
}
// Foot units that throw their smoke by hand.
constexpr std::array<uint8_t, 256> FootSmokeClasses = MakeFootSmokeTable();

bool IsStrikeFarRangeClass(int c) { return Among(c, {kClassFighterBomber, kClassCoinFighter, kClassSeadAircraft}); }
// Holds the same classes as the test above but serves the choice of sounds, not the range
// refusals, so a change to one list does not reach the other.
bool IsAirFirerClass(int c) { return Among(c, {kClassFighterBomber, kClassSeadAircraft, kClassCoinFighter}); }
bool IsHullTurnExcludedClass(int c) {
  return Among(c, {kClassFortifications, kClassFighterBomber, kClassCoinFighter, kClassGunshipAircraft,
                   kClassLevelBomber, kClassCoinBomber, kClassSeadAircraft});
}
bool IsArcFreeClass(int c) {
  return Among(c, {kClassFighterBomber, kClassCoinFighter, kClassCoinBomber, kClassLevelBomber});
}

// Used for table ranges above 199, so such a weapon reaches as far as the limit of 1000 that
// FireAtTarget sets.
constexpr int kWideRange = 1000;

// The shot sound of a weapon without a sound effect of its own.
int TableShotSound(const UnitRec& f, const WeaponRec& w) {
  // The first match wins, so the order of the tests matters: flak of warhead 2 and HE kill 20 gets
  // 200, while with another HE kill it falls through to 213. Some results are drawn at random, so
  // asking twice may give two sounds and moves the random sequence on.
  const int ws = w.warhead, range = w.range, wc = w.weaponClass, kill = w.kill[kAmmoHe];
  const int order = f.orderWord;
  const bool air = IsAirFirerClass(f.unitClass);
  if (wc == kWeaponInfantryFlame || wc == kWeaponVehicleFlame) return 8;
  if (ws >= 4 && range >= 2 && air) return 23;
  if (ws == 2 && wc == kWeaponFlak && kill == 20) return 200;
  if (ws == 2 && wc == kWeaponFlak && kill == 16) return 213;
  if ((ws == 2 || ws == 3) && wc == kWeaponFlak) return 213;
  if (ws == 2 && wc == kWeaponAircraft && (kill == 36 || w.penetration[kAmmoHe] == 9)) return 101;
  if (ws == 2 && wc == kWeaponAircraft && (w.penetration[kAmmoHe] == 24 || kill > 7)) return 80;
  if ((ws == 2 || ws == 3) && range >= 2 && air) return 6;
  if (ws == 1 && range > 1 && air) return 9;
  if (wc == kWeaponMinelet || wc == kWeaponCluster) return 28;
  if (ws == 2 && kill > 8) return 100;
  if (ws == 2 && kill > 4) return 213;
  if (order == 1003 && ws < 2) return 21;
  if (order == 1002 || order == 1003) return 28 + RandomBelow(2);
  if (ws == 1 && ClassKind(f) < 3 && wc != kWeaponSmallArms) {
    // The draw is made first and then overruled for HE kills 10, 11, 12, 14 and 15, so it is used
    // up in those cases too.
    int sound = RandomBelow(99) < 75 ? 209 : 53;
    if (kill == 12 || kill == 11 || kill == 14) sound = 208;
    else if (kill == 10) sound = 210;
    else if (kill == 15) sound = 211;
    return sound;
  }
  if (order == 1001 && ws > 5) return 74;
  if (ws == 5 && kill > 9) return 221;
  if (ws == 5 || ws == 6) return 212;
  if (ws == 7) return 73;
  if (ws >= 8) return 74;
  if (ws == 4) return 23;
  if (ws == 2 || ws == 3) return 28 + RandomBelow(2);
  if (ws == 1 && kill >= 3) {
    if (Among(kill, {13, 12, 10, 8})) return 208;
    if (kill == 11) return 209;
    if (kill == 9 || kill == 7) return 206;
    if (kill < 6) return 52;
    if (kill >= 14) return 212;
    return 51;
  }
  // Left for warheads below 1 and for warhead 1 with an HE kill under 3: sound 66, or one of 61 to
  // 65.
  return RandomBelow(99) < 33 ? 66 : 61 + RandomBelow(5);
}

int ShotSoundFor(const UnitRec& f, int slot, const WeaponRec& w) {
  int sound = f.unitClass == kClassGunshipAircraft ? 53 : f.weaponSounds[slot];
  // A nonzero size overrides both the slot's own sound and the gunship's 53. A number without an
  // existing effect falls back to the table.
  if (w.size != 0) sound = w.size;
  if (sound != 0 && SoundEffectExists(sound)) return sound;
  return TableShotSound(f, w);
}

// What the command knows of its target and itself while it runs.
struct FireCommand {
  // target is the order word as it stood at the start: a unit row, an order such as 1001, or a
  // negative value for none. hexTarget is set for whatever is not a unit row.
  int unit, target;
  bool hexTarget;
  int16_t originColumn, originRow;  // the firer's hex, or its shot origin off the map
  int16_t targetColumn, targetRow;
  int distance;
  // The counts from WeighSlots, without the fixed values that let strike aircraft and missions
  // pass its test.
  int slotShots[4];
  int totalShots;
  // fits means some usable slot passed WeaponFitsTarget. softVehicleAp records that a soft vehicle
  // may be engaged with AP alone, which PrepareUnitTarget would otherwise refuse for want of HE.
  bool heCapable, apCapable, fits, softVehicleAp;
  int longest;
  // Once one slot sets hardAttack it stays set for the later ones. attackMade, not the code, tells
  // Finish whether anything was fired.
  bool hardAttack, attackMade, announced;
  bool hooksWere;  // a command fired inside another leaves the outer one's recording on
  // The latest outcome noted by a slot: a later slot that is out of range overwrites the code of
  // an earlier attack.
  int code;
};

// A gun may be turned even at speed 0; other kinds need some speed.
bool CanMoveHull(const UnitRec& u) { return ClassKind(u) == kKindGun || u.speed > 0; }
bool HasTurret(int unit) { return gLoc[unit].picture2 != -1; }

void TurnTurret(int unit, int16_t dir, int16_t bearing) {
  gLoc[unit].direction2 = dir;
  gUnit[unit].turretFacing = bearing;
}
void TurnHull(int unit, int16_t dir, int16_t bearing) {
  // Direction and bearing are set together. The arc tests in FireSlot read hullFacing, so changing
  // the direction alone would leave the unit firing by its old facing.
  gLoc[unit].direction1 = dir;
  gUnit[unit].hullFacing = bearing;
}

// The first pass: the shots of each slot and what they can do at the range.
void WeighSlots(FireCommand& c, int shots) {
  const UnitRec& f = gUnit[c.unit];
  c.longest = -1;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = UsableSlotWeapon(f, slot);
    c.slotShots[slot] = 0;
    if (!w) continue;
    const int range = w->range > 199 ? kWideRange : w->range;
    // For these missiles sabotRange serves as the shortest range, and an air attack waives it.
    const int minimum =
        Among(w->weaponClass, {kWeaponSam, kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm}) && !AirAttackFlag
            ? w->sabotRange
            : 0;
    // A negative shots argument asks for the slot's rate of fire; 0 or more sets the same count
    // for each usable slot.
    int s = shots >= 0 ? shots : RateOfFire(c.unit, slot, 0);
    c.slotShots[slot] = s;
    c.totalShots += s;
    // The fixed 9 and 6 only keep a strike aircraft or a mission from being dropped here for want
    // of shots; the stored count and the total are already taken.
    if (f.offMap || IsAttackRunClass(f.unitClass)) s = 9;
    if (f.orderWord == 1001 || f.orderWord == 1002) s = 6;
    if (s <= 0) continue;
    // The longest range of the slots that can still fire: orders on the
    // mission hex beyond it are fired at it, anything else is refused.
    c.longest = std::max(c.longest, range);
    if (minimum <= c.distance && c.distance <= range) {
      const uint8_t* r = f.rounds[slot];
      c.heCapable = c.heCapable || r[kAmmoHe] > 0;
      c.apCapable = c.apCapable || r[kAmmoAp] > 0 || r[kAmmoSabot] > 0 || r[kAmmoHeat] > 0;
    }
  }
}

bool TargetIsVehicle(const FireCommand& c) { return !c.hexTarget && IsUnitRow(c.target) && gUnit[c.target].vehicle; }
bool TargetIsSoftUnit(const FireCommand& c) { return IsUnitRow(c.target) && IsSoftTarget(c.target); }

// Whether any weapon fits the target at all; 0 goes on, else the refusal.
int MatchWeaponsToTarget(FireCommand& c) {
  UnitRec& f = gUnit[c.unit];
  for (int slot = 0; slot < 4 && !c.fits; ++slot)
    if (UsableSlotWeapon(f, slot) && WeaponFitsTarget(c.unit, c.target, slot)) c.fits = true;
  const int order = f.orderWord;
  const bool softUnit = TargetIsSoftUnit(c);
  // Trouble means no HE or AP type round at this range, order 1002 without smoke rounds, target
  // 1006 without AP, or a soft unit without HE. The branches below then let some of these cases
  // through.
  const bool problem = !(c.heCapable || c.apCapable) || (order == 1002 && f.smokeRounds == 0) ||
                       (c.target == 1006 && !c.apCapable) || (!c.heCapable && softUnit);
  if (problem) {
    const bool smokeOrder = (order == 1002 || order == 1003) && f.smokeRounds > 0;
    const bool barrage = order == 1001 && c.heCapable;
    // The empty branches let the command go on: a smoke order with smoke rounds needs nothing
    // else, and order 1001 is content with HE.
    if (smokeOrder || barrage) {
    } else if (softUnit && TargetIsVehicle(c) && c.apCapable && !c.heCapable &&
               !IsFixedWingClass(gUnit[c.target].unitClass)) {
      c.softVehicleAp = true;
    } else if (!TargetIsVehicle(c) && c.apCapable) {
    } else {
      f.orderWord = -1;
      LastFirer = -1;
      return kFireNoWeapon;
    }
  }
  if (!TargetIsVehicle(c) && c.apCapable && !c.fits && softUnit) {
    for (int slot = 0; slot < 4 && !c.fits; ++slot) {
      const uint8_t* r = f.rounds[slot];
      if (UsableSlotWeapon(f, slot) && r[kAmmoHe] == 0 && (r[kAmmoAp] > 0 || r[kAmmoHeat] > 0) &&
          WeaponFitsTarget(c.unit, c.target, slot))
        c.fits = true;
    }
  }
  return 0;
}

// The checks and turns of a command at a unit; 0 goes on.
int PrepareUnitTarget(FireCommand& c) {
  UnitRec& f = gUnit[c.unit];
  const UnitRec& t = gUnit[c.target];
  if (IsSoftTarget(c.target) && !c.heCapable) {
    // Without HE, a soft target that is not a vehicle may be fired at with AP if its kind lies
    // from gun to support weapon. The refusal shares its code with a firer that has not arrived.
    if (c.fits && !t.vehicle && c.apCapable) {
      const int kind = ClassKind(t);
      if (kind < kKindGun || kind > kKindSupportWeapon) {
        f.orderWord = -1;
        LastFirer = -1;
        RoundFired = 0;
        return kFireNotArrived;
      }
    } else if (!c.softVehicleAp) {
      f.orderWord = -1;
      LastFirer = -1;
      RoundFired = 0;
      return kFireNoHeWeapon;
    }
  }
  // Replaces the distance by which WeighSlots judged the slots; the assault test, the turns and
  // the range checks from here on use the result of LineOfSight.
  c.distance = LineOfSight(c.unit, c.target, SightRange(c.unit));

  const int locomotion = t.unitClass == kClassFortifications ? 3 : ClassLocomotion(t);
  // Close infantry assaults an armoured target instead of firing, provided no slot is selected and
  // it has fired fewer than six shots with slot 0. It must also be steady: at morale 70,
  // suppression and fire count together must stay below 7.
  if (c.distance < 2 && f.shotsThisTurn[0] < 6 && ClassKind(f) == kKindInfantry && t.armour[3][0] != 0 &&
      f.suppression + f.fireCount < f.morale / 10 && locomotion >= 1 && locomotion <= 3 && SelectedSlot == 0) {
    // At least two movement points must be left. Otherwise the unit goes on to fire, and the
    // message appears only when PlayerControl is neither its side nor 3.
    if (f.speed - f.movementUsed > 1) {
      InfantryAssault(c.unit, c.target, 1);
      return kFireAssault;
    }
    if (!(PlayerControl == f.side || PlayerControl == 3)) {
      Present().CentreOn(gLoc[c.unit].column, gLoc[c.unit].row, true, ViewSide);
      Present().ClearPane(PresenterPane::kMessage, 0);
      PresentLine(MessageSpot::kMsgUnitStatus, 14, "%.15s has insufficient MP to assault!", f.name);
      BattleSpeedPause();
    }
  }

  const int16_t dir = HexDirections(nullptr, gLoc[c.unit].column, gLoc[c.unit].row, c.targetColumn, c.targetRow);
  const int16_t bearing = HexBearing(gLoc[c.unit].column, gLoc[c.unit].row, c.targetColumn, c.targetRow);
  const int kind = ClassKind(f);
  if (kind != kKindInfantry && f.unitClass != kClassLevelBomber && f.unitClass != kClassCoinBomber && c.distance > 0)
    TurnTurret(c.unit, dir, bearing);
  if (c.distance > 0 && !IsHullTurnExcludedClass(f.unitClass) && CanMoveHull(f)) {
    const WeaponRec* first = SlotWeapon(f, 0);
    // An unarmoured or turretless unit, or one within a hex of its target, turns its hull if its
    // side is active, slot 0 holds flak or an autocannon, or rangingCount is 0. Other units turn
    // it only for the sake of slot 3.
    const bool plain = (ClassArmourTable[f.unitClass] == 0 || c.distance < 2 || !HasTurret(c.unit)) &&
                       (f.side == ActiveSide ||
                        (first && (first->weaponClass == kWeaponFlak || first->weaponClass == kWeaponAutoCannon)) ||
                        f.rangingCount == 0);
    const int fourth = f.weapons[3];
    const WeaponRec* w4 = SlotWeapon(f, 3);
    const bool second = fourth > 0 && w4 && w4->weaponClass > kWeaponLightGun;
    // The draw stands last, so it is made only when the earlier tests pass; moving it forward
    // would use up random numbers in other cases.
    const bool third = !plain && !second && fourth >= 4 && c.distance < 4 && IsSoftTarget(c.target) && RandomFrom1(4) == 1;
    if (plain || second || third) TurnHull(c.unit, dir, bearing);
  }
  // The hull of a fortification is excluded from the turn above, so without a turret it refuses a
  // target more than 45 degrees off; exactly 45 still passes.
  if (f.unitClass == kClassFortifications && !HasTurret(c.unit) && AngleDiff(f.hullFacing, bearing) > 45 &&
      c.distance > 0) {
    LastFirer = -1;
    RoundFired = 0;
    return kFireFortification;
  }
  return 0;
}

// The checks and turns of a command at the mission hex; 0 goes on.
int PrepareHexTarget(FireCommand& c) {
  UnitRec& f = gUnit[c.unit];
  const int order = f.orderWord;
  // Just these five orders may be fired at a hex, and only once missionDelay is down to 0.
  if (HexOffMap(c.targetColumn, c.targetRow) || !Among(order, {1001, 1002, 1003, 1004, 1006}) || f.missionDelay != 0)
    return kFireMissionNotReady;
  c.distance = HexDistance(c.originColumn, c.originRow, c.targetColumn, c.targetRow);
  const int16_t dir = HexDirections(nullptr, c.originColumn, c.originRow, c.targetColumn, c.targetRow);
  const int16_t bearing = HexBearing(c.originColumn, c.originRow, c.targetColumn, c.targetRow);
  if (ClassKind(f) != kKindInfantry && !Among(f.unitClass, {kClassLevelBomber, kClassFighterBomber, kClassCoinBomber,
                                                            kClassCoinFighter, kClassSeadAircraft}))
    TurnTurret(c.unit, dir, bearing);
  const bool hullMay = !Among(f.unitClass, {kClassFighterBomber, kClassCoinBomber, kClassCoinFighter,
                                            kClassSeadAircraft, kClassGunshipAircraft, kClassLevelBomber}) &&
                       (f.unitClass != kClassFortifications || HasTurret(c.unit));
  if (hullMay && (ClassArmourTable[f.unitClass] == 0 || c.distance < 2 || !HasTurret(c.unit)) && CanMoveHull(f))
    TurnHull(c.unit, dir, bearing);
  if (order == 1003 || order == 1004) f.spotter = static_cast<int16_t>(c.unit);
  // Smoke thrown by hand reaches the next hex at most: at distance 2 these classes are refused.
  if (order == 1003 && FootSmokeClasses[f.unitClass] && c.distance > 1) return kFireMissionNotReady;
  // A mission beyond reach is treated as lying at the longest range: with a longest of 20, a
  // distance of 35 becomes 20. When no slot can fire, longest is -1 and the distance becomes 0,
  // which FireAtTarget still refuses outside an air attack, as 0 is more than -1.
  if ((order == 1001 || order == 1002) && c.distance > c.longest) c.distance = std::max(c.longest, 0);
  return 0;
}

void PrintRangeLine(const FireCommand& c) {
  const int order = gUnit[c.unit].orderWord;
  // A hex counts as 50 in yards and metres alike, so distance 12 prints 600 for both.
  const unsigned d = static_cast<unsigned>(c.distance);
  if (order == 1001 || order == 1002)
    PresentLine(MessageSpot::kMsgSecond, 14, "indirect fire\n\n");
  else if (gSettings.QXVRangeCode == 0)
    PresentLine(MessageSpot::kMsgSecond, 14, "range %u yards\n\n", d * 50);
  else if (gSettings.QXVRangeCode == 1)
    PresentLine(MessageSpot::kMsgSecond, 14, "range %u metres\n\n", d * 50);
  else
    PresentLine(MessageSpot::kMsgSecond, 14, "range %u hexes\n\n", d);
}

// Guided missiles whose launch is always shown.
bool IsLaunchedMissileClass(int c) {
  return Among(c, {kWeaponSam, kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm});
}

// The announcement of an attack: the firer, its target and the range.
void Announce(FireCommand& c, const WeaponRec& w, bool hardPath) {
  c.announced = true;
  const UnitRec& f = gUnit[c.unit];
  if (!c.hexTarget) {
    InterruptFlag = 1;
    // An anti-tank missile is shown at its launcher first; LaunchEffects moves the cursor to the
    // target if the flight is long enough.
    if (IsAntiTankMissileClass(w.weaponClass)) {
      CursorHex.col = gLoc[c.unit].column;
      CursorHex.row = gLoc[c.unit].row;
    } else {
      CursorHex.col = c.targetColumn;
      CursorHex.row = c.targetRow;
    }
    Present().Minimap(true);
    Present().FollowCursor(FollowKind::kCursor);
    Present().ClearPane(PresenterPane::kMessage, 0);
    char firing[32];
    std::snprintf(firing, sizeof firing, "%.15s firing", f.name);
    Present().Line(MessageSpot::kMsgEvent, 0, 14, firing, false);
    Present().TextInk(14);
    PresentMore(" at %.15s", gUnit[c.target].name);
    // Puts the normal ink back, as later text would otherwise be drawn in 14 too.
    Present().TextInk(10);
  } else {
    Present().ClearPane(PresenterPane::kMessage, 0);
    PresentLine(MessageSpot::kMsgEvent, 14, "%.15s firing", f.name);
  }
  if (AirAttackFlag) {
    PresentLine(MessageSpot::kMsgThird, 14, "STANDOFF ATTACK : %.15s", w.name);
    Present().Pause(PauseName::kPauseStandoff);
    // On the hard path LaunchEffects may write its own lines next, so the pane is emptied for
    // them.
    if (hardPath) Present().ClearPane(PresenterPane::kMessage, 0);
    return;
  }
  PrintRangeLine(c);
  Present().Show();
  if (!c.hexTarget) ShotAnnouncePause();
}

// A guided missile's launch: the smoke of the launcher, the enemy's
// artillery called onto it, and the flight during which the enemy may see
// and answer the firer.
void LaunchEffects(FireCommand& c, const WeaponRec& w, bool firstAttack) {
  const UnitRec& f = gUnit[c.unit];
  const int16_t column = gLoc[c.unit].column, row = gLoc[c.unit].row;
  const int side = f.side;
  if (w.weaponClass == kWeaponSam) {
    if (firstAttack) {
      AddSmoke(column, row, 15);
      AssignBombardToHex(column, row, 20, side);
      PresentLine(MessageSpot::kMsgThird, 14, "SAM LAUNCH : %.15s", w.name);
      Present().Pause(PauseName::kPauseFirstSam);
    } else {
      PresentLine(MessageSpot::kMsgThird, 14, "SAM LAUNCH : %.15s", w.name);
      Present().Pause(PauseName::kPauseSam);
      BattleSpeedPause();
      AddSmoke(column, row, 10);
      AddSmoke(column, row, 20);
      CursorHex.col = c.targetColumn;
      CursorHex.row = c.targetRow;
    }
    return;
  }
  if (!IsAntiTankMissileClass(w.weaponClass)) return;
  PresentLine(MessageSpot::kMsgThird, 14, w.weaponClass == kWeaponTopAttackAtgm ? "TOP ATTACK ATGM LAUNCH : %.15s" : "ATGM LAUNCH : %.15s",
                  w.name);
  Present().Pause(PauseName::kPauseAtgmLaunch);
  if (firstAttack) {
    if (RandomBelow(99) > 49) {
      AddSmoke(column, row, 10);
      AssignBombardToHex(column, row, 20, side);
    }
  } else {
    BattleSpeedPause();
    AddSmoke(column, row, 10);
    AssignBombardToHex(column, row, 10, side);
  }
  // The draw plus 10 runs from 10 to 19, so a target within 10 hexes leaves no time for an answer,
  // while one at 20 or more always does.
  if (RandomBelow(10) + 10 < c.distance) {
    // Raised only around the spotting pass. FireSlot skips anti-tank missiles while it is set, so
    // a unit that answers during the flight cannot launch one of its own.
    MissileInFlight = 1;
    SpottingPass(c.unit, kSpotAfterFire, 0);
    MissileInFlight = 0;
    Present().ClearPane(PresenterPane::kMessage, 0);
    if (firstAttack) Present().Pause(PauseName::kPauseMissileAway);
    // Other units may have fired during the pass and used this shared counter, so it starts again
    // at 0 for the shot in hand. Cursor and view are brought back to the target for the same
    // reason.
    AmmoSpentForShot = 0;
    CursorHex.col = c.targetColumn;
    CursorHex.row = c.targetRow;
    Present().Minimap(true);
    Present().CentreOn(c.targetColumn, c.targetRow, true, ViewSide);
    if (firstAttack && !gLoc[c.unit].hidden) AssignBombardToHex(column, row, 50, side);
  } else {
    Present().Pause(firstAttack ? PauseName::kPauseFirstShot : PauseName::kPauseNextShot);
  }
}

// Whether a hidden firer gives itself away by its hard-target attack.
void MaybeReveal(const FireCommand& c, const WeaponRec& w) {
  if (!gLoc[c.unit].hidden) return;
  const int d = c.distance, wc = w.weaponClass;
  bool seen;
  // RandomBelow (99) runs from 0 to 98, so a SAM launched within 20 hexes is noticed on 23 of the
  // 99 values and one farther off on 8. For guns the warhead decides: warhead 6 can be noticed
  // below 6 x 4 + 21 = 45 hexes, on 6 draws out of 30.
  if (wc == kWeaponSam)
    seen = (d < 21 && RandomBelow(99) > 75) || (d > 20 && RandomBelow(99) > 90);
  else if (IsAntiTankMissileClass(wc))
    seen = (d < 10 && RandomBelow(99) > 70) || (d > 9 && RandomBelow(99) > 90) ||
           (NameContains(w.name, "dragon") && RandomBelow(99) > 60);
  else if (IsFlameWeaponClass(wc))
    seen = !c.hexTarget && RandomBelow(99) > 10;
  else
    seen = !c.hexTarget && w.warhead > 2 && d < w.warhead * 4 + 21 && RandomBelow(30) < w.warhead;
  if (seen) gLoc[c.unit].hidden = 0;
}

// A sniper's round at a demolition charge.
void ShootAtCharge(const FireCommand& c, const WeaponRec& w) {
  // HE penetration 3 gives 20 + 30 = 50 chances in 100; from 8 upwards the charge goes off with
  // certainty.
  if (RandomBelow(100) < 20 + 10 * w.penetration[kAmmoHe]) {
    PresentLine(MessageSpot::kMsgThird, 14, "Demolition Destroyed");
    Present().Pause(PauseName::kPauseDemolition);
    DetonateCarriedCharges(c.target);
  } else {
    PresentLine(MessageSpot::kMsgThird, 14, "Demolition Hit - No effect");
    Present().Pause(PauseName::kPauseDemolition);
  }
}

// kSlotNext moves on to the next slot whether or not this one fired; kSlotEnd finishes the whole
// command with the code noted so far.
enum SlotOutcome { kSlotNext, kSlotEnd };

// The second pass for one slot: its tests, then its attack.
SlotOutcome FireSlot(FireCommand& c, int slot) {
  UnitRec& f = gUnit[c.unit];
  const WeaponRec* w = UsableSlotWeapon(f, slot);
  const int order = f.orderWord;
  // Against a hex, a warhead below 2 is of use only for orders 1003 and 1004.
  if (c.hexTarget && w && w->warhead < 2 && order != 1003 && order != 1004) return kSlotNext;
  if (!w || !WeaponCanReachTarget(c.unit, c.target, slot) || !WeaponFitsTarget(c.unit, c.target, slot)) return kSlotNext;
  // FireAtTarget clears this flag at the start, so finding it set means that something during this
  // command raised it.
  if (FireInterrupted && !c.hexTarget) {
    c.code = kFireInterrupted;
    return kSlotEnd;
  }
  const uint8_t* rounds = f.rounds[slot];
  const bool strike = IsAttackRunClass(f.unitClass);
  const UnitRec* t = c.hexTarget ? nullptr : &gUnit[c.target];
  // A strike aircraft needs HE rounds in the slot. An empty one is passed over, but at slot 3 the
  // command ends because no slot is left to try.
  if (strike && rounds[kAmmoHe] == 0) {
    if (slot == 3) {
      c.code = kFireNoHeLeft;
      return kSlotEnd;
    }
    return kSlotNext;
  }
  if (t && t->unitClass == kClassAssaultBoat && IsAntiTankMissileClass(w->weaponClass)) {
    if (slot == 3) {
      c.code = kFireOnlyMissiles;
      return kSlotEnd;
    }
    return kSlotNext;
  }
  int shots = c.slotShots[slot];
  if (strike) shots = 9;
  // A rate of fire of 5 gives 3, and 4 or less gives 2. The number is used just for the zero test
  // below and is not passed to the attack, so strikes and smoke orders get past that test.
  if (order == 1002 || order == 1003) shots = std::max(f.rateOfFire - 2, 2);
  if (shots == 0) {
    c.code = kFireNoShotsBase + slot;
    return kSlotNext;
  }
  ShotSound = static_cast<uint8_t>(ShotSoundFor(f, slot, *w));

  const int wc = w->weaponClass;
  // Set before the range and arc tests, so even a slot that is skipped afterwards puts the later
  // slots on the hard path.
  if (t && order < 1001 &&
      (t->vehicle || t->unitClass == kClassFortifications || t->unitClass == kClassAreaSam ||
       (wc == kWeaponAntiRadiation && t->fireControl >= 100)) &&
      (Among(wc, {kWeaponSam, kWeaponAtgm, kWeaponAntiRadiation, kWeaponGuidedBomb, kWeaponTopAttackAtgm,
                  kWeaponMultiChargeAtgm}) ||
       IsHelicopterClass(t->unitClass) || !IsSoftTarget(c.target)))
    c.hardAttack = true;

  // Working copies that the rules below bend: cutting the range to 0 lets the common range test
  // turn the slot away.
  int range = w->range > 199 ? kWideRange : w->range;
  int minimum = w->sabotRange;
  int distance = c.distance;
  if (t && ClassLocomotion(*t) == kLocomotionAircraft) {
    if (ClassKind(f) == kKindInfantry) {
      if (!Among(wc, {kWeaponSam, kWeaponFlak, kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm,
                      kWeaponSmallArms}))
        range = 0;
    } else {
      if (wc == kWeaponInfantryFlame || wc == kWeaponVehicleFlame) {
        c.code = kFireFlameAtAircraft;
        return kSlotEnd;
      }
      if ((t->unitClass == kClassFighterBomber || t->unitClass == kClassCoinFighter) &&
          !Among(wc, {kWeaponSam, kWeaponFlak, kWeaponAutoCannon})) {
        range = 0;
        // Range 0 alone would still pass at distance 0, so the distance is raised as well.
        ++distance;
      }
      if (strike && w->range < 2) {
        range = 0;
        c.code = kFireShortWeaponBase + slot;
      }
    }
  }
  if (slot > 0 && ClassKind(f) == kKindInfantry && order == 1003) {
    c.code = kFireFootSmokeSlot;
    return kSlotEnd;
  }
  if (order >= 1001 && slot > 0 && w->warhead == 0 && !f.supportFire) return kSlotNext;
  // The order word is read again for each slot. If it was cleared during an earlier slot's attack
  // it shows up negative here, and range 0 then stops the slot at any distance above 0.
  if (order < 0) {
    c.code = kFireNoTargetBase + slot;
    range = 0;
  }
  if (wc == kWeaponSam && w->penetration[kAmmoHeat] == 0 &&
      !(t && (IsFixedWingClass(t->unitClass) || IsHelicopterClass(t->unitClass))))
    return kSlotNext;
  // SelectedSlot counts from 1: a value of 2 lets just slot 1 fire, and 0 leaves the slots free.
  if (SelectedSlot >= 1 && SelectedSlot <= 4 && SelectedSlot - 1 != slot) return kSlotNext;
  if (wc == kWeaponAntiRadiation && !(t && t->fireControl >= 100)) return kSlotNext;
  if (MissileInFlight && IsAntiTankMissileClass(wc)) return kSlotNext;
  if (t && ClassLocomotion(*t) == 0 && SelectedSlot == 0 && rounds[kAmmoHe] == 0 && !t->crewed && !c.fits)
    return kSlotNext;
  if (AirAttackFlag) {
    // With the distance fixed at 50 and no minimum, these weapons need a range of at least 50,
    // whatever the true distance is.
    if (wc == kWeaponGuidedBomb || wc == kWeaponAntiRadiation || (wc == kWeaponSam && w->range > 99)) {
      minimum = 0;
      distance = 50;
    } else {
      c.code = kFireNotInAirAttackBase + slot;
      return kSlotNext;
    }
  }
  if (range < distance) {
    if (f.weapons[slot] > 0) c.code = kFireOutOfRange;
    return kSlotNext;
  }
  if (Among(wc, {kWeaponSam, kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm, kWeaponGuidedBomb,
                 kWeaponAntiRadiation}) &&
      !AirAttackFlag && distance < minimum) {
    c.code = kFireInsideMinimum;
    return kSlotNext;
  }
  const int16_t bearing = HexBearing(gLoc[c.unit].column, gLoc[c.unit].row, c.targetColumn, c.targetRow);
  const int angle = AngleDiff(bearing, f.hullFacing);
  // Slots 0 to 2 pass at any angle, while slot 3 needs the target within 45 degrees of the hull
  // unless the firer is exempt. The test after it is stricter for those aircraft: they must face
  // the target with any slot, except at distance 0 or in an air attack.
  const bool freeArc =
      slot <= 2 || angle < 46 || f.offMap || f.unitClass == kClassSeadAircraft || IsArcFreeClass(f.unitClass);
  const bool facing = angle < 46 || distance == 0 || AirAttackFlag ||
                      !(IsArcFreeClass(f.unitClass) || f.unitClass == kClassSeadAircraft);
  if (!(freeArc && facing)) {
    c.code = kFireOutsideArc;
    return kSlotNext;
  }
  if (!HasTurret(c.unit) && !f.offMap && !strike && distance > 0 && angle > 45) {
    c.code = kFireFacingAway;
    return kSlotNext;
  }
  if (strike && w->range > 1 && distance < 2) {
    c.code = kFireTooCloseBase + slot;
    return kSlotNext;
  }

  // Dispatch.
  AmmoSpentForShot = 0;
  // Read before attackMade is set below, so that LaunchEffects can tell the command's first attack
  // from later ones.
  const bool firstAttack = !c.attackMade;
  if (order == 1002 || order == 1003) {
    SmokeFire(c.unit, slot, c.targetColumn, c.targetRow);
    c.code = kFireSmoke;
    c.attackMade = true;
    return kSlotNext;
  }
  // Holds back the weak secondary weapons of an armoured unit once another slot has attacked. At
  // distance 7 the draw must reach 70, so a unit of experience 70 holds its fire, while a more
  // experienced one sometimes shoots.
  if (slot > 0 && c.attackMade && w->warhead < 2 && w->penetration[kAmmoHe] == 0 && w->penetration[kAmmoAp] == 0 &&
      ClassKind(f) == kKindArmoured && !strike && f.unitClass != kClassFortifications && distance > 6 &&
      RandomBelow(static_cast<int16_t>(f.experience)) < distance * 10) {
    c.code = kFireScatterOrHeld;
    return kSlotNext;
  }
  if (wc == kWeaponMinelet || wc == kWeaponCluster || order == 1006) {
    SubmunitionFire(c.unit, slot, c.targetColumn, c.targetRow);
    c.code = kFireScatterOrHeld;
    c.attackMade = true;
    // A strike aircraft within one hex ends the command here, leaving its remaining slots unused.
    return strike && distance < 2 ? kSlotEnd : kSlotNext;
  }
  // Asked again for each slot, as an earlier one may have killed the last man. A demolition charge
  // is let through so that a sniper can still shoot at it.
  if (t && t->men == 0 && t->unitClass != kClassDemolition) {
    c.code = kFireNoMenBase + slot;
    return kSlotNext;
  }
  // Takes what is not marked hard, and also hex targets, napalm and targets of locomotion 5 even
  // when the hard mark is set.
  if (!c.hardAttack || (t && ClassLocomotion(*t) == 5) || c.hexTarget || wc == kWeaponNapalm) {
    if (!c.announced) Announce(c, *w, false);
    if (c.hexTarget) {
      IndirectFire(c.unit, slot, c.targetColumn, c.targetRow);
      c.code = kFireIndirect;
    } else {
      ResolveGunAttack(c.unit, slot, c.target);
      TurnTeamToFirer(c.target, c.unit);
      c.code = kFireGunAttack;
      if (t->unitClass == kClassDemolition && IsSniperClass(f.unitClass) && wc == kWeaponSmallArms)
        ShootAtCharge(c, *w);
    }
    c.attackMade = true;
    return kSlotNext;
  }
  // Launched missiles are announced for each slot that fires one; other hard fire shares a single
  // announcement per command.
  if (!c.announced || IsLaunchedMissileClass(wc)) Announce(c, *w, true);
  LaunchEffects(c, *w, firstAttack);
  // The hard path settles how the shot is shown, but the target still picks the resolver: a soft
  // one gets the gun attack.
  if (IsSoftTarget(c.target))
    ResolveGunAttack(c.unit, slot, c.target);
  else
    ResolveMissileAttack(c.unit, slot, c.target);
  c.code = kFireHardAttack;
  c.attackMade = true;
  // Follows the resolution, so the attack is worked out before this step can clear the firer's
  // hidden mark.
  MaybeReveal(c, *w);
  return kSlotNext;
}

// Codes go out one higher, which leaves 0 for no outcome: 5 returns 6, while 0 and negative codes
// return 0.
int RaisedCode(int code) { return code > 0 ? code + 1 : 0; }

// Every exit of a command that got past its opening checks.
int Finish(const FireCommand& c, int code) {
  PoolCheck();
  // Overrides what the Prepare functions wrote, so RoundFired depends on attackMade alone for
  // exits through here.
  RoundFired = c.attackMade ? 1 : 0;
  SetRecordingHooks(c.hooksWere);
  return RaisedCode(code);
}

}  // namespace

// The checks before the recording hooks are switched on return directly, as there is nothing to
// restore yet; later exits must go through Finish, or the hooks would stay on.
int FireAtTarget(int unit, int shots) {
  if (!IsUnitRow(unit)) return RaisedCode(kFireBadFirer);
  UnitRec& f = gUnit[unit];
  if (f.unitClass == kClassDemolition) {
    if (f.radio == 0) {
      RoundFired = 0;
      return RaisedCode(kFireChargeNoRadio);
    }
    if (f.commandLink == 0) {
      RoundFired = 0;
      return RaisedCode(kFireChargeNoContact);
    }
  }
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = UsableSlotWeapon(f, slot);
    if (!w || w->weaponClass != kWeaponExplosives) continue;
    // A unit with usable explosives sets them off instead of firing, but not on an area or mission
    // order. If nothing goes off, the loop continues and the normal command follows.
    if (AreaFireMode || f.orderWord > 1000) {
      RoundFired = 0;
      return RaisedCode(kFireExplosivesOrder);
    }
    if (DetonateCarriedCharges(unit)) return RaisedCode(kFireChargesWentOff);
  }

  PoolCheck();
  RoundFired = 0;
  const bool hooksWere = RecordingHooksOn();
  SetRecordingHooks(true);
  Present().InfoLinePlace();
  LastFirer = static_cast<int16_t>(unit);
  FireInterrupted = 0;

  FireCommand c{};
  c.hooksWere = hooksWere;
  c.unit = unit;
  c.target = f.orderWord;
  if (unit >= gUnitRowCount) return Finish(c, kFireBadFirer);
  if (f.status >= kStatusRetreating) return Finish(c, kFireFirerBroken);
  if (f.reinforcementTurn != 0) return Finish(c, kFireNotArrived);
  const bool unitTarget = IsUnitRow(c.target);
  if (unitTarget && IsFixedWingClass(gUnit[c.target].unitClass) &&
      gUnit[c.target].damage >= gUnit[c.target].armour[0][0])
    return Finish(c, kFireBadFirer);
  // Only the first unit row is held back from friendly targets; every other
  // firer, air runs among them, may fire at its own side.
  if (unitTarget && gUnit[c.target].side == f.side && unit == 0) return Finish(c, kFireFriendly);
  RecordEvent(kEventPlace, unit);
  RecordEvent(kEventUnit, unit);

  c.originColumn = gLoc[unit].column;
  c.originRow = gLoc[unit].row;
  // The firer's own hex is written first as the default, which ShotOrigin may replace.
  ShotOrigin(unit, &c.originColumn, &c.originRow);
  if (unitTarget) {
    c.targetColumn = gLoc[c.target].column;
    c.targetRow = gLoc[c.target].row;
    // A firer off the map is measured from its shot origin; one on the map by UnitDistance, which
    // takes carried units at their carriers.
    c.distance = f.offMap || gLoc[unit].column < 0 ? HexDistance(c.originColumn, c.originRow, c.targetColumn, c.targetRow)
                                                   : UnitDistance(unit, c.target);
    RecordEvent(kEventPlace, c.target);
    RecordEvent(kEventUnit, c.target);
  } else {
    c.hexTarget = true;
    c.targetColumn = f.missionColumn;
    c.targetRow = f.missionRow;
    if (HexOffMap(c.targetColumn, c.targetRow)) return Finish(c, kFireMissionOffMap);
    c.distance = HexDistance(c.originColumn, c.originRow, c.targetColumn, c.targetRow);
  }

  // Must come before the matching, which reads heCapable and apCapable, and before the range
  // checks, which read longest.
  WeighSlots(c, shots);
  if (const int refusal = MatchWeaponsToTarget(c)) return Finish(c, refusal);
  if (c.totalShots == 0 && !f.offMap && f.orderWord < 1001 && !IsStrikeFarRangeClass(f.unitClass)) {
    f.orderWord = -1;
    return Finish(c, kFireNoShots);
  }
  if (c.target < 0) {
    f.orderWord = -1;
    return Finish(c, kFireNoTarget);
  }
  if (!f.inPlay) {
    f.orderWord = -1;
    RoundFired = 0;
    return Finish(c, kFireNotInPlay);
  }
  // From here the last move can no longer be undone, even if the Prepare step then refuses to
  // fire.
  UndoMoveRecord.UndoUnit = -1;

  if (const int refusal = unitTarget ? PrepareUnitTarget(c) : PrepareHexTarget(c)) return Finish(c, refusal);
  if (!AirAttackFlag) {
    // Judged after the Prepare step because that step may have changed the distance, by line of
    // sight or by the cut to the longest range.
    const bool tooFar = c.distance > 1000 || c.distance > c.longest;
    if (IsStrikeFarRangeClass(f.unitClass)) {
      if (c.distance > c.longest) {
        f.orderWord = -1;
        return Finish(c, kFireStrikeTooFar);
      }
    } else if (tooFar) {
      const int code = c.distance <= 1000 ? kFireOutOfReach : kFireMissionTooFar;
      f.orderWord = -1;
      return Finish(c, code);
    }
  }
  if (c.hexTarget) {
    CursorHex.col = c.targetColumn;
    CursorHex.row = c.targetRow;
    Present().Minimap(true);
    Present().FollowCursor(FollowKind::kCursor);
  }

  RoundFired = 0;
  for (int slot = 0; slot < 4; ++slot)
    if (FireSlot(c, slot) == kSlotEnd) return Finish(c, c.code);

  // A hex command reports its own code whatever the slots noted; a command at a unit keeps the
  // latest slot's code.
  if (c.hexTarget) c.code = kFireHexDone;
  if (!c.hexTarget && IsUnitRow(c.target)) {
    const UnitRec& t = gUnit[c.target];
    // When firer and target are both pinned the order is dropped, so the firer does not keep this
    // target for its next command.
    if (ClassKind(f) < 3 && ClassKind(t) == kKindInfantry && f.status == kStatusPinned && t.status == kStatusPinned) {
      f.orderWord = -1;
      f.rangingCount = 255;
    }
  }
  return Finish(c, c.code);
}
