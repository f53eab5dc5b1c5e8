/*
 * Decides and carries out one move of one computer unit for each call of ComputerMoveUnit.
 * DecideBeforeDestination runs the rules in a fixed order, from halts and fire through craft,
 * way-points and water to the objective, and the first firm answer ends the call. A rule that
 * answers kRoute has left a destination in the shared Mover, which MoveToDestination turns into a
 * path step and a move. Early rules set the enemy distances and the halt flag that later ones
 * read, so their order matters. Between calls gWay carries a formation's route: its head writes it
 * in PathStep, and the members walk it in FollowWayPoints.
 */
#include "ai/computer_move.h"

#include <algorithm>

#include "movement/computer_common.h"
#include "combat/enemy_searches.h"
#include "movement/path_search.h"
#include "movement/smoke_missions.h"
#include "ai/tables.h"
#include "ai/target_choice.h"
#include "ai/transport_moves.h"
#include "ai/unit_orders.h"
#include "ai/way_points.h"
#include "combat/assault.h"
#include "combat/fire_command.h"
#include "combat/rate_of_fire.h"
#include "combat/line_of_sight.h"
#include "combat/penetration.h"
#include "combat/reaction_fire.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/tables.h"
#include "forces/unit_slots.h"
#include "movement/tables.h"
#include "movement/crews.h"
#include "movement/move_unit.h"
#include "combat/opfire_filters.h"
#include "screens/tables.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

// Bounds the walk in FollowWayPoints, where a negative step count is not counted down and so
// cannot end the loop.
constexpr int kWalkLimit = 255;
constexpr int kFarTarget = 222;  // dT when the unit has no target to close on

// What a step answers: a final result of the call (0 or more), go on with
// the next step, or go straight to the path step with the destination set.
constexpr int kGoOn = -2;
constexpr int kRoute = -3;

// Classes that HaltsNearEnemy stops for an enemy visible within 5 hexes, without a draw during the
// first 80 percent of the battle.
bool IsFirstHoldingClass(int c) {
  return Among(c, {kClassMachinegun,     kClassInfantrySam,    kClassSniper,
                   kClassBargeCarrier,   kClassCrew,           kClassHq,
                   kClassAmmoCarrier,    kClassFoVehicle,      kClassForwardObserver,
                   kClassWagon,          kClassParaSniper,     kClassParaMg,
                   kClassCommandoSniper, kClassParaMgSection,  kClassSkiSniper,
                   kClassHeavyMg,        kClassHeavyMgSection, kClassMgUnit,
                   kClassMgSection,      kClassParaFo,         kClassGuerrillaSniper,
                   kClassMarineSniper,   kClassMarineFo,       kClassRangerSniper,
                   kClassMachinegunTeam});
}
// Classes that halt under the same 5 hexes only when an enemy is seen, or by a draw when one is
// visible closer than 2 hexes.
bool IsSecondHoldingClass(int c) {
  return Among(
      c, {kClassSpAtgm, kClassScoutVehicle, kClassScout, kClassPartisanScouts, kClassMechScouts, kClassPatrol,
          kClassGuardsScouts, kClassParatroopScouts, kClassSkiScouts, kClassAttackHelicopter, kClassLtAttackHelicopter,
          kClassCoinArmedHelo, kClassCoinScout, kClassGuerrillaScout, kClassMarineScout, kClassRangerScout});
}

// False outside the map array, which also ends the search for dry land in HeadForObjective.
bool IsWater(int column, int row) { return InMapArray(column, row) && (gBlock[column][row].flags & kHexWater); }
bool HasObstacle(int column, int row) {
  // No owner is looked at, so obstacles of either side count.
  return InMapArray(column, row) && (gMineDetect[column][row] || gWire[column][row] || gDragon[column][row]);
}

// The locals of one call.
struct Mover {
  int unit;
  // A reference into gUnit: orders and halt flags written through it are at once visible outside
  // this call.
  UnitRec& u;
  // Copies taken at construction, not kept in step with gLoc; Refresh renews them after a rule
  // that may have moved the unit.
  int16_t column, row;
  int home, kind, loco, unitClass, mission;
  int turnLength;
  bool crew, onWater;
  // lead must stay declared before dLead, because members are initialised in declaration order and
  // dLead is measured from lead. It is -1 without a formation.
  int lead, dLead;
  int bestRof;
  int dNE = kNoEnemyNear, seen = 0, dVis = kNoEnemyNear;
  int dT = kFarTarget;
  int16_t destColumn, destRow;
  int openRow = -1;  // not yet asked

  explicit Mover(int row_)
      : unit(row_),
        u(gUnit[row_]),
        column(gLoc[row_].column),
        row(gLoc[row_].row),
        home(HomeEdgeOf(gUnit[row_].side)),
        kind(KindOf(gUnit[row_])),
        loco(LocomotionOf(gUnit[row_])),
        unitClass(gUnit[row_].unitClass),
        mission(gScenario.Mission[gUnit[row_].side == 1 ? 1 : 0]),
        turnLength(TurnLength()),
        crew(gUnit[row_].oobSlot == kCrewOobSlot),
        onWater(IsWater(gLoc[row_].column, gLoc[row_].row)),
        lead(gUnit[row_].formation < kFormationRows ? gForm[gUnit[row_].formation].head : -1),
        dLead(InUnitTable(lead) ? UnitDistance(row_, lead) : kNoEnemyNear),
        bestRof(0),
        destColumn(gLoc[row_].column),
        destRow(gLoc[row_].row) {
    // The best rate over the four slots. At 0 both FireOnTarget and CloseOnTarget pass the unit
    // by.
    for (int slot = 0; slot < 4; ++slot) bestRof = std::max<int>(bestRof, RateOfFire(unit, slot, 0));
  }

  // The objective's straight row, asked once and only when a rule needs it
  // (the answer may take draws).
  bool OpenRow() {
    if (openRow < 0) openRow = OpenRowToObjective(unit) ? 1 : 0;
    return openRow == 1;
  }
  int Route(int16_t c, int16_t r) {
    destColumn = c;
    destRow = r;
    return kRoute;
  }
  int Target() const { return u.orderWord; }
  // After a rule that may have moved the unit.
  void Refresh() {
    column = gLoc[unit].column;
    row = gLoc[unit].row;
    onWater = IsWater(column, row);
  }
  int FarColumnAhead() const { return home == 1 ? 1 : 99; }
  int Formation() const { return u.formation < kFormationRows ? u.formation : -1; }
};

void TurnToFace(int unit, int16_t column, int16_t row) {
  LocRec& p = gLoc[unit];
  const int16_t direction = DirectionTo(p.column, p.row, column, row);
  p.direction1 = direction;
  gUnit[unit].hullFacing = gUnit[unit].turretFacing = HexBearing(p.column, p.row, column, row);
  // Infantry keeps its direction2; for the other kinds it follows the new facing.
  if (KindOf(gUnit[unit]) != kKindInfantry) p.direction2 = direction;
}

void FireAtArea(int unit) {
  // A global switch read outside this function, so it is set back right after the shot; left on,
  // it would carry over to later fire.
  AreaFireMode = 1;
  FireAtTarget(unit, -1);
  AreaFireMode = 0;
}

// An engineer halts at an enemy demolition on or next to its hex.
void EngineerAtDemolition(Mover& m) {
  if (!IsEngineer(m.unit)) return;
  const int count = std::min(UnitRowLimit(), kUnitRows);
  for (int i = 0; i < count; ++i) {
    const UnitRec& d = gUnit[i];
    const LocRec& p = gLoc[i];
    // Hidden demolitions do not stop the engineer, so it can still walk onto one.
    if (d.unitClass != kClassDemolition || !d.inPlay || !AreEnemies(m.unit, i) || p.hidden) continue;
    if (p.column < 0 || p.row < 0 || d.offMap) continue;
    const int distance = HexDistance(m.column, m.row, p.column, p.row);
    if (distance > 1) continue;
    HaltFlag(m.u) = 1;
    // On the same hex there is no direction to turn to. The first demolition in row order settles
    // it.
    if (distance == 1) TurnToFace(m.unit, p.column, p.row);
    return;
  }
}

// Units that can hardly fire, holding classes and units close to visible
// enemies early in the battle halt where they are.
void HaltsNearEnemy(Mover& m) {
  const int turn = gScenario.CurrentTurn;
  // The flag does not end the call: the unit may still fire in FireOnTarget, and MoveToDestination
  // then refuses the move.
  if (m.bestRof < 2 && m.dVis < 3 && RandomBelow(99) < 80) HaltFlag(m.u) = 1;
  const bool first = IsFirstHoldingClass(m.unitClass), second = IsSecondHoldingClass(m.unitClass);
  if ((first || second) && m.dVis <= 5) {
    if (first) {
      // In a battle of 20 turns this halts without a draw up to turn 16, and afterwards for 51 of
      // 100 values.
      if (turn <= gScenario.TurnCount * 0.8 || RandomBelow(100) <= 50) HaltFlag(m.u) = 1;
    } else if (m.seen > 0 || (m.dVis < 2 && RandomBelow(100) > 20)) {
      HaltFlag(m.u) = 1;
    }
    // Holding classes leave here, so the general rule below is for the other classes and for
    // enemies beyond 5 hexes.
    return;
  }
  // With 20 turns it applies up to turn 11 and halts for 59 of 100 values.
  if (m.dVis < 4 && turn < gScenario.TurnCount * 0.6 && RandomBelow(100) > 40) HaltFlag(m.u) = 1;
}

// An engineer at a found obstacle: on it, it works; next to it, it turns to
// it and most often halts. True when the call stops here.
bool EngineerHaltsAtObstacle(Mover& m) {
  if (!IsEngineer(m.unit)) return false;
  if (HasObstacle(m.column, m.row)) {
    HaltFlag(m.u) = 1;
    return true;
  }
  // A unit already halted by an earlier rule is not turned towards an obstacle next to it.
  if (HaltFlag(m.u)) return false;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = 0, r = 0;
    HexStep(d, 1, m.column, m.row, &c, &r);
    if (!HasObstacle(c, r)) continue;
    TurnToFace(m.unit, c, r);
    // Halts for 91 of 99 values. Otherwise the search ends as well, without looking at further
    // neighbours, and the call goes on.
    if (RandomBelow(99) < 91) {
      HaltFlag(m.u) = 1;
      return true;
    }
    return false;
  }
  return false;
}

// Armour-piercing fire at armour when a round is likely to get through (a
// smoke call first on a far target), or area fire at close soft targets.
int FireOnTarget(Mover& m) {
  const int target = m.Target();
  if (!IsUnitTarget(target) || m.bestRof <= 0 || m.onWater ||
      Among(m.unitClass, {kClassLandingBarge, kClassAssaultBoat, kClassBargeCarrier, kClassParatroopTransport,
                          kClassTransportAircraft}))
    return kGoOn;
  const UnitRec& t = gUnit[target];
  const int targetKind = KindOf(t);
  // Kept for the later rules: FollowWayPoints gives up at 3 hexes or less, and CloseOnTarget acts
  // below 10.
  m.dT = UnitDistance(m.unit, target);
  // The same index picks the penetration and the armour column below, so the two figures are
  // comparable.
  const int ammo = targetKind < 2 && m.u.rounds[0][kAmmoAp] > 0 ? 1 : 0;
  // The range limit grows with fire control: a fireControl of 4 allows targets closer than 3 * 4 +
  // 10 = 22 hexes.
  if (targetKind == kKindArmoured &&
      !Among(t.unitClass, {kClassFighterBomber, kClassSeadAircraft, kClassCoinFighter}) && m.loco > 0 &&
      m.dT < 3 * m.u.fireControl + 10) {
    const LocRec& tp = PlaceOf(target);
    int16_t seenColumn = tp.column, seenRow = tp.row;
    // Beyond 9 hexes the smoke goes half-way, so from column 10 to 30 at column 20. The direction
    // back to the firer is then taken from that hex too.
    if (m.dT > 9) {
      seenColumn = static_cast<int16_t>((m.column + tp.column) / 2);
      seenRow = static_cast<int16_t>((m.row + tp.row) / 2);
      AssignSmokeMission(m.unit, seenColumn, seenRow);
    }
    const int w = BestPenetratingWeapon(m.unit, m.dT, target);
    const int pen = w >= 0 ? PenetrationAtRange(w, m.dT, ammo) : 0;
    const int towards = HexDirections(nullptr, seenColumn, seenRow, m.column, m.row);
    const int hull = gLoc[target].direction1;
    // 0 when the hull faces the firer, 3 when it points the opposite way, 1 for the directions
    // between. Hull 2 and towards 5 differ by -3, which wraps to 3.
    const int location = hull == towards ? 0 : WrapDirection(static_cast<int16_t>(hull - towards)) == 3 ? 3 : 1;
    const int armour = t.armour[location][ammo];
    // Penetration 10 against armour 12 needs a draw of 3 or 4, two chances in five. Without a
    // penetrating weapon pen is 0, and armour of 4 or more holds the unit's fire.
    if (RandomBelow(5) + pen > armour) {
      FireAtArea(m.unit);
      HaltFlag(m.u) = 1;
      SpottingPass(m.unit, 2, 0);
      // A unit that has already moved ends its call here. One that has not goes on through the
      // rules with its halt flag set.
      if (m.u.hexesMoved > 0) return 0;
    }
    return kGoOn;
  }
  const bool infantry = m.kind == kKindInfantry;
  // Infantry also takes on targets of kind 3, other units just those above 3.
  if (m.dT < 4 && ((!infantry && targetKind > 3) || (infantry && targetKind >= 3))) {
    FireAtArea(m.unit);
    if (RoundFired) SpottingPass(m.unit, 2, 0);
    // The call ends here even if no round went off; the spotting pass alone depends on RoundFired.
    return 0;
  }
  // Puts back the far distance, so just an armoured target that went through the branch above
  // counts as near in the later rules.
  m.dT = kFarTarget;
  return kGoOn;
}

// Helicopters, barges, boats and vessels on their own routes.
int CraftRoutes(Mover& m) {
  UnitRec& u = m.u;
  const int forward = m.home == 0 ? 1 : -1;
  if (IsTransportHelicopterClass(m.unitClass)) {
    if (CarriesPassenger(u)) {
      HelicopterTransportMove(m.unit);
      m.Refresh();
    }
    // Asked again instead of in an else, because the transport move above may have set the
    // passenger down.
    if (!CarriesPassenger(u) && !HelicopterHasStrikeWeapon(m.unit)) {
      const int16_t c = static_cast<int16_t>(m.home == 0 ? 5 : gMaxX - 5);
      // An empty helicopter returns to its home side, on a row from 5 to gMaxY - 6.
      return m.Route(c, static_cast<int16_t>(RandomBelow(static_cast<int16_t>(gMaxY - 10)) + 5));
    }
  }
  if (gWideRiver && m.unitClass == kClassBargeCarrier && BargeState(u) == 1) {
    // Six columns at a time on turns divisible by three, one column on the others.
    const int stride = gScenario.CurrentTurn % 3 == 0 ? 6 : 1;
    return MoveUnitIntoHex(static_cast<int16_t>(m.column + stride * forward), m.row, m.unit, 1, 1, 1, 0);
  }
  // Empty vessels and hovercraft go back to column 10 or 90 on their own row; kClassLcg stays
  // closer in, at 35 or 65.
  if (gBeach && (m.loco == 4 || m.unitClass == kClassHovercraft) && !CarriesPassenger(u)) {
    const bool gunCraft = m.unitClass == kClassLcg;
    const int16_t c = static_cast<int16_t>(m.home == 0 ? (gunCraft ? 35 : 10) : (gunCraft ? 65 : 90));
    return m.Route(c, m.row);
  }
  if (gWideRiver &&
      ((m.loco == 4 && !CarriesPassenger(u)) || (m.unitClass == kClassBargeCarrier && BargeState(u) == 0)))
    return m.Route(static_cast<int16_t>(m.home == 0 ? 10 : 90), m.row);
  return kGoOn;
}

// The walk along the formation's way-point path: in odd turns each move aims
// two path hexes ahead while two remain.
int FollowWayPoints(Mover& m) {
  const int f = m.Formation();
  if (f < 0) return kGoOn;
  const WayPointRec wp = gWay[f][0];
  // A zero column or row marks an empty way-point. A near target, an enemy within 5 hexes, water
  // or being a crew leaves the unit to the later rules.
  if (wp.column <= 0 || wp.row <= 0 || m.dT <= 3 || m.onWater || m.crew || m.dNE <= 5) return kGoOn;
  // Four hexes or nearer counts as reached. The way-point belongs to the formation, so the first
  // member to arrive moves it on for the others, and the call ends without a move.
  if (HexDistance(m.column, m.row, wp.column, wp.row) < 5) {
    const WayPointRec next = gWay[f][1];
    if (next.column > 0 && next.row > 0 && m.unitClass != kClassFortifications) {
      TurnToFace(m.unit, next.column, next.row);
      AdvanceFormationWayPoint(f);
    }
    return 0;
  }
  // PathSteps runs backwards from the destination: the next hex is entry steps - 1 and the one
  // after it steps - 2.
  int steps = FindPath(m.unit, 32000, m.column, m.row, wp.column, wp.row);
  if (steps == 0) return 0;
  // Cleared so that a flag left from before does not break off the walk after its first move.
  InterruptFlag = 0;
  const bool oddTurn = gScenario.CurrentTurn % 2 == 1;
  int moves = 0;
  for (int guard = 0; guard < kWalkLimit; ++guard) {
    int moved;
    if (steps < 0) {
      // No route: straight for the way-point.
      moved = MoveUnitIntoHex(wp.column, wp.row, m.unit, 1, 1, 0, 0);
    } else if (oddTurn && steps > 1) {
      // With 5 steps left the aim is entry 3 instead of 4. The count then falls by one, so the
      // next aim is entry 2.
      moved = MoveUnitIntoHex(PathSteps[steps - 2].column, PathSteps[steps - 2].row, m.unit, 2, 1, 0, 0);
    } else {
      moved = MoveUnitIntoHex(PathSteps[steps - 1].column, PathSteps[steps - 1].row, m.unit, 1, 1, 0, 0);
    }
    if (steps > 0) --steps;
    if (moved) ++moves;
    if (InterruptFlag || !moved || steps == 0) break;
    if (HexDistance(gLoc[m.unit].column, gLoc[m.unit].row, wp.column, wp.row) <= 1) break;
    // Boats and barges make a single move in a call.
    if (IsBoatOrBargeClass(m.unitClass)) break;
  }
  // The reaction fire filter is reset only after a real move, and the answer is 1 however many
  // moves were made.
  if (moves == 0) return 0;
  ResetOpFireFilter(m.unit);
  return 1;
}

// Boats with troops make for the far bank under smoke, swimmers and loaded
// vessels for the far side, and vehicles on a river look for a barge.
int WaterRoutes(Mover& m) {
  UnitRec& u = m.u;
  if (gWideRiver && m.loco == 5 && CarriesPassenger(u)) {
    // The formation's head alone calls the smoke, 20 columns ahead, so that the boats do not each
    // ask for it.
    if (m.lead == m.unit) AssignSmokeMission(m.unit, static_cast<int16_t>(m.column + (m.home == 1 ? -20 : 20)), m.row);
    return m.Route(static_cast<int16_t>(m.FarColumnAhead()), m.row);
  }
  if (m.onWater && u.swimSpeed > 0) return m.Route(static_cast<int16_t>(m.FarColumnAhead()), m.row);
  if (m.loco == 4 && CarriesPassenger(u)) return m.Route(static_cast<int16_t>(m.FarColumnAhead()), m.row);
  // OpenRow may take draws, so its place behind gWideRiver and before the mission and locomotion
  // tests affects later random results.
  if (!gWideRiver || m.OpenRow() || m.mission >= kMissionDelay || (m.loco != 2 && m.loco != 3)) return kGoOn;
  if (m.unitClass == kClassHovercraft || u.swimSpeed > 0 || BargeState(u) != 0) return kGoOn;
  const int barge = LoadOntoBarge(m.unit);
  if (IsCarried(u)) return 0;
  // With no barge to be had or a full carrier, the unit edges 3 columns towards its objective's
  // column, aiming at the objective's row. Answers above 98 are not victory hex numbers and end
  // the call.
  if (barge == 0 || (gUnit[barge].unitClass == kClassBargeCarrier && CarriesPassenger(gUnit[barge]))) {
    const int v = ChooseUnitObjective(m.unit);
    if (v > 98) return 0;
    const int vc = gScenario.VictoryHexColumn[v];
    const int16_t c = static_cast<int16_t>(vc <= m.column ? m.column - 3 : m.column + 3);
    return MoveUnitIntoHex(c, gScenario.VictoryHexRow[v], m.unit, 1, 1, 0, 0);
  }
  if (gUnit[barge].unitClass == kClassLandingBarge && !CarriesPassenger(gUnit[barge]))
    return MoveUnitIntoHex(gLoc[barge].column, gLoc[barge].row, m.unit, 1, 1, 0, 0);
  return 0;
}

int CloseOnTarget(Mover& m) {
  const int target = m.Target();
  if (m.dT >= 10 || m.u.commandLink == 0 || m.bestRof <= 0 || m.loco == 4 || m.loco == 5) return kGoOn;
  // With a turn length of 20 units close in before turn 13.
  if (gScenario.CurrentTurn >= m.turnLength * 0.65 || !IsUnitTarget(target)) return kGoOn;
  // Units keep away from a target that carries bombard marks, which ChooseBombardTarget puts on
  // the enemies it picks.
  if (BombardMarks(gUnit[target]) != 0 || gUnit[target].status > kStatusRouted) return kGoOn;
  // The draw comes before the crew test, so a crew that gets this far spends one too.
  if (RandomFrom1(6) <= 3 || m.crew) return kGoOn;
  const LocRec& p = PlaceOf(target);
  return m.Route(p.column, p.row);
}

// A unit that has fallen behind its formation's commanding unit follows it.
int FollowLeader(Mover& m) {
  const UnitRec& u = m.u;
  const int turn = gScenario.CurrentTurn;
  // With a turn length of 20 this covers turns 7 to 12.
  if (!InUnitTable(m.lead) || gWideRiver || turn >= m.turnLength * 0.65 || turn <= 6) return kGoOn;
  if (m.loco == 4 || m.loco == 5 || m.crew || m.lead == m.unit || u.speed == 0) return kGoOn;
  const UnitRec& l = gUnit[m.lead];
  if (l.speed == 0 || l.status >= kStatusRetreating || m.dNE <= 5) return kGoOn;
  // Two measures of lagging: over 4 hexes behind for a unit that has not moved and has no radio,
  // over 9 for one that moved fewer than 3 hexes.
  const bool lagging = (m.dLead > 4 && m.dLead < 99 && u.hexesMoved == 0 && BargeState(gUnit[m.unit]) < 2 &&
                        u.radio == 0) ||
                       (m.dLead > 9 && m.dLead < 99 && u.hexesMoved < 3 && BargeState(gUnit[m.unit]) < 2);
  if (!lagging) return kGoOn;
  const LocRec& p = PlaceOf(m.lead);
  // With the leader off the map the unit's own hex becomes the destination, which
  // MoveToDestination answers with no move.
  if (HexOffMap(p.column, p.row)) return m.Route(m.column, m.row);
  return m.Route(p.column, p.row);
}

// The objective, or the far side of the map; a far destination is taken in
// two halves, the half-way hex kept off water.
void HeadForObjective(Mover& m) {
  UnitRec& u = m.u;
  // Leaves the destination untouched, which a crew needs: it was set to its abandoned vehicle in
  // DecideBeforeDestination.
  if (m.crew || u.speed == 0 || u.status >= kStatusRetreating) return;
  // Below 99 the answer is a victory hex number; kUseGoalHex and kNoObjective fall to the far side
  // of the map unless a goal is stored.
  const int v = ChooseUnitObjective(m.unit);
  int c, r;
  if (v < 99) {
    c = gScenario.VictoryHexColumn[v];
    r = gScenario.VictoryHexRow[v];
  } else {
    c = m.home == 1 ? 3 : 97;
    r = m.row;
    if (v == kUseGoalHex && GoalColumn(u) > 0) {
      c = GoalColumn(u);
      r = GoalRow(u);
    }
    // Without a goal row the unit keeps to its own row.
    if (v == kNoObjective && GoalRow(u) > 0) r = GoalRow(u);
  }
  if (std::abs(c - m.column) > 10) {
    // Taken before c is halved. From column 20 to 60 the half-way column is 40, and on water the
    // search goes on to 41, 42 and further in the same direction. The unit keeps its row until it
    // is within 10 columns.
    const int away = c > m.column ? 1 : -1;
    c = (m.column + c) / 2;
    r = m.row;
    while (IsWater(c, r) && c > 2 && c < gMaxX - 2) c += away;
  }
  m.destColumn = static_cast<int16_t>(c);
  m.destRow = static_cast<int16_t>(r);
}

// The path to the destination: a formation's commanding unit lays way-points
// along a long one; any unit takes its next hex (two ahead past a friend).
// -1 moves on to the move itself.
int PathStep(Mover& m) {
  // These cases skip the path search, and the move aims straight at the destination.
  const bool straight = m.OpenRow() || m.onWater || m.loco == 4 || m.loco == 5 || m.unitClass == kClassBargeCarrier ||
                        (gWideRiver && !(m.kind == kKindArmoured && BargeState(m.u) == 0));
  if (straight) return -1;
  const int steps = FindPath(m.unit, 32000, m.column, m.row, m.destColumn, m.destRow);
  const int f = m.Formation();
  if (steps >= 16 && f >= 0 && gForm[f].head == m.unit) {
    // Since PathSteps runs backwards, these are the 15th, 25th and 35th hexes of the route: with
    // 40 steps, entries 25, 15 and 5.
    gWay[f][0] = {PathSteps[steps - 15].column, PathSteps[steps - 15].row};
    if (steps > 25) gWay[f][1] = {PathSteps[steps - 25].column, PathSteps[steps - 25].row};
    if (steps > 35) gWay[f][2] = {PathSteps[steps - 35].column, PathSteps[steps - 35].row};
    // On turns 3 and 5 the head lays the route and stays where it is.
    if (gScenario.CurrentTurn == 3 || gScenario.CurrentTurn == 5) return 0;
    return -1;
  }
  if (steps == 0) return 0;
  if (steps >= 2) {
    const PathStepRec next = PathSteps[steps - 1];
    const int there = UnitAtHex(next.column, next.row);
    // A friend on the next hex is passed by aiming one hex further; an enemy there stays the aim.
    // At least 2 steps are left, so the second entry exists.
    const PathStepRec step = there >= 0 && gUnit[there].side == m.u.side ? PathSteps[steps - 2] : next;
    m.destColumn = step.column;
    m.destRow = step.row;
  }
  return -1;
}

int MoveToDestination(Mover& m) {
  const int through = PathStep(m);
  if (through >= 0) return through;
  // The halt flag is tested after PathStep, so a halted head still lays way-points for its
  // formation.
  if ((m.column == m.destColumn && m.row == m.destRow) || HaltFlag(m.u)) return 0;
  const int moved = MoveUnitIntoHex(m.destColumn, m.destRow, m.unit, 1, 1, 0, 0);
  if (moved) ResetOpFireFilter(m.unit);
  return moved;
}

// The rules that may decide the call before the destination is chosen;
// kGoOn when none did.
int DecideBeforeDestination(Mover& m) {
  UnitRec& u = m.u;
  // Drops a target that is on the unit's own side, before FireOnTarget could shoot at it.
  if (IsUnitTarget(u.orderWord) && gUnit[u.orderWord].side == u.side) u.orderWord = kOrderNone;
  EngineerAtDemolition(m);
  m.dNE = NearestEnemy(m.unit);
  m.seen = NearestSeenEnemy(m.unit);
  m.dVis = NearestVisibleEnemy(m.unit, nullptr);
  // Makes enemies seem one hex further off to a hidden unit, so one visible at 3 hexes no longer
  // meets the limit of 4 in HaltsNearEnemy.
  if (IsHiddenUnit(m.unit) && m.dNE < 4) ++m.dVis;
  HaltsNearEnemy(m);
  if (EngineerHaltsAtObstacle(m)) return 0;
  // A hidden headquarters stays put with an enemy within 20 hexes, and does not fire either, since
  // this comes before FireOnTarget.
  if (m.unitClass == kClassHq && IsHiddenUnit(m.unit) && m.dNE <= 20) {
    HaltFlag(u) = 1;
    return 0;
  }
  const int fired = FireOnTarget(m);
  if (fired != kGoOn) return fired;
  if (m.crew) {
    const int vehicle = u.crewLink;
    // A crew without an abandoned vehicle to return to takes 99 suppression and goes nowhere.
    if (!InUnitTable(vehicle) || gUnit[vehicle].status != kStatusAbandoned) {
      AddSuppression(m.unit, 99);
      return 0;
    }
    m.destColumn = gLoc[vehicle].column;
    m.destRow = gLoc[vehicle].row;
  }
  int r = CraftRoutes(m);
  if (r != kGoOn) return r;
  r = FollowWayPoints(m);
  if (r != kGoOn) return r;
  r = WaterRoutes(m);
  if (r != kGoOn) return r;
  r = CloseOnTarget(m);
  if (r != kGoOn) return r;
  r = FollowLeader(m);
  if (r != kGoOn) return r;
  // The last resort, reached when no rule gave an answer; kRoute follows even if it left the
  // destination as it was.
  HeadForObjective(m);
  return kRoute;
}

}  // namespace

int ComputerMoveUnit(int unit) {
  if (!InUnitTable(unit) || !gUnit[unit].inPlay) return 0;
  UnitRec& u = gUnit[unit];
  // An expired goal loses its column, and a column of 0 is what makes HeadForObjective ignore the
  // goal hex. The row is left standing.
  if (GoalTurn(u) <= gScenario.CurrentTurn) GoalTurn(u) = GoalColumn(u) = 0;
  const bool onWater = IsWater(gLoc[unit].column, gLoc[unit].row);
  if ((u.speed == 0 && u.swimSpeed == 0) || u.orderWord > kOrderUnitLimit) return 0;
  // A unit with swimming speed alone moves just while it is on water.
  if (u.speed == 0 && !onWater) return 0;
  Mover m(unit);
  const int decided = DecideBeforeDestination(m);
  if (decided != kRoute) return decided;
  return MoveToDestination(m);
}
