/*
 * Works out who sees whom after a move, a shot or at turn end, and lets enemies that spot a unit
 * fire at it. SpottingPass walks the unit table once; for a pair it weighs SpotValue against
 * Concealment, then checks the line of sight, and stores the result in gLosList. Reaction fire
 * runs inside that walk, so unit states can change between rows. SpotValue and Concealment also
 * have a side effect: they raise spotMark, which later results depend on.
 */
#include "combat/spotting.h"

#include <algorithm>

#include "combat/blast.h"
#include "combat/class_groups.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/reaction_fire.h"
#include "core/presenter.h"
#include "core/scenario_record.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "saves/tables.h"
#include "core/turn_events.h"
#include "screens/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/pool.h"
#include "core/hex_map.h"

namespace {

// Concealment by size grade (rows) and cover grade (columns: two covers, one
// cover, open).
constexpr int16_t kConcealBase[7][3] = {
    {130, 120, 100}, {100, 75, 50}, {85, 65, 30}, {75, 55, 15}, {65, 45, 8}, {50, 40, 5}, {45, 35, 4},
};
// Concealment divisor by activity grade 0..6.
constexpr int16_t kActivityDivisor[7] = {20, 100, 150, 200, 300, 500, 600};

// Products with a fractional factor, truncated toward zero.
int32_t Scaled(int32_t v, double factor) { return static_cast<int32_t>(v * factor); }

// The searching preference of the side that owns the unit's place.
int SpotPreference(int unit) { return gPref[kPrefSpot0 + (gLoc[unit].ownerSide == 1 ? 1 : 0)]; }

// The hex a unit stands on; nullptr off the map, so that nothing reads the
// hex of a unit that is not on it.
const HexRec* UnitHexRec(int unit) {
  const LocRec& p = gLoc[unit];
  return InMapArray(p.column, p.row) ? &gBlock[p.column][p.row] : nullptr;
}

bool OnMap(int unit) { return InMapArray(gLoc[unit].column, gLoc[unit].row); }

bool FacingAway(int16_t bearing, int16_t towards, int degrees) { return AngleDiff(bearing, towards) > degrees; }

int Locomotion(int unit) { return ClassLocomotionTable[gUnit[unit].unitClass]; }

// Clears one hidden flag of a map-object row; the change is recorded.
void Reveal(int row) {
  if (gLoc[row].hidden == 0) return;
  gLoc[row].hidden = 0;
  RecordEvent(kEventPlace, row);
}

// The unit's own, entrenchment and ID tag flags.
void RevealAll(int unit) {
  Reveal(unit);
  Reveal(EntrenchRow(unit));
  Reveal(IdTagRow(unit));
}

// Whether SpotValue and Concealment get as far as noting the largest move of
// the observer and of the target (PeakMove) for the pair.
bool SpotValueNotesMove(int observer, int target) {
  const UnitRec& o = gUnit[observer];
  return o.unitClass != kClassDemolition && o.status < kStatusRetreating && gUnit[target].unitClass != kClassDemolition;
}
bool ConcealmentNotesMove(int observer, int target) {
  // These conditions repeat the early returns of Concealment, so a change to one must be made in
  // both, or OutOfSight notes the wrong moves.
  return gUnit[observer].unitClass != kClassDemolition && gUnit[target].unitClass != kClassDemolition &&
         gLoc[target].hidden != 0;
}
void NotePeakMove(UnitRec& u) { u.spotMark = std::max(u.spotMark, u.hexesMoved); }

// Beyond the observer's sight range only radar sees, and only a flying unit:
// the pair cannot be seen whatever the two values, which are then not worked
// out (their one lasting effect, the note of the largest move, is kept).
bool OutOfSight(int observer, int target) {
  if (UnitDistance(observer, target) <= SightRange(observer)) return false;
  const UnitRec& t = gUnit[target];
  if (t.inPlay && t.airborne == 1 && gUnit[observer].fireControl >= 100) return false;
  if (SpotValueNotesMove(observer, target)) NotePeakMove(gUnit[observer]);
  if (ConcealmentNotesMove(observer, target)) NotePeakMove(gUnit[target]);
  return true;
}

bool Sees(int observer, int target) {
  return SpotValue(observer, target) >= Concealment(observer, target) &&
         LineOfSight(observer, target, SightRange(observer)) < 999;
}

// While a guided missile flies, the observer only answers by chance.
int ReactTo(int observer, int target, int d) {
  if (MissileInFlight) {
    // d is the line of sight result, or 50 for a radar sighting, so a larger d makes an answer
    // more likely. The second roll must also be within experience.
    if (RandomBelow(100) > d) return 0;
    if (RandomBelow(100) > gUnit[observer].experience) return 0;
  }
  ReactionPhase = 1;
  const int r = ReactionFire(observer, target);
  ReactionPhase = 0;
  return r;
}

// The mover's side sees a unit that answered it: every unit of that side that
// spots it reveals it, and units of the mover's formation may screen it with
// smoke.
void AnswerReaction(int mover, int enemy, int count) {
  const UnitRec& u = gUnit[mover];
  for (int j = 0; j < count; ++j) {
    const UnitRec& w = gUnit[j];
    if (!w.inPlay || w.men == 0 || w.side != u.side || w.status >= kStatusRetreating || !OnMap(j)) continue;
    if (!Sees(j, enemy)) continue;
    RevealAll(enemy);
    gLosList[j][enemy] = 1;
    // Such a unit first tries to fire back; it screens with smoke only if it did not fire, has
    // smoke rounds and LastShotRange is above 5. The mover itself is left out.
    if ((w.formation == u.formation || w.unitClass == kClassLcg) && j != mover) {
      ReactionPhase = 1;
      const int fired = ReactionFire(j, enemy);
      ReactionPhase = 0;
      if (fired == 0 && w.smokeRounds > 0 && LastShotRange > 5) AutoSmokeScreen(j, enemy);
    }
  }
}

bool StrikeRunSeenByRadar(int i, int u) {
  return Among(gUnit[u].unitClass, {kClassFighterBomber, kClassParatroopTransport, kClassTransportAircraft,
                                    kClassLevelBomber, kClassSeadAircraft, kClassCoinFighter, kClassCoinBomber}) &&
         AirAttackFlag && gUnit[i].fireControl >= 100;
}

// Enemy i looks at the unit that moved or fired.
void EnemySpotsUnit(int i, int u, int mode, int count) {
  uint8_t seen = 0;
  if (!StrikeRunSeenByRadar(i, u) && OutOfSight(i, u)) {
    gLosList[i][u] = 0;
    return;
  }
  if (SpotValue(i, u) >= Concealment(i, u)) {
    int d = LineOfSight(i, u, SightRange(i));
    // Radar overrides the line of sight result, so a blocked line does not stop the sighting, but
    // the value test above must still pass.
    if (StrikeRunSeenByRadar(i, u)) d = 50;
    if (d < 999) {
      RevealAll(u);
      const int r = ReactTo(i, u, d);
      seen = 1;
      if (r > 0 && mode == kSpotAfterMove && gUnit[u].unitClass != kClassFighterBomber &&
          gUnit[u].unitClass != kClassCoinFighter)
        AnswerReaction(u, i, count);
    }
  }
  // Stored after the reaction, so ReactionFire still finds the entry from before this look.
  gLosList[i][u] = seen;
}

// The unit looks at enemy i.
void UnitSpotsEnemy(int u, int i) {
  uint8_t seen = 0;
  if (!OutOfSight(u, i) && SpotValue(u, i) >= Concealment(u, i) && LineOfSight(u, i, SightRange(u)) < 999) {
    if (gLoc[i].hidden) {
      Reveal(i);
      Reveal(IdTagRow(i));
      // Bringing a hidden enemy to light clears the undo record's unit; seeing one already
      // unhidden does not.
      UndoMoveRecord.UndoUnit = -1;
    }
    Reveal(EntrenchRow(i));
    seen = 1;
  }
  gLosList[u][i] = seen;
}

// Whether some enemy in play with men, on the map, sees the unit.
bool SeenByEnemy(int u, int count) {
  for (int i = 0; i < count; ++i) {
    const UnitRec& e = gUnit[i];
    if (e.inPlay && e.men > 0 && e.side != gUnit[u].side && OnMap(i) && gLosList[i][u]) return true;
  }
  return false;
}

}  // namespace

void SpottingPass(int unit, int mode, int includeRouted) {
  const int count = UnitRowLimit();
  // PassRunning makes a pass requested during another one return at once; it is not queued.
  if (DeploymentActive || unit < 0 || unit >= count || gUnit[unit].unitClass == kClassDemolition || PassRunning) return;
  PassRunning = 1;
  const int u = unit;
  for (int i = 0; i < count; ++i) {
    UnitRec& o = gUnit[i];
    if (!o.inPlay || o.status > kStatusRouted || o.carrier >= 0 || (o.status == kStatusRouted && !includeRouted) ||
        !OnMap(i)) {
      gLosList[i][u] = 0;
      continue;
    }
    if (o.men == 0 && o.unitClass != kClassDemolition) {
      DestroyUnit(i, 1, -1);
      o.fireCount = 20;
      gLosList[u][i] = 0;
      continue;
    }
    const bool enemy = o.side != gUnit[u].side;
    // After a move both sides look, after a shot only the enemies do, and at turn end only the
    // unit does. Enemies go first, so their fire may already have changed the unit's state when it
    // looks at them.
    if (mode == kSpotAfterMove || mode == kSpotAfterFire) {
      if (enemy)
        EnemySpotsUnit(i, u, mode, count);
      else
        gLosList[i][u] = 0;
    }
    if (mode == kSpotAfterMove || mode == kSpotTurnEnd) {
      if (enemy)
        UnitSpotsEnemy(u, i);
      else
        gLosList[u][i] = 0;
    }
  }
  if (mode == kSpotAfterMove || mode == kSpotAfterFire) {
    // This needs the finished table, so it must follow the loop. A unit that has slipped out of
    // every enemy's sight becomes hidden again.
    const uint8_t hidden = SeenByEnemy(u, count) ? 0 : 1;
    gLoc[u].hidden = hidden;
    gLoc[IdTagRow(u)].hidden = hidden;
    CursorHex.col = gLoc[u].column;
    CursorHex.row = gLoc[u].row;
    if (mode == kSpotAfterFire && !hidden) Present().FollowCursor(FollowKind::kCursor);
  }
  PassRunning = 0;
  PoolCheck();
}

int32_t SpotValue(int observer, int target) {
  if (observer < 0 || observer >= kUnitRows || target < 0 || target >= kUnitRows) return 0;
  UnitRec& o = gUnit[observer];
  const UnitRec& t = gUnit[target];
  if (!SpotValueNotesMove(observer, target)) return 0;
  const bool h = SeesThroughSmoke(observer, target);
  const int d = UnitDistance(observer, target);

  const int perSide = o.vehicle && o.nextPassenger < 0 && !o.airborne ? 200 : 100;
  // Experience 80 with preference 100 gives 12000, or 6000 when the divisor is 200.
  int32_t v = o.experience * 1500 / 10 * SpotPreference(observer) / perSide;
  if (o.landingState == 5)
    v /= 16;
  else if (o.status != kStatusReady || o.landingState == 4)
    v /= 4;

  NotePeakMove(o);
  // The note above comes first so that the current move counts. A spotMark of 5 turns 12000 into
  // 8000, 10 halves it, and more leaves a third.
  v = v * 10 / (o.spotMark > 10 ? 30 : o.spotMark + 10);

  if (!h) {
    const HexRec* hex = UnitHexRec(observer);
    // Smoke of 50 on the observer's own hex halves the value; level 0 leaves it unchanged.
    v = v * 50 / ((hex ? hex->smokeLevel : 0) + 50);
  }

  const bool groundVehicle = t.vehicle && !t.airborne;
  if (h && d < o.vision && (o.stabiliser * 2 >= o.hexesMoved || o.airborne) && groundVehicle) v = Scaled(v, 1.15);
  if (IsHelicopterClass(o.unitClass) && o.flightLevel > 1 && gScenario.CurrentTurn > 1 && o.hexesMoved <= 10 &&
      t.status == kStatusReady)
    v = Scaled(v, 1.15);
  if (gScenario.Visibility >= 30 && !o.vehicle && t.vehicle && t.status == kStatusReady && d <= 10)
    v = Scaled(v, 1.15);

  const LocRec& from = gLoc[observer];
  const LocRec& to = gLoc[target];
  const int16_t b = HexBearing(from.column, from.row, to.column, to.row);
  const int locomotion = Locomotion(observer);
  // For these units the turret matters first: more than 30 degrees off the bearing halves the
  // value, and a hull turned away as well leaves a quarter.
  if (locomotion >= 2 && ClassArmourTable[o.unitClass] && from.picture2 != -1) {
    if (FacingAway(o.turretFacing, b, 30)) {
      v /= 2;
      if (FacingAway(o.hullFacing, b, 30)) v /= 2;
    }
  } else if (Among(o.unitClass, {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassHelicopter,
                                 kClassParatroopTransport, kClassTransportAircraft, kClassLevelBomber,
                                 kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber}) &&
             FacingAway(o.hullFacing, b, 15)) {
    // Zero alone does not prevent a sighting: an unhidden target can have Concealment 0, and a tie
    // passes the test.
    v = 0;
  } else if (FacingAway(o.hullFacing, b, 30)) {
    v /= locomotion >= 2 ? 6 : 2;
  }
  if (Among(o.unitClass, {kClassGlider, kClassParatroopTransport, kClassTransportAircraft, kClassLevelBomber,
                          kClassSeadAircraft, kClassCoinBomber}))
    v /= 2;
  return v;
}

int32_t Concealment(int observer, int target) {
  if (observer < 0 || observer >= kUnitRows || target < 0 || target >= kUnitRows) return 0;
  const UnitRec& o = gUnit[observer];
  UnitRec& t = gUnit[target];
  if (o.unitClass == kClassDemolition || t.unitClass == kClassDemolition) return 999;
  if (gLoc[target].hidden == 0) return 0;

  // The table column: 2 in the open, one less when dug in, and one less again for a cover hex or a
  // sight height above the observer's, so it stays within 0..2.
  int c = 2;
  if (t.dugIn) --c;
  const HexRec* hex = UnitHexRec(target);
  const bool coverHex =
      hex && (hex->flags & (kHexTrees | kHexStoneBuilding | kHexWoodenBuilding | kHexStream | kHexRough));
  const bool covered = UnitSightHeight(target) > UnitSightHeight(observer);
  if (coverHex || covered) --c;

  const bool h = SeesThroughSmoke(observer, target);
  const int d = UnitDistance(observer, target);
  int s = std::min<int>(t.size, 6);
  // A higher size grade means a lower base. A vehicle of size 2 with some cover that has not moved
  // becomes 5 below; size 3 would become 7, hence the second limit of 6.
  if (h && d < o.vision && t.vehicle && (c > 1 || t.hexesMoved > 0))
    s = 6;
  else if (h && t.vehicle && d < o.vision)
    s = 2 * s + 1;
  else if (h && !t.vehicle && d < o.vision / 2 && !covered)
    s = s + 1;
  s = std::min(s, 6);
  if (t.landingState == 5) s = 1;

  // Size 2 in the open, experience 80, at 10 hexes: 30 * 80 * 10 / 2 = 12000.
  int32_t k = kConcealBase[s][c] * t.experience * d / 2;
  if (o.landingState == 5)
    k = 999;
  else if (o.landingState == 4)
    k *= 2;

  int a = t.fireCount;
  // Two points of movement beyond fireMovementCharge take off one grade, so fireCount 5 with 4
  // such points gives 3.
  if (t.hexesMoved > 0) a -= (t.movementUsed - t.fireMovementCharge) / 2;
  a = std::clamp(a, 0, 6);
  if (s == 0) a = std::min(a, 1);
  // This follows the cap for size 0, so a missile in flight puts those units at grade 6 too.
  if (MissileInFlight) a = 6;
  // Grade 0 turns 12000 into 6000, grade 6 into 200.
  k = k * 10 / kActivityDivisor[a];

  NotePeakMove(t);
  if (t.size > 0) {
    if (t.spotMark > 1)
      k /= t.spotMark;
    else if (t.spotMark == 1)
      k = Scaled(k, 0.75);
  }

  const int search = SpotPreference(observer);
  // Within one hex a strong search preference strips concealment altogether. Otherwise distance
  // counts a second time: 6000 at 10 hexes becomes 25 * 6000 / 10 = 15000.
  if (d <= 1 && (search >= 150 || (search >= 125 && a > 0)))
    k = 0;
  else if (d == 0)
    k = Scaled(k, 0.33);
  else
    k = (d + 15) * k / 10;

  // This zero is not final, since the flat 33 for distant targets can still be added below.
  if (gPref[kPrefHiddenFire] == 0 && a > 0) k = 0;

  if (t.airborne) k = t.flightLevel < 2 ? k / 2 : k / 4;
  if (t.vehicle) {
    k = Scaled(k, 0.75);
    if (h && d < o.vision) k /= 2;
  }
  // A vehicle keeps 85 percent after 2 or 3 hexes and about 42 percent beyond that. The second
  // branch is left to non-vehicles, which lose nothing up to 3 hexes.
  if (t.hexesMoved > 1 && t.vehicle) {
    k = Scaled(k, 0.85);
    if (t.hexesMoved > 3) k /= 2;
  } else if (t.hexesMoved > 3) {
    k = Scaled(k, 0.85);
  }

  const int visibility = gScenario.Visibility;
  const int kind = ClassKindTable[t.unitClass];
  const bool infantry = kind == kKindInfantry || kind == kKindSupportWeapon;
  // With visibility 30 this factor starts at 41 hexes and the flat 33 at 28.
  if (!h && d * 3 > visibility * 4) k = Scaled(k, 1.25);
  if (!h && d * 10 > visibility * 9) k += 33;
  if (infantry && visibility <= 10) k = Scaled(k, 1.25);
  // The factors stack: unmoved infantry at visibility 10 or less gets about 1.56 times the value,
  // or 1.95 if its class is listed below.
  if (infantry && t.hexesMoved == 0) k = Scaled(k, 1.25);
  if (Among(t.unitClass,
            {kClassSniper, kClassForwardObserver, kClassParaSniper, kClassCommandoSniper, kClassSkiSniper, kClassParaFo,
             kClassGuerrillaSniper, kClassMarineSniper, kClassMarineFo, kClassRangerSniper}) &&
      t.hexesMoved < 2)
    k = Scaled(k, 1.25);
  return k;
}
