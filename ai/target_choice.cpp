/*
 * Makes two decisions for a computer unit: which enemy to shoot at and which victory hex to head
 * for. For fire, each enemy in line of sight passes a set of exclusions and is then scored on one
 * of three scales, for aircraft, vehicles or everything else; the winner goes into the firer's
 * order word and its score into LastFireScore. For movement, the nearest victory hex worth taking
 * is found first, and the unit's stored advance goal, its class, the mission and the turn may then
 * replace or withhold it. Both paths draw random numbers, so repeated calls on the same state can
 * differ.
 */
#include "ai/target_choice.h"

#include <algorithm>

#include "movement/computer_common.h"
#include "ai/deployment_passes.h"
#include "combat/enemy_searches.h"
#include "ai/tables.h"
#include "combat/ammo_choice.h"
#include "combat/hit_chance.h"
#include "combat/line_of_sight.h"
#include "combat/tables.h"
#include "combat/weapon_rules.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "oobfiles/weapon_class_codes.h"
#include "platform/gfx.h"
#include "saves/tables.h"
#include "core/hex_geometry.h"
#include "terrain/tables.h"

namespace {

bool IsMachinegunClass(int c) {
  return Among(c, {kClassMachinegun, kClassParaMg, kClassParaMgSection, kClassHeavyMg, kClassHeavyMgSection,
                   kClassMgUnit, kClassMgSection, kClassMachinegunTeam});
}
bool IsInfantryAntiTankClass(int c) {
  return Among(c, {kClassInfAt, kClassCavalry, kClassInfantrySam, kClassParaInfAt, kClassCommandoInfAt, kClassSkiInfAt,
                   kClassInfAtgm, kClassParaAtgm, kClassRecoillessRifle, kClassParaRcl, kClassHeavyInfAtgm,
                   kClassParaHyInfAtgm});
}
// GoalDecision lets these classes give up their advance goal early, either near enough to the
// objective or once a quarter of the turns is past. The list reaches beyond scouts: heavy tanks,
// assault guns and militia are in it.
bool IsScoutClass(int c) {
  return IsCarrierClass(c) || Among(c, {kClassArmouredCar, kClassLightTank, kClassHeavyTank, kClassCsTank,
                                        kClassAssaultGun, kClassScoutVehicle, kClassAmphibTank, kClassSniper,
                                        kClassMotorcycle, kClassScout, kClassPartisanScouts, kClassMechScouts,
                                        kClassPatrol, kClassCommandoScouts, kClassGuardsScouts, kClassParatroopScouts,
                                        kClassHeavyArmouredCar, kClassCavalryTank, kClassParaSniper,
                                        kClassCommandoSniper, kClassCavalryScouts, kClassSkiSniper, kClassSkiScouts,
                                        kClassBicycleSquad, kClassAirborneLightTank, kClassPolice,
                                        kClassHvyBicycleSquad, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf,
                                        kClassMilitia, kClassLightMilitia});
}
// In the early turns these classes may take an objective up to 21 hexes away where others stop at
// 12, provided no visible enemy is within 10.
bool IsEarlyReconClass(int c) {
  return Among(c, {kClassArmouredCar, kClassLightTank, kClassScoutVehicle, kClassMineclearTank, kClassEngineerTank,
                   kClassMotorcycle, kClassHeavyArmouredCar, kClassCavalryTank, kClassCavalryScouts, kClassBicycleSquad,
                   kClassAirborneLightTank, kClassHvyBicycleSquad, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf});
}
bool IsObjectiveHelicopterClass(int c) {
  return Among(c, {kClassAttackHelicopter, kClassLightHelicopter, kClassLtAttackHelicopter, kClassCoinArmedHelo});
}

bool SlotHoldsWeaponClass(int unit, std::initializer_list<int> classes) {
  if (!InUnitTable(unit)) return false;
  // Only the weapon row counts: slot state and ammunition are not looked at, so a knocked out
  // launcher still makes its unit a missile holder. The range test keeps an empty slot from
  // indexing WeaponTable.
  for (int k = 0; k < 4; ++k) {
    const int16_t w = gUnit[unit].weapons[k];
    if (w >= 0 && w < kWeaponRows && Among(WeaponTable[w].weaponClass, classes)) return true;
  }
  return false;
}

// What a firer brings to the scoring of one target.
struct Firer {
  int row;
  int16_t slotWeapon[4];  // -1 for a slot that is empty, inactive or knocked out
  int kind, unitClass;
  bool heavy;
  int pass;
};

// The exclusions before a target is scored: targets not worth a shot yet.
bool ExcludedTarget(const Firer& f, const UnitRec& t, int d, bool tM) {
  const int tk = KindOf(t), tc = t.unitClass;
  const bool empty = !CarriesPassenger(t) && !HasAnyWeapon(t);
  if (f.pass < 8 && tk == kKindSoftTransport && empty && d > 2) return true;
  if (!t.airborne && f.pass < 6 && empty && d > 2 && tc == kClassAmmoCarrier) return true;
  // Before pass 3, armoured and carrier firers leave other target kinds alone from 6 hexes out,
  // unless the target holds a missile weapon.
  if (f.pass < 3 && f.kind == kKindArmoured && !tM && !Among(tk, {1, 2, 3}) && d > 5) return true;
  if (f.pass < 3 && f.kind == kKindCarrier && !tM && !Among(tk, {2, 3, 5}) && d > 5) return true;
  return tc == kClassCrew && d > 2;
}

// An aircraft: the best hit chance of a slot that can engage it.
int AirborneScore(const Firer& f, int target, int d) {
  int best = -1;
  for (int k = 0; k < 4; ++k) {
    // A slot that cannot reach the aircraft is passed over; when none can, the -1 takes the
    // aircraft out of the choice.
    if (f.slotWeapon[k] < 0 || !WeaponCanReachTarget(f.row, target, k)) continue;
    best = std::max<int>(best, HitChance(f.row, f.slotWeapon[k], target, d, k));
  }
  return best;
}

// One slot's value against a vehicle.
int VehicleSlotScore(const Firer& f, int target, int k, int d, bool tM) {
  const UnitRec& t = gUnit[target];
  const int tk = KindOf(t), tc = t.unitClass;
  const int hc = HitChance(f.row, f.slotWeapon[k], target, d, k);
  int s;
  bool pen;
  // A poor shot still scores 1, so it can be taken when nothing better is in sight, but with pen
  // false it gets none of the bonuses for target kind.
  if (hc < 10) {
    s = 1;
    pen = false;
  } else if (IsSoftTarget(target)) {
    s = hc;
    pen = true;
    // Machinegun classes get a flat 30 here, which lifts a hit chance of 16 and lowers one of 80.
    if (IsMachinegunClass(f.unitClass) && hc > 15) s = 30;
  } else {
    uint8_t penetrates = 0;
    ChooseAmmoKind(f.row, k, target, &penetrates, -1);
    pen = penetrates != 0;
    s = pen ? hc : -1;
  }
  // With carriesInside set, the passengers add value only if the shot penetrates; otherwise any
  // positive score earns the bonus.
  if (CarriesPassenger(t) && s > 0 && (pen || t.carriesInside == 0)) s += 15;
  // A distant, empty and unarmed vehicle loses its hit chance as a measure: a small random number
  // on a base of 24 or 28 replaces it, so a draw of 3 gives an armoured firer 27. The target kind
  // bonuses below still apply on top.
  if (s > 30 && !CarriesPassenger(t) && !HasAnyWeapon(t) && pen && d > 4 && f.pass < 4) {
    const int r = RandomBelow(9);
    s = r + (f.kind == kKindArmoured ? 24 : 28);
  }
  // Example: an armoured firer with a hit chance of 40 that penetrates an armed tank at 10 hexes
  // reaches 90 here, and 190 if that tank holds a missile. A soft transport is pulled down
  // instead: 60 becomes 35 and 30 becomes 25.
  if ((f.kind == kKindArmoured || f.kind == kKindGun) && pen && s > 5) {
    if (tk == kKindArmoured && d < 30) {
      s += 50;
    } else if (tc != kClassFortifications) {
      if (tk == kKindCarrier && d < 20) s += 20;
      if (tk == kKindSoftTransport) s = std::min(s - 5, 35);
    }
  }
  if (f.kind == kKindCarrier && pen && s > 5) {
    if (tk == kKindCarrier && d < 20) s += 30;
    if (tk == kKindSoftTransport) s = std::min(s - 5, 35);
  }
  if (IsInfantryAntiTankClass(f.unitClass) && s > 5 && pen) {
    if (tk == kKindArmoured || tc == kClassFortifications)
      s += 50;
    else if (tk == kKindCarrier)
      s += 30;
    else if (tk == kKindSoftTransport)
      s -= 5;
  }
  if (tM && pen) s += 100;
  if (tc == kClassAmmoCarrier && pen) s += 50;
  // This cap comes last so that it also overrides the missile and ammunition carrier bonuses.
  if (t.status >= kStatusRetreating && tk != kKindArmoured && s > 40 && f.pass < 3) s = 40;
  return s;
}

// A target that is neither airborne nor a vehicle: guns, foot units, wrecks.
int GroundScore(const Firer& f, int target, int d, bool tM) {
  const UnitRec& u = gUnit[f.row];
  const UnitRec& t = gUnit[target];
  const bool targetHeavy = HeavyUnit(t);
  // Distance alone decides here, without hit chance or ammunition: 3 hexes give 77, 10 give 0, and
  // anything farther turns negative and is dropped.
  if (targetHeavy && !f.heavy) return 11 * (10 - d);
  if (!targetHeavy && f.heavy) {
    if (t.status >= kStatusRouted) return -1;
    // Again only distance counts: the target stays eligible up to 8 hexes, or up to 33 if it holds
    // a missile weapon.
    return 8 - d + (tM ? 25 : 0);
  }
  if (targetHeavy && t.status >= kStatusRouted) return -1;
  int score = -1;
  for (int k = 0; k < 4; ++k) {
    const int16_t w = f.slotWeapon[k];
    if (w < 0) continue;
    const bool hasHe = u.rounds[k][kAmmoHe] > 0;
    if (targetHeavy) {
      const int s = HitChance(f.row, w, target, d, k) / 2;
      if (s <= score || !hasHe) continue;
      score = s;
      if (tM && s > 5) score += 25;
      if (IsMachinegunClass(f.unitClass) && s > 15) score += 15;
      continue;
    }
    const int s = HitChance(f.row, w, target, d, k);
    const int r = WeaponTable[w].range;
    // The bare hit chance has to beat the score kept so far, bonuses included: after a slot that
    // made 40 + 25, a slot with 60 is passed over. A slot without high explosive rounds does not
    // count.
    if (s <= score || !hasHe) continue;
    score = s;
    const int tk = KindOf(t);
    // The random draw is made only when the tests before it pass, so reordering them changes how
    // many random numbers are used.
    if (f.kind == kKindInfantry && (tk == kKindInfantry || tk == kKindSupportWeapon) && d < 6 && d < r && s >= 10 &&
        RandomBelow(99) > 60 && t.status < kStatusRetreating)
      score += 25;
    if (tM && s > 5 && d < r && d < 30) score += 25;
    if (IsMachinegunClass(f.unitClass) && s >= 10 && d < r && d < 30) score += 25;
  }
  return score;
}

int ScoreTarget(const Firer& f, int target) {
  const UnitRec& t = gUnit[target];
  const int d = UnitDistance(f.row, target);
  const bool tM = HasMissileWeapon(target);
  if (ExcludedTarget(f, t, d, tM)) return -1;
  // Airborne is tested before vehicle, so a flying unit that is also marked as a vehicle is scored
  // by which slots can reach it.
  if (t.airborne) return AirborneScore(f, target, d);
  if (t.vehicle) {
    // Starting from 0 keeps a vehicle eligible even when no slot can penetrate it, because
    // ChooseFireTarget accepts a score of 0.
    int score = 0;
    for (int k = 0; k < 4; ++k)
      if (f.slotWeapon[k] >= 0) score = std::max(score, VehicleSlotScore(f, target, k, d, tM));
    return score;
  }
  return GroundScore(f, target, d, tM);
}

void ClearGoal(UnitRec& u) { GoalColumn(u) = GoalRow(u) = GoalTurn(u) = 0; }

// Raising the upper bound to at least lo keeps std::clamp valid on a small map: bounds of 6 and 3
// give 6.
int16_t ClampTo(int v, int lo, int hi) { return static_cast<int16_t>(std::clamp(v, lo, std::max(lo, hi))); }

// The advance goal's say: the objective to return, or -1 when the goal keeps
// the unit on its way (the rest of the choice then decides).
int GoalDecision(int unit, int nearest, int nd) {
  UnitRec& u = gUnit[unit];
  const int r = RandomBelow(12) + 6;
  const int e = NearestVisibleEnemy(unit, nullptr);
  if (IsScoutClass(u.unitClass) && (nd < r || gScenario.CurrentTurn > gScenario.TurnCount / 4)) {
    ClearGoal(u);
    return nearest;
  }
  // Being within 6 hexes of the objective, or having a visible enemy within 10, ends the advance
  // goal.
  if (nd <= 6 || e < 11) {
    ClearGoal(u);
    return nearest;
  }
  const int column = PlaceOf(unit).column;
  const bool leftHome = HomeEdgeOf(u.side) == 0;
  // The goal counts as reached by column only, measured away from the home edge; the row is not
  // compared. The fixed columns 96 and 5 end it near the far edge in any case.
  if ((leftHome && (column >= GoalColumn(u) || column >= 96)) ||
      (!leftHome && (column <= GoalColumn(u) || column <= 5))) {
    ClearGoal(u);
    return nearest;
  }
  const LocRec& p = PlaceOf(unit);
  const int od = nearest < 21 ? HexDistance(p.column, p.row, gScenario.VictoryHexColumn[nearest],
                                            gScenario.VictoryHexRow[nearest])
                              : kNoEnemyNear;
  // kNoObjective is not negative, so the caller returns it at once, and the goal stays set. A
  // running goal with the objective within 20 hexes falls through to -1 instead.
  if (GoalTurn(u) > gScenario.CurrentTurn && od > 20) return kNoObjective;
  if (GoalTurn(u) <= gScenario.CurrentTurn) {
    ClearGoal(u);
    return nearest;
  }
  return -1;
}

}  // namespace

int ChooseFireTarget(int firer, int pass) {
  if (!InUnitTable(firer)) return -1;
  UnitRec& u = gUnit[firer];
  Firer f{firer, {}, KindOf(u), u.unitClass, HeavyUnit(u), pass};
  for (int k = 0; k < 4; ++k) {
    const int16_t w = u.weapons[k];
    // Masking unusable slots once lets the scoring functions test for -1 alone.
    f.slotWeapon[k] = (w >= 0 && w < kWeaponRows && u.slotActive[k] && !u.slotKnockedOut[k]) ? w : -1;
  }
  int best = -1, bestScore = -1;
  const bool firerOffMap = HexOffMap(gLoc[firer].column, gLoc[firer].row);
  const int count = UnitRowLimit();
  for (int target = 0; target < count; ++target) {
    const UnitRec& t = gUnit[target];
    if (gLosList[firer][target] != 1 || !t.inPlay || t.side == u.side || t.status >= kStatusAbandoned) continue;
    // The firer's own state is tested here too, so a firer that is off the map or still due as a
    // reinforcement ends with no target.
    if (t.offMapType || u.offMapType || t.reinforcementTurn || u.reinforcementTurn) continue;
    if (firerOffMap || HexOffMap(gLoc[target].column, gLoc[target].row)) continue;
    const int score = ScoreTarget(f, target);
    if (score >= 0 && score > bestScore) {
      bestScore = score;
      best = target;
    }
  }
  // Written even when nothing was found, so whatever order the unit had before is replaced by -1.
  u.orderWord = static_cast<int16_t>(best);
  LastFireScore[firer] = static_cast<int16_t>(bestScore);
  return bestScore;
}

int ChooseUnitObjective(int unit) {
  if (!InUnitTable(unit)) return kNoObjective;
  UnitRec& u = gUnit[unit];
  const int side = gLoc[unit].ownerSide;
  const LocRec& p = PlaceOf(unit);
  int nearest = kNoObjective, nd = kNoObjective;
  for (int i = 0; i < 21; ++i) {
    // Hexes already held by the unit's side, or worth 1 or less, are no objective. On equal
    // distance the lower index stays.
    if (gScenario.VictoryHexOwner[i] == side || gScenario.VictoryHexValue[i] <= 1) continue;
    const int d = HexDistance(p.column, p.row, gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]);
    if (d < nd) {
      nd = d;
      nearest = i;
    }
  }
  if (GoalColumn(u) > 0 && GoalRow(u) > 0 && GoalTurn(u) > 0 && gScenario.IsScenario == 0 && gCamp != 3) {
    const int decided = GoalDecision(unit, nearest, nd);
    if (decided >= 0) return decided;
  }
  if (IsObjectiveHelicopterClass(u.unitClass)) {
    const int c1 = RandomBelow(4);
    const int c2 = RandomBelow(4);
    // The two draws sit in separate statements because C++ does not fix the order in which
    // operands are evaluated. The clamp also turns an unset goal of 0 into a usable column, and
    // the row below likewise.
    GoalColumn(u) = static_cast<uint8_t>(ClampTo(GoalColumn(u) + c1 - c2, 2, 98));
    const int r1 = RandomBelow(4);
    const int r2 = RandomBelow(4);
    GoalRow(u) = static_cast<uint8_t>(ClampTo(GoalRow(u) + r1 - r2, 6, gMaxY - 7));
    return kUseGoalHex;
  }
  const int mission = gScenario.Mission[side == 1 ? 1 : 0];
  if (gScenario.IsScenario || mission >= kMissionDelay) return nearest;
  if (u.airborne && RandomBelow(2) + 1 > gScenario.CurrentTurn) return kNoObjective;
  // Early turns restrict the reach: in turn 7 a draw of 2 gives 8, the limit applies, and an
  // objective 15 hexes away is refused to all but the early reconnaissance classes with no visible
  // enemy close by.
  if (RandomBelow(4) + 6 > gScenario.CurrentTurn) {
    const int limit = IsEarlyReconClass(u.unitClass) && NearestVisibleEnemy(unit, nullptr) > 10 ? 21 : 12;
    if (nd > limit) return kNoObjective;
  }
  return nearest;
}

bool HasMineletWeapon(int unit) { return SlotHoldsWeaponClass(unit, {15}); }

bool HasMissileWeapon(int unit) { return SlotHoldsWeaponClass(unit, {13, 20, 21}); }
