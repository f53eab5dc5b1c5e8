/*
 * Moves broken units out of the fight and lets leaders lower a unit's suppression. A pass over a
 * side first gives crews the chance to abandon broken guns, then cancels the orders of broken
 * units, then treats the rows one by one: pick a goal, decide whether the unit holds, and either
 * let it recover or walk it away. The goal is the formation's rally hex or the home edge, and
 * retreatMark carries that choice from one turn to the next. The walk reads PathSteps, so the
 * occupancy grid and the path must be built for the unit just before it.
 */
#include "movement/retreat_and_rally.h"

#include <algorithm>
#include <cstdio>

#include "combat/enemy_searches.h"
#include "movement/occupancy.h"
#include "movement/path_search.h"
#include "combat/fire_classes.h"
#include "combat/fire_command.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/crews.h"
#include "movement/move_unit.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "movement/move_undo.h"
#include "core/hex_geometry.h"
#include "core/name_tables.h"
#include "core/name_tables.h"

namespace {

constexpr int kSmokeScreenOrder = 1003;
constexpr uint8_t kSmokeLaid = 222;
constexpr int kBurning = 101;

bool Carried(const UnitRec& u) { return u.carrier >= 0; }
bool Hidden(int unit) { return gLoc[unit].hidden != 0; }
// Only these two statuses count as broken. Tests written as status >= kStatusRetreating elsewhere
// also take in the statuses past routed, so the two forms are not interchangeable.
bool Broken(const UnitRec& u) { return u.status == kStatusRetreating || u.status == kStatusRouted; }

// Vessels, assault boats and aircraft leave the fight without a word.
bool SilentMover(const UnitRec& u) {
  const int l = ClassLocomotion(u);
  return l == 4 || l == 5 || l == kLocomotionAircraft;
}

void PrintRetreating(int unit) {
  PresentMessage(MessageSpot::kMsgAirTarget, 14, "%.15s RETREATING", gUnit[unit].name);
}

// The crew of a broken gun or team weapon may abandon it, the likelier the
// worse its nerve and position.
void CrewsLeaveBrokenGuns(int side) {
  for (int i = 0; i < kUnitRows; ++i) {
    UnitRec& u = gUnit[i];
    const int kind = ClassKind(u);
    if (!u.inPlay || u.side != side || u.offMap || u.offMapType || u.airborne || !Broken(u)) continue;
    if (HexOffMap(gLoc[i].column, gLoc[i].row) || (kind != kKindGun && kind != kKindSupportWeapon)) continue;
    // The orders are cancelled before the roll, so a crew that stays with its weapon loses them
    // too.
    u.orderWord = -1;
    u.missionColumn = u.missionRow = 0;
    // Builds the percentage for staying. A dug-in routed crew with experience 85 that passes the
    // morale roll gets 75 - 20 + 20 + 5 = 80 and leaves only on a roll above 80; the same crew in
    // the open and failing the morale roll has 50 - 20 + 5 = 35. Experience of 100 or more earns
    // both bonuses of 5, and the clamp leaves some chance either way.
    int hold = u.dugIn == 1 ? 75 : 50;
    if (u.status == kStatusRouted) hold -= 20;
    if (RandomBelow(200) < u.morale) hold += 20;
    if (u.experience > 79) hold += 5;
    if (u.experience > 99) hold += 5;
    hold = std::clamp(hold, 5, 95);
    if (RandomBelow(99) > hold) BailOutCrew(i, 1, 0);
  }
}

struct Destination {
  int16_t column, row;
};

// The column lies just off the map on purpose: -1 or gMaxX. RetreatToward clamps it to 1 or gMaxX
// - 2, the columns at which it takes a broken unit off the map. The row is the unit's own, so it
// heads straight for the edge.
Destination HomeEdgeHex(int unit, int side) {
  const int16_t column = gScenario.HomeEdge[side] == 0 ? -1 : static_cast<int16_t>(gMaxX);
  return {column, gLoc[unit].row};
}

// The unit's goal: its formation's rally hex where one is set (each byte
// counts by itself), else its home edge. A broken unit at its rally hex,
// already sent on from it, or flying goes on to the edge if routed; a
// retreating one stops there and holds.
Destination RetreatGoal(int unit, int side, bool& stays) {
  UnitRec& u = gUnit[unit];
  Destination goal = HomeEdgeHex(unit, side);
  const FormationRec* f = u.formation < kFormationRows ? &gForm[u.formation] : nullptr;
  if (!f || (f->rallyColumn == 0 && f->rallyRow == 0)) return goal;
  // A rally column without a rally row sends the unit to that column along its present row; a row
  // without a column sends it to the home edge at that row.
  if (f->rallyColumn > 0) goal.column = f->rallyColumn;
  if (f->rallyRow > 0) goal.row = f->rallyRow;
  // Within 3 hexes counts as having arrived, so several units can rally around one hex without
  // having to stand on it.
  const bool near = HexDistance(gLoc[unit].column, gLoc[unit].row, goal.column, goal.row) <= 3;
  if (near || u.retreatMark == kHeadingHome || u.airborne) {
    if (u.status > kStatusRetreating || u.airborne) {
      goal = HomeEdgeHex(unit, side);
      // The mark makes the choice last: on later turns the unit keeps heading for the edge even
      // when it is more than 3 hexes from the rally hex. It is dropped here once the unit is
      // merely retreating, or by AttemptRally once the unit is no longer broken.
      u.retreatMark = kHeadingHome;
      stays = false;
    } else if (u.status == kStatusRetreating) {
      u.retreatMark = 0;
      stays = true;
    }
  }
  return goal;
}

// The playable hexes run from 1 to gMaxX - 2 and 1 to gMaxY - 2, the same limits to which
// RetreatToward clamps its goal.
bool OutsidePlayArea(int unit) {
  const LocRec& at = gLoc[unit];
  return at.column < 1 || at.column > gMaxX - 2 || at.row < 1 || at.row > gMaxY - 2;
}

// How firmly the unit holds: half its morale, less when broken and exposed,
// doubled while hidden, at most 60.
int HoldValue(int unit, int nearest) {
  // With morale 80 the value starts at 40. Dug in and broken it becomes about 36, and about 27
  // with an enemy closer than 2 hexes; routed in the open it is 13. A unit that is retreating but
  // not routed keeps the full 40 in the open. Hiding doubles the result before the cap of 60 is
  // applied.
  const UnitRec& u = gUnit[unit];
  int hold = u.morale / 2;
  if (u.status >= kStatusRetreating) {
    if (u.dugIn || (HexFlagsUnder(unit) & kHexTrench) || u.unitClass == kClassFortifications) {
      hold = Scaled(hold, 0.9);
      if (nearest < 2) hold = Scaled(hold, 0.75);
    } else if (u.status == kStatusRouted) {
      hold /= 3;
    }
  }
  if (Hidden(unit)) hold *= 2;
  return std::min(hold, 60);
}

// Decides by terrain whether the unit stays put. Buildings, trenches and digging in give the best
// odds, since a roll above 33 is enough whatever the morale; rough cover needs a roll above 80, or
// a distant enemy and a roll under hold. In the open only hold counts, against 200, so even the
// top value of 60 holds less than a third of the time.
bool HoldsByGround(int unit, int hold, int nearest) {
  const UnitRec& u = gUnit[unit];
  const uint32_t flags = HexFlagsUnder(unit);
  bool holds = false;
  if ((flags & (kHexStoneBuilding | kHexWoodenBuilding | kHexTrench)) || u.dugIn == 1) {
    if (RandomBelow(100) < hold || RandomBelow(99) > 33 || (nearest > 3 && RandomBelow(99) < hold)) holds = true;
  } else if (flags & (kHexHole | kHexTrees | kHexRough | kHexImpassable | kHexHedgerow)) {
    if (RandomBelow(99) > 80 || (nearest > 6 && RandomBelow(99) < hold)) holds = true;
  } else if (RandomBelow(200) < hold) {
    holds = true;
  }
  return holds;
}

// Combines the reasons to stay or go. The tests run in order and a later one overrides an earlier
// one, so their sequence is the priority: a glider stays even when its side is broken, while a
// crew goes whatever the ground roll gave. The stays passed in comes from RetreatGoal and is kept
// unless a later test changes it.
bool Holds(int unit, int side, int hold, int nearest, bool alone, bool stays) {
  UnitRec& u = gUnit[unit];
  if (!u.airborne && HoldsByGround(unit, hold, nearest)) stays = true;
  if (ForceBroken[side]) stays = false;
  if (u.unitClass == kClassGlider) stays = true;
  if (u.unitClass == kClassFortifications && nearest > 1 && RandomBelow(99) > 10) stays = true;
  if (u.unitClass == kClassCrew) stays = false;
  if (IsHelicopterClass(u.unitClass) && Broken(u)) stays = false;
  const HexRec* hex = HexUnder(unit);
  // Men on foot in a burning hex whose damage has reached their number are driven out and take 33
  // to 65 more suppression. This applies even when alone already settles the answer.
  if (hex && !HexOffMap(gLoc[unit].column, gLoc[unit].row) && hex->smokeLevel == kBurning && !u.vehicle &&
      !u.airborne && !Carried(u) && u.damage >= u.men) {
    AddSuppression(unit, RandomBelow(33) + 33);
    stays = false;
  }
  return alone ? false : stays;
}

// A holding unit may shed a fifth of its suppression, but only at a distance from the enemy. With
// the nearest enemy at 12 hexes the second roll must be 0, 1 or 2; below 10 hexes it cannot
// succeed, and from 19 on it cannot fail.
void Recover(int unit, int side, int hold, int nearest) {
  UnitRec& u = gUnit[unit];
  if (RandomBelow(100) <= hold && RandomBelow(10) + 10 <= nearest && !ForceBroken[side]) {
    u.suppression = static_cast<uint8_t>(Scaled(u.suppression, 0.8));
    AddSuppression(unit, 0);
  }
}

// A retreating infantry unit covers itself with smoke on its own hex before
// it moves.
void LaySmokeCover(int unit) {
  UnitRec& u = gUnit[unit];
  if (ClassKind(u) != kKindInfantry || u.smokeRounds == 0 || Hidden(unit) || u.status != kStatusRetreating) return;
  u.missionColumn = static_cast<uint8_t>(gLoc[unit].column);
  u.missionRow = static_cast<uint8_t>(gLoc[unit].row);
  u.orderWord = kSmokeScreenOrder;
  // The delay must be zero for the shot and is raised again right after it. StartSideTurn then
  // takes 6 off it at each turn of the side.
  u.missionDelay = 0;
  FireAtTarget(unit, -1);
  u.missionDelay = kSmokeLaid;
}

// Runs one row through the retreat: goal, edge check, hold decision, then recovery or the walk.
// Units that are not broken pass through as well, because holding gives them a chance to recover;
// they are turned away only just before the walk.
void TreatUnit(int unit, int side, bool alone) {
  UnitRec& u = gUnit[unit];
  bool stays = false;
  // The goal comes first because RetreatGoal also sets stays for a unit that has reached its rally
  // hex, and Holds starts from that value.
  const Destination goal = RetreatGoal(unit, side, stays);
  Present().InTurnKeys();
  if (!u.inPlay || u.side != side || u.offMap || u.status > kStatusRouted) return;
  const int nearest = NearestEnemy(unit);
  // A unit outside the playable hexes is removed at once: destroyed if it has no men left,
  // otherwise kept as off the map. Passengers are exempt.
  if (OutsidePlayArea(unit) && !Carried(u)) {
    ClearObjectHex(unit);
    if (u.men == 0)
      DestroyUnit(unit, 1, -1);
    else
      u.offMap = 1;
    return;
  }
  const int hold = HoldValue(unit, nearest);
  stays = Holds(unit, side, hold, nearest, alone, stays);
  if (stays) {
    Recover(unit, side, hold, nearest);
    return;
  }
  if (!Broken(u)) return;
  if (!SilentMover(u) && !Hidden(unit)) PrintRetreating(unit);
  LaySmokeCover(unit);
  RetreatToward(unit, goal.column, goal.row);
}

bool ComputerSide(int side) { return PlayerControl == side; }

void FollowRetreat(int unit) {
  const UnitRec& u = gUnit[unit];
  const LocRec& at = gLoc[unit];
  if (ComputerSide(u.side) || PlayerControl == 3) {
    // A hidden unit of the computer is not followed, since centring the view on it would give its
    // place away.
    if (Hidden(unit)) return;
    const int viewSide = u.side == 0 ? 1 : (PlayerControl == 3 ? ActiveSide : 0);
    Present().CentreOn(at.column, at.row, false, viewSide);
  } else {
    Present().CentreOn(at.column, at.row, true, u.side);
  }
}

// The unit stays in play with offMap set. If it is only retreating, StartSideTurn makes it ready
// again once its mission delay has run out.
void ExitMap(int unit) {
  ClearObjectHex(unit);
  gUnit[unit].offMap = 1;
  PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s EXITS MAP", gUnit[unit].name);
  Present().Pause(PauseName::kPauseBattleSpeed);
}

LeaderRec* LeaderRow(int row) { return row >= 0 && row < kLeaderRows ? &gLeader[row] : nullptr; }

// The three leaders who may rally the unit, each present in a unit V: the
// formation head's leader in the commanding unit, the unit's own leader in
// the side's top unit of the formation, and the unit's own leader in itself.
struct RallyAttempt {
  int leader;
  int present;
};

// Fills the three slots in the order they are tried. A missing formation or head unit gives -1,
// which AttemptRally skips.
void RallyAttempts(const UnitRec& u, int unit, RallyAttempt (&out)[3]) {
  const FormationRec* f = u.formation < kFormationRows ? &gForm[u.formation] : nullptr;
  const int headLeader = f && IsUnitRow(f->head) ? gUnit[f->head].leader : -1;
  out[0] = {headLeader, f ? f->commander : -1};
  out[1] = {u.leader, f ? f->referenceUnit : -1};
  out[2] = {u.leader, unit};
}

int RoutPreference(int unit) { return gPref[gLoc[unit].ownerSide == 1 ? kPrefRout1 : kPrefRout0]; }

void AnnounceRally(const LeaderRec& l, const char* outcome) {
  Present().ClearPane(PresenterPane::kMessage, 0);
  // Nation and rank are checked against the table first; a leader outside it is shown without a
  // title.
  const char* title = l.nation < kRankNations && l.rank < kRanksPerNation ? RankNameTable[l.nation][l.rank] : "";
  char heading[40];
  std::snprintf(heading, sizeof heading, "%.9s %.15s", title, l.name);
  Present().Line(MessageSpot::kMsgEvent, 0, 14, heading, false);
  Present().Line(MessageSpot::kMsgEvent, 1, 14, outcome, false);
  Present().ShowLines(PresenterPane::kMessage);
  if (PlayerControl != 3) Present().Pause(PauseName::kPauseBattleSpeed);
}

}  // namespace

// Entry point of the retreat pass. The side must be 0 or 1, and demolition charges cannot be
// treated alone. RetreatInProgress is set for the whole pass, so an early return added between the
// two assignments would leave it on.
void RetreatUnits(int side, int unit) {
  if (side != 0 && side != 1) return;
  if (unit >= 0 && (!IsUnitRow(unit) || gUnit[unit].unitClass == kClassDemolition)) return;
  RetreatInProgress = 1;
  CrewsLeaveBrokenGuns(side);
  // Read after the crews have bailed out, so that the limit fits the rows as they then stand.
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side || u.status < kStatusRetreating) continue;
    u.orderWord = -1;
    u.missionColumn = u.missionRow = 0;
  }
  if (unit >= 0) {
    TreatUnit(unit, side, true);
  } else {
    for (int i = 0; i < count; ++i) TreatUnit(i, side, false);
  }
  RetreatInProgress = 0;
}

// Walks the unit step by step until it arrives, a step fails or the path runs out. Passengers,
// units without speed and units that have used 200 or more movement do not start.
void RetreatToward(int unit, int16_t column, int16_t row) {
  if (!IsUnitRow(unit) || row < 0) return;
  UnitRec& u = gUnit[unit];
  if (!u.inPlay || u.movementUsed > 199 || Carried(u) || u.speed == 0 || u.offMap) return;
  column = static_cast<int16_t>(std::clamp<int>(column, 1, gMaxX - 2));
  row = static_cast<int16_t>(std::clamp<int>(row, 1, gMaxY - 2));
  bool shown = !(ComputerSide(u.side) && Hidden(unit)) && gScenario.CurrentTurn != 0;
  InterruptFlag = 0;
  BuildOccupancyGrid(u.side);
  int remaining = FindPath(unit, 32000, gLoc[unit].column, gLoc[unit].row, column, row);
  const int d = HexDistance(gLoc[unit].column, gLoc[unit].row, column, row);
  // No path ends the attempt, except for a goal in the same or a neighbouring hex, which needs
  // none. The undo record is saved only after this test, so a refused walk does not touch it.
  if (remaining <= 0 && d >= 2) return;
  SaveMoveForUndo(unit);
  int steps = 0;
  bool moved = true;
  while (moved && !(gLoc[unit].column == column && gLoc[unit].row == row) && (remaining > 0 || d <= 1)) {
    // A computer unit can come into view or drop out of it on the way, so this is worked out again
    // before each step.
    if (ComputerSide(u.side)) shown = !Hidden(unit);
    int16_t toColumn = column, toRow = row;
    if (d > 1) {
      // The path is stored backwards, with the first step last. With 4 steps the unit enters
      // PathSteps[3], then 2, 1 and 0. The distance d is the one measured at the start and does
      // not change in the loop.
      --remaining;
      toColumn = PathSteps[remaining].column;
      toRow = PathSteps[remaining].row;
    } else {
      remaining = 0;
    }
    moved = MoveUnitIntoHex(toColumn, toRow, unit, 2, 1, 1, 0) != 0;
    if (moved) {
      ++steps;
      if (shown) Present().UnitSound(unit);
    }
    Present().ClearPane(PresenterPane::kMessage, 0);
    if (shown && !SilentMover(u)) PrintRetreating(unit);
    if (shown && u.status < kStatusDestroyed) FollowRetreat(unit);
    if (d <= 1) break;
  }
  // The vehicles' own move sounds have played with each step; there is no
  // closing sound for them. A carried unit never walks, so it makes none.
  const int kind = ClassKind(u);
  if (shown && (kind == kKindInfantry || kind == kKindSupportWeapon || u.unitClass == kClassAssaultBoat) && Carried(u))
    Present().Sound(1);
  const LocRec& at = gLoc[unit];
  // Only the columns count as exits; a unit at the top or bottom row stays on the map. The test
  // also applies when the unit was already at its goal and took no step.
  if ((at.column <= 1 || at.column >= gMaxX - 2) && u.status >= kStatusRetreating && !u.offMap) ExitMap(unit);
}

// The unit must be an unbroken ground vehicle with some speed. The hull direction plus 3, wrapped,
// is the opposite of the six hex directions, and a target hex outside the map cancels the move.
void ReverseVehicle(int unit, int side, int show) {
  if (!IsUnitRow(unit)) return;
  const UnitRec& u = gUnit[unit];
  const int kind = ClassKind(u);
  if (!u.vehicle || u.airborne || u.status >= kStatusRetreating || u.speed == 0) return;
  if (kind == kKindGun || kind == kKindInfantry || kind == kKindSupportWeapon || kind == kKindOffMapOrVessel) return;
  InterruptFlag = 0;
  BuildOccupancyGrid(side);
  const LocRec& at = gLoc[unit];
  int16_t column = at.column, row = at.row;
  HexStep(WrapDirection(static_cast<int16_t>(at.direction1 + 3)), 1, at.column, at.row, &column, &row);
  if (column < 1 || column > gMaxX - 1 || row < 1 || row > gMaxY - 1) return;
  if (show) {
    PresentMessage(MessageSpot::kMsgReversing, 13, "%.15s reversing...", u.name);
    Present().Pause(PauseName::kPauseBattleSpeed);
  }
  const int moved = MoveUnitIntoHex(column, row, unit, 1, 1, 1, 1);
  if (!show) return;
  Present().CentreOn(column, row, true, side);
  Present().Show();
  Present().Pause(PauseName::kPauseBattleSpeed);
  if (moved == 0) {
    PresentMessage(MessageSpot::kMsgReversing, 13, "%.15s could not reverse! ", u.name);
    Present().Pause(PauseName::kPauseBattleSpeed);
    Present().Pause(PauseName::kPauseBattleSpeed);
  }
}

// Tries up to three leaders in turn until one succeeds. The second and third slots hold the same
// leader, and a failure uses up his attempts, so the third slot matters only when the second was
// ruled out, for instance by distance.
int AttemptRally(int unit, int show) {
  if (!IsUnitRow(unit)) return 0;
  UnitRec& u = gUnit[unit];
  if (!u.inPlay || u.status > kStatusRouted) return 0;
  if (u.suppression < 2 && show) {
    PresentMessage(MessageSpot::kMsgEventShort, 14, "May Not Rally if Suppression is Less than %d", 2);
    Present().Pause(PauseName::kPauseBattleSpeed);
    return 0;
  }
  int result = 0;
  RallyAttempt attempts[3];
  RallyAttempts(u, unit, attempts);
  const int count = UnitRowLimit();
  for (int k = 0; k < 3; ++k) {
    LeaderRec* l = LeaderRow(attempts[k].leader);
    const int v = attempts[k].present;
    if (!l || v < 0 || v >= count) continue;
    // A leader in another unit must be less than 6 hexes away and that unit must not be broken.
    // The unit's own leader in the unit itself is exempt from both.
    if (v != unit && (UnitDistance(v, unit) >= 6 || gUnit[v].status >= kStatusRetreating)) continue;
    // With rally 50, 2 attempts used and a preference of 100 the chance is 48. Damage of 2 makes
    // it 42, and being routed halves that to 21. A chance that starts at zero or less skips the
    // leader, while one worn down by the later cuts still counts as 1.
    int chance = (l->rally - l->rallyAttempts) * RoutPreference(unit) / 100;
    if (chance <= 0 || (k == 0 && u.commandLink != 2)) continue;
    chance -= 3 * u.damage;
    if (u.status == kStatusRouted) chance /= 2;
    if (u.status == kStatusRetreating) chance = Scaled(chance, 0.8);
    if (u.damage >= u.men) chance = Scaled(chance, 0.7);
    chance = std::max(chance, 1);
    const bool rallied = RandomBelow(100) < chance;
    if (rallied) {
      // Success costs the leader 2 points for his next attempt. Suppression is halved with the odd
      // point removed as well, so 9 loses 5 and becomes 4.
      l->rallyAttempts = static_cast<uint8_t>(l->rallyAttempts + 2);
      AddSuppression(unit, -((u.suppression + 1) / 2));
    } else {
      // Failure brings the leader's chance to zero for later calls, until ResetFireForTurn clears
      // the count.
      l->rallyAttempts = l->rally;
    }
    if (gLoc[unit].ownerSide != PlayerControl && show == 1) {
      AnnounceRally(*l, rallied ? "reduces suppression" : "Rally Attempt Fails ");
      if (rallied) result = 1;
    }
    if (rallied) break;
  }
  // Without this a unit that has rallied would, on breaking again, skip the rally hex and make for
  // the edge.
  if (u.status < kStatusRetreating && u.retreatMark == kHeadingHome) u.retreatMark = 0;
  return result;
}

// The marker has a single map-object row, so placing it for one unit takes it from wherever it
// stood before.
void PlaceRallyMarker(int unit, int column, int row) {
  if (!IsUnitRow(unit)) return;
  LocRec& m = gLoc[kRallyMarkerRow];
  SetObjectHex(kRallyMarkerRow, column, row);
  m.ownerSide = gLoc[unit].ownerSide;
  m.hidden = 1;
  m.picture1 = kRallyMarkerPicture;
  m.direction1 = 5;
  m.picture2 = -1;
  m.direction2 = -1;
  if (column < 1 || row < 1) ClearObjectHex(kRallyMarkerRow);
}
