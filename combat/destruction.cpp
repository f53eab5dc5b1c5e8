/*
 * Takes a unit through its death: DestroyUnit first lets explosives, ammunition or a crashing
 * helicopter act on the hex, then marks the unit destroyed and either carries on along the units
 * it holds or sets them down. The nextPassenger and carrier links form that chain, and
 * DestroyingUnit is 1 while the work runs. The place is copied at the start because several steps
 * clear it before later ones need it. PlaceWreck is a separate step for callers that want a
 * marker.
 */
#include "combat/destruction.h"

#include <initializer_list>

#include "combat/assault.h"
#include "combat/carried_charges.h"
#include "combat/combat_messages.h"
#include "combat/tables.h"
#include "combat/smoke.h"
#include "combat/terrain_damage.h"
#include "combat/combat_pacing.h"
#include "combat/fire_report.h"
#include "core/presenter.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "movement/passengers.h"
#include "forces/type_caches.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/crews.h"
#include "oobfiles/weapon_class_codes.h"
#include "core/turn_events.h"
#include "combat/experience_gains.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

constexpr int kBigShellAnimation = 1526;

bool ValidRow(int unit) { return unit >= 0 && unit < UnitRowLimit(); }

void ShowExplosionOn(int16_t column, int16_t row) {
  CursorHex.col = column;
  CursorHex.row = row;
  Present().FollowCursor(FollowKind::kCursor);
  // Start and end are the same hex, so the shot has no flight path.
  Present().Shot({column, row, column, row, 1, kBigShellAnimation, -1});
}

// An explosion of ammunition at a hex: the ground, the units around, fire
// and smoke.
void AmmunitionBlast(int16_t column, int16_t row, int unit) {
  DamageHexTerrain(column, row, 20);
  ExplosionEffects(column, row, unit);
  ImpactEffectOnHex(column, row, kBigExplosionWeapon, 1);
  AddSmoke(column, row, 75);
  PlayCombatSound(4);
}

void ExplodeAmmunitionCarrier(int unit, int16_t column, int16_t row) {
  ShotSound = 47;
  ShowExplosionOn(column, row);
  AmmunitionBlast(column, row, unit);
  PresentMessage(MessageSpot::kMsgEvent, 14, "Ammo Explosion at %d,%d!", column, row);
  BattleSpeedPause();
  // Both draws are made whether or not a secondary blast follows; swapping them or leaving early
  // would change the random sequence.
  const int n = RandomFrom1(4) == 1 ? 2 : 1;
  if (RandomFrom1(3) != 1) return;
  for (int i = 0; i < n; ++i) {
    int16_t c = column, r = row;
    // The step starts from the carrier's own hex, not from the previous blast, so two secondary
    // blasts may strike the same neighbour.
    HexStep(RandomBelow(6), 1, column, row, &c, &r);
    ShotSound = 0;
    ShowExplosionOn(c, r);
    PresentMessage(MessageSpot::kMsgEvent, 14, "Secondary Explosion at %d,%d!", c, r);
    AmmunitionBlast(c, r, unit);
    BattleSpeedPause();
  }
}

void CrashHelicopter(int unit) {
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  Present().Shot({column, row, column, row, 1, kBigShellAnimation, -1});
  ImpactEffectOnHex(column, row, kBigExplosionWeapon, 1);
  CursorHex.col = column;
  CursorHex.row = row;
  Present().FollowCursor(FollowKind::kCursor);
  PlayCombatSound(4);
  // Comes after the effects because it takes the helicopter off its hex; they work from the copied
  // column and row.
  ClearObjectHex(unit);
  gUnit[unit].missionColumn = 0;
  gUnit[unit].orderWord = -1;
}

bool CarriesLiveCharge(const UnitRec& u, int slot) {
  const WeaponRec* w = WeaponAt(u.weapons[slot]);
  return w && u.slotKnockedOut[slot] == 0 && w->weaponClass == kWeaponExplosives && u.rounds[slot][kAmmoHe] > 0;
}

// One unit of the destruction chain; returns the unit it carried, -1 none.
int MarkDestroyed(int unit, int killer) {
  UnitRec& u = gUnit[unit];
  u.hexesMoved = 0;
  // The remaining men are added to the casualties before men is cleared; in the other order they
  // would go uncounted.
  u.casualties = static_cast<uint8_t>(u.casualties + u.men);
  u.men = 0;
  u.status = kStatusDestroyed;
  u.damage = u.cost;
  gLoc[unit].hidden = 0;
  CreditKill(killer, unit);
  ReleaseLeader(unit, true);
  // Read before the link is cut, since the caller walks on to the row returned here.
  const int next = u.nextPassenger;
  u.nextPassenger = -1;
  // A foot unit leaves no wreck; a crewed vehicle or gun and an aircraft keep
  // their place for it.
  if (!u.crewed && !u.airborne) ClearObjectHex(unit);
  ClearObjectHex(IdTagRow(unit));
  if (ValidRow(next) && gUnit[next].inPlay) gUnit[next].carrier = -1;
  RecordEvent(kEventUnit, unit);
  RecordEvent(kEventPlace, unit);
  // The next passenger is already in a local variable, so the walk does not depend on this row
  // once RemoveUnit has run.
  if (u.oobSlot == kCrewOobSlot) {
    RemoveUnit(unit);
    RelinkFormationHqs();
  }
  return next;
}

}  // namespace

// A withPassengers value other than 0 or 1 destroys the unit alone: the chain stops after one step
// and nobody is unloaded.
void DestroyUnit(int unit, int withPassengers, int killer) {
  if (!ValidRow(unit) || !gUnit[unit].inPlay || gUnit[unit].status >= kStatusDestroyed) return;
  UnitRec& u = gUnit[unit];
  DestroyingUnit = 1;
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  u.missionColumn = 255;
  u.missionRow = 255;
  u.orderWord = -1;
  // The charges mark the carrier destroyed so that their blast passes it by;
  // it is still taken through the chain below.
  const uint8_t statusBefore = u.status;
  for (int slot = 0; slot < 4; ++slot) {
    if (!CarriesLiveCharge(u, slot)) continue;
    u.status = kStatusDestroyed;
    DetonateCarriedCharges(unit);
  }
  // Tests the copied hex, because charges that went off above may already have taken the unit off
  // the map. An abandoned carrier does not blow up.
  if (u.unitClass == kClassAmmoCarrier && !HexOffMap(column, row) && statusBefore != kStatusAbandoned)
    ExplodeAmmunitionCarrier(unit, column, row);
  if (IsHelicopterClass(u.unitClass) && InMapArray(gLoc[unit].column, gLoc[unit].row)) CrashHelicopter(unit);

  const int firstPassenger = u.nextPassenger;
  int current = unit;
  // The step limit ends the walk even if the passenger links should form a ring.
  for (int step = 0; step < kUnitRows && ValidRow(current) && gUnit[current].inPlay; ++step) {
    const bool first = current == unit;
    // The first unit is judged by its earlier status, as its own charges may have marked it
    // destroyed; a passenger already destroyed ends the walk.
    if ((first ? statusBefore : gUnit[current].status) >= kStatusDestroyed) break;
    current = MarkDestroyed(current, killer);
    if (withPassengers != 1) break;
  }
  if (withPassengers == 0 && ValidRow(firstPassenger) && gUnit[firstPassenger].inPlay) {
    // The passengers get out where the carrier stood, even when a foot carrier
    // has already left the map.
    const bool placeGone = gLoc[unit].column == -1;
    if (placeGone) SetObjectHex(unit, column, row);
    // MarkDestroyed cut this link, so it is put back to give UnloadPassengers a chain to work on.
    u.nextPassenger = static_cast<int16_t>(firstPassenger);
    UnloadPassengers(unit, false, 60, 20, -1);
    if (placeGone) ClearObjectHex(unit);
  }
  DestroyingUnit = 0;
}

void PlaceWreck(int unit, int picture, int range) {
  if (unit < 0 || unit >= kUnitRows) return;
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  const HexRec* hex = HexAt(column, row);
  const bool burning = picture == kBurningWreckPicture;
  // Either kind of bridge holds the wreck up, so water sinks it only where there is none; a plain
  // wreck skips this test.
  if (burning && hex && (hex->flags & kHexWater) && !(hex->flags & (kHexWoodenBridge | kHexStoneBridge))) {
    ClearObjectHex(unit);
    return;
  }
  LocRec& wreck = gLoc[WreckRow(unit)];
  wreck.picture1 = static_cast<int16_t>(picture + RandomBelow(static_cast<int16_t>(range)));
  wreck.picture2 = static_cast<int16_t>(picture + RandomBelow(static_cast<int16_t>(range)));
  wreck.direction1 = 5;
  wreck.direction2 = 5;
  wreck.hidden = 0;
  SetObjectHex(WreckRow(unit), column, row);
  wreck.ownerSide = 2;
  // Replaces the smoke level of the hex instead of adding to it.
  if (burning && !HexOffMap(column, row)) gBlock[column][row].smokeLevel = 102;
  RecordEvent(kEventWreck, unit);
}
