/*
 * Plays one side's turn from start to finish for the units of formations whose gFormCon entry is
 * 1. ComputerSideTurn fixes the order: housekeeping and the release of waiting formations, two
 * fire passes, transport work and movement, two more fire passes, then the choice of bombard
 * targets. A unit's orderWord carries its target from one step to the next. The fire passes filter
 * on ActiveSide, so it has to be set before they run. Formations wait while their orders value is
 * above 0, and the aggression percentage decides how readily that value is cleared.
 */
#include "ai/computer_side.h"

#include <algorithm>
#include <iterator>

#include "ai/bombard_planning.h"
#include "movement/computer_common.h"
#include "ai/movement_passes.h"
#include "movement/smoke_missions.h"
#include "ai/tables.h"
#include "ai/transport_moves.h"
#include "ai/unit_orders.h"
#include "ai/way_points.h"
#include "combat/assault.h"
#include "combat/fire_command.h"
#include "combat/rate_of_fire.h"
#include "combat/hit_chance.h"
#include "combat/line_of_sight.h"
#include "combat/reaction_fire.h"
#include "combat/retreat_choice.h"
#include "combat/spotting.h"
#include "combat/tables.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/observation_flights.h"
#include "movement/reinforcements.h"
#include "movement/retreat_and_rally.h"
#include "movement/support_fire.h"
#include "platform/window.h"
#include "saves/recorder.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/pool.h"
#include "terrain/tables.h"



namespace {

constexpr int kRallyLimit = 20;  // rally attempts a unit may make in a row

int Mission(int side) { return gScenario.Mission[side == 1 ? 1 : 0]; }

// The range test comes first because it guards the index into gFormCon.
bool FormationUnderComputer(const UnitRec& u) { return u.formation < kFormationRows && gFormCon[u.formation] == 1; }

// Units held for a later turn leave the map until they arrive.
void MarkWaitingReinforcements() {
  // Covers both sides, and runs before ArriveReinforcements in the turn, so units still waiting
  // are already off the map by then.
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (u.inPlay && u.men > 0 && !u.offMap && u.status <= kStatusPinned && u.reinforcementTurn > 0) u.offMap = 1;
  }
}

void ClearTurnScreen(int side) {
  Present().WaitCursor(true);
  Present().ComputerTurnScreen();
  Present().CentreOn(static_cast<int16_t>(gMaxX / 2), static_cast<int16_t>(gMaxY / 2), true, ViewSide);
  Present().MissionPanel(side, Mission(side));
  StampTurnStart();
}

// Rally attempts while the unit stays above the suppression and each
// attempt succeeds.
void RallyWhileAbove(int side, int suppression) {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side || u.status >= kStatusAbandoned) continue;
    for (int tries = 0; tries < kRallyLimit && gUnit[i].suppression > suppression; ++tries)
      if (!AttemptRally(i, 0)) break;
  }
}

bool FiresInFirePasses(int unit, bool second) {
  const UnitRec& u = gUnit[unit];
  // Compares with ActiveSide rather than with the side given to ComputerFirePass; ComputerSideTurn
  // makes the two equal before its first fire pass.
  if (!u.inPlay || u.side != ActiveSide || !FormationUnderComputer(u)) return false;
  if (IsTurnStrikeAircraftClass(u.unitClass) || IsTransportOrLightAircraftClass(u.unitClass)) return false;
  // Demolition units sit out the passes before movement and can fire only in those after it.
  if (!second && u.unitClass == kClassDemolition) return false;
  return !u.offMap && u.reinforcementTurn == 0 && !IsCarried(u) && u.orderWord < kOrderBombard;
}

// The first enemy on the unit's hex with men.
int EnemyOnSameHex(int unit, int side) {
  const LocRec& p = gLoc[unit];
  if (CountOtherSideInHex(p.column, p.row, side) <= 0) return -1;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    if (i == unit || !gUnit[i].inPlay || gUnit[i].side == side || gUnit[i].men == 0) continue;
    if (gLoc[i].column == p.column && gLoc[i].row == p.row) return i;
  }
  return -1;
}

bool CanReachWithAnySlot(int unit, int target) {
  for (int slot = 0; slot < 4; ++slot)
    if (WeaponCanReachTarget(unit, target, slot)) return true;
  return false;
}

// The first enemy in sight within 1 hex, else within 2 (or, with
// helicopters allowed, a helicopter farther off that a slot can reach).
int AdjacentEnemy(int unit, int side, bool helicopters) {
  const LocRec& p = gLoc[unit];
  const int count = std::min(UnitRowLimit(), kUnitRows);
  const int16_t sight = SightRange(unit);
  // Two scans make distance win over table order: an enemy at 1 hex in a late row is found before
  // one at 2 hexes in an early row.
  for (int scan = 0; scan < 2; ++scan) {
    for (int i = 0; i < count; ++i) {
      const UnitRec& c = gUnit[i];
      if (c.side == side || !c.inPlay || c.men == 0 || gLoc[i].hidden) continue;
      const LocRec& q = PlaceOf(i);
      const int d = HexDistance(p.column, p.row, q.column, q.row);
      const bool near = d < (scan == 0 ? 2 : 3);
      const bool farHelicopter = scan == 1 && helicopters && IsHelicopterClass(c.unitClass);
      if (!near && !farHelicopter) continue;
      if (LineOfSight(unit, i, sight) >= 98) continue;
      // A near enemy is returned without asking whether a weapon reaches it; only the distant
      // helicopter needs a slot that can.
      if (near || CanReachWithAnySlot(unit, i)) return i;
    }
  }
  return -1;
}

// Fires at an adjacent or current target when the chances are good enough;
// infantry assaults armour next to it.
void FireAtCloseTarget(int unit, int target, bool second) {
  UnitRec& u = gUnit[unit];
  const UnitRec& t = gUnit[target];
  const int d = UnitDistance(unit, target);
  // The chance is that of the first weapon alone, and 0 when that slot is empty, so such a unit
  // gets past the test below only at less than 3 hexes.
  const int h = u.weapons[0] >= 0 ? HitChance(unit, u.weapons[0], target, d, 0) : 0;
  const bool helicopter = IsHelicopterClass(t.unitClass);
  const int b = helicopter && h > 0 ? h : 0;
  // The assault takes the place of fire, hence the return. It needs a ready infantry unit with
  // suppression below 6.
  if (KindOf(u) == kKindInfantry && d < 2 && u.status == kStatusReady && u.suppression < 6 &&
      (KindOf(t) == kKindArmoured || KindOf(t) == kKindCarrier)) {
    InfantryAssault(unit, target, 0);
    return;
  }
  // The first passes also take long shots of 40 or more and weaker ones at helicopters. A chance
  // of 12 at a helicopter 5 hexes away fires in a first pass (12 > 9) but not in a second, where
  // 12 is not above 15.
  const bool worth = second ? (h > 15 && d < 21) || d < 3
                            : (h > 15 && d < 21) || h >= 40 || (helicopter && (b > 9 || d < 3));
  if (!worth) return;
  if (IsSoftTarget(target) || d < 3) {
    FireAtTarget(unit, -1);
  } else {
    // A hard target at 3 hexes or more is fired at only if some weapon can penetrate it and has
    // the range; soft or closer targets skip this test.
    const int w = BestPenetratingWeapon(unit, d, target);
    if (w < 0 || w >= kWeaponRows || d > WeaponTable[w].range || t.landingState == 1) return;
    FireAtTarget(unit, -1);
  }
  if (RoundFired) SpottingPass(unit, 2, 0);
}

void FirePassUnit(int unit, int side, bool second) {
  UnitRec& u = gUnit[unit];
  // Taken before the checks below can overwrite or clear orderWord, because a second pass goes
  // back to the target the unit came in with.
  const int kept = u.orderWord;
  if (u.suppression > 2) AttemptRally(unit, 0);
  if (u.suppression > 2) AttemptRally(unit, 0);
  if (IsUnitTarget(u.orderWord)) {
    const int t = u.orderWord;
    if (gUnit[t].men == 0 || LineOfSight(unit, t, SightRange(unit)) > 98) u.orderWord = kOrderNone;
  }
  const int onHex = EnemyOnSameHex(unit, side);
  if (onHex >= 0) u.orderWord = static_cast<int16_t>(onHex);
  const int rate = RateOfFire(unit, 0, 0);
  // A first pass looks for a fresh target each time; a second pass looks only when the unit came
  // in without one, and then leaves distant helicopters out.
  int target = second ? kept : -1;
  if (!second || target < 0) {
    const int found = AdjacentEnemy(unit, side, !second);
    if (found >= 0) {
      target = found;
      u.orderWord = static_cast<int16_t>(found);
    }
  }
  if (IsUnitTarget(target) && rate > 0) FireAtCloseTarget(unit, target, second);
}

}  // namespace

// Returns the percentage that ReleaseReactionTurns draws against, taken from the share of victory
// value the side does not hold. With 200 points in total and 80 not held the share is 40, which
// from a third of the game onward is returned as it is, or as 15 on a draw above 90. A return of 0
// releases nobody through the ordinary draw.
int TurnAggression(int side) {
  int total = 0, notHeld = 0;
  for (int i = 0; i < 21; ++i) {
    total += gScenario.VictoryHexValue[i];
    if (gScenario.VictoryHexOwner[i] != side) notHeld += gScenario.VictoryHexValue[i];
  }
  // Keeps the division valid when no victory hex has a value; the share is then 0 and so is the
  // result.
  if (total < 1) total = 1;
  const int pct = notHeld * 100 / total;
  const int turn = gScenario.CurrentTurn, length = gScenario.TurnCount;
  if (pct >= 33 && pct <= 50 && turn >= length / 3) return RandomBelow(100) > 90 ? 15 : pct;
  const int r = RandomBelow(100);
  if (r < 5 && pct > 50) {
    if (turn <= length / 2) return 33;
    return RandomBelow(100) > 50 ? 33 : 100;
  }
  if (pct >= 75 && pct < 90 && RandomBelow(100) < 25) return turn <= length / 2 ? 50 : 100;
  // A side lacking nearly everything gets half its share, so 100 gives 50; other shares that reach
  // this line give 0.
  return pct >= 90 ? pct / 2 : 0;
}

// Clears the orders of waiting formations so that they are free to act. The loop goes by unit
// while the value belongs to the formation, so a formation gets a draw for each of its units until
// one succeeds. A value of 98 is left alone throughout.
void ReleaseReactionTurns(int side, int aggression) {
  const int mission = Mission(side);
  const int turn = gScenario.CurrentTurn;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (u.formation >= kFormationRows) continue;
    uint8_t& reaction = gForm[u.formation].orders;
    int working = aggression;
    // Under missions below 2, one screening unit in play frees its whole formation without a draw.
    if (mission < 2 && IsScreeningClass(u.unitClass) && u.inPlay && u.side == side && u.reinforcementTurn == 0 &&
        reaction > 0 && reaction != 98)
      reaction = 0;
    // These cases only replace the percentage for this one unit; side and presence are tested
    // further down, before anything is cleared.
    if (mission < 2 && turn <= 12 && KindOf(u) == kKindArmoured && reaction != 98 && RandomBelow(100) > 50) {
      if (reaction == 99 && turn < 4) {
        working = 10;
      } else if ((u.unitClass == kClassArmouredCar || u.unitClass == kClassScoutVehicle) && RandomBelow(99) > 60) {
        working = 80;
      }
    }
    if (!u.inPlay || u.side != side || reaction == 98 || reaction == 0) continue;
    if (RandomBelow(100) >= working) continue;
    // Values of 90 and up get harder to clear late on. In a 20-turn game a 99 passes freely up to
    // turn 15, and from turn 16 needs a further draw below 11 (110 - 99).
    if (reaction < 90 || turn <= gScenario.TurnCount * 0.75 || RandomBelow(100) < std::max(3, 110 - reaction))
      reaction = 0;
  }
}

void SetOpeningReactionTurns(int side) {
  // Acts on turn 1 only, and not in a battle that is a scenario.
  if ((gScenario.IsScenario != 0 && gCampNum == kGameBattle) || gScenario.CurrentTurn != 1) return;
  const int mission = Mission(side);
  const int length = gScenario.TurnCount;
  for (FormationRec& f : gForm) {
    if (!f.inUse || f.side != side || f.orders != 0) continue;
    if (mission <= kMissionAdvance) continue;  // assaulting and advancing formations stay free
    if (mission == kMissionDefend || RandomBelow(99) <= 70) {
      f.orders = 99;
      continue;
    }
    const int a = RandomBelow(4);
    const int b = RandomBelow(2);
    int v = static_cast<int>(a - b + length * 0.555);
    if (v > length * 0.075) v = static_cast<int>(length * 0.75);
    f.orders = static_cast<uint8_t>(std::max(v, 0));
  }
}

void ComputerFirePass(int side, bool second) {
  const int mission = Mission(side);
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    Present().TurnPanel(i, side, mission);
    Present().InTurnKeys();
    if (FiresInFirePasses(i, second)) FirePassUnit(i, side, second);
  }
}

void ComputerSideTurn(int side) {
  if (side != 0 && side != 1) return;
  const int mission = Mission(side);
  const bool computer = IsComputerSide(side);
  if (AiObjectiveHex[side].column < 1 || AiObjectiveHex[side].row < 1) PickObjectiveHex(side);
  PoolCheck();
  StartRecording(side);
  // Leaves before the wait cursor and AutoPlayActive are switched on, so neither has to be reset
  // here.
  if (gScenario.CurrentTurn > 98) return;
  LastFireScore.fill(-1);
  MarkWaitingReinforcements();
  ClearTurnScreen(side);
  if (computer) {
    SetOpeningReactionTurns(side);
    ArriveReinforcements(side);
    RunObservationFlights(side);
  }
  SelectedSlot = 0;
  LookAround(side);
  DetonateDemolitions(side);
  // Worked out before the release of formations, which uses it as its percentage.
  const int aggression = TurnAggression(side);
  EarlyTurnOrders(side);
  ReleaseReactionTurns(side, aggression);
  ServiceMessages();
  Present().BattleButtons();
  PairTransports(side);
  PairTransports(side);
  ClearHexMarks();
  ActiveSide = static_cast<int16_t>(side);
  ViewSide = static_cast<uint8_t>(PlayerControl == side ? 1 - side : side);
  Present().TextPane(PresenterPane::kWholeScreen);
  // Covers both sides, not just the one moving. Formations of a side that is not the computer's
  // keep their setting, which is how single formations of such a side can be played here.
  for (FormationRec& f : gForm)
    if (f.inUse && f.side >= 0 && f.side <= 1 && IsComputerSide(f.side)) gFormCon[&f - gForm] = 1;
  Present().MissionPanel(side, mission);
  AutoPlayInterrupt = 0;
  AutoPlayActive = 1;
  for (int run = 0; run < 2; ++run) {
    Present().MissionPanel(side, mission);
    ComputerFirePass(side, false);
  }
  // Loading comes before the withdrawal below, and both before movement.
  LoadTransports(side, mission);
  for (int i = 0; i < UnitRowLimit(); ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != ActiveSide || !FormationUnderComputer(u) || IsTurnStrikeAircraftClass(u.unitClass)) continue;
    if (u.reinforcementTurn || u.offMap || IsCarried(u)) continue;
    if (KindOf(u) == kKindCarrier || KindOf(u) == kKindSoftTransport) WithdrawTransport(i, 1);
  }
  ComputerMovementPasses(side);
  // Brings suppression down before the later fire passes; only a computer side gets this.
  if (computer) RallyWhileAbove(side, 5);
  for (int run = 0; run < 2; ++run) {
    ServiceMessages();
    Present().MissionPanel(side, mission);
    ComputerFirePass(side, true);
  }
  for (int i = 0; i < UnitRowLimit(); ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != ActiveSide || u.men == 0 || u.offMap || u.reinforcementTurn || IsCarried(u)) continue;
    if (!FormationUnderComputer(u) || IsTurnStrikeAircraftClass(u.unitClass)) continue;
    // Targets are planned only by units likely to observe: place 0 or the head of a formation,
    // observer classes, and landing barges on beach maps.
    const bool spotter = u.place == 0 || gForm[u.formation].head == i || InObserverClasses(u.unitClass) ||
                         (u.unitClass == kClassLandingBarge && gBeach);
    if (!spotter) continue;
    if (mission < 2 && RandomFrom1(4) == 1) {
      ChooseComputerBarrageHex(i);
      PlanSmokeScreen(i);
    }
    ChooseBombardTarget(i);
  }
  // Runs after the loop, when the side's spotters have had their chance to choose targets.
  ShiftSideBombards(side);
  Present().MissionPanel(side, mission);
  for (int f = 0; f < kFormationRows; ++f) AdvanceFormationWayPoint(f);
  // Goes further than the earlier rally, down to suppression 1, and depends on the preference
  // instead of on who plays the side.
  if (gPref[kPrefAutoRally] != 0) RallyWhileAbove(side, 1);
  Present().MissionPanel(side, mission);
  Present().InTurnKeys();
  AutoPlayActive = 0;
  Present().WaitCursor(false);
  PoolCheck();
  Present().WaitCursor(false);
}
