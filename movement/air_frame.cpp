/*
 * Carries one aircraft from its entry near the map edge, hex by hex, to its exit or crash. A run
 * is started, placed on the map, then moved and spotted for as long as AirRunFlying holds, and
 * closed by EndAirRun or CrashAircraft. AirRun keeps the counters, the aim and the saved globals,
 * while position and altitude live in gLoc and damage, status and facing in gUnit. Starting a run
 * overrides the global message delay, so a run has to reach one of the two closing steps to get it
 * back.
 */
#include "movement/air_frame.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "movement/smoke_missions.h"
#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "combat/spotting.h"
#include "combat/terrain_damage.h"
#include "combat/tables.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "saves/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/tables.h"

namespace {

// A run may fly for long over a large map, never for ever: a flight that
// somehow never reaches the border band ends here.
constexpr int kMostSteps = 4000;

// Keeps a hex in view as the view side sees it, the acting side put back.
void KeepInViewFor(int16_t column, int16_t row) {
  const int16_t acting = ActiveSide;
  ActiveSide = ViewSide;
  Present().FollowHex(column, row);
  ActiveSide = acting;
}

// The second modulo brings negative values into 0..5: -1 gives 5, and 7 gives 1.
int16_t ValidDirection(int d) { return static_cast<int16_t>(((d % 6) + 6) % 6); }

}  // namespace

int AircraftDurability(int unit) { return IsUnitRow(unit) ? gUnit[unit].armour[0][0] : 0; }
// The row check is needed here as well: an invalid unit has durability 0, which no damage count
// could stay below. A valid unit of durability 0 counts as down even undamaged.
bool AircraftDown(int unit) { return IsUnitRow(unit) && gUnit[unit].damage >= AircraftDurability(unit); }

int16_t AirColumn(const AirRun& run) { return gLoc[run.unit].column; }
int16_t AirRow(const AirRun& run) { return gLoc[run.unit].row; }

void AirRunMessage(MessageSpot at, const char* format, ...) {
  char text[200];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Present().Message(at, 14, text);
}

// The record is wiped and the globals are saved afresh, so starting a second run before the first
// is closed would save the first run's delay as if it were the user's.
void StartAirRun(AirRun& run, int unit, int messageDelay) {
  run = AirRun{};
  run.unit = unit;
  run.savedDelay = gPref[kPrefDelay];
  run.savedActingSide = ActiveSide;
  gPref[kPrefDelay] = static_cast<int16_t>(messageDelay);
  UnitRec& u = gUnit[unit];
  SetUnitIcon(u.side, unit);
  u.orderWord = 1004;
  u.status = kStatusReady;
  u.offMap = 0;
  u.missionDelay = 0;
  gLoc[unit].ownerSide = u.side;
  AirAttackFlag = 0;
}

void StartOwnSideRun(AirRun& run, int unit) {
  StartAirRun(run, unit, 3);
  ViewSide = static_cast<uint8_t>(OwnSideView(unit));
}

// An aircraft of side 1 is seen from side 0 when PlayerControl is 1, and from side 1 otherwise.
int OwnSideView(int unit) {
  const int side = gUnit[unit].side == 1 ? 1 : 0;
  return side == PlayerControl ? 1 - side : side;
}

// The later rules override the earlier ones, so turn 0 gives side 0 whatever the other two chose.
int EnemySideView(int unit) {
  int view = gUnit[unit].side == 1 ? 0 : 1;
  if (ActiveSide == PlayerControl) view = ActiveSide == 1 ? 0 : 1;
  if (gScenario.CurrentTurn == 0) view = 0;
  return view;
}

void EnterFromMapEdge(AirRun& run, int16_t aimColumn, int16_t aimRow, int stepLimit, MessageSpot at,
                      const char* opening, bool clearWhole) {
  UnitRec& u = gUnit[run.unit];
  // A code above 7 would index past the eight compass entries; one bad code replaces both.
  if (u.approachDirection > 7 || u.exitDirection > 7) {
    u.approachDirection = 1;
    u.exitDirection = 4;
  }
  int16_t approach = 0;
  // A human's choice is a compass code that the table turns into a hex direction (code 2 gives 0),
  // while the computer's value is used as a hex direction directly.
  if (!SideIsComputer[u.side == 1 ? 1 : 0]) {
    approach = AirApproachCompass[u.approachDirection];
  } else {
    SetAirApproachDirections(run.unit);
    approach = ValidDirection(u.approachDirection);
  }
  run.aimColumn = aimColumn;
  run.aimRow = aimRow;
  int16_t c = aimColumn, r = aimRow;
  const int limit = stepLimit > 0 ? stepLimit : kMostSteps;
  for (int n = 0; n < limit; ++n) {
    HexStep(approach, 1, c, r, &c, &r);
    // With gMaxX at 100 the walk stops once the column is under 3 or at least 98. AirRunFlying
    // ends a run only at column 0 or 99, so this margin lets the aircraft enter without ending the
    // run at once.
    if (c < 3 || c >= gMaxX - 2 || r < 3 || r >= gMaxY - 2) break;
  }
  // Worked out from the entry hex to the aim, since the walk used the direction leading away from
  // it.
  run.direction = ValidDirection(DirectionTo(c, r, aimColumn, aimRow));
  run.reverse = WrapDirection(static_cast<int16_t>(run.direction + 3));
  gLoc[run.unit].direction1 = run.direction;
  u.hullFacing = HexBearing(c, r, aimColumn, aimRow);
  SetObjectHex(run.unit, c, r);
  gLoc[run.unit].hidden = 0;
  CursorHex.col = c;
  CursorHex.row = r;
  Present().AirRunStart(clearWhole);
  Present().Minimap(false);
  Present().CentreOn(c, r, false, ViewSide);
  AirRunMessage(at, "%s", opening);
}

bool AirRunFlying(const AirRun& run) {
  const int16_t c = AirColumn(run), r = AirRow(run);
  return !run.ended && run.steps < kMostSteps && c > 0 && c < gMaxX - 1 && r > 0 && r < gMaxY - 1;
}

bool FlightMove(AirRun& run, int altitude) {
  UnitRec& u = gUnit[run.unit];
  ++run.steps;
  run.direction = ValidDirection(run.direction);
  gLoc[run.unit].direction1 = run.direction;
  int16_t c = AirColumn(run), r = AirRow(run);
  HexStep(run.direction, 1, c, r, &c, &r);
  SetObjectHex(run.unit, c, r);
  KeepInViewFor(c, r);
  u.flightLevel = static_cast<int16_t>(altitude);
  gLoc[run.unit].altitude = static_cast<int16_t>(altitude);
  // Seven calls return false; the eighth resets the counter, recentres the view and returns true.
  if (++run.stepCounter <= 7) return false;
  run.stepCounter = 0;
  Present().CentreOn(c, r, true, ViewSide);
  CursorHex.col = c;
  CursorHex.row = r;
  Present().Minimap(true);
  return true;
}

// With interval 3 the first three calls only count and the fourth spots. When the status or damage
// check stops a pass the counter is not reset, so the next call that qualifies spots at once.
void FlightSpot(AirRun& run, int interval, uint32_t waitMs, bool needIntact) {
  if (waitMs) Present().PauseFor(PauseName::kPauseAirFrame, waitMs);
  if (++run.spotCounter <= interval) return;
  if (gUnit[run.unit].status >= kStatusDestroyed || (needIntact && AircraftDown(run.unit))) return;
  SpottingPass(run.unit, 1, 0);
  run.spotCounter = 0;
}

// The moved value is narrowed to 8 bits, so it has to stay within 0..255.
void SetRunFlight(int unit, int moved, int altitude) {
  UnitRec& u = gUnit[unit];
  u.movementUsed = static_cast<uint8_t>(moved);
  u.hexesMoved = static_cast<uint8_t>(moved);
  u.flightLevel = static_cast<int16_t>(altitude);
  gLoc[unit].altitude = static_cast<int16_t>(altitude);
}

void AttackSpottingPass(int unit) {
  AirAttackFlag = 1;
  SpottingPass(unit, 1, 0);
  AirAttackFlag = 0;
}

void EngineSound(int unit, bool dive) {
  const UnitRec& u = gUnit[unit];
  int sound = dive ? 5 : 7;
  // Speed 9 or more replaces the dive sound too, so dive matters only for slower aircraft.
  if (u.speed >= 9) sound = u.size <= 4 ? 84 : 201;
  Present().Sound(sound);
}

// The retreating status set here is what EndAirRun later turns into destroyed. The run itself goes
// on: neither the end flag nor the saved globals are touched.
void GoDown(AirRun& run, uint32_t waitBefore, int soundBefore, bool keepAim) {
  UnitRec& u = gUnit[run.unit];
  LocRec& p = gLoc[run.unit];
  run.wentDown = true;
  u.status = kStatusRetreating;
  p.picture2 = kPictureGoingDown;
  p.direction2 = p.direction1;
  u.turretFacing = u.hullFacing;
  p.hidden = 0;
  CursorHex.col = p.column;
  CursorHex.row = p.row;
  SetObjectHex(run.unit, p.column, p.row);
  KeepInViewFor(p.column, p.row);
  if (waitBefore) Present().PauseFor(PauseName::kPauseAirFrame, waitBefore);
  if (soundBefore >= 0) Present().Sound(soundBefore);
  AirRunMessage(MessageSpot::kMsgHit, "%.15s GOING DOWN ***", u.name);
  u.orderWord = -1;
  if (keepAim) return;
  u.missionColumn = 0;
  // One past gMaxX is a column that no hex of the flight can match.
  run.aimColumn = static_cast<int16_t>(gMaxX + 1);
}

// The hex is read before the aircraft is taken off it, because the later effects and the cursor
// still need the place. The saved globals are put back here and ended stops AirRunFlying.
void CrashAircraft(AirRun& run, uint32_t waitAfterEffect, uint32_t waitBeforeSound) {
  UnitRec& u = gUnit[run.unit];
  const int16_t c = AirColumn(run), r = AirRow(run);
  ShotSound = 0;
  Present().Shot(ShotRec{c, r, c, r, 1, kCrashExplosion, -1});
  ClearObjectHex(run.unit);
  u.damage = u.cost;
  DestroyUnit(run.unit, 1, -1);
  ImpactEffectOnHex(c, r, kBigExplosionWeapon, 1);
  if (waitAfterEffect) Present().PauseFor(PauseName::kPauseAirFrame, waitAfterEffect);
  ShotSound = 47;
  Present().Shot(ShotRec{c, r, c, r, 1, kCrashExplosion, -1});
  CursorHex.col = c;
  CursorHex.row = r;
  Present().FollowCursor(FollowKind::kCursor);
  if (waitBeforeSound) Present().PauseFor(PauseName::kPauseAirFrame, waitBeforeSound);
  Present().Sound(4);
  Present().Pause(PauseName::kPauseBattleSpeed);
  gPref[kPrefDelay] = run.savedDelay;
  ActiveSide = run.savedActingSide;
  run.ended = true;
}

// A retreating aircraft becomes destroyed, one still below destroyed is only marked off the map,
// and one already destroyed keeps its status.
void EndAirRun(AirRun& run) {
  UnitRec& u = gUnit[run.unit];
  ClearObjectHex(run.unit);
  if (u.status == kStatusRetreating)
    u.status = kStatusDestroyed;
  else if (u.status < kStatusDestroyed)
    u.offMap = 1;
  u.missionColumn = 0;
  u.orderWord = -1;
  gPref[kPrefDelay] = run.savedDelay;
  ActiveSide = run.savedActingSide;
}

// Gives up the mission but not the flight: the run still has to be flown out and closed by
// EndAirRun.
void AbortRun(AirRun& run) {
  UnitRec& u = gUnit[run.unit];
  AirRunMessage(MessageSpot::kMsgHit, "%.15s aborts ", u.name);
  u.missionColumn = 0;
  u.orderWord = -1;
  run.aimColumn = static_cast<int16_t>(gMaxX + 1);
}

// Exit code 4 means hex direction 1 for a human side, through the table, but direction 4 for the
// computer. The neighbouring hex serves only to get the bearing; the aircraft does not move here.
void TurnToExit(AirRun& run) {
  UnitRec& u = gUnit[run.unit];
  const int16_t exitDir = u.exitDirection > 7 ? 4 : u.exitDirection;
  run.direction = SideIsComputer[u.side == 1 ? 1 : 0] ? ValidDirection(exitDir) : AirApproachCompass[exitDir];
  int16_t c = AirColumn(run), r = AirRow(run);
  int16_t nc = c, nr = r;
  HexStep(run.direction, 1, c, r, &nc, &nr);
  u.hullFacing = HexBearing(c, r, nc, nr);
  u.turretFacing = u.hullFacing;
}
