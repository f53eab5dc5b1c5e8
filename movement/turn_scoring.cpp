/*
 * Runs two separate passes for one side: its engineers work on enemy demolitions, and its held
 * victory hexes earn points. EngineerDemolitions filters the engineers and WorkOnCharges rolls for
 * each charge in reach, showing any result at once. TurnScoring clears the shared TimedMultiplier
 * and LastTimedGain, lets TimedObjectivePoints fill them and add to the score, and then
 * ShowTimedPoints reads them back for display, so that order matters.
 */
#include "movement/turn_scoring.h"

#include <cstdio>

#include "movement/bombard_marks.h"
#include "combat/assault.h"
#include "combat/carried_charges.h"
#include "combat/fire_classes.h"
#include "core/presenter.h"
#include "core/hex_geometry.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "movement/tables.h"
#include "terrain/tables.h"

namespace {


bool KnownEnemyCharge(int charge, int side) {
  const UnitRec& d = gUnit[charge];
  return d.unitClass == kClassDemolition && d.inPlay && d.status < kStatusAbandoned && d.side != side &&
         gLoc[charge].hidden == 0;
}

void CentreOnEngineer(int engineer) {
  const int viewSide = ActiveSide == PlayerControl ? 2 : ViewSide;
  Present().CentreOn(gLoc[engineer].column, gLoc[engineer].row, true, viewSide);
}

void ShowDemolitionNews(int engineer, const char* what) {
  CentreOnEngineer(engineer);
  Present().ClearPane(PresenterPane::kMessage, 0);
  char text[64];
  std::snprintf(text, sizeof text, "%.15s %s", gUnit[engineer].name, what);
  Present().Line(MessageSpot::kMsgEvent, 0, 14, text, false);
  Present().ShowLines(PresenterPane::kWholeScreen);
  Present().Pause(PauseName::kPauseScoreHeading);
  Present().Pause(PauseName::kPauseBattleSpeed);
}

void ClearCharge(int charge) {
  UnitRec& d = gUnit[charge];
  for (uint8_t& a : d.slotActive) a = 0;
  d.status = kStatusDestroyed;
  ClearObjectHex(charge);
}

// One engineer's try at each known enemy charge on its hex or the hex ahead:
// clearing it, or now and then setting it off.
void WorkOnCharges(int engineer, int side) {
  const UnitRec& e = gUnit[engineer];
  const LocRec& at = gLoc[engineer];
  int16_t aheadColumn = at.column, aheadRow = at.row;
  HexStep(at.direction1, 1, at.column, at.row, &aheadColumn, &aheadRow);
  const bool moved = e.hexesMoved > 0;
  // The base is fixed once, before the loop, and holds for each charge the engineer tries in this
  // pass; clearing one charge does not end the search.
  const int base = moved || e.status == kStatusPinned ? 5 : 15;
  const int count = UnitRowLimit();
  for (int d = 0; d < count; ++d) {
    if (!KnownEnemyCharge(d, side)) continue;
    const bool here = gLoc[d].column == at.column && gLoc[d].row == at.row;
    const bool ahead = gLoc[d].column == aheadColumn && gLoc[d].row == aheadRow;
    if (!here && !ahead) continue;
    // An engineer that has not moved gets 25 in 100 on its own hex and 15 on the hex ahead, or 15
    // and 5 when pinned. One that has moved gets 5 on either hex.
    const int chance = base + (here && !moved ? 10 : 0);
    if (RandomBelow(100) < chance) {
      ClearCharge(d);
      ShowDemolitionNews(engineer, "CLEARS A DEMOLITION");
    } else if (RandomBelow(100) < 5 && DetonateCarriedCharges(d)) {
      ShowDemolitionNews(engineer, "TRIGGERS A DEMOLITION!");
      AssignBombardToHex(gLoc[engineer].column, gLoc[engineer].row, 75, ActiveSide);
    }
  }
}

// The turn from which the side scores for its victory hexes, -1 never: a
// meeting of equal missions scores from turn 3, a delaying side from a
// quarter of the battle, a defending side from a third (double from two
// thirds); attackers score nothing.
int FirstScoringTurn(int side) {
  const int mission = gScenario.Mission[side];
  // Equal missions are tested first, so two defending sides both score from turn 3. Otherwise, in
  // a battle of 20 turns, a delaying side starts at 20 / 4 = 5 and a defending side at 20 / 3 = 6,
  // remainders dropped.
  if (mission == gScenario.Mission[1 - side]) return 3;
  if (mission == kMissionDelay) return gScenario.TurnCount / 4;
  if (mission == kMissionDefend) return gScenario.TurnCount / 3;
  return -1;
}

void ShowOverloadPoints() {
  char line[80];
  Present().ClearPane(PresenterPane::kMessage, 0);
  Present().Line(MessageSpot::kMsgScoreHeading, 0, 11, "Points granted to opponent for Artillery Overload:", false);
  std::snprintf(line, sizeof line, "Player 1: %d Player 2: %d", gScenario.ArtilleryOverload[0],
                gScenario.ArtilleryOverload[1]);
  Present().Line(MessageSpot::kMsgScoreLine2, 0, 11, line, false);
  if (gScenario.TimedObjectiveValue == 0)
    std::snprintf(line, sizeof line, "Timed Objectives are OFF");
  else
    std::snprintf(line, sizeof line, "Timed Objective Value: %d", gScenario.TimedObjectiveValue);
  Present().Line(MessageSpot::kMsgScoreLine3, 0, 14, line, false);
  Present().ShowLines(PresenterPane::kMessage);
  Present().Pause(PauseName::kPauseScoreResult);
}

void ShowTimedPoints(int side) {
  const int value = gScenario.TimedObjectiveValue;
  char line[120];
  Present().ClearPane(PresenterPane::kMessage, 0);
  if (TimedMultiplier == 2)
    std::snprintf(line, sizeof line, "Timed Objective Value: %d (x%d = %d) ", value, TimedMultiplier,
                  value * TimedMultiplier);
  else
    std::snprintf(line, sizeof line, "Timed Objective Value: %d", value);
  Present().Line(MessageSpot::kMsgScoreHeading, 0, 11, line, false);
  // The total already includes the gain beside it, because TimedObjectivePoints adds the points
  // before this is shown.
  std::snprintf(line, sizeof line, "%s score from held VH: %3d Total: %3d ", SideNationName(side),
                static_cast<int>(LastTimedGain), static_cast<int>(gScenario.SideScore[side]));
  Present().Line(MessageSpot::kMsgScoreLine2, 0, 14, line, false);
  Present().ShowLines(PresenterPane::kMessage);
  Present().Pause(PauseName::kPauseScoreResult);
}

}  // namespace

void EngineerDemolitions(int side) {
  if (side != 0 && side != 1) return;
  const int count = UnitRowLimit();
  for (int e = 0; e < count; ++e) {
    const UnitRec& u = gUnit[e];
    if (!IsEngineer(e) || u.side != side || !u.inPlay || u.reinforcementTurn != 0 || u.offMapType ||
        u.status >= kStatusRetreating || HexOffMap(gLoc[e].column, gLoc[e].row))
      continue;
    WorkOnCharges(e, side);
  }
  Present().TextBackground(-1);
}

bool TimedObjectivePoints(int side) {
  // Cleared before the checks, so a refused award leaves 0 here and not the gain of an earlier
  // call.
  LastTimedGain = 0;
  if (side != 0 && side != 1) return false;
  if (gScenario.TimedObjectiveValue == 0 || gScenario.CurrentTurn < 1) return false;
  const int first = FirstScoringTurn(side);
  if (first < 0 || gScenario.CurrentTurn < first) return false;
  // In a battle of 30 turns the limit is 0.6666 x 30 = 19.998, so a defender facing a different
  // mission scores double from turn 20. The multiplier is only ever raised here; the caller has to
  // set it to 1 first.
  if (gScenario.Mission[side] != gScenario.Mission[1 - side] && gScenario.Mission[side] == kMissionDefend &&
      gScenario.CurrentTurn > 0.6666 * gScenario.TurnCount)
    TimedMultiplier = 2;
  int held = 0;
  for (uint8_t owner : gScenario.VictoryHexOwner)
    if (owner == side) ++held;
  // Three hexes held at a value of 10 with the multiplier at 2 give 3 x 10 x 2 = 60.
  const int32_t gain = held * gScenario.TimedObjectiveValue * TimedMultiplier;
  gScenario.SideScore[side] += gain;
  LastTimedGain = gain;
  return true;
}

void TurnScoring(int side) {
  if ((side != 0 && side != 1) || gScenario.CurrentTurn < 1) return;
  Present().CentreOn(static_cast<int>(gMaxX / 2), static_cast<int>(gMaxY / 2), true, ViewSide);
  // Without this, a defender's doubling would carry over into the next side's scoring.
  TimedMultiplier = 1;
  LastTimedGain = 0;
  if (gScenario.CurrentTurn == 1 && PlayerControl != side) ShowOverloadPoints();
  if (TimedObjectivePoints(side)) ShowTimedPoints(side);
}
