/*
 * Chooses which units bombard a hex and writes the mission into their records; nothing is fired
 * here. AssignBombardToHex lets a computer side's guns answer by chance, each plotted as its own
 * spotter. SetBombardTarget works for a given spotter: it walks the unit table, tests each row
 * with TakesBombard, plots the mission and then lets the rest of that unit's formation join around
 * the same hex. Both paths go through PlotMission, and the order word it sets is what marks a unit
 * as taken, so later tests pass over it.
 */
#include "movement/bombard_marks.h"

#include <algorithm>

#include "ai/tables.h"
#include "combat/tables.h"
#include "combat/target_weights.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "forces/unit_helpers.h"
#include "forces/unit_slots.h"
#include "movement/computer_common.h"
#include "movement/smoke_missions.h"
#include "movement/support_fire.h"

namespace {

// The upper bound is raised to the lower one because std::clamp is undefined when they cross: on a
// map with gMaxY 3 the row bounds would be 2 and 1, and the result is 2.
int16_t ClampTo(int v, int lo, int hi) { return static_cast<int16_t>(std::clamp(v, lo, std::max(lo, hi))); }

// The off-map batteries that answer calls.
bool IsBombardOffMapClass(int c) {
  return Among(c, {kClassOffMapArtillery, kClassRocketLauncher, kClassOffMapMediumArty, kClassOffMapHeavyArty});
}
// The widest of the class sets, used for a spotter's target. The sets differ on purpose of use, so
// a new class has to be considered for each of them.
bool IsBombardClass(int c) {
  return Among(c, {kClassMortar,           kClassFieldGun,         kClassOffMapArtillery,
                   kClassSpArtillery,      kClassOffMapRocket,     kClassSpMortar,
                   kClassLcsRocket,        kClassFighterBomber,    kClassSpHowitzer,
                   kClassLightSpMortar,    kClassSpRocketLauncher, kClassRocketLauncher,
                   kClassHeavyMortar,      kClassLightMortar,      kClassHowitzer,
                   kClassOffMapMediumArty, kClassOffMapHeavyArty,  kClassAirborneFieldHowitzer,
                   kClassPackHowitzer,     kClassMortar200,        kClassMortar201,
                   kClassMortar202,        kClassOffMapMineletMrl, kClassOffMapMineletArty,
                   kClassSeadAircraft,     kClassGunshipAircraft,  kClassCoinFighter,
                   kClassGuerrillaRocket,  kClassRocketApc,        kClassFieldGun252,
                   kClassMortar255});
}
bool IsBombardStrikeAircraft(int c) { return Among(c, {kClassFighterBomber, kClassSeadAircraft, kClassCoinFighter}); }
// These classes are excused from the minimum distance of 20 hexes in TakesBombard.
bool IsShortRangeBombardClass(int c) {
  return Among(c, {kClassMortar, kClassSpMortar, kClassLcsRocket, kClassLightSpMortar, kClassHeavyMortar,
                   kClassLightMortar, kClassMortar200, kClassMortar201, kClassMortar202, kClassMortar255});
}
// The set of IsBombardClass without the off-map artillery and rockets, the minelet classes and the
// gunship.
bool JoinsFormationBombard(int c) {
  return Among(c, {kClassMortar,           kClassFieldGun,
                   kClassSpArtillery,      kClassSpMortar,
                   kClassLcsRocket,        kClassFighterBomber,
                   kClassSpHowitzer,       kClassLightSpMortar,
                   kClassSpRocketLauncher, kClassRocketLauncher,
                   kClassHeavyMortar,      kClassLightMortar,
                   kClassHowitzer,         kClassAirborneFieldHowitzer,
                   kClassPackHowitzer,     kClassMortar200,
                   kClassMortar201,        kClassMortar202,
                   kClassSeadAircraft,     kClassCoinFighter,
                   kClassGuerrillaRocket,  kClassRocketApc,
                   kClassFieldGun252,      kClassMortar255});
}

}  // namespace

// The artillery that answers calls and fires the computer's early missions
// (the fire rules and the edge staging name other sets of mortars and
// off-map artillery).
bool IsBombardMortarClass(int c) {
  return Among(c, {kClassMortar, kClassSpMortar, kClassLightSpMortar, kClassHeavyMortar, kClassMortar200,
                   kClassMortar201, kClassMortar202});
}
// The self-propelled gun is in this set but not in IsBombardClass, so it can answer a hex call yet
// is not taken for a spotter's target.
bool IsBombardGunClass(int c) {
  return Among(c, {kClassFieldGun, kClassSpArtillery, kClassSpHowitzer, kClassSpRocketLauncher, kClassSelfPropelledGun,
                   kClassHowitzer, kClassAirborneFieldHowitzer});
}

// The -1 for an unusable slot makes a "distance below range" test fail, so a gun without a weapon
// never answers a call.
int FirstWeaponRange(const UnitRec& u) {
  return u.weapons[0] >= 0 && u.weapons[0] < kWeaponRows ? WeaponTable[u.weapons[0]].range : -1;
}
// There is no check of the row here; the caller must pass a valid one.
bool OnTheMap(int unit) { return gLoc[unit].column >= 0 && gLoc[unit].row >= 0; }
// A plotted mission hex is held inside the map: columns 2 to 98 per cent of
// the width, rows 2 to gMaxY - 2.
int16_t MissionColumnInside(int column) { return ClampTo(column, 2, static_cast<int>(0.98 * gMaxX)); }
int16_t MissionRowInside(int row) { return ClampTo(row, 2, gMaxY - 2); }

// A plotted mission of the unit on the hex, with itself as spotter.
void PlotMission(int unit, int16_t order, int column, int row, int spotter, int delay) {
  // Only the delay is clamped. Column and row are cut to a byte, so callers must bring them within
  // 0..255 first.
  UnitRec& u = gUnit[unit];
  u.orderWord = order;
  u.missionColumn = static_cast<uint8_t>(column);
  u.missionRow = static_cast<uint8_t>(row);
  u.spotter = static_cast<int16_t>(spotter);
  u.missionDelay = static_cast<uint8_t>(std::clamp(delay, 0, 255));
}

// The sum is made as an int and then capped, so 250 plus 10 stays at 255 instead of wrapping to 4.
void AddBombardMarks(UnitRec& u, int n) { BombardMarks(u) = static_cast<uint8_t>(std::min(255, BombardMarks(u) + n)); }

namespace {

// A mortar or gun (its place within its first weapon's range) or an
// off-map battery answers the call with the chance.
bool AnswersHexCall(int unit, int column, int row, int chance) {
  const UnitRec& u = gUnit[unit];
  const bool onMapGun = IsBombardMortarClass(u.unitClass) || IsBombardGunClass(u.unitClass);
  if (!onMapGun && !IsBombardOffMapClass(u.unitClass)) return false;
  // Orders against a unit (0 to 999) may be replaced by the call, while 1001 and above count as
  // busy.
  if (u.rounds[0][kAmmoHe] == 0 || u.orderWord >= kOrderBombard || u.status > kStatusPinned) return false;
  if (onMapGun && !OnTheMap(unit)) return false;
  // The roll passes when it equals the chance, so a chance of 33 succeeds 34 times in 100.
  if (RandomBelow(100) > chance) return false;
  // Off-map batteries have no place to measure from and skip the range test. A gun exactly at its
  // weapon's range does not answer here, whereas TakesBombard accepts it.
  return !onMapGun || HexDistance(gLoc[unit].column, gLoc[unit].row, column, row) < FirstWeaponRange(u);
}

// What SetBombardTarget asks of each unit before it takes the mission.
bool TakesBombard(int unit, int spotter, int column, int row, bool radarTarget) {
  const UnitRec& u = gUnit[unit];
  const int c = u.unitClass;
  // The weapon index is checked first, so the range read further down is a real one.
  if (u.weapons[0] < 0 || u.weapons[0] >= kWeaponRows || !IsBombardClass(c)) return false;
  const int turn = gScenario.CurrentTurn;
  if (Among(c, {kClassSpRocketLauncher, kClassOffMapRocket, kClassRocketLauncher}) && turn < 3) return false;
  if (c == kClassGuerrillaRocket && turn < 2) return false;
  // The formation number is tested against the table size before it is used as an index.
  if (IsCarried(u) || u.formation >= kFormationRows || gFormCon[u.formation] != 1) return false;
  // A unit for which HasLoadedArm is true is kept back unless the unit on the hex has fire control
  // above 99.
  if (HasLoadedArm(unit) && !radarTarget) return false;
  if (gLoc[unit].ownerSide != gLoc[spotter].ownerSide || u.reinforcementTurn != 0) return false;
  const bool strike = IsBombardStrikeAircraft(c);
  // A unit without a place counts as 99 hexes away: it passes the minimum distance, but needs a
  // first weapon with a range of at least 99 unless it is a strike aircraft.
  const int d = OnTheMap(unit) ? HexDistance(column, row, gLoc[unit].column, gLoc[unit].row) : 99;
  if (!strike && d > FirstWeaponRange(u)) return false;
  // Strike aircraft skip the range, minimum distance and rounds tests, but a single point of
  // damage rules them out.
  if (strike && u.damage != 0) return false;
  if (d < 20 && !IsShortRangeBombardClass(c) && !strike) return false;
  // A unit on the map that has moved this turn cannot take the mission; one off the map can.
  if (u.hexesMoved != 0 && !u.offMap) return false;
  if (!strike && u.rounds[0][kAmmoHe] == 0 && u.rounds[0][kAmmoAp] == 0) return false;
  if (IsPlottedMission(u.orderWord)) return false;
  return !u.offMap || u.airborne || u.offMapType;
}

}  // namespace

void AssignBombardToHex(int16_t column, int16_t row, int chance, int actingSide) {
  // The answering side is the opponent of the one that acted.
  const int b = actingSide == 1 ? 0 : 1;
  if (!IsComputerSide(b) || gScenario.CurrentTurn < 1 || chance <= 0) return;
  if (column < 1 || column > gMaxX - 2 || row < 1 || row > gMaxY - 2) return;
  // This roll decides whether the call is heard at all; each unit then rolls again in
  // AnswersHexCall, so the chance works twice.
  if (RandomBelow(100) > chance) return;
  // A weak call that got through is raised to 33 on 48 of 99 rolls.
  if (chance < 33 && RandomBelow(99) > 50) chance = 33;
  int assigned = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != b || u.reinforcementTurn != 0) continue;
    if (!AnswersHexCall(i, column, row, chance)) continue;
    PlotMission(i, kOrderBombard, column, row, i, MissionArrivalDelay(i, i, 0));
    // Each taker lowers the chance for the rows after it. From 80 it goes 70, 60, 50, then 20
    // because the fourth taker brings in the cap, then 10, 0 and 1, so it never quite closes.
    chance -= 10;
    if (chance < 0) chance = 1;
    if (++assigned > 3) chance = std::min(chance, 20);
  }
}

void SetBombardTarget(int spotter, int16_t column, int16_t row) {
  if (!InUnitTable(spotter)) return;
  column = MissionColumnInside(column);
  row = MissionRowInside(row);
  UnitRec& sp = gUnit[spotter];
  // A spotter with a plotted mission of its own keeps its hex: its mission
  // lands where it was plotted.
  if (!IsPlottedMission(sp.orderWord)) {
    sp.missionColumn = static_cast<uint8_t>(column);
    sp.missionRow = static_cast<uint8_t>(row);
  }
  const int target = UnitAtHex(column, row);
  // An empty hex gives a target of -1, which must not be used as an index here or for the marks
  // below.
  const bool radarTarget = target >= 0 && gUnit[target].fireControl > 99;
  int wanted = 1;
  // On 18 of 99 rolls up to 99 units are wanted; otherwise about half the time 1 to 4, and else
  // just one.
  if (RandomBelow(99) > 80) {
    wanted = 99;
  } else if (RandomBelow(99) > 50) {
    wanted = RandomBelow(4) + 1;
  }
  int given = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count && given < wanted; ++i) {
    UnitRec& u = gUnit[i];
    // A mission left on a hex outside the map is cancelled before the eligibility test, so the
    // unit can be given the new one in the same pass.
    if (u.inPlay && u.orderWord > kOrderUnitLimit && (u.missionColumn > gMaxX - 1 || u.missionRow > gMaxY - 1))
      u.orderWord = kOrderNone;
    if (!u.inPlay || !TakesBombard(i, spotter, column, row, radarTarget)) continue;
    // A unit whose mission hex is already this one needs no new laying and gets a delay of 1.
    const bool same = u.missionColumn == column && u.missionRow == row;
    const int delay = same ? 1 : MissionArrivalDelay(i, spotter, 0);
    if (target >= 0) AddBombardMarks(gUnit[target], 1);
    const bool cluster = u.supportFire && u.rounds[0][kAmmoAp] > 0 && !IsBombardStrikeAircraft(u.unitClass);
    PlotMission(i, cluster ? kOrderClusterBombard : kOrderBombard, column, row, spotter, delay);
    // This must follow PlotMission, since the joiners copy the hex, spotter and delay from the
    // lead's record. They do not count towards the number wanted.
    FormationJoinsBombard(i);
    SetAirApproachDirections(i);
    ++given;
  }
}

void FormationJoinsBombard(int lead) {
  if (!InUnitTable(lead)) return;
  const UnitRec& l = gUnit[lead];
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (i == lead || !u.inPlay || u.formation != l.formation || !JoinsFormationBombard(u.unitClass)) continue;
    if (IsBombardStrikeAircraft(u.unitClass) && u.damage > 0) return;
    int16_t c = 0, r = 0;
    // The place in the formation picks the neighbouring hex: place 8 gives direction 2, the same
    // as place 2, so units six places apart share a hex.
    HexStep(static_cast<int16_t>(u.place % 6), 1, l.missionColumn, l.missionRow, &c, &r);
    PlotMission(i, kOrderBombard, c, r, l.spotter, l.missionDelay);
    SetAirApproachDirections(i);
  }
}
