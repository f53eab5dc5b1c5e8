/*
 * Flies one ground-attack sortie as a loop of flight steps and settles what the aircraft can still
 * do afterwards. AircraftAttackRun picks a mission hex and tries missiles from a distance; when
 * that does not complete the attack it picks again and enters FlyAttackLoop. The loop and its
 * helpers share three things: the aim hex in AirRun, the target and flags in Attack, and the
 * unit's own order word and mission hex, which have to be in place before FireAtTarget is called.
 * An aim column past gMaxX means that the aircraft is leaving.
 */
#include "movement/air_strikes.h"

#include <algorithm>
#include <cstdio>

#include "combat/target_weights.h"
#include "combat/fire_classes.h"
#include "combat/fire_command.h"
#include "combat/line_of_sight.h"
#include "combat/missile_attack.h"
#include "combat/spotting.h"
#include "combat/tables.h"
#include "core/presenter.h"
#include "forces/tables.h"
#include "forces/unit_rules.h"
#include "movement/air_frame.h"
#include "movement/support_classes.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/sight_lines.h"

namespace {

constexpr int kOrderAreaAttack = 1004;
constexpr uint32_t kBridge = kHexWoodenBridge | kHexStoneBridge;

bool SameSide(int a, int b) { return gUnit[a].side == gUnit[b].side; }

uint8_t& StrafeSorties(UnitRec& u) { return u.armour[kStrafeSortiesLocation][kStrafeSortiesValue]; }

// The state of an attack run's flight loop.
struct Attack {
  int target = -1;  // T: a unit row, 1004 an area, -1 none
  // committed blocks a new search, a second drift and an early release. sound tells that the
  // engine was heard since the last mark from FlightMove; as it starts true, a dive shows no
  // banner until a mark has cleared it.
  bool committed = false, down = false, sound = true;
  // MaybeReleaseEarly acts only at distances below band: 6 at first, 3 after a search, 2 after a
  // dive shot and 4 after area fire.
  int band = 6, attacks = 0;
  int altitude = 0;
};

int16_t AimDistance(const AirRun& run) {
  // 99 lies outside the distance windows of the flight loop, so an aircraft whose aim was put at
  // gMaxX + 1 neither searches nor attacks on its way out.
  if (run.aimColumn >= gMaxX) return 99;
  return HexDistance(AirColumn(run), AirRow(run), run.aimColumn, run.aimRow);
}

// Step c: every unit seen 4..15 hexes away in the cone that the chance tests
// keep becomes the target in turn; the last one stays.
void SearchTarget(AirRun& run, Attack& a) {
  const int unit = run.unit;
  UnitRec& u = gUnit[unit];
  AircraftSightCone(unit);
  gLoc[unit].hidden = 0;
  for (int i = 0; i < gUnitRowCount; ++i) {
    const UnitRec& t = gUnit[i];
    if (!t.inPlay || gLosList[unit][i] != 1 || t.status >= kStatusAbandoned) continue;
    const int d = UnitDistance(unit, i);
    const int loc = ClassLocomotion(t);
    // The COIN fighter skips units of a locomotion other than 0 on a roll above 2, the other
    // classes skip locomotion 0 on a roll above 1. Own units can pass the side test too, so a
    // strike may hit its own side.
    if (u.unitClass == kClassCoinFighter) {
      if (loc != 0 && RandomFrom1(4) > 2) continue;
      if (SameSide(unit, i) && RandomFrom1(100) > 30) continue;
    } else {
      if (loc == 0 && RandomFrom1(4) > 1) continue;
      if (SameSide(unit, i) && RandomFrom1(100) > 50) continue;
    }
    // The dive works at 4 or 5 hexes, so a unit already within 3 would be too close to attack.
    if (d <= 3 || d >= 16) continue;
    a.target = i;
    a.band = 3;
    gLoc[i].hidden = 0;
    u.orderWord = static_cast<int16_t>(i);
    run.aimColumn = gLoc[i].column;
    run.aimRow = gLoc[i].row;
    PresentPlain(MessageSpot::kMsgAirTarget, "targeting %.15s", t.name);
  }
}

// The aim moves one hex forward (chance in 99 below `forward`) or back.
void DriftAim(AirRun& run, int forward) {
  UnitRec& u = gUnit[run.unit];
  const int16_t d = RandomBelow(99) < forward ? run.direction : run.reverse;
  HexStep(d, 1, run.aimColumn, run.aimRow, &run.aimColumn, &run.aimRow);
  // The mission fields hold 8 bits. The clamp stops an aim that stepped off the low edge from
  // wrapping: -1 becomes 0, not 255.
  u.missionColumn = static_cast<uint8_t>(std::clamp<int>(run.aimColumn, 0, 255));
  u.missionRow = static_cast<uint8_t>(std::clamp<int>(run.aimRow, 0, 255));
  u.orderWord = kOrderAreaAttack;
}

// Step e: the dive on the target unit; false when the pilot breaks off.
bool DiveOnTarget(AirRun& run, Attack& a, int16_t& d) {
  const int unit = run.unit;
  UnitRec& u = gUnit[unit];
  if (!a.sound) {
    EngineSound(unit, true);
    a.sound = true;
    char text[64];
    std::snprintf(text, sizeof text, "%.15s attacking %.15s", u.name, gUnit[a.target].name);
    Present().Banner(MessageSpot::kMsgBombing, 12, 14, text);
  }
  u.orderWord = static_cast<int16_t>(a.target);
  gLoc[unit].hidden = 0;
  // The caller's distance was to the aim hex; this one is to the unit itself and goes back through
  // the reference, so the caller's later range test uses it.
  d = UnitDistance(unit, a.target);
  if (d > 1 && d < 6) {
    FireAtTarget(unit, -1);
    ++a.attacks;
    a.band = 2;
  }
  // The order word is read back after the shot, so the checks below judge whatever target it now
  // names.
  a.target = u.orderWord;
  // A pilot may notice that he is attacking his own side: with experience 60 he breaks off on a
  // roll below 20. The aim then goes past the map edge, which makes the aircraft leave.
  if (IsUnitRow(a.target) && gLoc[a.target].ownerSide == gLoc[unit].ownerSide &&
      RandomBelow(100) < u.experience / 3) {
    run.aimColumn = static_cast<int16_t>(gMaxX + 1);
    a.target = -1;
    return false;
  }
  bool drift = false;
  // One failed test is enough to spoil the aim. With experience 70, fire control 6 and suppression
  // 20 that is a roll above 70, above 11 or below 20.
  if (d == 3 && !a.committed)
    drift = RandomBelow(110) > u.experience || RandomBelow(15) > u.fireControl + 5 || RandomBelow(100) < u.suppression;
  if (IsUnitRow(a.target) && gUnit[a.target].status == kStatusDestroyed) drift = true;
  if (drift) {
    DriftAim(run, 33);
    // The area order hands the attack to AttackMissionHex, in this same step if the unit is still
    // 4 or 5 hexes away.
    a.target = kOrderAreaAttack;
    a.committed = true;
  }
  return true;
}

// Step f: area fire at the mission hex, the fire walking forward over empty
// hexes.
void AttackMissionHex(AirRun& run, Attack& a, int16_t d) {
  const int unit = run.unit;
  UnitRec& u = gUnit[unit];
  if (!a.sound) {
    EngineSound(unit);
    a.sound = true;
  }
  u.orderWord = kOrderAreaAttack;
  FireAtTarget(unit, -1);
  ++a.attacks;
  a.band = 4;
  bool drift = false;
  if (d == 4 && !a.committed)
    drift = RandomBelow(100) > u.experience || RandomBelow(15) > u.fireControl + 1 || RandomBelow(200) < u.suppression;
  if (drift) {
    DriftAim(run, 50);
    a.target = -1;
    a.committed = true;
  } else if (FlagsAt(run.aimColumn, run.aimRow) & kBridge) {
    // Nine is past the limit of the walking fire below, so the aim stays on a bridge once it is
    // there, unless a drift moves it.
    a.attacks = 9;
  } else if (a.attacks > 0 && a.attacks < 5 && !a.committed && UnitAtHex(run.aimColumn, run.aimRow) < 0) {
    // Up to four shots into empty hexes each push the aim one hex along the heading, until a unit,
    // a bridge or a drift stops the walk.
    HexStep(run.direction, 1, run.aimColumn, run.aimRow, &run.aimColumn, &run.aimRow);
    u.missionColumn = static_cast<uint8_t>(std::clamp<int>(run.aimColumn, 0, 255));
    u.missionRow = static_cast<uint8_t>(std::clamp<int>(run.aimRow, 0, 255));
  }
}

// Step g: over the aim the aircraft empties its weapons and climbs away.
void OverTheAim(AirRun& run, Attack& a) {
  const int unit = run.unit;
  UnitRec& u = gUnit[unit];
  Present().ClearPane(PresenterPane::kMessage, 0);
  Present().Show();
  u.fireCount = 0;
  const int o = UnitAtHex(run.aimColumn, run.aimRow);
  // An uncommitted aircraft without a target adopts an enemy unit on the aim hex, so that the
  // first shot goes at the unit. A committed one keeps to area fire even with a unit below.
  if (a.target < 0 && o >= 0 && gUnit[o].status < kStatusAbandoned && gLoc[o].ownerSide != gLoc[unit].ownerSide &&
      !a.committed) {
    a.target = o;
    u.orderWord = static_cast<int16_t>(o);
  } else if (a.committed || u.orderWord < 0 || a.target < 0) {
    u.orderWord = kOrderAreaAttack;
  }
  FireAtTarget(unit, -1);
  a.committed = true;
  // The aircraft does not move in this loop, so the seven shots are all aimed at the hex under it.
  // Order and mission hex are set anew for each, so nothing an earlier shot left in them carries
  // over.
  for (int n = 0; n < 7; ++n) {
    u.missionColumn = static_cast<uint8_t>(AirColumn(run));
    u.missionRow = static_cast<uint8_t>(AirRow(run));
    u.orderWord = kOrderAreaAttack;
    FireAtTarget(unit, -1);
  }
  // With the aim off the map the flight loop cannot meet it again and starts the climb.
  run.aimColumn = static_cast<int16_t>(gMaxX + 1);
  a.target = -1;
  u.orderWord = -1;
  u.suppression = static_cast<uint8_t>(u.suppression / 2);
  AirRunMessage(MessageSpot::kMsgEvent, "%.15s climbing away", u.name);
  Present().Pause(PauseName::kPauseAirStrikeRun);
  a.sound = false;
  TurnToExit(run);
}

// Step d: the pilot may release early over his own hex.
void MaybeReleaseEarly(AirRun& run, Attack& a, int16_t& d) {
  const UnitRec& u = gUnit[run.unit];
  if (d >= a.band || a.committed) return;
  bool release = false;
  // Without a target the pilot faces two skill rolls, which are easier to pass from farther out:
  // experience 60 at 2 hexes releases on a roll above 76. With a target only suppression counts.
  if (a.target < 0)
    release = RandomBelow(100) > u.experience + 8 * d || RandomBelow(250) < u.suppression ||
              RandomBelow(100) > u.experience + 8 * d;
  else
    release = RandomBelow(250) < u.suppression;
  if (!release) return;
  // An aim on the aircraft's own hex makes the loop call OverTheAim in this same step, while
  // distance 0 keeps the dive and the area fire out of it.
  run.aimColumn = AirColumn(run);
  run.aimRow = AirRow(run);
  d = 0;
  a.target = -1;
  a.committed = true;
}

void FlyAttackLoop(AirRun& run) {
  const int unit = run.unit;
  UnitRec& u = gUnit[unit];
  Attack a;
  a.altitude = gUnit[unit].flightLevel;
  while (AirRunFlying(run)) {
    const bool mark = FlightMove(run, a.altitude);
    FlightSpot(run, u.speed, 0, false);
    if (!run.wentDown && AircraftDown(unit)) {
      GoDown(run, 0, -1, false);
      a.down = true;
      a.target = -1;
    }
    int16_t d = AimDistance(run);
    if (d > 3 && d < 16 && a.target < 0 && !a.committed && !a.down) {
      SearchTarget(run, a);
      d = AimDistance(run);  // the aim may have moved to the new target
    }
    MaybeReleaseEarly(run, a, d);
    bool broke = false;
    // A pilot who breaks off leaves target -1 and a distance that can still be 4 or 5. Without
    // broke, the area fire would follow at once in the same step.
    if (a.target >= 0 && a.target < kUnitRows && d > 3 && d < 6) broke = !DiveOnTarget(run, a, d);
    if (!broke && (a.target < 0 || a.target > 1000) && d > 3 && d < 6) AttackMissionHex(run, a, d);
    if (AirColumn(run) == run.aimColumn && AirRow(run) == run.aimRow) OverTheAim(run, a);
    if (mark) {
      if (a.sound) EngineSound(unit);
      a.sound = false;
    }
    // Height follows the phase: 4 up per step when leaving, 6 down with a target while at 61 or
    // more, 4 down when falling. A dive from 70 goes to 64, then 58, and levels out there.
    const bool intact = !AircraftDown(unit);
    if (run.aimColumn > gMaxX && intact)
      a.altitude += 4;
    else if (a.target >= 0 && a.altitude >= 61 && intact)
      a.altitude -= 6;
    else if (!intact)
      a.altitude -= 4;
    if (a.altitude < 1 && !intact) CrashAircraft(run, 0, 0);
  }
}

void SortieAccount(int unit) {
  UnitRec& u = gUnit[unit];
  int rounds = 0;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(u, slot);
    if (!w) continue;
    // Rounds of a warhead 1 weapon count only while strafing sorties remain. With 40 such rounds
    // and one sortie left, this run takes the sorties to 0; after the next run the total is 0 and
    // the aircraft gets damage 1.
    if (w->warhead > 1 || (w->warhead == 1 && StrafeSorties(u) != 0)) rounds += u.rounds[slot][kAmmoHe];
  }
  if (rounds != 0 && StrafeSorties(u) != 0)
    --StrafeSorties(u);
  else if (rounds == 0 && u.damage == 0)
    u.damage = 1;
}

// Candidates that a chance test or the aircraft's kind of attack leaves out.
bool DroppedCandidate(int unit, int i, bool arm) {
  const UnitRec& u = gUnit[unit];
  const UnitRec& c = gUnit[i];
  const int loc = ClassLocomotion(c);
  const bool own = c.side == u.side;
  if (own && Among(loc, {4, 5, 6}) && RandomBelow(100) > 15) return true;
  if (loc == 5 && AirAttackFlag) return true;
  // Own units of locomotion 4, 5 or 6 must survive two rolls, other own units this one. The range
  // widens with experience: at 80 it is 120, and only 15 or less keeps the unit, so better pilots
  // err less often.
  if (own && RandomBelow(static_cast<int16_t>(u.experience / 4 + 100)) > 15) return true;
  const bool radar = c.fireControl >= 100;
  if (arm && !radar) return true;
  if (arm && radar && own) return true;
  if (loc == 0 && gLoc[i].hidden) {
    if (Among(u.unitClass, {kClassCoinFighter, kClassGunshipAircraft})) {
      if (own) return true;
      // A hidden unit that moved fewer than 3 hexes is dropped on a single roll below 61. One that
      // moved farther is dropped only if a roll below 31 comes first, so movement gives it away.
      return (c.hexesMoved < 3 || RandomBelow(99) < 31) && RandomBelow(99) < 61;
    }
    return RandomBelow(99) < 98 || own;
  }
  return false;
}

int CandidateScore(int unit, int i, int16_t column, int16_t row, int radius, bool pgm) {
  const UnitRec& u = gUnit[unit];
  const UnitRec& c = gUnit[i];
  const int dist = HexDistance(column, row, gLoc[i].column, gLoc[i].row);
  // The caller skips -1, whereas 0 is a real score that cannot be beaten: it belongs to a unit on
  // the mission hex itself.
  if (dist > radius) return -1;
  const bool gunCarrier = Among(u.unitClass, {kClassCoinFighter, kClassGunshipAircraft});
  const int base = c.size < 2 && !gunCarrier ? 15 : 3;
  const NearbyWeights nearby = NearbyUnitWeights(unit, i);
  // Low scores win. The floor of 1 matters because a negative weight would give a score the caller
  // takes for out of reach. Base 3 with own 2 and others 1 gives 4, so 20 at 5 hexes.
  int w = std::max(base + nearby.own - nearby.others, 1);
  if (c.unitClass == kClassFortifications && pgm) w = 1;
  int score = dist * w;
  const int kind = ClassKind(c);
  if (gunCarrier) {
    if ((Among(kind, {3, 5}) ||
         Among(c.unitClass, {kClassFlak, kClassAreaSam, kClassInfantrySam, kClassAmmoCarrier})) &&
        RandomBelow(99) > 60)
      score = static_cast<int>(score * 0.666);
  } else if (pgm &&
             Among(c.unitClass,
                   {kClassFlak, kClassAreaSam, kClassSpFlak, kClassSpSam, kClassMineclearTank, kClassEngineerTank,
                    kClassBargeCarrier, kClassAmmoCarrier, kClassLightSpaaVehicle, kClassAaTruck}) &&
             RandomBelow(99) > 70) {
    score = static_cast<int>(score * 0.666);
  } else if (kind == 6 && RandomBelow(99) > 90) {
    score = static_cast<int>(score * 0.666);
  }
  // Both cuts can apply to a unit that moved 10 hexes or more: a score of 30 falls to 19 and then
  // to 12, as fractions are dropped.
  if (c.hexesMoved >= 6 && RandomBelow(99) > 50) score = static_cast<int>(score * 0.66);
  if (c.hexesMoved >= 10) score = static_cast<int>(score * 0.66);
  return score;
}

}  // namespace

bool HasLoadedPgm(int unit) {
  if (!IsUnitRow(unit)) return false;
  const UnitRec& u = gUnit[unit];
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(u, slot);
    if (w && w->weaponClass == kWeaponGuidedBomb && u.rounds[slot][kAmmoHe] != 0) return true;
  }
  return false;
}

void AircraftSightCone(int unit) {
  // As unsigned numbers negative rows become huge, so one comparison refuses them together with
  // rows past the count.
  if (static_cast<unsigned>(unit) >= static_cast<unsigned>(gUnitRowCount)) return;
  const UnitRec& a = gUnit[unit];
  const int16_t ac = gLoc[unit].column, ar = gLoc[unit].row;
  for (int i = 0; i < gUnitRowCount; ++i) gLosList[unit][i] = 0;
  for (int i = 0; i < gUnitRowCount; ++i) {
    if (i == unit || !gUnit[i].inPlay || gLoc[i].hidden) continue;
    const int16_t c = gLoc[i].column, r = gLoc[i].row;
    if (HexDistance(ac, ar, c, r) >= 15) continue;
    if (TraceSightLine(ac, ar, c, r, static_cast<int16_t>(UnitSightHeight(i)), static_cast<int16_t>(UnitSightHeight(unit)),
                       30, SeesThroughSmoke(unit, i) ? 1 : 0) < 0)
      continue;
    if (AngleDiff(HexBearing(ac, ar, c, r), a.hullFacing) <= 10) gLosList[unit][i] = 1;
  }
}

void AcquireAirTarget(int unit) {
  if (!IsUnitRow(unit)) return;
  UnitRec& u = gUnit[unit];
  const bool arm = HasLoadedArm(unit);
  const bool pgm = HasLoadedPgm(unit);
  int radius = arm ? 50 : 15;
  // The search widens with each failure: 15 hexes become 20 to 29 when the pilot fails here, and
  // the result is doubled further down when the spotter fails, or by chance when there is none.
  if (RandomBelow(150) > u.experience) radius += 5 + RandomBelow(10);
  // Row 0 counts as no spotter. The sight value is then 999, which the bridge test reads as not
  // seen.
  const int s = u.spotter > 0 && u.spotter < kUnitRows && gUnit[u.spotter].inPlay ? u.spotter : -1;
  const int16_t column = u.missionColumn, row = u.missionRow;
  const int los = s >= 0 ? LineOfSight(s, unit, SightRange(s)) : 999;

  if ((FlagsAt(column, row) & kBridge) && !arm) {
    const int o = UnitAtHex(column, row);
    bool stays = false;
    if (o >= 0 && gUnit[o].status <= kStatusPinned && !Among(ClassKind(gUnit[o]), {4, 5})) {
      const bool ownVessel = gUnit[o].side == u.side && Among(ClassLocomotion(gUnit[o]), {4, 5, 6});
      // From experience 50 upwards the limit is 100 or more, so the first roll succeeds and the
      // spotter is not asked.
      stays = RandomBelow(100) < u.experience + 50 || AirAttackFlag == 1 ||
              (s >= 0 && gUnit[s].status <= kStatusPinned && los < 999 && RandomBelow(100) <= gUnit[s].experience &&
               !gLoc[o].hidden && !ownVessel);
    }
    if (stays) {
      u.orderWord = static_cast<int16_t>(o);
      gLoc[o].hidden = 0;
      // The order now names a unit, so its sight entry is set even where the cone did not cover
      // it.
      gLosList[unit][o] = 1;
    } else {
      u.orderWord = kOrderAreaAttack;
    }
    if (AirAttackFlag == 1) FireAtTarget(unit, -1);
    return;
  }

  if (s >= 0 ? RandomBelow(100) > gUnit[s].experience : RandomBelow(100) > 50) radius *= 2;
  int best = 32000, winner = -1;
  for (int i = 0; i < gUnitRowCount; ++i) {
    const UnitRec& c = gUnit[i];
    const LocRec& p = gLoc[i];
    if (!c.inPlay || c.offMapType != 0 || p.column < 0 || p.row < 0 || p.column >= gMaxX || p.row >= gMaxY ||
        c.status >= kStatusAbandoned || c.unitClass == kClassCrew)
      continue;
    if (DroppedCandidate(unit, i, arm)) continue;
    const int score = CandidateScore(unit, i, column, row, radius, pgm);
    // The strict comparison gives a tie to the lower row.
    if (score >= 0 && score < best) {
      best = score;
      winner = i;
    }
  }
  // Only the mission hex changes here, not the order word. Without a winner scoring 998 or less,
  // the old hex stands.
  if (winner >= 0 && best <= 998) {
    u.missionColumn = static_cast<uint8_t>(gLoc[winner].column);
    u.missionRow = static_cast<uint8_t>(gLoc[winner].row);
  }
}

void AircraftAttackRun(int unit) {
  if (!IsUnitRow(unit) || !gUnit[unit].inPlay) return;
  UnitRec& u = gUnit[unit];
  AirRun run;
  StartAirRun(run, unit, 1);
  ViewSide = static_cast<uint8_t>(EnemySideView(unit));
  u.stabiliser = std::max<uint8_t>(u.stabiliser, 10);
  // The flag is off for the first choice, so that a bridge is not fired at before the aircraft has
  // entered the map. It is on for the missiles and the second choice.
  AirAttackFlag = 0;
  AcquireAirTarget(unit);
  const int16_t aimColumn = u.missionColumn, aimRow = u.missionRow;
  const int a = 100 + RandomBelow(100);
  SetRunFlight(unit, 40, 5 * a);
  char opening[64];
  std::snprintf(opening, sizeof opening, "%.15s diving in to attack", u.name);
  EnterFromMapEdge(run, aimColumn, aimRow, 0, MessageSpot::kMsgEvent, opening, false);
  Present().ShowLines(PresenterPane::kWholeScreen);
  AirAttackFlag = 1;
  int lock = 0;
  uint8_t armFired = 0, pgmFired = 0;
  if (u.status < kStatusDestroyed && !AircraftDown(unit) && u.men > 0) SpottingPass(unit, 1, 0);
  if (u.status < kStatusDestroyed && !AircraftDown(unit) && u.men > 0) lock = TryMissileLockOns(unit, &armFired, &pgmFired);
  // A lock completes the attack, except for a class other than SEAD that has armFired set and
  // pgmFired not equal to 1; that aircraft still flies in.
  if (lock && (u.unitClass == kClassSeadAircraft || armFired == 0 || pgmFired == 1)) {
    PresentPlain(MessageSpot::kMsgAirTarget, "%.15s Completes Stand-Off Attack", u.name);
    Present().Pause(PauseName::kPauseBattleSpeed);
    Present().Pause(PauseName::kPauseAirStrikeHit);
    AirAttackFlag = 0;
  } else {
    AcquireAirTarget(unit);
    AirAttackFlag = 0;
    // FlyAttackLoop takes its starting altitude from flightLevel, so the cut to a fifth has to
    // come before the call.
    u.flightLevel = static_cast<int16_t>(u.flightLevel / 5);
    gLoc[unit].altitude = static_cast<int16_t>(gLoc[unit].altitude / 5);
    FlyAttackLoop(run);
  }
  EndAirRun(run);
  // This counts the rounds that are left, so it has to follow the whole run.
  SortieAccount(unit);
}
