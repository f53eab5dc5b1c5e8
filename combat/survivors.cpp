/*
 * Decides whether a battered unit breaks up after being hit, and removes it if so.
 * DisperseSurvivors runs through its refusals first, several of them by chance, then tests
 * dispersal before surrender, so a unit that meets both disperses. Either ending shares one path:
 * DestroyUnit credits the attacker, the men and second picture are cleared, and SpreadPanic shakes
 * the side's other units.
 */
#include "combat/survivors.h"

#include <algorithm>
#include <cstdio>

#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/suppression.h"
#include "core/presenter.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "core/random.h"

namespace {

bool FixedWingAttacker(int unitClass) {
  for (int c : {44, 62, 214, 215, 223, 253})
    if (unitClass == c) return true;
  return false;
}

void Announce(const char* format, const char* name) {
  char text[64];
  std::snprintf(text, sizeof text, format, name);
  Present().Message(MessageSpot::kMsgEvent, 14, text);
  // The pauses run in the announcement's ink.
  Present().TextInk(14);
  Present().Pause(PauseName::kPauseBattleSpeed);
  Present().Pause(PauseName::kPauseSurvivors);
  Present().TextInk(10);
}

// The first enemy in good order (Ready or Pinned) within a hex of the unit.
bool EnemyAtHand(int unit) {
  const int bound = UnitRowLimit();
  for (int other = 0; other < bound; ++other) {
    const UnitRec& o = gUnit[other];
    if (o.inPlay && o.side != gUnit[unit].side && UnitDistance(unit, other) < 2 && o.status < kStatusRetreating)
      return true;
  }
  return false;
}

}  // namespace

bool DisperseSurvivors(int unit, int attacker, bool surrenderAllowed) {
  if (unit < 0 || unit >= kUnitRows || attacker < 0 || attacker >= kUnitRows) return false;
  UnitRec& u = gUnit[unit];
  const UnitRec& a = gUnit[attacker];
  if (a.airborne) {
    if (FixedWingAttacker(a.unitClass)) return false;
    // Other airborne attackers get past this on about half their attempts.
    if (RandomFrom1(99) > 50) return false;
  }
  if (a.unitClass == kClassDemolition || u.unitClass == kClassDemolition) return false;
  const int roll = RandomBelow(100);
  // At morale 60 the draws 0 to 60 go on; the cap of 95 means even the highest morale is turned
  // back by 96 to 99.
  if (roll > std::min<int>(u.morale, 95)) return false;
  if (u.crewed || u.airborne) return false;

  bool gone = false;
  // Three men disperse from 9 damage on, and a unit with no men left always meets this test. At 9
  // damage, 4 or 5 men are too many to disperse but few enough to surrender.
  if (u.damage >= 3 * u.men ||
      (u.men < 2 && u.unitClass == kClassCrew && u.status >= kStatusRouted && RandomBelow(99) > 60)) {
    if (!gLoc[unit].hidden) Announce("%.15s Survivors disperse !!!", u.name);
    gone = true;
  } else if (surrenderAllowed && u.men <= 0.66 * u.damage && EnemyAtHand(unit)) {
    Announce("%.15s SURRENDERS !!!", u.name);
    gone = true;
  }
  if (!gone) return false;
  DestroyUnit(unit, 1, attacker);
  u.men = 0;
  gLoc[unit].picture2 = -1;
  SpreadPanic(unit);
  return true;
}
