/*
 * Picks the kind of round by scoring each kind the slot still holds against the plate the shot
 * would strike, then bending that result with a few random gunner habits. Soft targets and special
 * weapons are settled by early returns before any scoring. The random draws come from the game's
 * shared source, so adding, dropping or reordering one changes every later result of a seeded
 * battle.
 */
#include "combat/ammo_choice.h"

#include <algorithm>

#include "combat/fire_classes.h"
#include "combat/line_of_sight.h"
#include "combat/penetration.h"
#include "combat/rate_of_fire.h"
#include "combat/weapon_rules.h"
#include "core/scenario_record.h"
#include "combat/hit_location.h"
#include "core/hex_geometry.h"
#include "core/random.h"

namespace {

// Armour row and slope index struck, by hit location (hull, turret, top) and
// facing quarter (0 front, 1 and 3 the sides, 2 rear, 4 from above).
constexpr int kStrikeRow[3][5] = {{0, 1, 3, 2, 8}, {4, 5, 7, 6, 8}, {8, 8, 8, 8, 8}};
// Quarters and armour rows are numbered differently: the rear is quarter 2 but hull row 3. The two
// sides have armour rows of their own but share one slope.
constexpr int kStrikeSlope[3][5] = {{0, 1, 2, 1, 6}, {3, 4, 5, 4, 6}, {6, 6, 6, 6, 6}};

// The slope of a slope index; the top plate's byte follows the six others.
int SlopeByte(const UnitRec& u, int index) { return index < 6 ? u.slopes[index] : u.reserved113[0]; }

}  // namespace

// The penetrates flag is cleared before any return, so it stays 0 when high explosive is picked
// for a soft target or when nothing can be fired.
int ChooseAmmoKind(int firer, int slot, int target, uint8_t* penetrates, int location) {
  if (penetrates) *penetrates = 0;
  if (!IsUnitRow(firer) || slot < 0 || slot > 3) return kNoAmmoKind;
  const UnitRec& f = gUnit[firer];
  if (!IsUnitRow(target)) return f.rounds[slot][kAmmoHe] > 0 ? kAmmoHe : kNoAmmoKind;
  const UnitRec& t = gUnit[target];

  // With a row given by the caller slopeIndex stays -1, which later leaves the armour unsloped.
  int row = location, slopeIndex = -1;
  if (location < 0 || location > 8) {
    int16_t part = kHitHull;
    const int quarter = PickHitFacing(static_cast<int16_t>(target), static_cast<int16_t>(firer), &part, 0);
    const int p = std::clamp<int>(part, 0, 2), q = std::clamp(quarter, 0, 4);
    row = kStrikeRow[p][q];
    slopeIndex = kStrikeSlope[p][q];
  }
  const WeaponRec* w = SlotWeapon(f, slot);
  if (!w) return kNoAmmoKind;
  const uint8_t* rounds = f.rounds[slot];
  if (w->weaponClass == kWeaponHesh && t.unitClass == kClassFortifications && rounds[kAmmoHeat] > 0) return kAmmoHeat;
  if (w->weaponClass == kWeaponSam && w->penetration[kAmmoHeat] == 0 && !t.airborne) return kNoAmmoKind;

  if (IsSoftTarget(target)) {
    if (rounds[kAmmoHe] > 0) return kAmmoHe;
    const int kind = ClassKind(t);
    if (kind >= kKindGun && kind <= kKindSupportWeapon && WeaponFitsTarget(firer, target, slot)) {
      if (slot == 0 && rounds[kAmmoHeat] > 0) return kAmmoHeat;
      if (rounds[kAmmoAp] > 0 && w->penetration[kAmmoAp] == kHeatMark) return kAmmoAp;
    }
  }

  const int distance = UnitDistance(firer, target);
  int ratio[4] = {0, 0, 0, 0};
  int choice = kNoAmmoKind;
  const bool armoured = t.armour[0][0] != 0 && t.crewed && !t.airborne;
  for (int k = 0; k < 4; ++k) {
    if (AmmoCount(firer, slot, k) <= 0) continue;
    // The first kind with rounds becomes the fallback, so a slot whose ratios are all 0 still
    // returns something it can fire.
    if (choice == kNoAmmoKind) choice = k;
    const int pen = PenetrationAtRange(f.weapons[slot], distance, k);
    if (armoured) {
      int armour = t.armour[row][w->penetration[k] == kHeatMark ? kAmmoHeat : k];
      if (slopeIndex >= 0)
        armour = (SlopedThickness(static_cast<int16_t>(10 * armour), static_cast<int16_t>(SlopeByte(t, slopeIndex))) + 5) / 10;
      // Penetration as a percentage of armour: 30 against 14 gives 3000 / 15 = 200. The added 1
      // avoids a division by zero on a bare plate.
      ratio[k] = pen * 100 / (armour + 1);
    } else {
      // Without armour to beat, fixed scores rank high explosive over HEAT and HEAT over the rest.
      ratio[k] = k == kAmmoHe ? 200 : k == kAmmoHeat ? 100 : 0;
    }
  }
  if (choice == kNoAmmoKind) return kNoAmmoKind;
  for (int k = choice + 1; k < 4; ++k)
    if (AmmoCount(firer, slot, k) > 0 && ratio[k] > ratio[choice]) choice = k;
  // Taken before the habits below change the choice, so penetrates speaks of the best kind and not
  // necessarily of the one returned.
  const int best = ratio[choice];

  const int rnd = 135 + RandomBelow(5);
  const int front = t.armour[0][kAmmoAp];
  bool final = false;
  if (choice == kAmmoSabot && ratio[kAmmoAp] >= 200) choice = kAmmoAp;
  if (choice == kAmmoSabot && ratio[kAmmoHeat] >= 300) {
    choice = kAmmoHeat;
    final = true;
  }
  if (!final) {
    if (choice == kAmmoHeat && (ratio[kAmmoAp] >= rnd || ratio[kAmmoSabot] >= rnd)) {
      if (6 + RandomBelow(3) < front) choice = ratio[kAmmoAp] >= ratio[kAmmoSabot] ? kAmmoAp : kAmmoSabot;
    } else if (front > 0 && front < 6 + RandomBelow(6)) {
      if (ratio[kAmmoHeat] >= 100 + RandomBelow(15)) {
        // Gunners of the early years kept their AP for light armour.
        bool keepAp = false;
        if (choice == kAmmoAp) {
          // Separate statements fix the order of the two draws, which C++ would leave open inside
          // one expression.
          const int early = RandomBelow(3);
          const int late = RandomBelow(3);
          keepAp = gScenario.Year < 73 + early - late && front < 5 + RandomBelow(3);
        }
        if (!keepAp) choice = kAmmoHeat;
      }
    }
  }
  if (penetrates) *penetrates = best > 99 ? 1 : 0;
  return choice;
}
