/*
 * Sets off the explosives a unit carries and then destroys the unit. DetonateCarriedCharges looks
 * for a live charge, turns the recording hooks on and runs ExplodeCarriedCharge for each slot
 * holding explosives or napalm. That function fires the rounds one at a time, each damaging
 * terrain, leaving smoke, using up ammunition and striking the units in reach through
 * ChargeStrikesUnits. The carrier is left out of those strikes, so its own loss is settled once at
 * the end.
 */
#include "combat/carried_charges.h"

#include <algorithm>

#include "combat/tables.h"
#include "combat/blast.h"
#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "combat/fire_report.h"
#include "combat/hit_effects.h"
#include "combat/penetration.h"
#include "combat/rate_of_fire.h"
#include "combat/smoke.h"
#include "combat/suppression.h"
#include "combat/terrain_damage.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "core/scenario_record.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/turn_events.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "core/settings.h"

namespace {

// Napalm does not count here, so a unit carrying napalm alone does not detonate; napalm goes off
// only alongside a live explosive charge.
bool HoldsLiveCharge(const UnitRec& u, int slot) {
  const WeaponRec* w = UsableSlotWeapon(u, slot);
  return w && w->weaponClass == kWeaponExplosives && u.rounds[slot][kAmmoHe] > 0;
}

// The effect of one charge on a unit d hexes from it.
int BlastEffect(const UnitRec& u, int d) {
  static const int kByDistance[5] = {90, 80, 70, 60, 40};
  int effect = d < 5 ? kByDistance[d] : 20;
  effect += 2 * u.size;
  if (u.dugIn) effect = Scaled(effect, d > 2 ? 0.3 : 0.6);
  if (IsHelicopterClass(u.unitClass)) {
    if (u.flightLevel > 1) effect = 0;
    else if (u.flightLevel == 1) effect = Scaled(effect, 0.5);
  }
  effect = std::min(effect, 95);
  // Applied last, so in the charge's own hex neither digging in nor flight brings the chance below
  // 80.
  if (d == 0) effect = std::max(effect, 80);
  return effect;
}

// A demolition charge under a vehicle that is moving may stop it.
void MaybeImmobiliseOnCharge(int unit, int i, int warhead) {
  UnitRec& v = gUnit[i];
  if (gUnit[unit].unitClass != kClassDemolition || !SameHex(unit, i) || !v.vehicle || v.airborne ||
      v.movementUsed == 0 || (v.speed == 0 && v.swimSpeed == 0))
    return;
  // Movement weighs most: warhead 4 against a vehicle that has used 3 movement gives 4 + 2 + 15 =
  // 21, and the cap of 80 holds for long moves. The listed classes halve the result.
  int c = std::min(warhead + 2 + 5 * v.movementUsed, 80);
  if (Among(v.unitClass, {kClassMrvApc, kClassLightMrvApc, kClassHeavyMrvApc, kClassMrvIfv, kClassMrvLightIfv})) c /= 2;
  // As with mines, hits and landings, the larger the chance value the likelier
  // the vehicle is stopped.
  if (!(RandomBelow(99) < c)) return;
  // With both speeds at 0 the check at the top turns this vehicle away, so further charges in the
  // same series do not place a second wreck.
  v.speed = 0;
  v.swimSpeed = 0;
  PlaceWreck(i, kWreckPicture, 0);
  SuppressReadyUnit(i, 25);
}

// Every other unit in reach of one charge.
void ChargeStrikesUnits(int unit, int weaponRow, int radius) {
  const WeaponRec& w = WeaponTable[weaponRow];
  const bool napalm = w.weaponClass == kWeaponNapalm;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (i == unit || !u.inPlay || u.carrier >= 0 || u.offMap || u.status >= kStatusAbandoned || gLoc[i].column < 0)
      continue;
    const int d = HexDistance(gLoc[unit].column, gLoc[unit].row, gLoc[i].column, gLoc[i].row);
    if (d > radius) continue;
    const int effect = BlastEffect(u, d);
    // For radius 2 this gives 4 in the same hex, 3 at one hex and the minimum of 2 at two hexes.
    const int strength = std::max(radius - d + (d < 2 ? 2 : 0), 2);
    if (napalm && d <= 2) SuppressReadyUnit(i, 15);
    SuppressReadyUnit(i, 3);
    if (IsSoftTarget(i)) {
      if (RandomBelow(100) >= effect) {
        SuppressReadyUnit(i, strength / 2);
      } else {
        AddSuppression(i, strength);
        // Kill and warhead are divided by distance, with 0 treated as 1 to avoid dividing by zero:
        // kill 12 does 12 at up to one hex and 6 at two.
        const int divisor = std::max(d, 1);
        ApplyHitEffects(i, w.kill[kAmmoHe] / divisor, w.warhead / divisor, 0, unit);
      }
    } else if (effect >= RandomBelow(100)) {
      AddSuppression(i, strength / 2);
      MaybeImmobiliseOnCharge(unit, i, w.warhead);
      ResolvePenetration(i, weaponRow, d, kAmmoHe, unit, -1);
    }
  }
}

}  // namespace

int ExplodeCarriedCharge(int unit, int slot) {
  if (!IsUnitRow(unit) || slot < 0 || slot > 3) return 0;
  UnitRec& u = gUnit[unit];
  const WeaponRec* w = SlotWeapon(u, slot);
  if (!w || (w->weaponClass != kWeaponNapalm && w->weaponClass != kWeaponExplosives)) return 0;
  // Counted once before the loop, because SpendAmmo uses up the rounds while the loop runs.
  const int charges = u.rounds[slot][kAmmoHe];
  if (charges <= 0) return 0;
  const int weaponRow = u.weapons[slot];
  const bool napalm = w->weaponClass == kWeaponNapalm;
  const int warhead = w->warhead;
  ShotSound = 0;
  const int picture = napalm ? 6400 : warhead > 7 ? 1526 : warhead >= 5 ? 1548 : 1513;
  const int sound = warhead <= 4 ? 2 : 4;
  // Drawn once and shared by all charges of the slot. Warhead 8 divides down to 0, is lifted to 1
  // and then to 2; below 4 the radius is 0 unless SubmunitionFlag is set.
  int radius = std::max((RandomBelow(5) + warhead) / 24, 1);
  if (warhead > 7) radius = std::max(radius, 2);
  if (warhead < 4 && !SubmunitionFlag) radius = 0;

  for (int n = 0; n < charges; ++n) {
    const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
    Present().Shot({column, row, column, row, 1, picture, -1});
    DamageHexTerrain(column, row, static_cast<int16_t>(warhead));
    if (napalm) {
      ImpactEffectOnHex(column, row, kBigExplosionWeapon, 1);
      // Napalm may spread twice, each time to a random neighbouring hex, the second time with a
      // smaller chance. Both can fall on the same hex.
      for (int spread : {50, 33}) {
        if (!(RandomBelow(99) < spread)) continue;
        int16_t c = column, r = row;
        HexStep(RandomBelow(6), 1, column, row, &c, &r);
        ImpactEffectOnHex(c, r, kBigExplosionWeapon, 1);
        AddSmoke(c, r, warhead / 2);
      }
    }
    AddSmoke(column, row, warhead / 2);
    PlayCombatSound(sound);
    SpendAmmo(unit, slot, kAmmoHe);
    if (gSettings.ShowBlastCircles) {
      Present().HexCircle(column, row, radius, gScenario.Season == 2 && gScenario.Climate != 3 ? 13 : 11);
      Present().Show();
      Present().Pause(PauseName::kPauseBlastCircle);
    }
    ChargeStrikesUnits(unit, weaponRow, radius);
  }
  return 1;
}

int DetonateCarriedCharges(int unit) {
  if (!IsUnitRow(unit)) return 0;
  UnitRec& u = gUnit[unit];
  if (u.offMap) return 0;
  // The earlier hook state is kept and put back before either return below, so a unit without a
  // charge leaves it unchanged.
  const bool hooksWere = RecordingHooksOn();
  SetRecordingHooks(true);
  bool charged = false;
  for (int slot = 0; slot < 4; ++slot) charged = charged || HoldsLiveCharge(u, slot);
  if (charged) {
    RecordEvent(kEventPlace, unit);
    RecordEvent(kEventUnit, unit);
    UndoMoveRecord.UndoUnit = -1;
    CursorHex.col = gLoc[unit].column;
    CursorHex.row = gLoc[unit].row;
    Present().FollowCursor(FollowKind::kCursor);
    for (int slot = 0; slot < 4; ++slot) {
      const WeaponRec* w = UsableSlotWeapon(u, slot);
      if (w && (w->weaponClass == kWeaponExplosives || w->weaponClass == kWeaponNapalm)) ExplodeCarriedCharge(unit, slot);
    }
  }
  SetRecordingHooks(hooksWere);
  if (!charged) return 0;
  // Skipped while DestroyingUnit is set, so that a detonation during a unit's destruction does not
  // start another one. The unit is named as its own destroyer.
  if (!DestroyingUnit) DestroyUnit(unit, 1, unit);
  ClearObjectHex(unit);
  return 1;
}
