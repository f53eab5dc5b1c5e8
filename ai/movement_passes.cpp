/*
 * Moves and fights the computer-run formations of the active side by sweeping the unit rows again
 * and again until a pass records no action, within a lower and an upper limit on passes. Each
 * unit's step runs StopRules, then FireAndTarget, then MovementDecision, and an earlier stage can
 * end the step before the later ones. UnitStep carries what one step has found out, and PassCounts
 * tells the outer loop whether to go on. HaltFlag, MoveSignature and the order word live in the
 * unit record, so what one pass decides there still binds the next.
 */
#include "ai/movement_passes.h"

#include "movement/computer_common.h"
#include "ai/computer_move.h"
#include "ai/deploy_helpers.h"
#include "combat/enemy_searches.h"
#include "ai/tables.h"
#include "ai/target_choice.h"
#include "ai/transport_moves.h"
#include "ai/unit_orders.h"
#include "combat/assault.h"
#include "combat/fire_command.h"
#include "combat/rate_of_fire.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/tables.h"
#include "core/presenter.h"
#include "forces/passengers.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/tables.h"
#include "movement/retreat_and_rally.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

constexpr int kLeastPasses = 6;
constexpr int kMostPasses = 50;
constexpr int kSightRetries = 15;  // the per-step counter's limit for spotting retries
constexpr int kFireRounds = 10;    // and for fire rounds
constexpr int kMoveLimit = 255;    // no unit has movement for more hexes

// One pass's counts.
struct PassCounts {
  int actions = 0;
  int moved = 0;
  int lastMoved = -1;
};

// What one unit's step knows.
struct UnitStep {
  int unit;
  UnitRec& u;
  int side, mission, pass;
  int target;
  int dNear, seen, dTarget, onHex;
  // Because the count is shared, sight retries eat into the fire rounds. After 12 retries the
  // counter is past kFireRounds, so the unit fires once and stops.
  int counter = 0;  // spotting retries and fire rounds together
};

// The side tested is ActiveSide, while the mission comes from the side given to
// ComputerMovementPasses, so a caller has to keep the two the same. The formation bound must stand
// before the gFormCon lookup, and later code indexes gWay by formation on the strength of it.
bool ActsInPasses(int unit) {
  const UnitRec& u = gUnit[unit];
  return u.inPlay && u.formation < kFormationRows && gFormCon[u.formation] == 1 && u.side == ActiveSide &&
         !IsTurnStrikeAircraftClass(u.unitClass) && u.reinforcementTurn == 0 && !u.offMap && !IsCarried(u);
}

bool OnWaterHex(int unit) {
  const LocRec& p = gLoc[unit];
  return InMapArray(p.column, p.row) && (gBlock[p.column][p.row].flags & kHexWater);
}
bool OnDragonsTeeth(int unit) {
  const LocRec& p = gLoc[unit];
  return InMapArray(p.column, p.row) && gDragon[p.column][p.row] == 1;
}

// The engage table: a unit that finds its class's row and meets its
// condition stops to fight (the first class row that names the class
// decides).
bool Engages(const UnitStep& s) {
  // The range tests below rest on the numeric order of the class codes: a class inserted inside a
  // range joins that row. A tank with a target engages with the nearest enemy at 11 hexes but not
  // at 12.
  const int c = s.u.unitClass;
  const int t = s.target, d = s.dNear;
  if (Among(c, {kClassSpAtgm, kClassFoVehicle, kClassInfantrySam, kClassMachinegun, kClassParaMg, kClassParaMgSection,
                kClassHeavyMg, kClassHeavyMgSection, kClassMgUnit, kClassMgSection, kClassMachinegunTeam}))
    return t >= 0;
  if (c == kClassSpSam) return t > 0;
  if ((c >= kClassLightTank && c <= kClassCsTank) || (c >= kClassApcWheeled && c <= kClassApcTracked) ||
      (c >= kClassScoutVehicle && c <= kClassEngineerTank) || c == kClassMainBattleTank ||
      (c >= kClassObsoleteTank && c <= kClassWagon) || (c >= kClassHeavyApc && c <= kClassGunApc127) ||
      Among(c, {kClassCapturedTank, kClassMrvApc, kClassLightMrvApc, kClassHeavyMrvApc, kClassMrvIfv, kClassMrvLightIfv,
                kClassHovercraft, kClassRocketApc, kClassApc}))
    return t >= 0 && d < 12;
  if (Among(c, {kClassFlameTank, kClassAssaultGun, kClassUtilityVehicle, kClassMediumTruck, kClassHeavyTruck}))
    return t >= 0 && d < 24;
  if (Among(c, {kClassSpFlak, kClassWheeledSpAtgm, kClassLightSpaaVehicle, kClassSnowVehicle, kClassAaTruck}))
    return t >= 0 && d < 20;
  if (c == kClassAirborneLightTank) return t >= 0 && d < 20 && gScenario.CurrentTurn < RandomBelow(4) + 10;
  if (Among(c, {kClassAttackHelicopter, kClassLtAttackHelicopter, kClassCoinArmedHelo})) return t >= 0 || d < 3;
  if (LocomotionOf(s.u) == kLocomotionAircraft) return t >= 0 && d > 5 && s.dTarget < 15 && s.seen > 0;
  return false;
}

// Compares a turn with a unit row to split units into two halves that swap each turn: on turn 4
// unit 7 differs and unit 6 does not, and on turn 5 it is the other way round.
bool ParityDiffers(int a, int b) { return (a % 2) != (b % 2); }

// What the stay table of the third movement rule gives: the first row that
// matches keeps the unit still. Every row halts it for the rest of the turn
// except the armour's wait in the first four passes: a halt there would keep
// the tanks of a computer side still in every later pass and every turn, so
// that row only skips the pass.
enum class Stay { Moves, WaitsThisPass, Halts };

Stay StayRule(const UnitStep& s) {
  const UnitRec& u = s.u;
  const int c = u.unitClass, kind = KindOf(u), d = s.dNear, p = s.pass, m = s.mission;
  const int turn = gScenario.CurrentTurn;
  const bool hidden = IsHiddenUnit(s.unit);
  // With a turn length of 20 this is 13, so the rows that test it apply up to turn 12.
  const double early = TurnLength() * 0.65;
  if (u.speed == 0 || HaltFlag(gUnit[s.unit])) return Stay::Halts;
  if (RateOfFire(s.unit, 0, 0) == 0 && d < 5) return Stay::Halts;
  if (IsPlottedMission(u.orderWord)) return Stay::Halts;
  if (kind == kKindGun && s.onHex < 2) return Stay::Halts;
  if (kind == kKindCarrier && d < 4) return Stay::Halts;
  if (c == kClassCrew && d < 2) return Stay::Halts;
  if (c == kClassSpRocketLauncher) return Stay::Halts;
  if (c == kClassRocketApc && d < 11) return Stay::Halts;
  if (Among(c, {kClassSniper, kClassParaSniper, kClassCommandoSniper, kClassSkiSniper, kClassGuerrillaSniper,
                kClassMarineSniper, kClassRangerSniper, kClassInfantrySam, kClassMachinegun, kClassParaMg,
                kClassParaMgSection, kClassMgUnit, kClassMgSection, kClassMachinegunTeam}) &&
      d < 6)
    return Stay::Halts;
  if ((c == kClassHeavyMg || c == kClassHeavyMgSection) && d < 9) return Stay::Halts;
  if (Among(c, {kClassSpAtgm, kClassWheeledSpAtgm, kClassLightSpAtgm}) && (d < 20 || p > 6)) return Stay::Halts;
  if (Among(c, {kClassMechSupportSquad, kClassPartisanSupport, kClassCommandoSupport, kClassGuardsSupportSquad,
                kClassParatroopSupport, kClassMarineSupportSquad, kClassRangerSupportSquad, kClassAirmobileSptSection,
                kClassLegionSupportWpns, kClassMilitiaSupportSquad, kClassEngineerSupportSquad, kClassCoinInfSupportSqd,
                kClassGuerrillaInfSupport}) &&
      d < 4)
    return Stay::Halts;
  // The limit is drawn anew at each test and lies between 3 and 5 hexes, so an unhidden gun with
  // no enemy within 20 hexes has to move at least 3 before this row can let it go on.
  if ((c == kClassSpArtillery || c == kClassSpHowitzer) && (hidden || (u.hexesMoved < RandomBelow(3) + 3 && d > 20)))
    return Stay::Halts;
  if (c == kClassSpMortar && (hidden || (p > 6 && d > 20))) return Stay::Halts;
  if (c == kClassLightSpMortar && ((hidden && p > 4 && d > 20) || (!hidden && p > 6))) return Stay::Halts;
  if (c == kClassMortar && hidden && d > 20) return Stay::Halts;
  if (Among(c, {kClassLightMortar, kClassMortar200, kClassMortar201, kClassMortar202, kClassMortar255}) && hidden)
    return Stay::Halts;
  if (Among(c, {kClassSpFlak, kClassLightSpaaVehicle, kClassAaTruck, kClassInfantrySam}) && ParityDiffers(turn, s.unit))
    return Stay::Halts;
  if (c == kClassSpSam && (hidden || p > 4)) return Stay::Halts;
  if (Among(c, {kClassArmouredCar, kClassScoutVehicle, kClassHeavyArmouredCar}) && d < 3) return Stay::Halts;
  if (c == kClassAirborneLightTank && d < 5) return Stay::Halts;
  if (kind == kKindSoftTransport && d < 3 && p > 5) return Stay::Halts;
  // The place of this row matters: the rows above can still halt a tank in passes 0 to 3, while
  // those below, including the formation's orders turn, are not looked at for it until pass 4.
  if (kind == kKindArmoured && p < 4 && c != kClassArmouredCar && c != kClassScoutVehicle) return Stay::WaitsThisPass;
  if (m < 2 && !gWideRiver && s.seen > 0 && turn < early && !ParityDiffers(turn, s.unit)) return Stay::Halts;
  // KeepMoving raises the signature, so an attacker that has made its run is halted here in the
  // next early pass instead of running again.
  if (m < 2 && !gWideRiver && !gBeach && MoveSignature(gUnit[s.unit]) > 0 && turn < early && p < 7) return Stay::Halts;
  if (m >= 2 && (MoveSignature(gUnit[s.unit]) > 0 || u.suppression > RandomBelow(4) + 4)) return Stay::Halts;
  if (m == kMissionAssault && IsEngineerClass(c) && OnDragonsTeeth(s.unit)) return Stay::Halts;
  if (kind == kKindCarrier && turn < 1) return Stay::Halts;
  // A formation with orders 5 is halted on turn 4 and free to move on turn 5.
  return u.formation < kFormationRows && gForm[u.formation].orders > turn ? Stay::Halts : Stay::Moves;
}

void CountMove(PassCounts& counts, int unit, int result) {
  if (!result) return;
  ++counts.actions;
  ++counts.moved;
  counts.lastMoved = unit;
}

// Steps 1 to 11: the target checked, the stop rules and the unit orders.
void StopRules(UnitStep& s) {
  UnitRec& u = s.u;
  const int unit = s.unit;
  const int kind = KindOf(u);
  // IsUnitTarget has to come first because the target is used as an index. Clearing the halt flag
  // along with a lost target lets a unit that stopped to fight it move again.
  if (IsUnitTarget(s.target) && (gLosList[unit][s.target] != 1 || gUnit[s.target].status > kStatusRetreating)) {
    u.orderWord = kOrderNone;
    s.target = -1;
    HaltFlag(u) = 0;
  }
  if (IsPopUpHelicopterClass(u.unitClass) && s.pass == 0 && u.suppression <= 1 && gScenario.CurrentTurn > 1 &&
      u.flightLevel < 2 && NearestEnemy(unit) > 2 && RandomFrom1(6) > 4) {
    u.flightLevel = 2;
    UpdateAircraftHeight(unit, true);
    SpottingPass(unit, 1, 0);
    AnnounceUnitOrder(unit, ">>> %.15s performs a pop-up", u.name);
    // The search gives 999 when there is no visible enemy, so the second spotting pass is skipped
    // then.
    if (NearestVisibleEnemy(unit, nullptr) < 90) SpottingPass(unit, 3, 0);
  }
  if (u.speed == 0 && CarriesPassenger(u) && u.unitClass != kClassLandingBarge) UnloadPassengers(unit, false, 0, 0, 0);
  if ((kind == kKindCarrier || kind == kKindSoftTransport) && !CarriesPassenger(u) && s.dNear < 21 &&
      !HasAnyWeapon(u))
    HaltFlag(u) = 1;
  if (kind == kKindArmoured && !gWideRiver && !gBeach && s.pass > 7 && MoveSignature(u) == 0 &&
      LocomotionOf(u) != kLocomotionAircraft &&
      !Among(u.unitClass, {kClassAreaSam, kClassSpAtgm, kClassSpArtillery, kClassSpFlak, kClassInfantrySam, kClassSpSam,
                           kClassSpMortar, kClassLightSpaaVehicle, kClassSpHowitzer, kClassSpRocketLauncher,
                           kClassAaTruck, kClassRocketApc}) &&
      s.dNear < 99 && s.seen > 0 && InUnitTable(FocusUnit)) {
    u.orderWord = FocusUnit;
    // The unit's own latest target choice must have found something worth a
    // shot.
    if (gLosList[unit][FocusUnit] == 1 && LastFireScore[unit] > 0) FireAtTarget(unit, -1);
    // The signature was 0 when this block was entered, so it is above 0 here only if the shot
    // raised it. A unit on water is not halted, so it can go on towards land.
    if (MoveSignature(u) > 0 && !OnWaterHex(unit)) HaltFlag(u) = 1;
  }
  // The draw gives 4 to 7, so these units are halted without fail up to turn 3, by chance on turns
  // 4 to 6, and not by this rule from turn 7. It is drawn again in each pass, which makes a halt
  // on the middle turns more likely than a single draw suggests.
  if (Among(u.unitClass, {kClassSpAtgm, kClassFoVehicle, kClassForwardObserver, kClassParaFo, kClassMarineFo,
                          kClassWheeledSpAtgm, kClassLightSpAtgm, kClassAirborneLightTank, kClassLightHelicopter}) &&
      RandomBelow(4) + 4 > gScenario.CurrentTurn)
    HaltFlag(u) = 1;
  // This move happens before any firing and is not entered in PassCounts, so it does not by itself
  // cause another pass.
  if (Among(u.unitClass,
            {kClassArmouredCar, kClassLightTank, kClassScoutVehicle, kClassAmphibTank, kClassHeavyArmouredCar}) &&
      s.mission < 2 && gScenario.CurrentTurn <= 3)
    MoveTowardsTarget(unit);
  if (kind == kKindCarrier && !CarriesPassenger(u) && (RandomBelow(99) > 66 || u.hexesMoved >= 3)) HaltFlag(u) = 1;
  if (Engages(s)) {
    if (s.dNear < 10 && RandomBelow(3) == 0 && UnloadPassengers(unit, true, 0, 0, 0) >= 0) {
      if (u.speed > 0 && (kind == kKindCarrier || kind == kKindSoftTransport)) WithdrawTransport(unit, 1);
      HaltFlag(u) = 1;
    }
    // The roll comes back in each pass while the unit engages, and the flag stays set once it
    // succeeds. For heavy armour the chance of still being free after two such passes is 0.3 *
    // 0.3, or 9 in 100.
    if (RandomBelow(100) < (IsHeavyArmourClass(u.unitClass) ? 70 : 90)) HaltFlag(u) = 1;
  }
  if (s.pass <= 2 && u.suppression > 4) AttemptRally(unit, 0);
  // What follows can unload, charge or give transport orders, so a unit waiting on a plotted
  // mission or already retreating leaves here.
  if (IsPlottedMission(u.orderWord) || u.status >= kStatusRetreating) return;
  if (kind <= kKindCarrier && NearestHexMarkerOnWay(unit) < 6 && CarriesPassenger(u) &&
      UnloadPassengers(unit, true, 0, 0, 0) >= 0) {
    if (kind == kKindCarrier) WithdrawTransport(unit, 1);
    HaltFlag(u) = 1;
  }
  if (TransportPartner(u) < 0 && !gWideRiver && !gBeach && s.dNear > 20 && s.mission < 2) PairCarrier(unit, s.side);
  if (s.pass % 2 == 0 && !HaltFlag(u)) ChargeEnemy(unit);
  if (!HaltFlag(u) && !gBeach) TransportOrders(unit);
}

// Unloading under threat and the other rules that end a unit's step before
// it fires or moves; true when the step ends.
bool StepEndsUnderThreat(UnitStep& s, PassCounts& counts) {
  UnitRec& u = s.u;
  const int unit = s.unit;
  const int kind = KindOf(u);
  const bool computer = IsComputerSide(s.side);
  const bool craft = u.unitClass == kClassLandingBarge || u.unitClass == kClassAssaultBoat;
  if (computer && !craft && CarriesPassenger(u) &&
      ((kind == kKindCarrier && s.dNear < 8) || (kind == kKindSoftTransport && s.dNear < 12))) {
    if (UnloadPassengers(unit, true, 0, 0, 0) >= 0) {
      WithdrawTransport(unit, 1);
      HaltFlag(u) = 1;
    }
    // The step ends and counts as an action even when the unloading failed, so a further pass
    // follows, up to the pass limit, and the unit can try again.
    ++counts.actions;
    return true;
  }
  if (computer && !craft && CarriesPassenger(u) && kind == kKindArmoured &&
      (s.dNear < 4 || u.suppression > 5 || u.speed == 0)) {
    if (UnloadPassengers(unit, true, 0, 0, 0) >= 0) HaltFlag(u) = 1;
    ++counts.actions;
    return true;
  }
  // The distance limit is drawn between 20 and 25 hexes, and the last draw lets the rule through
  // six times in ten.
  if (u.hexesMoved >= 6 && computer && s.dNear < RandomBelow(6) + 20 && RandomBelow(10) > 3) {
    HaltFlag(u) = 1;
    ++counts.actions;
    return true;
  }
  return false;
}

// Step 12: the unit chooses a target, looks again when it cannot see it,
// assaults or fires. Returns true when the step ends here; false leaves the
// movement decision to come.
bool FireAndTarget(UnitStep& s, PassCounts& counts) {
  UnitRec& u = s.u;
  const int unit = s.unit;
  for (;;) {
    s.seen = NearestSeenEnemy(unit);
    int score = ChooseFireTarget(unit, s.pass);
    int t = u.orderWord;
    int rate = 0;
    if (IsUnitTarget(t)) {
      // A line of sight above 98 counts as not seen. The unit spots and then chooses afresh, since
      // spotting may change which target is best; the counter keeps this from repeating without
      // end.
      if (score >= 0 && LineOfSight(unit, t, SightRange(unit)) > 98 && s.counter < kSightRetries) {
        SpottingPass(unit, 3, 0);
        ++s.counter;
        continue;
      }
      rate = RateOfFire(unit, 0, 0);
      s.dTarget = UnitDistance(unit, t);
      // A hidden unit does not give itself away for a poor shot: the score of -1 fails the firing
      // test and the target of -1 rules out an assault.
      if (score < 30 && IsHiddenUnit(unit)) {
        rate = 0;
        score = -1;
        t = -1;
      }
      if (IsUnitTarget(t) && gUnit[t].men == 0) {
        u.orderWord = kOrderNone;
        // Here t still names the empty unit, so the large distance is what keeps the assault test
        // below from passing, and the score of 0 stops the firing.
        s.dTarget = 222;
        score = 0;
      }
    } else {
      score = -1;
    }
    s.target = t;
    // StepEndsUnderThreat reads this distance, so it is measured again before the call.
    s.dNear = NearestEnemy(unit);
    if (StepEndsUnderThreat(s, counts)) return true;
    if (KindOf(u) == kKindInfantry && IsUnitTarget(t) && s.dTarget < 2 && u.status == kStatusReady &&
        u.suppression < 6 && !gUnit[t].airborne) {
      InfantryAssault(unit, t, 0);
      ++counts.actions;
      return true;
    }
    // Firing is kept to even passes. On odd ones a unit with a good target gets past this point
    // and reaches the movement decision.
    if (!(score >= 5 && rate > 0 && s.pass % 2 == 0 && IsUnitTarget(u.orderWord) && u.status < kStatusRetreating))
      return false;
    const int target = u.orderWord;
    do {
      AreaFireMode = 1;
      FireAtTarget(unit, -1);
      AreaFireMode = 0;
      Present().Minimap(true);
      if (RoundFired) SpottingPass(unit, 2, 0);
      ++counts.actions;
      counts.lastMoved = unit;
      rate = RateOfFire(unit, 0, 0);
      ++s.counter;
    } while (u.status < kStatusRetreating && rate > 1 && score >= 20 && gUnit[target].status < kStatusRetreating &&
             s.counter < kFireRounds && gUnit[target].suppression < 20);
    // With shots and rounds left, the outer loop chooses a target again. If that finds nothing
    // worth firing at, the unit can still move in this pass; otherwise having fired ends the step.
    if (!(rate > 1 && u.status < kStatusRetreating && s.counter < kFireRounds)) return true;
  }
}

// Repeats the unit's move calls; the last call's result.
int KeepMoving(UnitStep& s, bool countSignature) {
  UnitRec& u = s.u;
  // A 1 left from an earlier unit would end this run after its first hex.
  InterruptFlag = 0;
  int result = 0;
  for (int i = 0; i < kMoveLimit; ++i) {
    result = ComputerMoveUnit(s.unit);
    // The addition stops at 255, because wrapping to 0 would make the unit look unmoved to
    // StayRule.
    if (countSignature) MoveSignature(u) = static_cast<uint8_t>(MoveSignature(u) + (MoveSignature(u) < 255));
    if (result != 1 || InterruptFlag == 1 || HaltFlag(u) == 1) break;
    const int kind = KindOf(u);
    if (countSignature && (kind == kKindInfantry || kind == kKindSupportWeapon) && s.dNear <= 12 &&
        u.movementUsed > 3)
      break;
  }
  return result;
}

// Step 13: the first movement rule that matches decides.
void MovementDecision(UnitStep& s, PassCounts& counts) {
  UnitRec& u = s.u;
  const int unit = s.unit;
  const int kind = KindOf(u);
  const int c = u.unitClass;
  const bool halted = HaltFlag(u) != 0;
  const int f = u.formation;
  const bool wayPoint = gWay[f][0].column > 0 && gWay[f][0].row > 0 && !IsComputerSide(s.side);
  const bool craftMap = kind <= kKindCarrier && (gWideRiver || gBeach) && !halted && BargeState(u) == 0 &&
                        s.mission < 2 &&
                        !Among(c, {kClassSpArtillery, kClassSpSam, kClassSpMortar, kClassSpHowitzer,
                                   kClassSpRocketLauncher, kClassRocketApc});
  const bool foot = kind == kKindInfantry && !halted && u.status == kStatusReady && s.mission < 2 &&
                    !(IsEngineerClass(c) && OnDragonsTeeth(unit) && s.mission == kMissionAssault);
  // These units make one move call a pass, without StayRule and without raising the signature
  // here. A way point or a boat class leads to the call even when the unit is halted.
  if (wayPoint || IsBoatOrBargeClass(c) || craftMap || foot) {
    CountMove(counts, unit, ComputerMoveUnit(unit));
    return;
  }
  // The last point of movement is kept back: a unit with speed 6 may start a run with 4 used but
  // not with 5.
  const bool mayMove = u.movementUsed < u.speed - 1 && u.speed > 0;
  if (IsTransportHelicopterClass(c) && !halted) {
    if (mayMove) CountMove(counts, unit, KeepMoving(s, false));
    return;
  }
  const Stay stay = StayRule(s);
  // The halt flag stays clear, so the unit is considered again in the next pass.
  if (stay == Stay::WaitsThisPass) return;
  if (stay == Stay::Halts) {
    HaltFlag(u) = 1;
    return;
  }
  if (mayMove) CountMove(counts, unit, KeepMoving(s, true));
}

void RunUnitStep(int unit, int side, int mission, int pass, PassCounts& counts) {
  UnitRec& u = gUnit[unit];
  UnitStep s{unit, u, side, mission, pass, u.orderWord, 0, 0, kNoEnemyNear, 0};
  // NearestEnemy leaves FocusUnit at -1, so it has to run before NearestSeenEnemy; in the other
  // order StopRules would find no focus unit to fire at.
  s.dNear = NearestEnemy(unit);
  s.seen = NearestSeenEnemy(unit);
  s.dTarget = IsUnitTarget(s.target) ? UnitDistance(unit, s.target) : kNoEnemyNear;
  const LocRec& p = gLoc[unit];
  // The grid is stored column by column. A unit outside the map array gets 0, which StayRule
  // treats like a gun alone on its hex.
  s.onHex = InMapArray(p.column, p.row) ? OccupancyGrid[p.column * kMapRows + p.row] : 0;
  StopRules(s);
  // A unit holding a plotted mission keeps it until it lands: the target
  // choice would overwrite its order word, and the mission plotted anew next
  // turn with a fresh delay would never come down. It still reaches the
  // movement decision, which keeps it in place.
  if (!IsPlottedMission(u.orderWord) && FireAndTarget(s, counts)) return;
  MovementDecision(s, counts);
}

}  // namespace

int ComputerMovementPasses(int side) {
  const int mission = gScenario.Mission[side == 1 ? 1 : 0];
  int pass = 0;
  PassCounts counts;
  do {
    // The counts start again in each pass, so the loop goes on only for what the latest pass did.
    counts = PassCounts{};
    ServiceMessages();
    const int count = UnitRowLimit();
    for (int unit = 0; unit < count; ++unit) {
      Present().TurnPanel(unit, side, mission);
      Present().InTurnKeys();
      if (ActsInPasses(unit)) RunUnitStep(unit, side, mission, pass, counts);
    }
    // The view follows the last unit that moved, once a pass, and only when the computer plays
    // both sides with animation on.
    if (counts.moved > 0 && counts.lastMoved >= 0 && PlayerControl == kControlBothComputer &&
        gPref[kPrefAnimation] == 1) {
      const LocRec& p = PlaceOf(counts.lastMoved);
      Present().CentreOn(p.column, p.row, true, ViewSide);
      Present().Minimap(true);
    }
    ++pass;
    // The pass number has already gone up, so the first five passes each add an action and a sixth
    // follows even when nothing happened. After the sixth only real actions keep the loop going.
    if (pass < kLeastPasses) ++counts.actions;
    Present().MissionPanel(side, mission);
  } while (counts.actions > 0 && pass < kMostPasses);
  return pass;
}
