/*
 * Works out how many shots a weapon slot has left and books what firing uses up. RateOfFire starts
 * from BaseRate, adjusts it for orders, suppression, damage and movement, and last takes off
 * fireCount, which CountShotsFired raises. That booking also calls ChargeFireMovement, which adds
 * to movementUsed and fireMovementCharge together, so RateOfFire can subtract one from the other
 * and penalise only real movement. The state lives in gUnit, and the movement charge applies only
 * while the move-and-shoot preference is on.
 */
#include "combat/rate_of_fire.h"

#include <algorithm>

#include "combat/tables.h"
#include "combat/fire_classes.h"
#include "combat/hit_chance.h"
#include "combat/line_of_sight.h"
#include "combat/weapon_rules.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "saves/tables.h"
#include "combat/target_upkeep.h"
#include "screens/tables.h"

namespace {

// Crewed weapons that cannot fire in the turn they are unloaded.
bool IsTeamWeaponClass(int c) {
  return Among(c, {kClassMachinegun, kClassMortar, kClassAntiTankGun, kClassAutoGl, kClassFlak, kClassFieldGun,
                   kClassAreaSam, kClassInfantrySam, kClassParaMg, kClassParaMgSection, kClassRocketLauncher,
                   kClassHeavyMortar, kClassLightMortar, kClassHowitzer, kClassLightAtGun, kClassHeavyAtGun,
                   kClassHeavyMg, kClassHeavyMgSection, kClassAirborneFieldHowitzer, kClassMgUnit, kClassMgSection,
                   kClassPackHowitzer, kClassMortar200, kClassMortar201, kClassMortar202, kClassGuerrillaRocket,
                   kClassFieldGun252, kClassMachinegunTeam, kClassMortar255});
}
bool IsRocketBoosterClass(int c) {
  return Among(
      c, {kClassOffMapRocket, kClassSpRocketLauncher, kClassRocketLauncher, kClassGuerrillaRocket, kClassRocketApc});
}
bool IsMortarBoosterClass(int c) {
  return Among(c, {kClassMortar, kClassSpMortar, kClassLightSpMortar, kClassLightMortar, kClassMortar200,
                   kClassMortar201, kClassMortar202, kClassMortar255});
}
bool IsAircraftClass(int c) {
  return Among(c, {kClassFighterBomber, kClassGlider, kClassParatroopTransport, kClassTransportAircraft,
                   kClassLevelBomber, kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber});
}
bool IsSalvoMineletClass(int c) {
  return Among(c, {kClassOffMapRocket, kClassSpRocketLauncher, kClassRocketLauncher, kClassOffMapMineletMrl,
                   kClassGuerrillaRocket, kClassRocketApc});
}
bool IsMissileShotClass(int c) {
  return Among(c, {kWeaponSam, kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm});
}
// Aircraft and off-map artillery pay no movement for firing.
bool FiresWithoutMoving(int c) {
  return Among(c,
               {kClassOffMapArtillery, kClassOffMapRocket, kClassFighterBomber, kClassGlider, kClassParatroopTransport,
                kClassTransportAircraft, kClassOffMapMediumArty, kClassOffMapHeavyArty, kClassCoinFighter});
}

bool MoveShootOn() { return gPref[kPrefMoveShoot] != 0; }

// The rate of a slot from the unit's rating, the warhead and experience,
// before orders, suppression and movement.
double BaseRate(const UnitRec& u, const WeaponRec& w) {
  // Warheads below 2 count as 2, which also keeps the divisor from being zero. A rating of 12 with
  // warhead 3 gives 4 shots, and experience 50 adds 2.
  const int warhead = std::max<int>(w.warhead, 2);
  double r = std::max(static_cast<double>(u.rateOfFire) / warhead, 1.0);
  r += u.experience / 25;
  r = std::max(r, 2.0);
  // Above 6 the computed rate is dropped and experience alone decides, giving 6 to 9. A rate of 15
  // at experience 125 becomes 6 + 1 + 1 = 8.
  if (r > 6) r = 6 + (u.experience >= 100) + (u.experience >= 125) + (u.experience >= 150);
  return r;
}

}  // namespace

int16_t RateOfFire(int unit, int slot, int ignoreMovement) {
  if (!IsUnitRow(unit) || slot < 0 || slot > 3) return 0;
  const UnitRec& u = gUnit[unit];
  if (Among(u.landingState, {1, 2, 4, 5})) return 0;
  const WeaponRec* w = SlotWeapon(u, slot);
  if (!w || u.slotKnockedOut[slot] != 0 || u.status >= kStatusRetreating) return 0;
  // Slot 0 may go on without rounds of its own while the unit still has smokeRounds.
  if (AmmoCount(unit, slot, -1) == 0 && !(slot == 0 && u.smokeRounds > 0)) return 0;
  const int wc = w->weaponClass;
  if (u.unloaded == 1 && MoveShootOn()) {
    if (IsTeamWeaponClass(u.unitClass) && wc != kWeaponSmallArms) return 0;
    if (IsMissileShotClass(wc)) return 0;
  }

  double r = BaseRate(u, *w);
  // Keeps the rate before suppression and damage, so that the movement penalty is a share of the
  // full rate. The order bonus below is applied to both values for the same reason.
  double base = r;
  // The order bonus lasts only while no movement has been charged for firing.
  if (u.orderWord == 1001 && u.fireMovementCharge == 0) {
    const double boost = IsRocketBoosterClass(u.unitClass) ? 3 : IsMortarBoosterClass(u.unitClass) ? 1.5 : 0;
    if (boost > 0) {
      r *= boost;
      base *= boost;
    } else {
      r += 1;
      base += 1;
    }
  }
  const bool lightFlakUnderFire = u.status >= kStatusPinned && wc == kWeaponFlak && w->warhead < 2;
  // With all-round armour, suppression costs shots only for pinned light flak. Without it, a unit
  // on the ground loses a shot for every 5 points, and an airborne one loses none.
  if (HasAllRoundArmour(unit)) {
    if (lightFlakUnderFire) r -= u.suppression / 5;
  } else if (!u.airborne) {
    r -= u.suppression / 5;
    if (lightFlakUnderFire) r -= 1;
  }
  // Each damage point costs half a shot, and 2 more go once damage reaches men, but this step
  // leaves at least 1. With 4 shots, damage 3 and men 3, the result 0.5 is raised to 1.
  if (u.damage > 0 && wc != kWeaponSmallArms) {
    r -= u.damage * 0.5;
    if (u.damage >= u.men) r -= 2;
    r = std::max(r, 1.0);
  }
  if (!ignoreMovement && u.speed > 0 && !IsAircraftClass(u.unitClass) && MoveShootOn()) {
    // Points charged for firing are taken out first. At base 4, speed 10, movementUsed 7 and
    // charge 2, m is 5 and the loss is 4 * 0.5 / 2 = 1 shot, or 0.67 with a stabiliser.
    const int m = u.movementUsed - u.fireMovementCharge;
    if (m > 0) r -= base * (static_cast<double>(m) / u.speed) / (u.stabiliser > 0 ? 3 : 2);
  }
  int n = static_cast<int>(std::max(r, 0.0));

  if (IsMissileShotClass(wc) && n > 0) {
    n = std::min(n, 2);
    // These missile cuts go by hexes moved and do not look at ignoreMovement. A vehicle with
    // stabiliser 6 that moved 2 hexes keeps 1 of 2 shots; any other moved ground unit without a
    // stabiliser or vehicle flag gets none.
    if (!u.airborne && u.hexesMoved > 0) {
      if (u.stabiliser > 0 && u.vehicle) {
        n -= 1;
        if (u.hexesMoved > u.stabiliser / 2) n -= 1;
        if (u.hexesMoved > 3) n -= 1;
        n = std::max(n, 0);
      } else {
        n = 0;
      }
    }
    if (u.unloaded == 1 && MoveShootOn()) n = 0;
    if (u.airborne && IsHelicopterClass(u.unitClass) && u.hexesMoved > 0) {
      // For helicopters the stabiliser value is a distance: at 3, moving 4 hexes costs one shot
      // and moving 7 costs two.
      if (u.hexesMoved > u.stabiliser) n -= 1;
      if (u.hexesMoved > 2 * u.stabiliser) n -= 1;
      n = std::max(n, 0);
    }
  }
  if (wc == kWeaponMinelet && !IsSalvoMineletClass(u.unitClass)) n = 1;
  // fireCount belongs to the unit, not the slot, so shots booked for one slot reduce what the
  // others may still fire.
  n = std::max(n - u.fireCount, 0);
  return static_cast<int16_t>(n);
}

int AmmoCount(int unit, int slot, int kind) {
  if (!IsUnitRow(unit) || slot < 0 || slot > 3 || kind > 3) return 0;
  const UnitRec& u = gUnit[unit];
  if (kind >= 0) return u.rounds[slot][kind];
  return u.rounds[slot][0] + u.rounds[slot][1] + u.rounds[slot][2] + u.rounds[slot][3];
}

void SpendAmmo(int unit, int slot, int kind) {
  if (gPref[kPrefAmmo] == 0 || !IsUnitRow(unit) || slot < 0 || slot > 3 || kind < 0 || kind > 3) return;
  uint8_t& rounds = gUnit[unit].rounds[slot][kind];
  if (rounds > 0) --rounds;
}

void CountShotsFired(int unit, int slot, int shots, int markFired) {
  if (unit < 0 || unit >= UnitRowLimit()) return;
  UnitRec& u = gUnit[unit];
  // Saturates at the limits of int8_t, because a plain cast would wrap a high counter to a
  // negative one.
  auto add = [shots](int8_t& counter) { counter = static_cast<int8_t>(std::clamp(counter + shots, -128, 127)); };
  if (slot < 0 || slot > 3) {
    for (int8_t& counter : u.shotsThisTurn) add(counter);
    return;
  }
  add(u.shotsThisTurn[slot]);
  if (!markFired) return;
  u.hasFired = 1;
  if (RoundFired == 0) {
    u.fireCount = static_cast<uint8_t>(std::clamp(u.fireCount + shots, 0, 255));
    ChargeFireMovement(unit, slot);
  }
}

void ChargeFireMovement(int unit, int slot) {
  if (!IsUnitRow(unit) || !MoveShootOn()) return;
  UnitRec& u = gUnit[unit];
  if (FiresWithoutMoving(u.unitClass) || (HexFlagsUnder(unit) & kHexWater)) return;
  // Both counters must rise together, since RateOfFire takes their difference as the distance
  // really moved. Each stops at 255 instead of wrapping.
  auto charge = [&u](int points) {
    u.fireMovementCharge = static_cast<uint8_t>(std::min(u.fireMovementCharge + points, 255));
    u.movementUsed = static_cast<uint8_t>(std::min(u.movementUsed + points, 255));
  };
  // Every branch works towards a total, so a later call adds nothing once that total is reached.
  if (u.speed == 0) {
    u.fireMovementCharge = 1;
    u.movementUsed = 1;
  } else if (u.speed <= 4) {
    while (u.fireMovementCharge < 2) charge(1);
  } else if (u.speed <= 6) {
    while (u.fireMovementCharge < 3) charge(1);
  } else {
    // An empty slot counts as 2 shots. Speed 20 at a base rate of 4 gives a step of 3, so the
    // charge climbs 3, 6, 9, 12 and stops at the first value not below 10.
    const WeaponRec* w = SlotWeapon(u, slot);
    const double h = w ? BaseRate(u, *w) : 2.0;
    // Half the speed shared out over the shots of the base rate, rounded; a
    // fast firer with many shots still pays at least a point a step, so the
    // charge always reaches half its speed.
    const int step = std::max(static_cast<int>(u.speed * 0.5 / h + 0.5), 1);
    while (u.fireMovementCharge < u.speed / 2) charge(step);
  }
}

int16_t BestHitChance(int unit, int target) {
  if (!IsUnitRow(unit) || !IsUnitRow(target)) return 0;
  const int distance = UnitDistance(unit, target);
  int best = 0;
  for (int slot = 0; slot < 4; ++slot) {
    const UnitRec& u = gUnit[unit];
    if (!UsableSlotWeapon(u, slot) || !WeaponCanReachTarget(unit, target, slot) ||
        !WeaponFitsTarget(unit, target, slot))
      continue;
    best = std::max<int>(best, HitChance(unit, u.weapons[slot], target, distance, slot));
  }
  return static_cast<int16_t>(best);
}
