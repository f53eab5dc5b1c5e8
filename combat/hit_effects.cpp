/*
 * Carries one hit on a unit through to its consequences, writing them straight into the shared
 * unit and place tables. ApplyHitEffects packs the hit into a HitCase, lets passengers jump out,
 * and answers a target that is not soft with suppression alone. For a soft target it counts the
 * casualties, then either destroys the unit or takes the men off and goes on to falling back,
 * immobilising and foot reactions. That order matters, because each step reads the men, damage,
 * suppression and status the steps before it have left.
 */
#include "combat/hit_effects.h"

#include <algorithm>

#include "combat/combat_messages.h"
#include "combat/combat_pacing.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "combat/fire_report.h"
#include "combat/penetration.h"
#include "combat/rate_of_fire.h"
#include "combat/reaction_fire.h"
#include "combat/retreat_choice.h"
#include "combat/smoke.h"
#include "combat/strength_icons.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "movement/passengers.h"
#include "combat/survivors.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/move_unit.h"
#include "combat/target_upkeep.h"
#include "core/hex_geometry.h"
#include "core/random.h"

namespace {

constexpr int kDismounting = 13;
// Distance used when the firer is no valid unit row. It is large enough to fail the close-range
// tests and to stop FootReactions, which wants less than 30.
constexpr int kFar = 99;

bool IsEliteAssaultClass(int c) {
  return Among(c, {kClassIrregulars,      kClassNativeTroops,      kClassCommandos,          kClassCommandoSupport,
                   kClassLightCommandos,  kClassMediumCommandos,   kClassHeavyCommandos,     kClassCommandoScouts,
                   kClassParatroops,      kClassParaLightInfantry, kClassParaMediumInfantry, kClassParaSmgSquad,
                   kClassParatroopScouts, kClassRangers,           kClassLegionnaires,       kClassLegionSmgSquad,
                   kClassParaEngineers,   kClassParaInfAt,         kClassCommandoEngineers,  kClassCommandoInfAt,
                   kClassParaFo,          kClassMarineInfantryAt,  kClassRangerLtInfSquad,   kClassRangerHvyInfSquad,
                   kClassRangerPioneer});
}
bool IsMountedClass(int c) { return c == kClassCavalry || IsMotorcycleClass(c); }
// Ground the foot soldiers of a hit unit can throw themselves into.
constexpr uint32_t kDiveCover = kHexField | kHexTrees | kHexStoneBuilding | kHexWoodenBuilding | kHexSwamp |
                                kHexRough | kHexHole | kHexHedgerow | kHexSnowdrifts | kHexSoftSand | kHexTrench |
                                kHexVolcanicSand | kHexImpassable;

// Moves the shared cursor onto the unit as a side effect, so the place must be up to date before
// the call.
void KeepUnitInView(int unit) {
  CursorHex.col = gLoc[unit].column;
  CursorHex.row = gLoc[unit].row;
  Present().FollowCursor(FollowKind::kCursor);
}

// What one hit works with.
struct HitCase {
  int target, firer;
  int kill, warhead, score;
  // Distance from firer to target when the hit arrives, or kFar. It is not measured again after
  // the target falls back.
  int d;
  // Both are taken once at the start. PullBack reads the hidden mark afresh from the place table
  // after the move instead of using this copy.
  bool bombard, hidden;
  bool firerValid;
};

// The validity test comes first so that a firer of -1 never indexes the unit table; without a
// firer both tests are simply false.
bool FirerIsKind(const HitCase& h, int kind) { return h.firerValid && ClassKind(gUnit[h.firer]) == kind; }
bool FirerIsClass(const HitCase& h, bool (*group)(int)) { return h.firerValid && group(gUnit[h.firer].unitClass); }

// Step 7's extra men lost in melee, by the fighting habits of the firer's
// nation.
int MeleeExtra(const HitCase& h) {
  // Needs a valid firer row. Casualties asks FirerIsKind first, which guarantees it.
  const UnitRec& f = gUnit[h.firer];
  int extra = IsEliteAssaultClass(f.unitClass) ? 1 : 0;
  const int nation = gScenario.Nation[f.side == 1 ? 1 : 0];
  int odds;
  if (Among(nation, {5, 15}))
    odds = 4;
  else if (Among(nation, {12, 34}))
    odds = 10;
  else if (Among(nation, {7, 11, 13, 18, 30, 44, 65}))
    odds = 6;
  else
    odds = 8;
  // Smaller odds make the extra man likelier. With the class bonus the result is 0, 1 or 2.
  if (RandomFrom1(static_cast<int16_t>(odds)) == 1) ++extra;
  return extra;
}

// Steps 4 to 8: the men the hit costs.
int Casualties(const HitCase& h) {
  UnitRec& t = gUnit[h.target];
  // This point of suppression stands even when the hit kills nobody.
  AddSuppression(h.target, 1);
  int cas = MenKilledByHit(h.target, h.warhead, h.kill, h.score);
  const bool dismounting = t.marker == kDismounting;
  if (dismounting) {
    // Men beyond full groups of three are lost while dismounting: 8 men add 2 casualties, 9 add
    // none. The experience draw below can then add up to the kill value.
    if (t.men > 2) cas += t.men % 3;
    if (RandomBelow(static_cast<int16_t>(t.experience)) < 15) cas += RandomBelow(static_cast<int16_t>(h.kill + 1));
  }
  // A grounded vehicle that lost nobody may still lose one man. Direct fire needs a score of at
  // least 50, while bombardment needs a target that is not dug in.
  if (t.vehicle && !t.airborne && t.men > 0 && cas == 0) {
    if (!h.bombard && h.score >= 50) {
      if (RandomBelow(100) > 50) ++cas;
    } else if (h.bombard && !t.dugIn) {
      if (RandomBelow(100) > 80) ++cas;
    }
  }
  const int kind = ClassKind(t);
  // Guns and support weapons skip this whole block, so neither the distance, the sniper rule nor
  // melee changes their losses.
  if (!h.bombard && kind != kKindGun && kind != kKindSupportWeapon && cas > 0) {
    if (h.d > 3) {
      // The number of draws is fixed first because the loop lowers cas. Three casualties get three
      // draws, each of which may spare one man.
      const int counted = cas;
      for (int i = 0; i < counted; ++i)
        if (RandomFrom1(3) == 1) --cas;
      // Beyond 6 hexes a machine gun keeps its casualties and adds suppression, while other fire
      // may lose one more casualty.
      if (h.d > 6 && cas > 1) {
        if (FirerIsClass(h, IsMachineGunClass))
          AddSuppression(h.target, RandomFrom1(2));
        else if (RandomFrom1(2) == 1)
          --cas;
      }
    }
    if (IsSniperClass(t.unitClass)) {
      // A sniper hit by another sniper loses nobody but takes at least 5 more suppression. Against
      // other firers it is spared unless the draw is 1.
      if (FirerIsClass(h, IsSniperClass)) {
        cas = 0;
        AddSuppression(h.target, RandomFrom1(8) + 4);
      } else if (RandomFrom1(3) != 1) {
        cas = 0;
      }
    } else if (h.d < 1 && FirerIsKind(h, kKindInfantry)) {
      // Melee only adds to a hit that has already cost a man, since cas was above 0 on entry and
      // no thinning happens at this distance.
      const int extra = MeleeExtra(h);
      if (extra > 0) {
        cas += extra;
        PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s cause %d casualties to %.15s in melee", gUnit[h.firer].name, extra,
                          t.name);
        Present().Pause(PauseName::kPauseMelee);
      }
    }
    cas = std::max(cas, 0);
  }
  if (cas > 0) {
    if (kind == kKindGun || kind == kKindSupportWeapon) {
      // The draws are nested, so a second extra man needs the first and a third needs the second.
      if (RandomFrom1(3) == 1) {
        ++cas;
        if (RandomFrom1(3) == 1) {
          ++cas;
          if (RandomFrom1(3) == 1) ++cas;
        }
      }
    }
    // Crowded units lose more: with 20 men the draw must beat 50, with 30 only 40. The range test
    // relies on the numeric order of the kind constants.
    if (kind >= kKindGun && kind <= kKindSupportWeapon && t.men > 13 && RandomBelow(99) > 70 - t.men) {
      ++cas;
      if (RandomBelow(99) > 66) ++cas;
    }
    if (dismounting && t.men > 3) {
      if (RandomBelow(99) > 66) ++cas;
      if (RandomBelow(99) > 66) ++cas;
    }
  }
  // The count may exceed the men present; ApplyHitEffects treats that as destruction before it
  // subtracts anything.
  return cas;
}

// Step 10: the unit is wiped out.
void DestroyHitUnit(const HitCase& h) {
  UnitRec& t = gUnit[h.target];
  BailOutSurvivors(h.target, 50);
  if (!h.hidden) {
    PresentLine(MessageSpot::kMsgDestroyed, 14, " %.15s DESTROYED    ", t.name);
    BattleSpeedPause();
  }
  // Read before DestroyUnit and used again after it, so both decisions rest on the same value.
  const int locomotion = ClassLocomotion(t);
  if (locomotion != 0 && locomotion != 5 && !IsMotorcycleClass(t.unitClass)) {
    PlaceWreck(h.target, kBurningWreckPicture, 3);
    KeepUnitInView(h.target);
    PlayCombatSound(4);
    Present().Pause(PauseName::kPauseBurning);
  } else {
    gLoc[h.target].picture2 = -1;
  }
  DestroyUnit(h.target, 1, h.firer);
  const int kind = ClassKind(t);
  if (kind == kKindInfantry || kind == kKindSupportWeapon || locomotion == 5 || IsMotorcycleClass(t.unitClass))
    ClearObjectHex(h.target);
  SpreadPanic(h.target);
}

// Step 12's test: whether the unit holds its ground after the hit.
bool HoldsGround(const HitCase& h, int cas) {
  const UnitRec& t = gUnit[h.target];
  // Men are already reduced here, so a first hit costing 6 of 10 compares damage 6 with 4 men
  // left. Such a unit is steady only if its suppression is within both a fifth and a sixth of its
  // morale.
  const bool steady = (cas < 1 || t.damage < t.men || t.morale / 5 >= t.suppression) &&
                      (cas < 1 || cas < t.men || t.morale / 6 >= t.suppression);
  if (!steady) return false;
  if (t.suppression > 74) return !(RandomBelow(110) > std::max<int>(t.morale, 100));
  // One casualty holds on a draw of 4 or more, or from 15 hexes; two need 8 or more, or 25 hexes.
  // Three can hold only from 35 hexes, and none always passes.
  if (!(RandomBelow(12) >= cas * 4 || h.d >= cas * 10 + 5)) return false;
  // A unit that has moved and lost men is shakier, unless the hit came without a valid firer.
  if (!(cas < 1 || t.hexesMoved == 0 || RandomBelow(99) > 19 || h.d > 98)) return false;
  if (!(t.damage < 3 || cas < 2 || t.suppression < 33 || RandomBelow(99) > 65)) return false;
  return RandomBelow(12) != 1;
}

// A soldier of the falling-back squad throws smoke over the hex it leaves.
void SmokeBehind(int unit, int16_t oldColumn, int16_t oldRow) {
  UnitRec& t = gUnit[unit];
  // Takes a round without checking; PullBack calls this only when one is left, and after the move,
  // so the place table already holds the new hex.
  --t.smokeRounds;
  ShotSound = 21;
  Present().Shot({gLoc[unit].column, gLoc[unit].row, oldColumn, oldRow, 1, 1500, -1});
  AddSmoke(oldColumn, oldRow, 75);
}

// Step 12: the unit may fall back a hex; true when it did.
bool PullBack(const HitCase& h, int cas) {
  UnitRec& t = gUnit[h.target];
  if (!(cas > 0 || t.suppression > 75) || ClassLocomotion(t) == kLocomotionAircraft || t.landingState == 1)
    return false;
  const int dir = RetreatDirection(h.target);
  const int kind = ClassKind(t);
  // A gun never moves back, but it still goes through the shot count and DisperseSurvivors below.
  const bool canRetreat = dir != kNoRetreat && kind != kKindGun;
  if (HoldsGround(h, cas)) return false;
  // A dug-in unit gives way only to a firer within 1 hex; otherwise it leaves before anything is
  // changed.
  if (t.dugIn && h.d > 1) return false;
  CountShotsFired(h.target, 4, 1, 0);
  bool moved = false;
  const bool firerFlies = h.firerValid && ClassLocomotion(gUnit[h.firer]) == kLocomotionAircraft;
  if (canRetreat && !firerFlies && !h.bombard && (kind == kKindInfantry || kind == kKindSupportWeapon)) {
    int16_t column = gLoc[h.target].column, row = gLoc[h.target].row;
    // HexStep overwrites column and row, so the old hex is kept for the smoke.
    const int16_t oldColumn = column, oldRow = row;
    HexStep(static_cast<int16_t>(dir), 1, oldColumn, oldRow, &column, &row);
    gLoc[h.target].direction1 = static_cast<int16_t>(dir);
    t.hullFacing = DirectionBearing(static_cast<int16_t>(dir));
    t.movementUsed = 0;
    // With morale 60 and 2 casualties a draw above 44 starts a retreat, adding at least 14
    // suppression. A second draw can turn the retreat into a rout.
    if (t.status <= kStatusPinned && RandomBelow(100) > t.morale - cas * 8) {
      AddSuppression(h.target, RandomBelow(6) + cas * 6 + 2);
      t.status = kStatusRetreating;
      if (RandomBelow(99) > 80) {
        AddSuppression(h.target, 99);
        t.status = kStatusRouted;
      }
    }
    MoveUnitIntoHex(column, row, h.target, 1, 0, 1, 0);
    // The move can fail, so success is read from the unit's actual place. What follows, from smoke
    // to the interrupt flags, depends on it.
    moved = gLoc[h.target].column == column && gLoc[h.target].row == row;
    if (moved) {
      if (kind == kKindInfantry && t.smokeRounds > 0 && t.status <= kStatusRetreating && !gLoc[h.target].hidden &&
          RandomBelow(150) < t.experience)
        SmokeBehind(h.target, oldColumn, oldRow);
      InterruptFlag = 1;
      if (!gLoc[h.target].hidden) KeepUnitInView(h.target);
      // Cleared after the move, so the step back does not count as movement in FootReactions.
      t.hexesMoved = 0;
      t.lastStepDirection = static_cast<uint8_t>(dir);
      FireInterrupted = 1;
      if (!gLoc[h.target].hidden) {
        PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s PULLING BACK !!!", t.name);
        BattleSpeedPause();
      }
    }
  }
  DisperseSurvivors(h.target, h.firer, !moved);
  return moved;
}

// Step 13: a vehicle may be stopped where it stands.
void MaybeImmobilise(const HitCase& h, int cas) {
  UnitRec& t = gUnit[h.target];
  if (!t.vehicle || t.speed == 0 || t.airborne || !t.inPlay || t.men == 0 || t.status >= kStatusAbandoned) return;
  // Damage already includes this hit: 2 casualties and a damage of 3 give 10 + 3 + 10 = 23.
  const int chance = cas * 5 + 3 + (t.damage > 2 ? 10 : 0);
  const HexRec* hex = HexUnder(h.target);
  if (!(RandomBelow(100) < chance) || ClassLocomotion(t) == 4 || IsMotorcycleClass(t.unitClass) ||
      (hex && hex->flags == kHexWater) || t.dugIn)
    return;
  // Only a hit without casualties on a vehicle with damage of 2 or less has a chance this low (3),
  // and it gets a second draw to escape.
  if (chance < 5 && RandomBelow(99) > 66) return;
  // Zero speed also marks the vehicle as done: the first test above turns it away on later hits.
  t.speed = 0;
  t.swimSpeed = 0;
  SuppressReadyUnit(h.target, 25);
  if (t.status >= kStatusPinned)
    BailOutSurvivors(h.target, 20);
  else
    t.status = kStatusPinned;
  PlaceWreck(h.target, kWreckPicture, 0);
  if (!h.hidden) {
    PresentMessage(MessageSpot::kMsgSecond, 14, "%.15s IMMOBILISED", t.name);
    Present().Pause(PauseName::kPauseImmobilised);
    BattleSpeedPause();
  }
}

// The enemies sharing the hex answer a squad that fell back through them;
// true when one did.
bool EnemiesOnHexAnswer(int target) {
  bool answered = false;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    // Runs after the move, so the hex compared is the one the squad fell back into. The loop goes
    // on after an answer, giving each eligible enemy its turn.
    if (i == target || !o.inPlay || o.side == gUnit[target].side || o.status > kStatusPinned || o.airborne ||
        o.unitClass == kClassCrew || !SameHex(i, target))
      continue;
    if (ReactionFire(i, target) != 0) answered = true;
  }
  return answered;
}

// Step 14: foot soldiers hit the deck, steady themselves or take cover.
void FootReactions(const HitCase& h, int cas, int suppressionBefore, bool pulledBack) {
  UnitRec& t = gUnit[h.target];
  const int kind = ClassKind(t);
  if (!(t.suppression - suppressionBefore > 5 || cas > 0 || t.hexesMoved > 0)) return;
  if ((kind != kKindInfantry && kind != kKindSupportWeapon) || t.men == 0) return;
  if (Among(t.landingState, {1, 2, 3}) || t.status > kStatusRetreating ||
      Among(t.unitClass, {kClassCavalry, kClassCavalryScouts, kClassMotorcycle}))
    return;
  if (Among(t.unitClass, {kClassMotorcycleLightInf, kClassMotorcycleHeavyInf, kClassFortifications, kClassPackAnimals}))
    return;
  // Hits without a valid firer end here, their distance being 99.
  if (!(RandomFrom1(5) > 3) || h.d >= 30) return;

  // Experience 50 gives 30; experience 90 would give about 54 and is held at 50.
  const int deck = std::min(Scaled(t.experience, 0.6), 50);
  if (RandomBelow(120) < deck) {
    if (!h.hidden) {
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s hits the deck", t.name);
      BattleSpeedPause();
    }
    t.movementUsed = static_cast<uint8_t>(std::min(t.movementUsed + 2, 255));
    t.hexesMoved = 0;
    const bool down = RandomFrom1(2) == 1 || RandomBelow(120) < deck;
    if (down && !h.bombard) {
      FireInterrupted = 1;
      InterruptFlag = 1;
      if (t.suppression > 3 && h.d < 99 && RandomBelow(99) < 33) {
        // Takes off 1 to 3 points; the test for more than 3 keeps the byte from wrapping below
        // zero.
        t.suppression = static_cast<uint8_t>(t.suppression - (RandomBelow(3) + 1));
        AddSuppression(h.target, 0);
      }
    }
  }
  // Direct fire on a unit that stayed may ease its suppression by a tenth. After falling back,
  // enemies on the new hex fire first, and only if none answers may a fifth come off. Bombardment
  // gives no relief.
  if (!(pulledBack && !h.bombard)) {
    if (!h.bombard && RandomBelow(200) < t.morale / 2) t.suppression = static_cast<uint8_t>(Scaled(t.suppression, 0.9));
  } else if (!EnemiesOnHexAnswer(h.target) && RandomBelow(200) < t.morale / 4) {
    t.suppression = static_cast<uint8_t>(Scaled(t.suppression, 0.8));
  }

  int cover = 0;
  if (HexFlagsUnder(h.target) & kDiveCover) {
    cover = 5;
    if (h.firerValid && ClassKind(gUnit[h.firer]) != kKindInfantry && gUnit[h.firer].status != kStatusReady) cover += 5;
  }
  if (IsSniperClass(t.unitClass) && !h.bombard && RandomFrom1(3) != 1) cover += 25;
  if (IsMountedClass(t.unitClass)) cover = Scaled(cover, 0.15);
  // Experience 60 with cover 10 makes the limit 40 against a draw up to 200. The hidden test bars
  // the whole reaction, not just its message.
  if (RandomFrom1(200) < t.experience / 2 + cover && !h.hidden) {
    PresentMessage(MessageSpot::kMsgTakesCover, 14, "%.15s takes cover", t.name);
    BattleSpeedPause();
    ClearUnitTarget(h.target, 1);
    if (!h.bombard) {
      FireInterrupted = 1;
      InterruptFlag = 1;
      t.suppression = static_cast<uint8_t>(Scaled(t.suppression, 0.75));
      AddSuppression(h.target, 0);
    }
  }
}

}  // namespace

void ApplyHitEffects(int target, int kill, int warhead, int score, int firer) {
  if (!IsUnitRow(target)) return;
  UnitRec& t = gUnit[target];
  HitCase h{};
  h.target = target;
  h.firer = firer;
  h.firerValid = IsUnitRow(firer);
  h.kill = kill;
  h.warhead = warhead;
  h.score = score;
  h.d = h.firerValid ? IntDistance(gLoc[target].column, gLoc[target].row, gLoc[firer].column, gLoc[firer].row) : kFar;
  h.bombard = h.firerValid && gUnit[firer].orderWord == 1001;
  h.hidden = gLoc[target].hidden != 0;
  // Taken before passengers and casualties are handled, so FootReactions can measure the rise
  // caused by the whole hit.
  const int suppressionBefore = t.suppression;

  if (t.nextPassenger >= 0 && !(HexFlagsUnder(target) & kHexWater) && !t.carriesInside && !t.airborne &&
      RandomBelow(99) > 30)
    UnloadPassengers(target, false, kill, warhead * 2, firer);
  if (t.men == 0) return;
  if (!IsSoftTarget(target)) {
    // A target that is not soft gains suppression only while it has none or is still ready, and
    // twice within 2 hexes.
    if (t.suppression == 0 || t.status == kStatusReady) {
      SuppressReadyUnit(target, 10);
      if (h.d <= 2) SuppressReadyUnit(target, 10);
    }
    return;
  }

  const int cas = Casualties(h);
  AddSuppression(target, cas * 2);
  // Three casualties at distance 1 add 6, 6 and 3, which makes 15.
  if (cas > 1) {
    AddSuppression(target, cas * 2);
    if (h.d < 2) AddSuppression(target, cas);
  }
  // A crewed unit can be lost outright without enough casualties: warhead 5 gives a limit of 40 in
  // 100.
  if (cas >= t.men || (t.crewed && score > 99 && RandomBelow(100) < warhead * 8)) {
    DestroyHitUnit(h);
    return;
  }
  if (cas > 0) {
    // Cannot wrap, because a loss as large as the unit has already returned above.
    t.men = static_cast<uint8_t>(t.men - cas);
    t.damage = static_cast<uint16_t>(t.damage + cas);
    t.casualties = static_cast<uint8_t>(std::min(t.casualties + cas, 255));
    CountShotsFired(target, 4, cas / 2, 0);
    t.rangingCount = 0;
    if (t.landingState != 1) SetStrengthIcon(target);
    KeepUnitInView(target);
    ShowCasualties(target, cas);
  }
  const bool pulledBack = PullBack(h, cas);
  // Status is checked again because falling back may have changed it; an abandoned unit takes no
  // further steps.
  if (t.status >= kStatusAbandoned) return;
  MaybeImmobilise(h, cas);
  FootReactions(h, cas, suppressionBefore, pulledBack);
}
