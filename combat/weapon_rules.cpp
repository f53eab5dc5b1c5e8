/*
 * Judges a shot from the firer's side and the answer to it from the target's side.
 * WeaponFitsTarget is the base test on a slot's rounds; FireReachTest asks it with code 1004 to
 * find the longest area-fire range, then traces the sight line. For foot targets without high
 * explosive it leaves the last word to KeepsAnswerAgainstFoot, whose random draws can make two
 * identical calls differ. WidenOpFireFilter reads ShotAmmoKind, so that must still describe the
 * attack when it is called.
 */
#include "combat/weapon_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "combat/tables.h"
#include "combat/fire_classes.h"
#include "combat/line_of_sight.h"
#include "combat/penetration.h"
#include "combat/rate_of_fire.h"
#include "flow/tables.h"
#include "forces/unit_rules.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/sight_lines.h"

namespace {

constexpr int kNotReached = 999;

// A PlayerControl of 3 matches either side.
bool ComputerFirer(int side) { return PlayerControl == side || PlayerControl == 3; }

// Whether reaction fire or a computer-commanded firer really spends a
// non-explosive round on a foot target, gun or team.
bool KeepsAnswerAgainstFoot(int firer, int target, int distance, const WeaponRec& w) {
  const UnitRec& f = gUnit[firer];
  const UnitRec& t = gUnit[target];
  const int kind = ClassKind(t);
  const bool atgm = IsAntiTankMissileClass(w.weaponClass);
  if (ReactionPhase) {
    // Beyond 20 hexes the listed gun vehicles pass on draws 0..30, others on 0..10. The half-range
    // draw below comes on top: a tank at 25 hexes with range 40 needs both, about one chance in
    // ten.
    if (distance > 20 &&
        !(RandomBelow(99) <=
          (Among(f.unitClass, {kClassCsTank, kClassAssaultGun, kClassSpGun, kClassCsMbt, kClassCsInfantryTank}) ? 30
                                                                                                                : 10)))
      return false;
    if (distance > w.range / 2 && !(RandomBelow(99) <= 30)) return false;
    if (atgm && kind != kKindGun) return false;
    return true;
  }
  // From here on only computer-commanded fire at infantry or support weapons is thinned; guns are
  // always answered.
  if (!ComputerFirer(f.side) || (kind != kKindInfantry && kind != kKindSupportWeapon)) return true;
  if (w.weaponClass == kWeaponHesh) return true;
  const bool covered = t.dugIn || (HexFlagsUnder(target) & (kHexStoneBuilding | kHexWoodenBuilding));
  if (covered) {
    // Only draws 86..98 pass, about 13 in 99.
    if (atgm) return distance <= 10 && LongRandomBelow(99) > 85;
    if (distance <= 3) return true;
    if (distance > 15 && !(RandomBelow(99) >= 80)) return false;
    // A second draw after the one for 15 hexes, so past 25 hexes a shot must pass both: 19 in 99,
    // then 49 in 99.
    if (distance > 25 && !(RandomBelow(99) >= 50)) return false;
    return true;
  }
  if (atgm) return false;
  if (distance <= 3) return true;
  // In the open, 4 or 5 hexes pass two times in three, anything farther one time in three.
  return RandomBelow(99) >= (distance > 5 ? 66 : 33);
}

// Only ever raises the range, to one more than the distance: 5 at distance 5 becomes 6, while 8
// stays 8. The cap keeps the value within its byte.
void WidenRange(uint8_t* range, int distance) {
  if (distance >= *range) *range = static_cast<uint8_t>(std::min(distance + 1, 255));
}

}  // namespace

bool WeaponFitsTarget(int firer, int target, int slot) {
  if (!IsUnitRow(firer) || slot < 0 || slot > 3) return false;
  // A slot that cannot fire at all is refused before its rounds are looked at.
  if (RateOfFire(firer, slot, 0) == 0) return false;
  const UnitRec& f = gUnit[firer];
  const WeaponRec* w = SlotWeapon(f, slot);
  if (!w) return false;
  const uint8_t* rounds = f.rounds[slot];
  const int he = rounds[kAmmoHe], ap = rounds[kAmmoAp], sabot = rounds[kAmmoSabot], heat = rounds[kAmmoHeat];
  if (target == 1002 && f.smokeRounds > 0) return true;
  if (target == 1003 && f.smokeRounds > 0 && (slot == 0 || w->warhead > 3)) return true;
  if ((target == 1001 || target == 1004) && he > 0) return true;
  if (target == 1006 && ap > 0) return true;
  if (IsUnitRow(target)) {
    const UnitRec& t = gUnit[target];
    if (IsSoftTarget(target)) {
      if (he > 0) return true;
      if (!t.vehicle) {
        const int kind = ClassKind(t);
        // Reached only without high explosive. The weapon must still have a high-explosive kill
        // value, and the target must be a gun or a foot unit.
        if (kind < kKindGun || kind > kKindSupportWeapon || w->kill[kAmmoHe] == 0) return false;
        // Having 1..4 HEAT rounds fails even with plenty of AP, because the AP case requires no
        // HEAT at all. This local hides the rounds pointer above.
        const bool rounds = heat > 4 || (heat == 0 && ap > 4 && w->penetration[kAmmoAp] == kHeatMark);
        if (!rounds) return false;
        const int distance = HexDistance(gLoc[firer].column, gLoc[firer].row, gLoc[target].column, gLoc[target].row);
        return KeepsAnswerAgainstFoot(firer, target, distance, *w);
      }
      if (!t.airborne || IsHelicopterClass(t.unitClass)) return heat > 0 || ap > 0 || sabot > 0;
      return false;
    }
    if (IsHelicopterClass(t.unitClass)) return he + ap + sabot + heat > 0;
    return ap > 0 || heat > 0 || sabot > 0 || he > 0;
  }
  // Lets a first slot without high explosive count for area fire if it has at least five HEAT
  // rounds.
  return target == 1004 && slot == 0 && he == 0 && heat > 4;
}

bool FirerCanPenetrate(int weaponRow, int range, int kind, int firer, int target) {
  if (!IsUnitRow(firer) || !IsUnitRow(target) || kind < 0 || kind > 3) return false;
  const int pen = Scaled(PenetrationAtRange(weaponRow, range, kind), 1.15);
  const UnitRec& t = gUnit[target];
  int armour = t.armour[0][kind];
  for (int row = 1; row < 8; ++row) armour = std::min<int>(armour, t.armour[row][kind]);
  // The gap must exceed 9: a target at height 10 exposes its top to a firer at 20, but not to one
  // at 19.
  if (HexHeightUnder(target) + 9 < HexHeightUnder(firer)) armour = std::min<int>(armour, t.armour[8][kind]);
  return pen >= armour;
}

void WidenOpFireFilter(int unit, int firer, int range, int weaponRow) {
  if (!IsUnitRow(unit) || !IsUnitRow(firer)) return;
  OpFireFilterRec& filter = OpFireFilters[unit];
  // A unit without an active filter has nothing to widen.
  if (!filter.Filtered) return;
  const UnitRec& f = gUnit[firer];
  // An aircraft only lifts the anti-aircraft hold; no range changes.
  if (f.airborne) {
    filter.AAAHold = 0;
    return;
  }
  if (f.vehicle) {
    if (IsSoftTarget(firer)) {
      // A soft vehicle widens its range without a penetration test; an armoured one must have
      // fired a round able to beat this unit's armour.
      WidenRange(&filter.SoftVehicleEngagementRange, range);
    } else if (ShotAmmoKind >= kAmmoAp && ShotAmmoKind <= kAmmoHeat &&
               FirerCanPenetrate(weaponRow, range, ShotAmmoKind, firer, unit)) {
      const uint8_t reach = static_cast<uint8_t>(std::min(range + 1, 255));
      filter.AFVEngagementRange = std::max(filter.AFVEngagementRange, reach);
      const uint8_t front = f.armour[0][kAmmoAp];
      // Stretches the armour band to take in the firer: 20..40 with a front of 55 becomes 20..55.
      filter.AFVArmourMax = std::max(filter.AFVArmourMax, front);
      filter.AFVArmourMin = std::min(filter.AFVArmourMin, front);
    }
    return;
  }
  const int kind = ClassKind(f);
  if (kind == kKindGun)
    WidenRange(&filter.ATGEngagementRange, range);
  else if (kind == kKindInfantry || kind == kKindSupportWeapon)
    WidenRange(&filter.InfEngagementRange, range);
}

int16_t FireReachTest(int unit, int target, int row) {
  if (!IsUnitRow(unit) || target >= kUnitRows) return kNotReached;
  // A negative target is a hex column. Column 0 cannot be given this way, since 0 is a unit row.
  const bool hexTarget = target < 0;
  const int16_t column = static_cast<int16_t>(hexTarget ? std::abs(target) : gLoc[target].column);
  const int16_t targetRow = static_cast<int16_t>(hexTarget ? std::abs(row) : gLoc[target].row);
  const int16_t distance = RangeInHexes(gLoc[unit].column, gLoc[unit].row, column, targetRow);
  if (distance == 0) return 0;
  // Stays -1 when no slot can do area fire, which is below any distance and so gives 999.
  int longest = -1;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = UsableSlotWeapon(gUnit[unit], slot);
    if (w && WeaponFitsTarget(unit, 1004, slot)) longest = std::max<int>(longest, w->range);
  }
  if (longest < distance) return kNotReached;
  int eye = 0;
  if (!hexTarget)
    eye = UnitSightHeight(target);
  else if (const HexRec* hex = HexAt(column, targetRow))
    eye = hex->height + 3;
  const int16_t r = TraceSightLine(gLoc[unit].column, gLoc[unit].row, column, targetRow,
                                   static_cast<int16_t>(UnitSightHeight(unit)), static_cast<int16_t>(eye), 199, 0);
  return r >= 0 ? distance : kNotReached;
}

bool NameContains(const char* name, const char* word) {
  if (!name || !word) return false;
  auto lowered = [](const char* text) {
    // Reads at most 255 characters, so a name lacking its zero does not run on. An empty word
    // matches every name.
    std::string s(text, strnlen(text, 255));
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  return lowered(name).find(lowered(word)) != std::string::npos;
}
