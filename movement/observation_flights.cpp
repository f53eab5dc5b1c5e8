/*
 * Flies the plotted spotting passes of a side's light aircraft, one after another. SpottingRun
 * brings the aircraft in from the map edge and loops over single moves until the run is over;
 * whenever the aircraft stands on its aim hex, TurnCorner sets the next aim or sends it home. The
 * AirRun carries heading and aim between these steps, while Spotting counts the corners and
 * remembers whether the aircraft is down.
 */
#include "movement/observation_flights.h"

#include <algorithm>
#include <cstdio>

#include "combat/fire_classes.h"
#include "combat/spotting.h"
#include "core/presenter.h"
#include "forces/tables.h"
#include "movement/air_frame.h"
#include "movement/air_strikes.h"
#include "movement/support_classes.h"
#include "movement/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "shell/tables.h"

namespace {

constexpr int kSpottingSound = 203;
constexpr int kLastCorner = 7;

// The orbit's state: the corners turned, their side, the spotting interval.
struct Spotting {
  int corners = 0;
  int side = 0;
  bool wider = false, down = false;
};

// A corner of the orbit: the aircraft turns clockwise and spots; at the
// last one it heads for its exit zone.
void TurnCorner(AirRun& run, Spotting& s) {
  // Six turns use the first side length; the sixth has already set its aim when the side grows by
  // 3, so the longer side starts with the seventh. The count then restarts and runs to 7, and the
  // next arrival leads to the exit. At speed 60 the sides are 8 and then 11 hexes.
  UnitRec& u = gUnit[run.unit];
  if (s.corners < kLastCorner && !s.down) {
    run.direction = static_cast<int16_t>((run.direction + 1) % 6);
    run.reverse = WrapDirection(static_cast<int16_t>(run.direction + 3));
    ++s.corners;
    HexStep(run.direction, static_cast<int16_t>(s.side), AirColumn(run), AirRow(run), &run.aimColumn, &run.aimRow);
    int16_t nc = 0, nr = 0;
    HexStep(run.direction, 1, AirColumn(run), AirRow(run), &nc, &nr);
    u.hullFacing = HexBearing(AirColumn(run), AirRow(run), nc, nr);
    u.turretFacing = u.hullFacing;
    if (s.corners == 6 && !s.wider) {
      s.corners = 0;
      s.wider = true;
      s.side += 3;
    }
    SpottingPass(run.unit, 1, 0);
    return;
  }
  if (s.corners == kLastCorner && !run.ended) {
    AirRunMessage(MessageSpot::kMsgEvent, "%.15s completes spotting run", u.name);
    Present().ShowLines(PresenterPane::kWholeScreen);
    TurnToExit(run);
    // An aim column beyond the map keeps any hex on it from counting as another corner.
    run.aimColumn = static_cast<int16_t>(gMaxX + 1);
  }
}

}  // namespace

void ObservationOrbit(int speed, int* interval, int* side) {
  *interval = speed <= 20 ? 1 : speed < 90 ? 2 : 3;
  *side = std::min(4 * *interval, 24);
}

void RunObservationFlights(int side) {
  for (int unit = 0; unit < gUnitRowCount; ++unit) {
    UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || u.orderWord != 1001 || u.unitClass != kClassLightAircraft || u.missionDelay >= 6)
      continue;
    u.missionDelay = 0;
    // Raised for one run at a time; SpottingRun returns only when that flight has ended.
    AirOperationsActive = 1;
    SpottingRun(unit);
    AirOperationsActive = 0;
    u.orderWord = -1;
  }
}

void SpottingRun(int unit) {
  if (!IsUnitRow(unit) || !gUnit[unit].inPlay) return;
  UnitRec& u = gUnit[unit];
  AirRun run;
  StartOwnSideRun(run, unit);
  u.stabiliser = 10;
  int interval = 1;
  Spotting s;
  ObservationOrbit(u.speed, &interval, &s.side);
  // Separate statements fix the order of the draws, which C++ would leave open inside one
  // expression. The point lies up to 4 hexes from the plotted one in column and in row.
  const int a = RandomBelow(5);
  const int b = RandomBelow(5);
  const int c = RandomBelow(5);
  const int d = RandomBelow(5);
  const int16_t pointColumn = static_cast<int16_t>(u.missionColumn + a - b);
  const int16_t pointRow = static_cast<int16_t>(u.missionRow + c - d);
  SetRunFlight(unit, 4, 250);
  // Once the aircraft is down it loses 10 on each pass of the loop, so the crash comes on the
  // twelfth if it is still flying then.
  int crashAltitude = 120;
  CursorHex.hidden = 1;
  char opening[64];
  std::snprintf(opening, sizeof opening, "%.15s performing spotting run", u.name);
  EnterFromMapEdge(run, pointColumn, pointRow, 60, MessageSpot::kMsgEvent, opening, false);
  Present().ShowLines(PresenterPane::kWholeScreen);
  Present().Sound(kSpottingSound);
  int soundCounter = 0;
  while (AirRunFlying(run)) {
    const bool mark = FlightMove(run, 250);
    if (mark && ++soundCounter >= 4) {
      soundCounter = 0;
      if (!s.down) Present().Sound(kSpottingSound);
    }
    FlightSpot(run, interval, 50, false);
    if (!run.wentDown && AircraftDown(unit)) {
      GoDown(run, 0, 5, false);
      // From now on TurnCorner gives no new heading and the engine sound stays off, but the loop
      // keeps moving the aircraft.
      s.down = true;
    }
    AircraftSightCone(unit);
    u.orderWord = -1;
    if (AirColumn(run) == run.aimColumn && AirRow(run) == run.aimRow) TurnCorner(run, s);
    if (AircraftDown(unit)) {
      crashAltitude -= 10;
      if (crashAltitude < 1) CrashAircraft(run, 0, 180);
    }
  }
  EndAirRun(run);
  CursorHex.hidden = 0;
}
