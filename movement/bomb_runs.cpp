/*
 * Flies two kinds of air attack step by step until the run ends, firing through the shared fire
 * code by writing an order and a mission hex into the aircraft's record. The gunship picks a
 * target and loops round an orbit, shooting at the corners; the bomber scatters its aim once, then
 * drops on one hex after another along its track. An AirRun carries the flight state from the
 * start call, through entry and the flying loop, to EndAirRun. The order word is scratch state:
 * both loops rewrite it each step, so it has to be set again just before firing.
 */
#include "movement/bomb_runs.h"

#include <algorithm>
#include <cstdio>

#include "combat/combat_pacing.h"
#include "combat/fire_classes.h"
#include "combat/fire_command.h"
#include "combat/spotting.h"
#include "combat/tables.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "movement/air_frame.h"
#include "movement/air_strikes.h"
#include "saves/tables.h"
#include "core/hex_geometry.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

constexpr int kOrderFire = 1001;
constexpr int kOrderAreaAttack = 1004;
constexpr int kGunshipSound = 202;
constexpr int kOrbitRadius = 5;

// The last unit near the mission hex that the chance tests keep; -1 none.
int GunshipTarget(int unit, int16_t column, int16_t row) {
  const UnitRec& g = gUnit[unit];
  int target = -1;
  for (int i = 0; i < gUnitRowCount; ++i) {
    const UnitRec& t = gUnit[i];
    if (!t.inPlay || t.offMapType != 0 || t.status >= kStatusAbandoned || gLoc[i].column < 0) continue;
    const int d = HexDistance(gLoc[i].column, gLoc[i].row, column, row);
    // The reach of 6 to 9 hexes is drawn afresh for each unit: distance 5 or less passes, 6 to 8
    // depends on the draw, and 9 or more fails.
    const int reach = 6 + RandomBelow(4);
    if (d >= reach) continue;
    // A unit of the gunship's own side can also be picked, but passes only 30 times in 100; a
    // hidden enemy passes on 26 of 99 rolls.
    if (t.side == g.side) {
      if (RandomFrom1(100) > 30) continue;
    } else if (gLoc[i].hidden && RandomBelow(99) > 25) {
      continue;
    }
    // Six in ten candidates replace the one held so far, so later rows of the unit table are
    // favoured over earlier ones.
    if (RandomBelow(10) > 3) target = i;
  }
  return target;
}

// Turns the run's six-way direction into a bearing by stepping one hex ahead of the aircraft and
// measuring towards it. It has to be called again after each change of direction.
void SetHeadingTowards(AirRun& run) {
  UnitRec& u = gUnit[run.unit];
  int16_t c = AirColumn(run), r = AirRow(run), nc = c, nr = r;
  HexStep(run.direction, 1, c, r, &nc, &nr);
  u.hullFacing = HexBearing(c, r, nc, nr);
  u.turretFacing = u.hullFacing;
}

// State of one orbit. The corners field counts firing corners up to 7, and 8 means the completion
// message has been given. The damaged flag also stands for being out of HE, so it really means
// that the attack is over; returned keeps the homeward turn from being repeated.
struct Orbit {
  int16_t centreColumn, centreRow;
  int16_t cornerColumn, cornerRow;
  int corners = 0;
  int target = -1;
  bool damaged = false, returned = false;
};

// A corner of the orbit: turn, and fire at the centre (now and then a hex
// beside it) while the first slot has rounds.
void OrbitCorner(AirRun& run, Orbit& o) {
  UnitRec& u = gUnit[run.unit];
  // Seven corners fire. The directions run 4, 5, 0, 1, 2, 3, 4, so the seventh leg repeats the
  // first side, and the arrival after it ends the run.
  if (o.corners >= 7) {
    if (o.corners == 7) {
      AirRunMessage(18, 4, "%.15s completes run", u.name);
      TurnToExit(run);
      o.corners = 8;
    }
    return;
  }
  run.direction = o.corners == 0 ? 4 : static_cast<int16_t>((run.direction + 1) % 6);
  run.reverse = WrapDirection(static_cast<int16_t>(run.direction + 3));
  ++o.corners;
  // The next corner is measured from the aircraft's present hex, which is why FlyOrbit calls this
  // only when the aircraft stands exactly on the old corner.
  HexStep(run.direction, kOrbitRadius, AirColumn(run), AirRow(run), &o.cornerColumn, &o.cornerRow);
  SetHeadingTowards(run);
  // FlyOrbit overwrites the order word with the target row on each step, so the area attack must
  // be ordered here, before the shot.
  u.orderWord = kOrderAreaAttack;
  int16_t c = o.centreColumn, r = o.centreRow;
  if (RandomBelow(99) > 80) {
    const int16_t d = RandomBelow(6);
    HexStep(d, 1, o.centreColumn, o.centreRow, &c, &r);
  }
  u.missionColumn = static_cast<uint8_t>(std::clamp<int>(c, 0, 255));
  u.missionRow = static_cast<uint8_t>(std::clamp<int>(r, 0, 255));
  // Without HE in the first slot nothing is fired; the flag makes FlyOrbit send the gunship home
  // on its next step.
  if (u.rounds[0][kAmmoHe] == 0)
    o.damaged = true;
  else
    FireAtTarget(run.unit, -1);
  SpottingPass(run.unit, 1, 0);
}

void FlyOrbit(AirRun& run, Orbit& o) {
  const int unit = run.unit;
  UnitRec& u = gUnit[unit];
  // Faster aircraft wait less between steps: speed 20 gives 40, and any speed from 45 up gives the
  // floor of 15.
  const uint32_t stepDelay = static_cast<uint32_t>(std::max(60 - u.speed, 15));
  int altitude = 120, soundCounter = 0;
  while (AirRunFlying(run)) {
    const bool mark = FlightMove(run, altitude);
    if (u.damage > 0) o.damaged = true;
    if (mark && ++soundCounter >= 4) {
      soundCounter = 0;
      if (!o.damaged) PlaySoundEffect(kGunshipSound);
    }
    FlightSpot(run, u.speed, stepDelay, false);
    if (!run.wentDown && AircraftDown(unit) && !o.damaged) {
      GoDown(run, 0, 5, false);
      o.damaged = true;
    }
    AircraftSightCone(unit);
    u.orderWord = static_cast<int16_t>(o.target);
    // Hits, going down and empty guns all arrive here through the one flag, and the turn for the
    // exit is made once.
    if (o.damaged && !o.returned) {
      AirRunMessage(18, 4, "%.15s returns to base!", u.name);
      WaitMs(1000);
      TurnToExit(run);
      o.returned = true;
    }
    if (!o.damaged && AirColumn(run) == o.cornerColumn && AirRow(run) == o.cornerRow) OrbitCorner(run, o);
    // A downed gunship loses 10 a step, so from 120 it crashes on the twelfth step.
    if (AircraftDown(unit)) {
      altitude -= 10;
      if (altitude < 1) CrashAircraft(run, 0, 1000);
    }
  }
}

// The bomb run's aim: the mission hex scattered by the pilot's skill and
// the visibility, and by little for a skilled crew of the 1990s.
void ScatterBombAim(const UnitRec& u, int16_t* column, int16_t* row) {
  const int year = gScenario.Year;
  // The row number comes from pointer arithmetic, so u must be an element of gUnit and not a copy.
  const int n = BombScatterRange(static_cast<int>(&u - gUnit));
  auto scatter = [&](int nc, int nr) {
    // The difference of two equal draws centres the error on the mission hex and makes small
    // misses likelier: a range of 4 strays at most 3 hexes each way.
    const int a = RandomBelow(static_cast<int16_t>(nc));
    const int b = RandomBelow(static_cast<int16_t>(nc));
    const int c = RandomBelow(static_cast<int16_t>(nr));
    const int d = RandomBelow(static_cast<int16_t>(nr));
    *column = static_cast<int16_t>(u.missionColumn + a - b);
    *row = static_cast<int16_t>(u.missionRow + c - d);
  };
  scatter(n, n);
  // The second scatter starts again from the mission hex and replaces the first result, leaving at
  // most 2 columns and 3 rows of error.
  if (year >= 95 && u.experience > 74 && RandomBelow(99) > 50) scatter(3, 4);
}

void FlyBombRun(AirRun& run) {
  const int unit = run.unit;
  UnitRec& u = gUnit[unit];
  int altitude = 500, marks = 0;
  bool aborted = false;
  while (AirRunFlying(run)) {
    const bool mark = FlightMove(run, altitude);
    if (mark) {
      EngineSound(unit);
      if (++marks % 2 == 0) AircraftSightCone(unit);
    }
    FlightSpot(run, u.speed, 20, true);
    if (!aborted && AircraftDown(unit)) {
      GoDown(run, 40, 5, false);
      aborted = true;
    }
    // Rolled on every step: damage 0 never aborts, damage 1 aborts one time in four, and 4 or more
    // at once.
    if (!aborted && RandomFrom1(4) <= u.damage) {
      AbortRun(run);
      aborted = true;
    }
    u.orderWord = -1;
    if (!AircraftDown(unit)) {
      // An aborted bomber that still flies sinks slowly and stops at 3, so it cannot reach the
      // crash test below.
      if (aborted && altitude > 3 && RandomFrom1(4) == 1) --altitude;
    } else {
      altitude -= 10;
    }
    if (altitude < 1 && AircraftDown(unit) && !run.ended) CrashAircraft(run, 1000, 1000);
    if (run.ended || aborted || AirColumn(run) != run.aimColumn || AirRow(run) != run.aimRow) continue;
    // After a drop the aim moves one hex along the track, where the next drop follows when the
    // bomber gets there. An aborted run never comes this far.
    if (DropBombs(unit, run.aimColumn, run.aimRow)) {
      HexStep(run.direction, 1, run.aimColumn, run.aimRow, &run.aimColumn, &run.aimRow);
    } else {
      EngineSound(unit);
      AirRunMessage(12, 4, "%.15s returns to base ", u.name);
      TurnToExit(run);
    }
  }
}

}  // namespace

int BombScatterRange(int unit) {
  const int vis = gScenario.Visibility, year = gScenario.Year;
  const int exp = IsUnitRow(unit) ? std::min<int>(gUnit[unit].experience, 95) : 0;
  // With visibility 40 the roll goes up to 100, so rolls of 95 to 100 give 4 whatever the
  // experience. An invalid row counts as experience 0 and gets 4 as well.
  const int r = RandomFrom1(static_cast<int16_t>(2 * vis + 20));
  if (r >= exp) return 4;
  return vis < 10 && year < 80 ? 20 : vis < 20 && year < 60 ? 12 : 8;
}

bool DropBombs(int unit, int16_t column, int16_t row) {
  if (!IsUnitRow(unit)) return false;
  UnitRec& u = gUnit[unit];
  const int16_t ammo = gPref[kPrefAmmo];
  // Only the low byte of the preference is switched on; the whole word is put back below, whether
  // or not anything was fired.
  gPref[kPrefAmmo] = static_cast<int16_t>((ammo & ~0xff) | 1);
  bool has = false;
  for (int slot = 0; slot < 4; ++slot) has = has || u.rounds[slot][kAmmoHe] != 0;
  // The mission hex is stored in bytes, so a scattered aim below 0 or above 255 must not reach the
  // casts.
  if (has && column >= 0 && row >= 0 && column < 256 && row < 256) {
    u.orderWord = kOrderFire;
    u.missionColumn = static_cast<uint8_t>(column);
    u.missionRow = static_cast<uint8_t>(row);
    FireAtTarget(unit, -1);
    u.orderWord = -1;
  }
  gPref[kPrefAmmo] = ammo;
  // This was worked out before firing, so the drop that uses the last rounds still returns true
  // and the caller learns of the empty bays at the next hex.
  return has;
}

void GunshipStrikeRun(int unit) {
  if (!IsUnitRow(unit) || !gUnit[unit].inPlay) return;
  UnitRec& u = gUnit[unit];
  AirRun run;
  StartOwnSideRun(run, unit);
  u.stabiliser = 10;
  Orbit o;
  o.target = GunshipTarget(unit, u.missionColumn, u.missionRow);
  // The mission hex is the centre unless a target was found, in which case the orbit moves to the
  // target's place and reveals it.
  o.centreColumn = u.missionColumn;
  o.centreRow = u.missionRow;
  if (o.target >= 0) {
    o.centreColumn = gLoc[o.target].column;
    o.centreRow = gLoc[o.target].row;
    gLoc[o.target].hidden = 0;
    u.orderWord = static_cast<int16_t>(o.target);
  }
  // The first corner lies in direction 2 from the centre; this fits the first leg in direction 4,
  // which then follows the hexagon's edge. Changing one means changing the other.
  HexStep(2, kOrbitRadius, o.centreColumn, o.centreRow, &o.cornerColumn, &o.cornerRow);
  SetRunFlight(unit, 4, 120);
  CursorHex.hidden = 1;
  char opening[64];
  std::snprintf(opening, sizeof opening, "%.15s performing run", u.name);
  EnterFromMapEdge(run, o.cornerColumn, o.cornerRow, 60, 18, 4, opening, false);
  UpdatePane(kPaneMessage);
  if (o.target >= 0) {
    WaitMs(1000);
    ClearMessagePane();
    PrintAt(16, 16, "targeting %.15s", gUnit[o.target].name);
    UpdatePane(kPaneMessage);
  }
  PlaySoundEffect(kGunshipSound);
  FlyOrbit(run, o);
  EndAirRun(run);
  CursorHex.hidden = 0;
}

void BombRun(int unit) {
  if (!IsUnitRow(unit) || !gUnit[unit].inPlay) return;
  UnitRec& u = gUnit[unit];
  AirRun run;
  StartAirRun(run, unit, 3);
  ViewSide = static_cast<uint8_t>(EnemySideView(unit));
  u.offMapType = 0;
  int16_t aimColumn = 0, aimRow = 0;
  // The scatter must come before the flight, because each drop overwrites the mission hex it
  // starts from.
  ScatterBombAim(u, &aimColumn, &aimRow);
  SetRunFlight(unit, 4, 2500);
  CursorHex.hidden = 1;
  u.airborne = 1;
  char opening[80];
  std::snprintf(opening, sizeof opening, "%.15s begins bomb run for target hex %d:%d", u.name, aimColumn, aimRow);
  EnterFromMapEdge(run, aimColumn, aimRow, 60, 18, 4, opening, true);
  UpdatePane(kPaneWholeScreen);
  BattleSpeedPause();
  EngineSound(unit);
  AttackSpottingPass(unit);
  FlyBombRun(run);
  ClearObjectHex(unit);
  u.offMapType = 1;
  u.offMap = 1;
  // Any damage keeps a strike aircraft from being chosen by TakesBombard, so this marks the bomber
  // as used; heavier damage is left as it is.
  if (u.damage == 0) u.damage = 1;
  EndAirRun(run);
  CursorHex.hidden = 0;
}
