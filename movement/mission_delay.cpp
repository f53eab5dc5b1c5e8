/*
 * Computes the arrival delay of a support mission. A repeat and a priority target each return
 * early with a short figure; other missions start from who is spotting and are then adjusted step
 * by step for experience, year, firing class and support type. It reads the unit, formation,
 * leader and scenario tables and changes none of them.
 */
#include <algorithm>

#include "combat/fire_classes.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "movement/support_classes.h"
#include "movement/support_fire.h"
#include "movement/priority_targets.h"

namespace {

bool InPlayRow(int unit) { return IsUnitRow(unit) && gUnit[unit].inPlay; }

// The artillery rating of the leader of the head unit of the unit's
// formation; 0 when the formation, its head or the leader is missing.
int HeadLeaderRating(int unit) {
  const int formation = gUnit[unit].formation;
  if (formation >= kFormationRows) return 0;
  const int head = gForm[formation].head;
  if (!IsUnitRow(head)) return 0;
  const int leader = gUnit[head].leader;
  if (leader < 0 || leader >= kLeaderRows) return 0;
  return gLeader[leader].command[1];
}

bool IsFirstUnitOfSide(int unit) {
  for (int i = 0; i < gUnitRowCount; ++i)
    if (gUnit[i].inPlay && gUnit[i].side == gUnit[unit].side) return i == unit;
  return false;
}

int RegisteredDelay(int year, int spotterClass) {
  if (year <= 70) return 6;
  const int base = year <= 80 ? 5 : year <= 90 ? 4 : 3;
  const bool near = InObserverClasses(spotterClass) || Among(spotterClass, {kClassHq, kClassLightAircraft});
  return base + (near ? 0 : 1);
}

// Spotter and firer naming different mission hexes gives 8. With the same hex, year 44, an
// observer spotting and an off-map firer it gives 1, and the on-map cut cannot take it below 1.
int RepeatDelay(const UnitRec& firer, const UnitRec& spotter, int year) {
  int t = 8;
  if (firer.missionColumn == spotter.missionColumn && firer.missionRow == spotter.missionRow)
    t = year < 25 ? 4 : year < 35 ? 2 : 1;
  if (!InObserverClasses(spotter.unitClass) && spotter.unitClass != kClassHq) t += 1;
  if (!firer.offMap) t = std::max(t - 1, 1);
  return t;
}

}  // namespace

int16_t MissionArrivalDelay(int unit, int spotter, int repeat) {
  if (!InPlayRow(unit) || !InPlayRow(spotter)) return 0;
  const UnitRec& f = gUnit[unit];
  const UnitRec& s = gUnit[spotter];
  const int year = gScenario.Year;
  const bool registered = IsPriorityTarget(f.side, s.missionColumn, s.missionRow);
  if (registered && repeat != 1) return static_cast<int16_t>(RegisteredDelay(year, s.unitClass));
  if (repeat == 1) return static_cast<int16_t>(RepeatDelay(f, s, year));

  int l = 12;
  const bool commander = f.formation < kFormationRows && gForm[f.formation].commander == spotter;
  if (spotter == unit || commander)
    l = 10;
  else if (InObserverClasses(s.unitClass) || s.unitClass == kClassHq)
    l = 8;
  else if (IsFirstUnitOfSide(spotter))
    l = 10;
  // Spotter 70, leader 80 and firer 75 give 75 + 75 = 150, so l + 6.
  const int q = (s.experience + HeadLeaderRating(spotter)) / 2 + f.experience;
  int t = q < 80 ? l + 10 : q < 120 ? l + 8 : q < 160 ? l + 6 : l;
  if (year < 25)
    t += 20;
  else if (year < 35)
    t += 10;
  if (f.offMap) t += 1;
  if (Among(f.unitClass, {kClassGlider, kClassTransportAircraft, kClassParatroopTransport})) t += 30;
  if (Among(f.unitClass, {kClassLevelBomber, kClassCoinBomber})) t += 24;
  // Replaces the sum so far, so the surcharges for year and off-map fire drop out; only the steps
  // below still count.
  if (f.unitClass == kClassLightAircraft) t = registered ? 6 : 12;
  const WeaponRec* first = SlotWeapon(f, 0);
  if (first && first->weaponClass == kWeaponNavalArtillery) t -= 2;
  // The cuts compound and truncate: in year 95 a delay of 20 becomes 16, then 12.
  if (year > 70) t = static_cast<int>(t * 0.8);
  if (year > 80 && year <= 90)
    t = static_cast<int>(t * 0.9);
  else if (year > 90)
    t = static_cast<int>(t * 0.8);
  // The three tests stack: experience 65 adds 1, 60 adds 2 and 50 adds 3.
  if (s.experience < 70) ++t;
  if (s.experience <= 60) ++t;
  if (s.experience <= 50) ++t;
  if (f.supportType == 1) t += 12;
  if (f.supportType == 2) t += 30;
  return static_cast<int16_t>(std::max(t, 0));
}
