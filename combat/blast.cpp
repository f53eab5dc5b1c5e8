/*
 * Works out what a round does to the units around the hex it lands in and, separately, has a
 * vehicle lay smoke towards an enemy. BlastHex packs the shot into a BlastRec, settles its
 * strength and then its radius, and walks the unit rows, sending soft ground units to
 * BlastSoftUnit and the others to BlastHardUnit. Both suppress first, then roll for a hit that
 * cover can cancel, and hand a surviving hit to the shared damage routines. AreaFireMode and
 * SubmunitionFlag are read at the start, while NearMissHit is rewritten for each unit as the walk
 * goes on.
 */
#include "combat/blast.h"

#include <algorithm>

#include "ai/tables.h"
#include "combat/combat_pacing.h"
#include "combat/tables.h"
#include "combat/fire_classes.h"
#include "combat/fire_command.h"
#include "combat/hit_effects.h"
#include "combat/line_of_sight.h"
#include "combat/penetration.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "core/scenario_record.h"
#include "forces/passengers.h"
#include "movement/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/settings.h"

namespace {

// High explosive landing on any of these loses 2 points of strength in BlastHex, unless it carries
// submunitions.
constexpr uint32_t kSoakingGround =
    kHexMud | kHexSwamp | kHexWater | kHexSnowdrifts | kHexStream | kHexSoftSand | kHexVolcanicSand;
// Hard cover is tested before soft, so a hex with both trees and a stone building gives only the
// stronger protection.
constexpr uint32_t kHardCover = kHexRough | kHexStoneBuilding | kHexWater | kHexImpassable;
constexpr uint32_t kSoftCover = kHexTrees | kHexWoodenBuilding | kHexHole | kHexHedgerow;

bool IsBlastMachineGunClass(int c) {
  return Among(c, {kClassFortifications, kClassMachinegun, kClassMgSection, kClassHeavyMgSection, kClassHeavyMg,
                   kClassMachinegunTeam, kClassParaMgSection, kClassMgUnit, kClassParaMg});
}

// ExplodeCarriedCharge repeats this same choice for its own circles, so a change here has to be
// made there too.
int CircleColour() { return gScenario.Season == 2 && gScenario.Climate != 3 ? 13 : 11; }

// One blast: the round and where it landed.
struct BlastRec {
  int16_t column, row;
  int target, firer;
  const WeaponRec* w;
  int weaponRow, kind;
  bool area, heavy, submunitions, airborneFirer, heshGun;
  // g is the kill strength after ground and area fire, e the suppression dealt on the impact hex,
  // and r the radius in hexes, where 0 means the impact hex alone.
  int g, e, r;
};

// The steps run in order and later ones override earlier ones: warhead 8 first gets at least 2,
// but a missile class or a HEAT round other than HESH puts it back to 0. It reads b.g, so the
// strength must be set beforehand.
int BlastRadius(const BlastRec& b) {
  const WeaponRec& w = *b.w;
  const int wc = w.weaponClass;
  const int order = gUnit[b.firer].orderWord;
  unsigned r = (static_cast<unsigned>(w.warhead) + static_cast<unsigned>(RandomBelow(5))) / 24;
  r = std::max(r, 1u);
  if (w.warhead >= 8) r = std::max(r, 2u);
  if (w.warhead < 4 && !b.submunitions) r = 0;
  if (b.submunitions) r = std::max(r, b.airborneFirer ? 2u : 1u);
  if (order == 1006) r = std::min(r, 2u);
  if (Among(wc, {kWeaponSam, kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm})) r = 0;
  if (b.kind == kAmmoHeat) r = b.heshGun ? std::min(r, w.warhead >= 6 ? 2u : 1u) : 0;

  const int distance = RangeInHexes(gLoc[b.firer].column, gLoc[b.firer].row, b.column, b.row);
  // Some light weapons whose radius came out as 0 get 1 back here, but only when the impact is at
  // least two hexes from the firer.
  if (distance > 1) {
    if (r == 0 && IsBlastMachineGunClass(gUnit[b.firer].unitClass) && wc == kWeaponTeam && w.warhead == 1) r = 1;
    if (r == 0 && wc == kWeaponTeam && (w.warhead == 2 || w.warhead == 3) &&
        ((w.range > 20 && w.accuracy > 10 && w.kill[kAmmoHe] > 9 && b.kind == kAmmoHe) ||
         gUnit[b.firer].unitClass == kClassAutoGl))
      r = 1;
    if (r == 0 && b.g > 7 &&
        (((wc == kWeaponFlak || wc == kWeaponAutoCannon) && w.warhead > 1) || wc == kWeaponAircraft))
      r = 1;
  }
  // A blast that would reach the firer's own hex shrinks by one: radius 2 at distance 2 becomes 1.
  // Order codes above 1001, submunitions and airborne firers keep the full radius.
  if (b.target <= 1001 && !b.submunitions && !b.airborneFirer && r > 0 && distance <= static_cast<int>(r)) --r;
  return static_cast<int>(r);
}

void MarkHitHex(int unit) {
  if (!gSettings.ShowBlastCircles || gLoc[unit].hidden) return;
  Present().HexCircle(gLoc[unit].column, gLoc[unit].row, 0, 14);
  BattleSpeedPause();
}

// A soft unit on the ground caught in the blast.
void BlastSoftUnit(const BlastRec& b, int i, int d) {
  UnitRec& u = gUnit[i];
  const int wc = b.w->weaponClass;
  int e = std::max(b.g / 4, 1);
  SuppressReadyUnit(i, b.area ? 2 : 5);
  if (wc == kWeaponNapalm) SuppressReadyUnit(i, 10);
  if (b.submunitions) SuppressReadyUnit(i, 25);

  bool h = false;
  if (d == 0)
    h = RandomBelow(99) > 50;
  else if (d == 1)
    h = RandomBelow(99) > 66;
  else if (d == 2)
    h = RandomBelow(99) > 75;
  // A miss gets this second roll at any distance, and it is the only basic chance for units more
  // than two hexes away.
  if (!h) h = RandomBelow(99) > 80;
  const int kind = ClassKind(u);
  const bool foot = kind == kKindInfantry || kind == kKindSupportWeapon;
  if (h && wc == kWeaponSmallArms && b.g < 4) h = RandomBelow(99) < 31;
  if (!h && foot && u.hexesMoved > 2) h = RandomBelow(99) > 66 - u.hexesMoved;
  if (!h && b.submunitions && b.airborneFirer) h = RandomBelow(99) > (d == 1 ? 50 : 80);
  if (!h && u.vehicle && d <= 1 && !u.dugIn) h = RandomBelow(99) > 70;
  if (h && b.area) h = RandomBelow(99) < 41;
  if (u.landingState == 1) h = false;

  double f = b.g;
  // Past one hex this drops most hits from ordinary rounds. A motionless, dug-in foot unit goes
  // through it twice. The random number is drawn even for submunitions, so reordering the test
  // would shift later rolls.
  auto onlyWithSubmunitionsBeyondOne = [&]() {
    if (h && d > 1 && RandomBelow(99) > 33 && !b.submunitions) h = false;
  };
  if (foot && u.hexesMoved == 0) {
    f = static_cast<int>(b.g * 0.66);
    if (h) h = RandomBelow(99) < 51;
    onlyWithSubmunitionsBeyondOne();
  }
  // Each reduction truncates before the next. Strength 12 against motionless infantry gives 7,
  // digging in makes it 2, and hard cover leaves 1.
  if (u.dugIn) {
    f = static_cast<int>(f * 0.33);
    e /= 2;
    if (h) h = RandomBelow(99) < 34;
    onlyWithSubmunitionsBeyondOne();
  }
  const uint32_t flags = HexFlagsUnder(i);
  if (flags & kHardCover) {
    e = Scaled(e, 0.75);
    f = static_cast<int>(f * 0.66);
    if (h) h = RandomBelow(99) < 67;
  } else if (flags & kSoftCover) {
    e = Scaled(e, 0.85);
    f = static_cast<int>(f * 0.85);
    if (h) h = RandomBelow(99) < 76;
  }
  if (d > 1 && RandomBelow(2) == 0) {
    e = Scaled(e, 0.33);
    f = static_cast<int>(f * 0.33);
  }
  // This comes after all the rolls so that nothing can bring the hit back: a HEAT round other than
  // HESH only suppresses soft units.
  if (b.kind == kAmmoHeat && !b.heshGun) h = false;

  if (h) {
    // A hit suppresses by at least 4 however much cover reduced e, and the strength and warhead
    // passed on are held to at least 1 because the cuts above can bring them to 0.
    e = std::max(e, 4);
    SuppressReadyUnit(i, e);
    if (u.morale < RandomBelow(125)) AddSuppression(i, 2);
    MarkHitHex(i);
    int warhead = b.w->warhead;
    if (d > 2) warhead /= 2;
    ApplyHitEffects(i, std::max(static_cast<int>(f), 1), std::max(warhead, 1), 0, b.firer);
  } else {
    SuppressReadyUnit(i, e > 1 ? e / 2 : 1);
  }
}

// Anything else caught in the blast: armour and aircraft.
void BlastHardUnit(const BlastRec& b, int i, int d, bool onImpactHex) {
  UnitRec& u = gUnit[i];
  const int wc = b.w->weaponClass;
  const bool order1006 = gUnit[b.firer].orderWord == 1006;
  if (d > 2 && !b.submunitions && !order1006) return;
  int e = std::max(b.g / 4, 1);
  SuppressReadyUnit(i, 2);
  if (wc == kWeaponNapalm) SuppressReadyUnit(i, 25);
  if (b.submunitions || order1006) SuppressReadyUnit(i, 15);

  const int s = u.size;
  const int bar = d == 0 ? 30 : d == 1 ? 50 : d == 2 ? 66 : 75;
  // Size lowers the bar: at one hex a unit of size 3 is hit on a roll above 47 instead of 50.
  bool h = RandomBelow(99) > bar - s;
  // This replaces the roll above instead of adding to it.
  if (b.submunitions && b.r == 1 && b.airborneFirer) h = RandomBelow(100) < 41 ? RandomBelow(99) > 70 : true;
  if (h && b.area) h = RandomBelow(99) < 41;
  if (h) {
    if (u.dugIn) {
      h = RandomBelow(99) < 34;
      if (h && d > 1 && RandomFrom1(3) != 1 && !b.submunitions) h = false;
      e /= 2;
    }
    const uint32_t flags = HexFlagsUnder(i);
    if (flags & kHardCover) {
      e = Scaled(e, 0.5);
      if (h) h = RandomBelow(99) < 67;
    } else if (flags & kSoftCover) {
      e = Scaled(e, 0.85);
      if (h) h = RandomBelow(99) < 81;
    }
    if (h && b.kind == kAmmoHe && !b.submunitions && d >= 1) h = RandomBelow(99) > (d == 1 ? 24 : 49);
    if (h && wc == kWeaponNapalm && d > 1) h = b.w->warhead + s >= RandomBelow(99);
    // Above flight level 1 nothing hits. At level 1 the plate counts five times over, so plate 3
    // already gives 15, past the limit of 10, while plate 0 on a motionless flyer leaves rolls up
    // to 10.
    if (u.airborne && u.flightLevel > 1) h = false;
    // A low flyer is struck only when its own plate is thin and it keeps still.
    if (h && u.airborne && u.flightLevel == 1)
      h = u.armour[0][kAmmoAp] * 5 + RandomBelow(static_cast<int16_t>(u.hexesMoved * 5 + 30)) <= 10;
  }
  // Taken before the hit is resolved, so the answer describes the unit as the blast found it. Only
  // passengers not carried inside can be thrown off.
  const bool carries = u.nextPassenger >= 0 && !u.carriesInside;
  // A unit with landingState 1 that was hit enters neither branch and keeps only the suppression
  // given at the top.
  if (h && u.landingState != 1) {
    SuppressReadyUnit(i, onImpactHex ? std::max(e, 2) : 1);
    if (u.morale < RandomBelow(100)) AddSuppression(i, 2);
    if (!(b.kind == kAmmoHeat && b.heshGun)) ResolvePenetration(i, b.weaponRow, 99, b.kind, b.firer, -1);
    if (carries) UnloadPassengers(i, false, b.g, b.w->warhead, b.firer);
  } else if (!h) {
    SuppressReadyUnit(i, 1);
    if (RandomBelow(99) > 70 && carries) UnloadPassengers(i, false, 4, 2, -1);
  }
}

}  // namespace

void BlastHex(int16_t column, int16_t row, int target, int firer, int weaponRow, int ammoKind) {
  if (!IsUnitRow(firer) || !IsWeaponRow(weaponRow) || ammoKind < 0 || ammoKind > 3) return;
  BlastRec b{};
  b.column = column;
  b.row = row;
  b.target = target == -1 ? 1001 : target;
  b.firer = firer;
  b.weaponRow = weaponRow;
  b.w = &WeaponTable[weaponRow];
  b.kind = ammoKind;
  const UnitRec& f = gUnit[firer];
  const int wc = b.w->weaponClass;
  b.area = AreaFireMode || f.orderWord == 1004;
  b.submunitions = SubmunitionFlag != 0;
  b.heavy = f.orderWord == 1006 || b.submunitions;
  b.airborneFirer = f.airborne != 0;
  b.heshGun = wc == kWeaponHesh;
  // Sabot and minelet rounds have no blast, and plain armour-piercing has one only under order
  // 1006 or with submunitions.
  if (ammoKind == kAmmoSabot || (ammoKind == kAmmoAp && !b.heavy) || wc == kWeaponMinelet) return;

  int g;
  if (ammoKind == kAmmoHeat)
    g = std::max(b.heshGun ? b.w->kill[kAmmoHe] - 1 : Scaled(b.w->kill[kAmmoHe], 0.666), 1);
  else
    g = b.w->kill[ammoKind];
  const HexRec* impact = HexAt(column, row);
  // The deductions add up: a kill value of 10 in mud under area fire becomes 10 - 2 - 1 = 7. The
  // floor of 1 keeps later divisions and rolls meaningful.
  if (ammoKind == kAmmoHe && !b.submunitions && impact && (impact->flags & kSoakingGround)) g -= 2;
  if (b.area) g -= 1;
  b.g = std::max(g, 1);
  b.e = b.area ? 1 : std::max(b.g / 2, 1);
  b.r = BlastRadius(b);

  if (gSettings.ShowBlastCircles && b.r > 0) {
    Present().HexCircle(column, row, b.r, CircleColour());
    Present().Show();
    Present().Pause(PauseName::kPauseBlastCircle);
  }
  // The order word can hold a unit row as well as an order code, so it is compared with the row
  // number to pass by the unit being aimed at.
  const int aimedAt = f.orderWord;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    // Reset on every pass because the loop leaves by several continues. It drops to 0 only for a
    // unit on the impact hex of a round without submunitions, and is put back to 1 after the loop.
    NearMissHit = 1;
    const UnitRec& u = gUnit[i];
    if (i == firer || i == aimedAt || i == target || !u.inPlay || u.offMap || u.reinforcementTurn != 0 ||
        u.carrier >= 0 || gLoc[i].column < 0)
      continue;
    const bool onHex = gLoc[i].column == column && gLoc[i].row == row;
    int d;
    if (onHex) {
      d = 0;
      if (!b.submunitions) {
        SuppressReadyUnit(i, b.e);
        NearMissHit = 0;
        if (b.area && RandomBelow(2) == 0) {
          NearMissHit = 1;
          continue;
        }
      }
    } else {
      d = RangeInHexes(gLoc[i].column, gLoc[i].row, column, row);
      if (d > b.r) continue;
      if (b.area && !(RandomBelow(99) < 51)) continue;
    }
    // Checked after the impact-hex suppression, so only the hit rolls are withheld from abandoned
    // units.
    if (u.status >= kStatusAbandoned) continue;
    if (IsSoftTarget(i) && !u.airborne)
      BlastSoftUnit(b, i, d);
    else
      BlastHardUnit(b, i, d, onHex);
  }
  NearMissHit = 1;
}

void AutoSmokeScreen(int unit, int enemy) {
  if (!IsUnitRow(unit) || !IsUnitRow(enemy)) return;
  UnitRec& u = gUnit[unit];
  const int kind = ClassKind(u);
  const WeaponRec* first = SlotWeapon(u, 0);
  if (kind > kKindCarrier || !first || first->warhead < 4 || UnitDistance(unit, enemy) < 5) return;
  const LocRec& a = gLoc[unit];
  const LocRec& e = gLoc[enemy];
  if (a.column < 0 || e.column < 0) return;
  // Integer halving rounds down: from column 10 to 20 the midpoint is 15 and the smoke goes to 17.
  const int column = ((a.column + e.column) / 2 + e.column) / 2;
  const int row = ((a.row + e.row) / 2 + e.row) / 2;
  // The whole mission must be in place before FireAtTarget, which gets -1 instead of a target row.
  // The unit acts as its own spotter, and its former order is overwritten.
  u.missionColumn = static_cast<uint8_t>(column);
  u.missionRow = static_cast<uint8_t>(row);
  u.rangingCount = 0;
  u.spotter = static_cast<int16_t>(unit);
  u.orderWord = 1003;
  u.missionDelay = 0;
  FireAtTarget(unit, -1);
}
