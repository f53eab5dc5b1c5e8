/*
 * Carries passengers to a zone by glider or parachute and works out what they lose on arrival.
 * Staging takes carriers and their passengers off the map; FlyAirTransports then flies the
 * carriers that have orders, a glider through AirLanding and the others through ParachuteDrop. A
 * glider unloads as it lands, while a dropped unit is only marked with landingState 1 and settled
 * by LandingResults, which therefore has to run after the flights. Passengers form a chain that
 * starts at the carrier's nextPassenger and runs on through their own.
 */
#include "movement/air_transports.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "combat/spotting.h"
#include "combat/strength_icons.h"
#include "combat/suppression.h"
#include "combat/tables.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "movement/passengers.h"
#include "forces/tables.h"
#include "forces/unit_rules.h"
#include "movement/air_frame.h"
#include "movement/air_strikes.h"
#include "movement/move_unit.h"
#include "movement/obstacles.h"
#include "movement/support_classes.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "forces/unit_pictures.h"
#include "shell/tables.h"

namespace {

constexpr int kMostPassengers = 13;
constexpr int kGliderSound = 83;

// The cap leaves room for failure even with the best crews: the halved chances built on it reach
// 47 at most.
int CappedExperience(const UnitRec& u) { return std::min<int>(u.experience, 95); }

// Teeth of the first dragon's-teeth marker on the hex, 0 when none.
int TeethOn(int16_t column, int16_t row) {
  for (int r = kFirstTeethRow; r <= kLastTeethRow; ++r)
    if (gLoc[r].column == column && gLoc[r].row == row) return std::max<int>(gLoc[r].direction2, 0);
  return 0;
}

// True for hexes inside the outermost ring, that is columns 1 to gMaxX - 2 and rows 1 to gMaxY -
// 2; false on the ring and beyond it.
bool InBorderBand(int16_t column, int16_t row) {
  return column > 0 && column < gMaxX - 1 && row > 0 && row < gMaxY - 1;
}

// The zone scattered by the pilot's skill against the visibility.
void ScatterZone(const UnitRec& u, int16_t* column, int16_t* row) {
  const int vis = gScenario.Visibility;
  *column = u.missionColumn;
  *row = u.missionRow;
  const int r = RandomFrom1(static_cast<int16_t>(2 * vis + 20));
  if (r >= CappedExperience(u)) return;
  // Poor visibility widens the scatter. Each axis takes the difference of two rolls, so below
  // visibility 10 the shift runs from -14 to 14, with small shifts more likely than large ones.
  const int16_t n = vis < 10 ? 15 : vis < 20 ? 10 : 5;
  const int a = RandomBelow(n);
  const int b = RandomBelow(n);
  const int c = RandomBelow(n);
  const int d = RandomBelow(n);
  *column = static_cast<int16_t>(*column + a - b);
  *row = static_cast<int16_t>(*row + c - d);
}

bool IsParachuteClass(int c) {
  // The range test relies on the paratroop classes being numbered in sequence up to the scouts.
  // Classes accepted here escape the extra risk by kind in ParachuteLandingRisk.
  return (c >= kClassParatroops && c <= kClassParatroopScouts) ||
         Among(c, {kClassAirborneApc, kClassAirborneSupportApc, kClassParaEngineers, kClassParaInfAt, kClassParaSniper,
                   kClassParaMg, kClassParaMgSection, kClassParaMortarTeam, kClassAirborneLightTank,
                   kClassAirborneFieldHowitzer, kClassParaAtgm, kClassParaRcl, kClassParaFo});
}

// --- Gliders ---

void GliderLands(AirRun& run, bool goingDown) {
  const int glider = run.unit;
  UnitRec& g = gUnit[glider];
  const int16_t c = AirColumn(run), r = AirRow(run);
  const bool water = FlagsAt(c, r) & kHexWater;
  int risk = GliderLandingRisk(glider);
  // Each point of damage adds 10 before the tripling for a glider going down, so damage counts
  // threefold then. A skill roll can take a quarter off the result.
  risk += 10 * g.damage;
  if (goingDown) risk *= 3;
  if (RandomBelow(100) < CappedExperience(g) / 2) risk = static_cast<int>(risk * 0.75);
  const int roll = RandomFrom1(100);
  bool heavy = false, crash = water;
  // The margin decides how bad it is. At risk 40 a roll of 40 or more lands well, 16 to 39 is a
  // heavy landing and 15 or less a crash. Water is a crash whatever the roll.
  if (roll < risk) {
    if (risk - roll < 25)
      heavy = true;
    else
      crash = true;
  }
  g.flightLevel = 0;
  gLoc[glider].altitude = 0;
  CursorHex.col = c;
  CursorHex.row = r;
  Present().CentreOn(c, r, true, ViewSide);
  Present().Minimap(true);
  if (crash) {
    AirRunMessage(MessageSpot::kMsgHit, "%.15s crash lands!", g.name);
    Present().Pause(PauseName::kPauseAirTransportStep);
    ShotSound = 0;
    Present().Shot(ShotRec{c, r, c, r, 1, 1500, -1});
    // Passengers leave a crashed glider only on land and after a passed skill roll, and this is
    // done before their carrier is destroyed. The strength handed on is 30 to 44, against 15 to 29
    // for a heavy landing.
    if (RandomBelow(100) < CappedExperience(g) / 2 && !water) {
      const int strength = 30 + RandomBelow(15);
      UnloadPassengers(glider, true, strength, 10, -1);
    }
    PlaceWreck(glider, kLandingWreck, 0);
    g.damage = g.cost;
    DestroyUnit(glider, 1, -1);
    if (water)
      ClearObjectHex(glider);
    else
      Present().Sound(4);
    Present().Pause(PauseName::kPauseAirTransportLand);
    Present().Pause(PauseName::kPauseBattleSpeed);
  } else {
    Present().ClearPane(PresenterPane::kMessage, 0);
    TriggerDemolitions(c, r, glider);
    if (gMine[c][r] == 1 && RandomBelow(100) > 51) EnterMinefield(c, r, glider);
    if (heavy) {
      PlaceWreck(glider, kLandingWreck, 0);
      AirRunMessage(MessageSpot::kMsgHit, "%.15s makes a heavy landing!", g.name);
    } else {
      AirRunMessage(MessageSpot::kMsgHit, "%.15s lands OK", g.name);
    }
    g.status = kStatusReady;
    Present().Pause(PauseName::kPauseAirTransportTurn);
  }
  Present().Pause(PauseName::kPauseAirTransportLand);
  if (!crash) {
    if (heavy) {
      const int strength = 15 + RandomBelow(15);
      UnloadPassengers(glider, true, strength, 8, -1);
    } else {
      UnloadPassengers(glider, true, 0, 2, 0);
    }
    Present().CentreOn(c, r, true, ViewSide);
  }
  // A glider makes one landing. One that is not destroyed is left abandoned, with its crew booked
  // as casualties and its damage at full durability. The sum is held at 255 because the field has
  // 8 bits.
  if (g.status < kStatusDestroyed) {
    g.status = kStatusAbandoned;
    g.casualties = static_cast<uint8_t>(std::min(255, g.casualties + g.men));
    g.men = 0;
    g.damage = static_cast<uint16_t>(AircraftDurability(glider));
    g.airborne = 0;
    g.speed = 0;
    Present().Pause(PauseName::kPauseAirTransportLand);
  }
}

// --- Drop aircraft ---

// The drop run ends at the border band or with the end flag.
void EndDropRun(AirRun& run) {
  EndAirRun(run);
  gUnit[run.unit].missionRow = 0;
  CursorHex.hidden = 0;
}

void OverDropZone(AirRun& run) {
  UnitRec& a = gUnit[run.unit];
  if (DropPassenger(run.unit)) {
    // After each drop the aim jumps ahead by 1 or 2 hexes, or by 2 to 4 on a roll of 1. The
    // aircraft meets it again there and drops the next passenger, which strings the units out
    // along the heading.
    const int on = RandomFrom1(3) == 1 ? RandomBelow(3) + 2 : RandomBelow(2) + 1;
    HexStep(run.direction, static_cast<int16_t>(on), run.aimColumn, run.aimRow, &run.aimColumn, &run.aimRow);
    return;
  }
  EngineSound(run.unit);
  if (a.nextPassenger < 0 || a.damage != 0) {
    AirRunMessage(MessageSpot::kMsgHit, "%.15s returns to base ", a.name);
    // Damage 1 marks the emptied aircraft as used, as after an air strike; real damage is kept.
    if (a.damage == 0) a.damage = 1;
  } else {
    AirRunMessage(MessageSpot::kMsgHit, "%.15s drop incomplete ", a.name);
    Present().Pause(PauseName::kPauseDropIncomplete);
  }
  TurnToExit(run);
  // An aim past the map edge cannot be met, so this function is not called again on the way out.
  run.aimColumn = static_cast<int16_t>(gMaxX + 1);
}

// --- Landing results ---

// The men a paratrooper loses when the roll falls below the risk.
int CasualtiesOnLanding(const UnitRec& u, int risk, int roll) {
  if (roll >= risk) return 0;
  int casualties = 0;
  // The size of the miss sets the loss. For 9 men at risk 60, a roll of 40 costs 1 or 2 men, while
  // a roll of 20 costs 1 to 4.
  if (risk - roll < 35) {
    if (u.men < 3)
      casualties = RandomBelow(99) >= 80 ? 1 : 0;
    else
      casualties = RandomFrom1(2);
  } else {
    const int first = RandomFrom1(2);
    casualties = first + RandomBelow(static_cast<int16_t>(u.men / 3));
  }
  // The caller subtracts this from an 8-bit count of men, which would wrap if more were lost than
  // are there.
  return std::min<int>(casualties, u.men);
}

// The risk of the hex after the unit's own chance tests (at least 1; at
// most 85 for infantry).
int AdjustedParachuteRisk(const UnitRec& u, int unit) {
  int risk = ParachuteLandingRisk(unit);
  const int kind = ClassKind(u);
  const bool light = u.unitClass == kClassAmmoCarrier && u.men == 1;
  if ((IsParachuteClass(u.unitClass) ||
       Among(u.unitClass,
             {kClassSniper, kClassGuerrillaSniper, kClassMarineSniper, kClassMarineInfantryAt, kClassRangerSniper}) ||
       light) &&
      RandomBelow(100) < CappedExperience(u) / 2)
    risk = static_cast<int>(risk * 0.75);
  // Reductions multiply. Paratroops over trees in good visibility start at 75; a passed skill roll
  // makes that 56, and fewer than 5 men bring it to 28.
  if (kind == kKindInfantry && (u.men < 5 || u.unitClass == kClassHq)) risk = static_cast<int>(risk * 0.5);
  risk = std::max(risk, 1);
  if (kind == kKindInfantry) risk = std::min(risk, 85);
  return risk;
}

void LandingMessage(const UnitRec& u, int casualties, int risk, int roll, int unit) {
  // This branch is for vehicles dropped without a crew, for which men lost mean nothing. The same
  // roll and risk decide instead whether the vehicle is damaged or destroyed, with half the risk
  // for the three airborne types. A good landing gives no message.
  if (u.vehicle && u.status == kStatusAbandoned) {
    if (Among(u.unitClass, {kClassAirborneApc, kClassAirborneSupportApc, kClassAirborneLightTank})) risk /= 2;
    if (roll < risk) {
      if (RandomBelow(99) < 76) {
        AirRunMessage(MessageSpot::kMsgHit, "%.15s was damaged on landing", u.name);
        PlaceWreck(unit, kLandingWreck, 0);
        // Speed 0 leaves the damaged vehicle standing where it came down.
        gUnit[unit].speed = 0;
      } else {
        DestroyUnit(unit, 1, -1);
        AirRunMessage(MessageSpot::kMsgHit, "%.15s was destroyed on landing", u.name);
      }
      Present().Pause(PauseName::kPauseAirTransportDrop);
    }
    return;
  }
  if (casualties == 0) {
    AirRunMessage(MessageSpot::kMsgHit, "%.15s lands ", u.name);
    Present().Pause(PauseName::kPauseAirTransportBlink);
  } else {
    gUnit[unit].damage = static_cast<uint16_t>(casualties);
    AirRunMessage(MessageSpot::kMsgHit, "%.15s takes %d casualties on landing", u.name, casualties);
    Present().Pause(PauseName::kPauseAirTransportDrop);
  }
}

void LandParatrooper(int unit) {
  UnitRec& u = gUnit[unit];
  LocRec& p = gLoc[unit];
  const int16_t c = p.column, r = p.row;
  // landingColumn and landingRow do not hold a hex: DropPassenger parked the unit's two picture
  // numbers there while the parachute was shown. They must be copied back before the fields are
  // cleared.
  p.picture1 = u.landingColumn;
  p.picture2 = u.landingRow;
  u.landingState = 0;
  u.landingColumn = u.landingRow = 0;
  u.airborne = 0;
  p.altitude = 0;
  SetStrengthIcon(unit);
  Present().CentreOn(c, r, true, ViewSide);
  Present().ClearPane(PresenterPane::kMessage, 0);
  // These values stay in force over water, where all men are lost without a roll. As 101 is not
  // below 0, LandingMessage then adds no landing damage to a vehicle.
  int casualties = 0, risk = 0, roll = 101;
  if (FlagsAt(c, r) & kHexWater) {
    casualties = u.men;
    u.men = 0;
  } else {
    risk = AdjustedParachuteRisk(u, unit);
    roll = RandomFrom1(100);
    // An ammo carrier with one man lands without loss: 99 against 0 is no miss in either of the
    // later tests.
    if (u.unitClass == kClassAmmoCarrier && u.men == 1) {
      risk = 0;
      roll = 99;
    }
    casualties = CasualtiesOnLanding(u, risk, roll);
    u.men = static_cast<uint8_t>(u.men - casualties);
    // A small team that was wiped out gets one more chance: on a roll of 1 one man survives and
    // the casualties drop by one, so that the two numbers still add up.
    if (u.men == 0 && casualties > 0 &&
        Among(u.unitClass,
              {kClassSniper, kClassParatroopScouts, kClassParaInfAt, kClassParaSniper, kClassCommandoSniper,
               kClassParaAtgm, kClassParaRcl, kClassMarineSniper, kClassMarineInfantryAt, kClassRangerSniper}) &&
        RandomFrom1(2) == 1) {
      u.men = 1;
      --casualties;
    }
  }
  u.casualties = static_cast<uint8_t>(std::min(255, u.casualties + casualties));
  if (u.unitClass == kClassCrew) SuppressReadyUnit(unit, 15);
  LandingMessage(u, casualties, risk, roll, unit);
  SetStrengthIcon(unit);
  // Abandoned vehicles have no men to begin with, so they are left out here; LandingMessage has
  // already decided their fate.
  if (u.men == 0 && u.status != kStatusAbandoned && u.inPlay) {
    DestroyUnit(unit, 1, -1);
    if (u.vehicle && u.unitClass != kClassAmmoCarrier) PlaceWreck(unit, 1467, 3);
  }
  TriggerDemolitions(c, r, unit);
  // The men are tested again before the mines and again before the wire, so a unit wiped out by
  // one hazard does not go through the next.
  if (InMapArray(c, r) && gMine[c][r] == 1 && RandomBelow(100) > 51 && u.men != 0) EnterMinefield(c, r, unit);
  if (InMapArray(c, r) && gWire[c][r] == 1 && RandomBelow(100) > 25 && u.men != 0) WireCrossingLosses(80, unit);
  Present().ShowLines(PresenterPane::kMessage);
  Present().Pause(PauseName::kPauseBattleSpeed);
  SpottingPass(unit, 1, 0);
}

}  // namespace

int GliderLandingRisk(int glider) {
  const int16_t c = gLoc[glider].column, r = gLoc[glider].row;
  const int vis = gScenario.Visibility;
  int risk = 5;
  // The visibility steps add up: at 4 all three apply and the risk is 30 before any terrain, at 25
  // or more it stays 5.
  if (vis < 6) risk += 15;
  if (vis < 10) risk += 5;
  if (vis < 25) risk += 5;
  const uint32_t f = FlagsAt(c, r);
  // Water replaces the risk gathered so far instead of adding to it; terrain tested later still
  // comes on top.
  if (f & kHexWater) risk = 95;
  if (f & kHexTrench) risk += 15;
  if (f & (kHexRough | kHexSwamp)) risk += 25;
  if (f & kHexHedgerow) risk += 25;
  if (f & kHexStoneBridge) risk += 30;
  if (f & (kHexWoodenBridge | kHexStream)) risk += 50;
  if (f & (kHexImpassable | kHexTrees)) risk += 70;
  if (f & (kHexStoneBuilding | kHexWoodenBuilding)) risk += 70;
  // The slope multiplies only what was added above it, so the order matters: 30 for bad visibility
  // and 25 for rough ground make 55, then 82. Dragon's teeth and wire are added afterwards at full
  // value, 70 for teeth of 2. The sum may pass 100, beyond which no roll can avoid a miss.
  if (f & kHexSlope) risk = static_cast<int>(risk * 1.5);
  if (InMapArray(c, r) && gDragon[c][r] == 1) risk += 40 + 15 * TeethOn(c, r);
  if (InMapArray(c, r) && gWire[c][r] == 1) risk += 60;
  return risk;
}

int ParachuteLandingRisk(int unit) {
  const UnitRec& u = gUnit[unit];
  const int16_t c = gLoc[unit].column, r = gLoc[unit].row;
  const int vis = gScenario.Visibility;
  // Below visibility 6 the start is 20 and the next line adds 10, so 30 in all; from 10 upwards it
  // is 5.
  int risk = vis < 6 ? 20 : 5;
  if (vis < 10) risk += 10;
  // Units outside the parachute classes pay for their kind. The lone man of an ammo carrier pays
  // 16 instead of 35.
  if (!IsParachuteClass(u.unitClass)) {
    const int kind = ClassKind(u);
    if (kind == 5)
      risk += 20;
    else if (kind == 3)
      risk += 25;
    else if (Among(kind, {1, 2, 6}))
      risk += u.unitClass == kClassAmmoCarrier && u.men == 1 ? 16 : 35;
    else
      risk += 15;
  }
  const uint32_t f = FlagsAt(c, r);
  if (f & kHexTrench) risk += 15;
  if (f & (kHexRough | kHexSwamp)) risk += 25;
  if (f & kHexHedgerow) risk += 5;
  if (f & kHexStoneBridge) risk += 20;
  if (f & (kHexWoodenBridge | kHexStream)) risk += 50;
  if (f & (kHexImpassable | kHexTrees)) risk += 70;
  if (f & (kHexStoneBuilding | kHexWoodenBuilding)) risk += 70;
  // A slope is a flat 10 here, not a factor as for gliders. Water has no entry because
  // LandParatrooper deals with it before asking for the risk.
  if (f & kHexSlope) risk += 10;
  if (InMapArray(c, r) && gDragon[c][r] == 1) risk += 40 + 15 * TeethOn(c, r);
  return risk;
}

void StageAirTransports() {
  std::memset(gLosList, 0, sizeof gLosList);
  for (int unit = 0; unit < gUnitRowCount; ++unit) {
    UnitRec& u = gUnit[unit];
    // Only a value of 0 is changed, so any other hidden value is kept.
    if (u.inPlay && gLoc[unit].hidden == 0) gLoc[unit].hidden = 1;
    // A carrier already off the map is skipped, and offMap is set below, so a second call does not
    // stage it again.
    if (!u.inPlay || !u.airborne || u.offMap ||
        !Among(u.unitClass, {kClassParatroopTransport, kClassLightAircraft, kClassTransportAircraft, kClassGlider}))
      continue;
    u.supportFire = 1;
    ClearObjectHex(unit);
    u.offMapType = 1;
    u.offMap = 1;
    u.dugIn = 0;
    gLoc[unit].hidden = 1;
    StagePassengers(unit);
  }
}

void StagePassengers(int carrier) {
  if (!IsUnitRow(carrier)) return;
  int p = gUnit[carrier].nextPassenger;
  // The chain ends at the first value that is not a unit row. The limit of 13 also stops the walk
  // if the links should ever form a ring.
  for (int n = 0; n < kMostPassengers && IsUnitRow(p); ++n) {
    gUnit[p].offMap = 1;
    gUnit[p].dugIn = 0;
    p = gUnit[p].nextPassenger;
  }
}

void FlyAirTransports(int side) {
  RoundFired = 0;
  Present().BattleLayout();
  Present().ClearPane(PresenterPane::kWholeScreen, 0);
  for (int unit = 0; unit < gUnitRowCount; ++unit) {
    UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || !IsAirTransportClass(u.unitClass) || u.orderWord != 1001 ||
        u.missionDelay >= 6)
      continue;
    u.missionDelay = 0;
    if (gScenario.CurrentTurn == 0) {
      u.missionDelay = 6;
      return;
    }
    // The flag is raised for one flight at a time and lowered before the next row is looked at.
    AirOperationsActive = 1;
    if (u.unitClass == kClassGlider)
      AirLanding(unit);
    else
      ParachuteDrop(unit);
    AirOperationsActive = 0;
  }
}

void AirLanding(int glider) {
  if (!IsUnitRow(glider) || !gUnit[glider].inPlay) return;
  UnitRec& g = gUnit[glider];
  AirRun run;
  StartOwnSideRun(run, glider);
  // Slow gliders use their speed itself as the interval, up to 20; above that it is 2, and from 90
  // on 3.
  const int interval = g.speed <= 20 ? g.speed : g.speed < 90 ? 2 : 3;
  int16_t zoneColumn = 0, zoneRow = 0;
  ScatterZone(g, &zoneColumn, &zoneRow);
  int glide = 100;
  SetRunFlight(glider, 4, 500);
  CursorHex.hidden = 1;
  g.airborne = 1;
  char opening[64];
  std::snprintf(opening, sizeof opening, "%.15s on finals for LZ %d:%d", g.name, zoneColumn, zoneRow);
  EnterFromMapEdge(run, zoneColumn, zoneRow, 60, MessageSpot::kMsgEvent, opening, false);
  Present().ShowLines(PresenterPane::kWholeScreen);
  Present().Sound(kGliderSound);
  bool goingDown = false;
  int soundCounter = 0;
  while (AirRunFlying(run)) {
    if (FlightMove(run, glide)) {
      // Normal gliding loses one per mark and stops at 1, so it cannot bring about the crash
      // below, which needs a value under 1.
      if (glide > 1) --glide;
      if (++soundCounter >= 6) {
        Present().Sound(kGliderSound);
        soundCounter = 0;
      }
    }
    FlightSpot(run, interval, 30, false);
    if (!run.wentDown && AircraftDown(glider)) {
      GoDown(run, 0, 5, true);
      goingDown = true;
    }
    AircraftSightCone(glider);
    if (AircraftDown(glider)) {
      // A glider going down loses 8 in each step. From 100 it is at 4 after twelve steps and
      // crashes on the thirteenth, unless it reaches the zone first and tries to land at triple
      // risk.
      glide -= 8;
      if (glide < 1 && !run.ended) CrashAircraft(run, 0, 180);
    }
    // The test of ended keeps a glider whose run has just ended in a crash from landing as well.
    if (!run.ended && AirColumn(run) == run.aimColumn && AirRow(run) == run.aimRow) {
      GliderLands(run, goingDown);
      run.ended = true;
    }
  }
  g.missionColumn = 0;
  g.orderWord = -1;
  // EndAirRun is not called for a glider, so the saved delay and acting side are put back by hand.
  gPref[kPrefDelay] = run.savedDelay;
  ActiveSide = run.savedActingSide;
  CursorHex.hidden = 0;
}

void ParachuteDrop(int aircraft) {
  if (!IsUnitRow(aircraft) || !gUnit[aircraft].inPlay) return;
  UnitRec& a = gUnit[aircraft];
  // Faster aircraft get a shorter delay: speed 20 gives 40, and from 45 upwards it stays at 15.
  const uint32_t stepDelay = static_cast<uint32_t>(std::max(60 - a.speed, 15));
  AirRun run;
  StartOwnSideRun(run, aircraft);
  int16_t zoneColumn = 0, zoneRow = 0;
  ScatterZone(a, &zoneColumn, &zoneRow);
  // Scatter can push the zone to the edge or off the map. A zone in the middle replaces it; on a
  // map 100 wide its column falls between 39 and 61.
  if (zoneColumn < 2 || zoneColumn > gMaxX - 2 || zoneRow < 2 || zoneRow > gMaxY - 2) {
    const int left = RandomBelow(12);
    const int right = RandomBelow(12);
    zoneColumn = static_cast<int16_t>(gMaxX / 2 - left + right);
    const int down1 = RandomBelow(8);
    const int down2 = RandomBelow(8);
    zoneRow = static_cast<int16_t>(gMaxY / 2 + down1 + down2);
  }
  int altitude = 450;
  SetRunFlight(aircraft, 4, 2250);
  CursorHex.hidden = 1;
  a.airborne = 1;
  char opening[64];
  std::snprintf(opening, sizeof opening, "%.15s on finals for DZ %d:%d", a.name, zoneColumn, zoneRow);
  EnterFromMapEdge(run, zoneColumn, zoneRow, 60, MessageSpot::kMsgEvent, opening, false);
  Present().ShowLines(PresenterPane::kWholeScreen);
  EngineSound(aircraft);
  AttackSpottingPass(aircraft);
  bool aborted = false;
  int marks = 0;
  while (AirRunFlying(run)) {
    if (FlightMove(run, altitude)) {
      EngineSound(aircraft);
      if (altitude > 1 && !aborted) --altitude;
      if (++marks % 2 == 0) AircraftSightCone(aircraft);
    }
    FlightSpot(run, a.speed, stepDelay, true);
    // Setting aborted also shuts out the damage test and the drop zone for the rest of the flight.
    // From then on passengers leave only by the chance drops below.
    if (!run.wentDown && AircraftDown(aircraft)) {
      GoDown(run, 40, 5, false);
      aborted = true;
    }
    // Damage is compared with 2 or 3, drawn anew in each step: damage 1 lets the run go on, 2 may
    // abort it at any step and 3 aborts it at once.
    if (!aborted && RandomFrom1(2) + 1 <= a.damage) {
      AbortRun(run);
      aborted = true;
    }
    a.orderWord = -1;
    if (!AircraftDown(aircraft)) {
      if (aborted) {
        // An aborted aircraft that still flies lets passengers out by chance, wherever it happens
        // to be. Skipping the rest of the step loses nothing, as the crash needs a downed aircraft
        // and the zone a run not aborted.
        if (altitude > 3 && RandomFrom1(4) == 1) {
          --altitude;
          DropPassenger(aircraft);
          continue;
        }
        if (RandomFrom1(4) == 1) DropPassenger(aircraft);
      }
    } else {
      // A fall from 450 takes 30 steps, and in each of them one passenger may get out while there
      // is height left. Those still aboard at the end are in the crash.
      altitude -= 15;
      if (RandomBelow(6) == 1 && altitude > 0) DropPassenger(aircraft);
    }
    if (altitude < 1 && AircraftDown(aircraft) && !run.ended) CrashAircraft(run, 0, 180);
    // The zone is met once per aim, and OverDropZone moves the aim on, so one run can drop the
    // whole chain.
    if (!run.ended && !aborted && AirColumn(run) == run.aimColumn && AirRow(run) == run.aimRow) OverDropZone(run);
  }
  EndDropRun(run);
}

bool DropPassenger(int aircraft) {
  if (aircraft < 0 || aircraft >= gUnitRowCount || !gUnit[aircraft].inPlay) return false;
  UnitRec& a = gUnit[aircraft];
  // This false return is how OverDropZone learns that the chain is used up.
  if (!IsUnitRow(a.nextPassenger)) return false;
  int16_t dropColumn = gLoc[aircraft].column, dropRow = gLoc[aircraft].row;
  // Three of the six directions further on is straight behind, so the unit comes down one hex back
  // along the track.
  HexStep(WrapDirection(static_cast<int16_t>(gLoc[aircraft].direction1 + 3)), 1, dropColumn, dropRow, &dropColumn,
          &dropRow);
  const int p = a.nextPassenger;
  UnitRec& u = gUnit[p];
  // The carrier takes over the unit's link before that is cut; the other way round the rest of the
  // chain would be lost.
  a.nextPassenger = u.nextPassenger;
  u.nextPassenger = -1;
  u.carrier = -1;
  gLoc[p].altitude = 2;
  UpdateAircraftHeight(p, false);
  // The carrier's movement counts against the passenger, up to its own speed: 2 used, 5 from the
  // carrier and speed 6 give 6. An immobile unit gets 1.
  u.movementUsed = static_cast<uint8_t>(u.speed == 0 ? 1 : std::min<int>(u.movementUsed + a.movementUsed, u.speed));
  AddSuppression(p, 0);
  u.hexesMoved = a.hexesMoved;
  u.spotMark = a.spotMark;
  u.offMap = 0;
  u.dugIn = 0;
  gLoc[p].hidden = gLoc[aircraft].hidden;
  u.unloaded = 1;
  // The passenger takes over the carrier's suppression plus one, held at 255 so that the 8-bit
  // field does not wrap to 0.
  u.suppression = static_cast<uint8_t>(std::min(255, a.suppression + 1));
  Present().Sound(21);
  u.landingState = 1;
  // The pictures are saved here before the parachute picture replaces them; LandParatrooper puts
  // them back.
  u.landingColumn = gLoc[p].picture1;
  u.landingRow = gLoc[p].picture2;
  gLoc[p].picture1 = static_cast<int16_t>(kParachutePicture + RandomBelow(3));
  gLoc[p].picture2 = -1;
  SetObjectHex(p, dropColumn, dropRow);
  RefreshIdTags();
  UndoMoveRecord.UndoUnit = -1;
  CursorHex.col = dropColumn;
  CursorHex.row = dropRow;
  Present().CentreOn(dropColumn, dropRow, true, ViewSide);
  Present().Minimap(true);
  Present().Pause(PauseName::kPauseAirTransportDrop);
  Present().Pause(PauseName::kPauseBattleSpeed);
  return true;
}

void LandingResults(int side) {
  // All units sink twice before the first one lands, with a spotting pass at each height, so the
  // enemy can see them in the air.
  for (int pass = 0; pass < 2; ++pass) {
    for (int unit = 0; unit < gUnitRowCount; ++unit) {
      UnitRec& u = gUnit[unit];
      if (!u.inPlay || u.side != side || u.landingState != 1) continue;
      u.airborne = 1;
      // Each pass keeps four fifths, rounded down: 50 goes to 40 and 32, while 2 goes to 1 and
      // then 0.
      const int altitude = static_cast<int>(gLoc[unit].altitude * 0.8);
      gLoc[unit].altitude = static_cast<int16_t>(altitude < 1 ? 0 : altitude);
      SpottingPass(unit, 1, 0);
    }
  }
  for (int unit = 0; unit < gUnitRowCount; ++unit) {
    UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || u.landingState != 1) continue;
    // A unit over the outermost ring or beyond is taken off the map without a landing roll.
    if (!InBorderBand(gLoc[unit].column, gLoc[unit].row)) {
      ClearObjectHex(unit);
      continue;
    }
    LandParatrooper(unit);
  }
}
