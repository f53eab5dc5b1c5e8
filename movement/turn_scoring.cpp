#include "movement/turn_scoring.h"

#include <cstdio>

#include "ai/bombard_planning.h"
#include "combat/combat_pacing.h"
#include "combat/assault.h"
#include "combat/carried_charges.h"
#include "combat/combat_messages.h"
#include "combat/fire_classes.h"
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
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/waits.h"
#include "terrain/tables.h"

namespace {


bool KnownEnemyCharge(int charge, int side) {
  const UnitRec& d = gUnit[charge];
  return d.unitClass == kDemolitionClass && d.inPlay && d.status < kStatusAbandoned && d.side != side &&
         gLoc[charge].hidden == 0;
}

void CentreOnEngineer(int engineer) {
  const int viewSide = ActiveSide == PlayerControl ? 2 : ViewSide;
  CentreView(gLoc[engineer].column, gLoc[engineer].row, true, viewSide);
}

void ShowDemolitionNews(int engineer, const char* format) {
  CentreOnEngineer(engineer);
  ClearMessagePane();
  SetTextInk(14);
  PrintAt(18, 4, format, gUnit[engineer].name);
  UpdatePane(5);
  SetTextInk(10);
  WaitMs(2000);
  BattleSpeedPause();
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
  const int base = moved || e.status == kStatusPinned ? 5 : 15;
  const int count = UnitRowLimit();
  for (int d = 0; d < count; ++d) {
    if (!KnownEnemyCharge(d, side)) continue;
    const bool here = gLoc[d].column == at.column && gLoc[d].row == at.row;
    const bool ahead = gLoc[d].column == aheadColumn && gLoc[d].row == aheadRow;
    if (!here && !ahead) continue;
    const int chance = base + (here && !moved ? 10 : 0);
    if (RandomBelow(100) < chance) {
      ClearCharge(d);
      ShowDemolitionNews(engineer, "%.15s CLEARS A DEMOLITION");
    } else if (RandomBelow(100) < 5 && DetonateCarriedCharges(d)) {
      ShowDemolitionNews(engineer, "%.15s TRIGGERS A DEMOLITION!");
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
  if (mission == gScenario.Mission[1 - side]) return 3;
  if (mission == kMissionDelay) return gScenario.TurnCount / 4;
  if (mission == kMissionDefend) return gScenario.TurnCount / 3;
  return -1;
}

void ShowOverloadPoints() {
  ClearMessagePane();
  SetTextInk(11);
  PrintAt(10, 0, "Points granted to opponent for Artillery Overload:");
  PrintAt(10, 12, "Player 1: %d Player 2: %d", gScenario.ArtilleryOverload[0], gScenario.ArtilleryOverload[1]);
  SetTextInk(14);
  if (gScenario.TimedObjectiveValue == 0)
    PrintAt(10, 24, "Timed Objectives are OFF");
  else
    PrintAt(10, 24, "Timed Objective Value: %d", gScenario.TimedObjectiveValue);
  UpdateScreen();
  SetTextInk(10);
  WaitMs(5000);
}

void ShowTimedPoints(int side) {
  const int value = gScenario.TimedObjectiveValue;
  ClearMessagePane();
  SetTextInk(11);
  if (TimedMultiplier == 2)
    PrintAt(10, 0, "Timed Objective Value: %d (x%d = %d) ", value, TimedMultiplier, value * TimedMultiplier);
  else
    PrintAt(10, 0, "Timed Objective Value: %d", value);
  SetTextInk(14);
  PrintAt(10, 12, "%s score from held VH: %3d Total: %3d ", SideNationName(side), static_cast<int>(LastTimedGain),
          static_cast<int>(gScenario.SideScore[side]));
  UpdateScreen();
  SetTextInk(10);
  WaitMs(5000);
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
  TextState.background = -1;
}

bool TimedObjectivePoints(int side) {
  LastTimedGain = 0;
  if (side != 0 && side != 1) return false;
  if (gScenario.TimedObjectiveValue == 0 || gScenario.CurrentTurn < 1) return false;
  const int first = FirstScoringTurn(side);
  if (first < 0 || gScenario.CurrentTurn < first) return false;
  if (gScenario.Mission[side] != gScenario.Mission[1 - side] && gScenario.Mission[side] == kMissionDefend &&
      gScenario.CurrentTurn > 0.6666 * gScenario.TurnCount)
    TimedMultiplier = 2;
  int held = 0;
  for (uint8_t owner : gScenario.VictoryHexOwner)
    if (owner == side) ++held;
  const int32_t gain = held * gScenario.TimedObjectiveValue * TimedMultiplier;
  gScenario.SideScore[side] += gain;
  LastTimedGain = gain;
  return true;
}

void TurnScoring(int side) {
  if ((side != 0 && side != 1) || gScenario.CurrentTurn < 1) return;
  CentreView(static_cast<int>(gMaxX / 2), static_cast<int>(gMaxY / 2), true, ViewSide);
  TimedMultiplier = 1;
  LastTimedGain = 0;
  if (gScenario.CurrentTurn == 1 && PlayerControl != side) ShowOverloadPoints();
  if (TimedObjectivePoints(side)) ShowTimedPoints(side);
}
