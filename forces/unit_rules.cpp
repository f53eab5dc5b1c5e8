/*
 * Answers questions about single units straight from the live tables and changes nothing.
 * WeaponCanReachTarget settles carried firers, hex targets and ground targets first; for an
 * airborne target it goes by weapon class, distance and altitude, and leaves the finer helicopter
 * cases to HelicopterTargetReachable. Rows are checked against two bounds: kUnitRows is the size
 * of the table, UnitRowLimit the part in use, which is right only while gUnitRowCount is up to
 * date.
 */
#include "forces/unit_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "oobfiles/weapon_class_codes.h"
#include "core/game_records.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

bool Among(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

bool LiveRow(int unit) { return unit >= 0 && unit < UnitRowLimit(); }

bool IsUnitRow(int u) { return u >= 0 && u < kUnitRows; }

// The classes that never carry armour worth the name.
constexpr std::array<uint8_t, 256> MakeSoftClassTable() {
  std::array<uint8_t, 256> t{};
  constexpr int kRanges[][2] = {{1, 9},     {16, 16},   {20, 20},   {29, 29},   {40, 40},   {44, 45},
                                {47, 47},   {49, 51},   {53, 55},   {58, 58},   {60, 101},  {109, 119},
                                {140, 147}, {149, 154}, {157, 158}, {160, 166}, {168, 174}, {176, 179},
                                {184, 196}, {200, 209}, {212, 215}, {218, 218}, {221, 236}, {240, 244},
                                {246, 250}, {252, 255}};
  // Both ends of a range are included. The table is built at compile time, so IsSoftTarget needs a
  // single lookup per class.
  for (const auto& r : kRanges)
    for (int c = r[0]; c <= r[1]; ++c) t[c] = 1;
  return t;
}
constexpr std::array<uint8_t, 256> kSoftClasses = MakeSoftClassTable();

// The first rule that fits decides, so their order matters: flame weapons, guided bombs and the
// like are refused before the rules for hovering and slow targets, but a target at flight level 0
// has already been accepted for every weapon.
bool HelicopterTargetReachable(const UnitRec& f, const UnitRec& t, const WeaponRec& w, int distance) {
  const int wc = w.weaponClass;
  if (t.flightLevel == 0) return true;
  // Distances 0 to 2 pass here at any altitude; the caller has already accepted small arms up to
  // 10 hexes against a target below altitude 2.
  if (wc == kWeaponSmallArms && distance < 3 && w.warhead < 2 && w.range > 3) return true;
  if (IsHelicopterClass(f.unitClass) && distance <= 10 &&
      Among(wc, {kWeaponSmallArms, kWeaponSecondaryInf, kWeaponTeam, kWeaponAircraft, kWeaponAutoCannon}))
    return true;
  if (Among(wc, {kWeaponInfantryFlame, kWeaponVehicleFlame, kWeaponAntiRadiation, kWeaponGuidedBomb, kWeaponNapalm}))
    return false;
  if (t.hexesMoved == 0 && t.flightLevel > 0) return true;
  // The halving is a whole-number division and the test is strict: with a stabiliser of 6 or 7 the
  // limit is 3, so a target that moved 2 hexes can be reached and one that moved 3 cannot.
  if (t.hexesMoved < f.stabiliser / 2 && f.hexesMoved == 0 && w.range > 10 && t.flightLevel < 2) return true;
  if (wc == kWeaponAutoCannon) return true;
  return wc == kWeaponCluster && t.flightLevel < 2;
}

}  // namespace

bool CanCallArtillery(int unit) {
  if (!LiveRow(unit) || !gUnit[unit].radio) return false;
  const UnitRec& u = gUnit[unit];
  const int c = u.unitClass;
  const bool gunOrCrew = Among(c, {kClassMortar, kClassAutoGl, kClassFieldGun, kClassOffMapArtillery, kClassSpArtillery,
                                   kClassOffMapRocket, kClassSpMortar, kClassLcsRocket, kClassCrew, kClassSpHowitzer,
                                   kClassLightSpMortar, kClassSpRocketLauncher, kClassRocketLauncher, kClassHeavyMortar,
                                   kClassLightMortar, kClassHowitzer, kClassOffMapMediumArty, kClassOffMapHeavyArty,
                                   kClassAirborneFieldHowitzer, kClassPackHowitzer, kClassMortar200, kClassMortar201,
                                   kClassMortar202, kClassOffMapMineletMrl, kClassGuerrillaRocket, kClassRocketApc,
                                   kClassFieldGun252, kClassMortar255});
  // Being a gun or crew cancels only the right that comes from command; with the spotter
  // preference at 0 such a unit qualifies like the others.
  const bool commands = u.formation < kFormationRows && gForm[u.formation].commander == unit && !gunOrCrew;
  const bool landing = gScenario.Mission[u.side == 1 ? 1 : 0] == 0 && gBeach == 1 &&
                       Among(c, {kClassAmphib, kClassHeavyAmphib, kClassLandingBarge});
  const bool observer =
      InObserverClasses(c);
  const bool may = gPref[kPrefSpotter] == 0 || commands || observer || landing;
  return may && u.status <= kStatusPinned;
}

int UnitSightHeight(int unit) {
  if (!LiveRow(unit)) return 0;
  // The hex is asked for before the airborne test, so a flying unit without a hex gives 0 and not
  // its altitude.
  const HexRec* hex = UnitHexOnMap(unit);
  if (!hex) return 0;
  return gUnit[unit].airborne ? gLoc[unit].altitude : hex->height + 3;
}

bool IsSoftTarget(int unit) {
  if (!IsUnitRow(unit)) return true;
  const UnitRec& u = gUnit[unit];
  // The class decides before the armour: a listed class is soft even when its side armour is above
  // 0.
  if (kSoftClasses[u.unitClass]) return true;
  if (u.unitClass == kClassFortifications) return false;
  return u.armour[1][kAmmoAp] == 0;
}

bool WeaponCanReachTarget(int firer, int target, int slot) {
  if (firer < 0 || firer >= kUnitRows || target < 0) return false;
  const UnitRec& f = gUnit[firer];
  // This stands before the mission codes, so a carried unit cannot fire at a hex either.
  if (f.carrier >= 0) return false;
  // Mission codes (1000 and up) aim at a hex, which any weapon may reach.
  if (target >= kUnitRows) return true;
  const UnitRec& t = gUnit[target];
  if (t.unitClass == kClassDemolition &&
      !Among(f.unitClass, {kClassSniper, kClassParaSniper, kClassCommandoSniper, kClassSkiSniper, kClassGuerrillaSniper,
                           kClassMarineSniper, kClassRangerSniper}))
    return false;
  const WeaponRec* w = slot >= 0 && slot < 4 ? WeaponAt(f.weapons[slot]) : nullptr;
  // An empty slot also answers true, so a caller cannot take true as proof that there is a weapon
  // to fire.
  if (target >= UnitRowLimit() || !w || !t.airborne) return true;
  const int wc = w->weaponClass;
  const int distance = HexDistance(gLoc[firer].column, gLoc[firer].row, gLoc[target].column, gLoc[target].row);
  bool reach = false;
  if (wc == kWeaponFlak || wc == kWeaponSam)
    reach = true;
  else if (wc == kWeaponSmallArms && gLoc[target].altitude < 2 && distance < 11 && w->warhead < 2 && w->range > 3)
    reach = true;
  else if (IsHelicopterClass(t.unitClass))
    reach = HelicopterTargetReachable(f, t, *w, distance);
  if (t.unitClass == kClassLevelBomber || t.unitClass == kClassCoinBomber) {
    // Bombers fly above everything but the long-range air defences.
    const bool sam = wc == kWeaponSam, flak = wc == kWeaponFlak;
    // The result found above is replaced, not added to: in year 60 flak of range 105 reaches a
    // bomber, in year 61 only a SAM of range 200 or more does.
    reach = gScenario.Year > 60 ? sam && w->range >= 200 : (sam || flak) && w->range >= 105;
  }
  return reach;
}
