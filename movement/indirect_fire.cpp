/*
 * Resolves one round of indirect fire, from the order to the impact. IndirectFire checks order and
 * ammunition, gathers the round's facts in a Round, lets the spotter and then the firer settle the
 * scatter level, turns that level into an impact hex, and applies smoke, terrain effect, blast and
 * losses there. RoundFired, SubmunitionFlag, AmmoSpentForShot and LastImpactHex carry state from
 * one call to the next, so the rounds of one bombardment depend on each other. The unit's
 * rangingCount tells a first round from later ones and ends the order once it passes
 * RoundsPerBombardment.
 */
#include "movement/indirect_fire.h"

#include <algorithm>

#include "combat/assault.h"
#include "combat/blast.h"
#include "combat/fire_classes.h"
#include "combat/fire_report.h"
#include "combat/line_of_sight.h"
#include "combat/rate_of_fire.h"
#include "combat/smoke.h"
#include "combat/submunitions.h"
#include "combat/tables.h"
#include "combat/terrain_damage.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "movement/artillery_impact.h"
#include "movement/support_classes.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "combat/experience_gains.h"
#include "movement/priority_targets.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"

namespace {

constexpr int kOrderFire = 1001;
constexpr int kOrderAreaAttack = 1004;
constexpr int kOrderSecondKind = 1006;
constexpr int kSubmunitionExplosion = 6415;

// Saves PREF_FAST_ART and raises IndirectFireFlag for one round; both are put
// back however the round ends.
struct RoundScope {
  int16_t fastArt = gPref[kPrefFastArt];
  RoundScope() { IndirectFireFlag = 1; }
  ~RoundScope() {
    gPref[kPrefFastArt] = fastArt;
    IndirectFireFlag = 0;
  }
};

// Whether the unit sees the hex; a hex of column 0 or less is never seen
// (LineOfSight takes a hex as its negated column).
bool SeesHex(int unit, int16_t column, int16_t row) {
  return IsUnitRow(unit) && column >= 1 && row >= 0 && LineOfSight(unit, -column, -row) < 999;
}

// Units of either side count, the firer's own included.
bool AnyVisibleUnitOn(int16_t column, int16_t row) {
  for (int i = 0; i < gUnitRowCount; ++i)
    if (gUnit[i].inPlay && !gLoc[i].hidden && gLoc[i].column == column && gLoc[i].row == row) return true;
  return false;
}

// Keeps the impact off the outermost hexes: with gMaxX 60 the column stays within 1 to 58. The
// inner max keeps the upper bound from dropping below the lower one on a tiny map, which
// std::clamp does not allow.
void ClampImpact(int16_t* column, int16_t* row) {
  *column = static_cast<int16_t>(std::clamp<int>(*column, 1, std::max(1, gMaxX - 2)));
  *row = static_cast<int16_t>(std::clamp<int>(*row, 1, std::max(1, gMaxY - 2)));
}

// Weapon class is tested before warhead, so the warhead of a flame weapon has no say. The other
// weapons fall into the bands below 2, 2 to 4, 5 to 7, and 8 or more.
int ExplosionFor(const WeaponRec& w) {
  if (w.weaponClass == kWeaponNapalm) return 6400;
  if (w.weaponClass == kWeaponInfantryFlame || w.weaponClass == kWeaponVehicleFlame) return 1574;
  if (w.warhead < 2) return 1561;
  if (w.warhead <= 4) return 1513;
  if (w.warhead <= 7) return 1548;
  return 1526;
}

// What the round knows once its spotter and scatter are settled.
struct Round {
  int unit, slot, kind;
  int16_t aimColumn, aimRow;  // the hex aimed at (the mission hex)
  int spotter;                // -1 none
  int16_t spotterSight;       // the spotter's line of sight to the hex, 999 none
  int s;                      // scatter level 0 exact .. 6 wide
  bool registered, laser, strike, blind;
  int16_t fromColumn, fromRow;
  int range;
};

// The scatter level before the firer's own view of the hex (steps 5 and 6).
void SettleScatter(Round& r, const UnitRec& u) {
  const int exp = u.experience;
  const bool other = r.spotter >= 0 && r.spotter != r.unit;
  const int spotterExp = r.spotter >= 0 ? gUnit[r.spotter].experience : 0;
  if (other && u.rangingCount == 0 && gScenario.CurrentTurn > 0) {
    r.s = 4;
  } else if (IsBombardRocketClass(u.unitClass)) {
    r.s = 4;
  } else if (u.rangingCount < 3 && gScenario.CurrentTurn > 0 &&
             (r.spotter < 0 || RandomBelow(100) > exp || RandomBelow(100) > spotterExp)) {
    r.s = 3;
  } else {
    r.s = 2;
  }
  // A failed spotter roll on the first round is what teaches: the firer gains experience and the
  // spotter's leader may gain a point. The higher the rating the rarer the gain, and from 80 up
  // the draw can no longer exceed it.
  if (other && u.rangingCount == 0 && RandomBelow(99) > spotterExp) {
    GainFireExperience(r.unit);
    const int leader = gUnit[r.spotter].leader;
    if (leader >= 0 && leader < kLeaderRows) {
      uint8_t& rating = gLeader[leader].command[1];
      if (RandomBelow(80) > rating) ++rating;
    }
  }
  r.registered = IsPriorityTarget(u.side, r.aimColumn, r.aimRow);
  if (!r.registered && r.spotter >= 0 && AnyVisibleUnitOn(r.aimColumn, r.aimRow))
    r.registered = RandomBelow(200) <= spotterExp;
  // The level is at least 2 at this point, so this can only tighten it; the gun classes below may
  // then bring it to 1.
  if (r.registered) r.s = 2;
  if (Among(u.unitClass, {kClassFieldGun, kClassAirborneFieldHowitzer, kClassSpArtillery, kClassSpGun})) r.s -= 1;
  if (r.strike) r.s = 0;
  if (other) {
    const UnitRec& sp = gUnit[r.spotter];
    const bool observer = InObserverClasses(sp.unitClass);
    if (observer && sp.electronicWarfare == 15) {
      r.laser = true;
      if (r.spotterSight < 999) r.s = 1;
    }
    if (r.spotterSight < 999) {
      if (observer && sp.rangeFinder >= 20) {
        r.s = std::min(r.s, 2);
        if (HexDistance(gLoc[r.spotter].column, gLoc[r.spotter].row, r.aimColumn, r.aimRow) <= 2 * sp.rangeFinder)
          r.s = std::min(r.s, r.laser ? 0 : 1);
      }
    } else if (r.laser) {
      r.s = std::min(r.s, 2);
    }
    if (r.laser && r.registered) r.s = 1;
  }
  r.s = std::max(r.s, 0);
}

// A new target fired blind: the mission hex itself may be wrong.
void BlindFirstRound(Round& r, UnitRec& u) {
  // The announcement's lines (the firer at 18,4 and "indirect fire" at
  // 18,14) are still on the pane; printed over them this line cannot be
  // read, so the pane is cleared first, as for the fire rules' single
  // messages.
  Present().ClearPane(PresenterPane::kMessage, 0);
  if (r.spotter < 0)
    PresentLine(MessageSpot::kMsgUnitStatus, 10, "%.15s has no spotter\n", u.name);
  else
    PresentLine(MessageSpot::kMsgUnitStatus, 10, "%.15s spotter has no LOS\n", u.name);
  Present().Pause(PauseName::kPauseIndirectFire);
  Present().Pause(PauseName::kPauseBattleSpeed);
  const int spotterExp = r.spotter >= 0 ? gUnit[r.spotter].experience : 0;
  // The aim moves only when the draws exceed both the firer's and the spotter's experience; if
  // either holds, aim and scatter level stay as they were.
  if (!(RandomBelow(100) > u.experience && RandomBelow(100) > spotterExp)) return;
  int s = 0;
  // Scatter for the misplaced aim: 6 with neither help, 4 when registered, 3 or 4 with laser
  // alone, 2 or 3 with both.
  if (!r.registered)
    s = r.laser ? (RandomBelow(99) > 70 ? 3 : 4) : 6;
  else
    s = r.laser ? (RandomBelow(99) > 70 ? 2 : 3) : 4;
  int16_t c = r.aimColumn, w = r.aimRow;
  ScatterImpact(static_cast<int16_t>(s), r.aimColumn, r.aimRow, &c, &w);
  ClampImpact(&c, &w);
  r.aimColumn = c;
  r.aimRow = w;
  // The wrong hex is stored as the unit's mission, so the error outlasts this round. The level
  // then drops to 1: the fire is tight, but around the wrong place.
  u.missionColumn = static_cast<uint8_t>(c);
  u.missionRow = static_cast<uint8_t>(w);
  r.s = 1;
}

// The firer's own view of the hex (step 9).
void FirerView(Round& r, const UnitRec& u, int warhead) {
  const bool sight = SeesHex(r.unit, r.aimColumn, r.aimRow);
  if (sight || r.range < 6) {
    if (r.range <= 3)
      r.s = 0;
    else if (r.s >= 2)
      r.s -= 1;
  }
  if (u.orderWord == kOrderAreaAttack && r.s < 2 && RandomBelow(99) < 86) {
    r.s = 1;
  } else if (r.s < 2) {
    // Up to 10 hexes the right-hand side is zero or less and the result is 0. At 30 hexes a draw
    // below 20 out of 40, together with the second roll, gives 1. Levels of 2 and more do not come
    // here.
    r.s = RandomBelow(40) < r.range - 10 && RandomBelow(99) < 86 && r.range > 2 ? 1 : 0;
  }
  if (r.fromColumn != r.aimColumn || r.fromRow != r.aimRow) AddSmoke(r.fromColumn, r.fromRow, warhead);
}

// Area fire at a hex ordered on the map: the scatter comes from the range
// and the firer's view alone.
void AreaFireImpact(Round& r, const UnitRec& u, int16_t* column, int16_t* row) {
  // This replaces the level settled earlier. At 25 hexes a blind firer gets 3 + 1 = 4, while one
  // who sees the hex is brought back to 2; at 35 hexes a blind firer gets 3 + 1 + 1 = 5.
  const int range = RangeInHexes(r.fromColumn, r.fromRow, r.aimColumn, r.aimRow);
  r.blind = !SeesHex(r.unit, r.aimColumn, r.aimRow);
  int s = 0;
  r.registered = false;
  if (range <= 3) {
    r.registered = true;
  } else if (range <= 15) {
    s = RandomBelow(99) > 76 || r.blind ? 2 : 1;
  } else {
    s = range > 19 ? 3 : 2;
    if (range > 30) ++s;
    if (r.blind || RandomBelow(99) > 49) ++s;
    s = std::min(s, 5);
    if (!r.blind && s > 2 && range < 30) s = 2;
  }
  // Experience can cancel the scatter altogether: at 80 roughly two rounds in five land exactly.
  if (RandomBelow(200) < u.experience && s > 0) {
    s = 0;
    r.registered = true;
  }
  // Registration survives only for blind fire. IndirectFire reads it afterwards to decide whether
  // a repeat of the last impact hex is pushed aside.
  if (!r.blind) r.registered = false;
  *column = r.aimColumn;
  *row = r.aimRow;
  if (s > 0) ScatterImpact(static_cast<int16_t>(s), r.aimColumn, r.aimRow, column, row);
  r.s = s;
}

// Where an ordinary round falls (step 10 without area fire).
void FallOfShot(Round& r, const UnitRec& u, const WeaponRec& w, int16_t* column, int16_t* row) {
  *column = r.aimColumn;
  *row = r.aimRow;
  const bool rockets = IsRocketClass(u.unitClass);
  // Clearing RoundFired here and at short range makes IndirectFire count this shot as a new round,
  // raising rangingCount again. The impact stays on the hex aimed at.
  if (IsFlameWeaponClass(w.weaponClass) && w.weaponClass != kWeaponNapalm) {
    RoundFired = 0;
  } else if (r.range < 2) {
    RoundFired = 0;
  } else if (!RoundFired && r.s > 0 && u.rangingCount == 0) {
    ScatterImpact(static_cast<int16_t>(r.s), r.aimColumn, r.aimRow, column, row);
  } else if (r.strike || (!RoundFired && r.s == 0)) {
    // exact: on the hex aimed at
  } else {
    // Spread of the rounds after the first. Each axis moves by the difference of two draws below
    // d, so d = 3 gives -2 to 2 with small shifts likelier, and d = 1 gives none. Every third
    // rangingCount tightens it by one, except for rockets and the minelet launcher.
    int d = 0;
    if (rockets || u.unitClass == kClassOffMapMineletMrl) {
      d = 4;
    } else {
      d = RandomBelow(99) > 66 || u.unitClass == kClassOffMapMineletArty ? 3 : 2;
      if (u.rangingCount % 3 == 0) d -= 1;
    }
    if (r.spotter < 0 && RandomFrom1(3) == 1) d += 1;
    d = std::max(d, 1);
    const int c1 = RandomBelow(static_cast<int16_t>(d));
    const int c2 = RandomBelow(static_cast<int16_t>(d));
    const int r1 = RandomBelow(static_cast<int16_t>(d));
    const int r2 = RandomBelow(static_cast<int16_t>(d));
    *column = static_cast<int16_t>(r.aimColumn + c1 - c2);
    *row = static_cast<int16_t>(r.aimRow + r1 - r2);
  }
  // One round in five falls back on the hex aimed at, whatever was worked out above, unless the
  // level is 4 or more or rockets are fired.
  if (r.s < 4 && !rockets && RandomFrom1(5) == 1) {
    *column = r.aimColumn;
    *row = r.aimRow;
  }
}

// HE is also the answer when none is left; IndirectFire then finds the count at zero and stops.
int AmmoKindOf(const UnitRec& u, int slot) {
  if (u.orderWord == kOrderSecondKind) return kAmmoAp;
  if (slot == 0 && u.rounds[0][kAmmoHe] == 0 && u.orderWord == kOrderAreaAttack && u.rounds[0][kAmmoHeat] > 4)
    return kAmmoHeat;
  return kAmmoHe;
}

void CancelOrder(UnitRec& u) {
  u.orderWord = -1;
  u.rangingCount = 0;
}

}  // namespace

// The minelet artillery class fires half its rate rounded up, within 1 to 3: a rate of 4 gives 2,
// a rate of 7 gives 3.
int RoundsPerBombardment(int unit) {
  if (!IsUnitRow(unit)) return 0;
  const UnitRec& u = gUnit[unit];
  int rounds = u.rateOfFire;
  if (!IsBombardRocketClass(u.unitClass) && IsMortarClass(u.unitClass) && rounds > 4) ++rounds;
  if (u.unitClass == kClassLightAircraft && rounds == 0) rounds = 9;
  if (u.unitClass == kClassOffMapMineletMrl) rounds = 1;
  if (u.unitClass == kClassOffMapMineletArty) rounds = std::clamp((u.rateOfFire + 1) / 2, 1, 3);
  return rounds;
}

void IndirectFire(int unit, int slot, int16_t column, int16_t row) {
  Present().InTurnKeys();
  if (!IsUnitRow(unit) || slot < 0 || slot > 3) return;
  UnitRec& u = gUnit[unit];
  const int kind = AmmoKindOf(u, slot);
  if (u.status == kStatusRetreating || u.status == kStatusRouted) return;
  const int rounds = RoundsPerBombardment(unit);
  // With 3 rounds per bombardment, counts 0 to 3 still fire and 4 cancels the order. Submunitions
  // skip both this limit and the ammunition check below.
  if (u.rangingCount > rounds && slot == 0 && !SubmunitionFlag) {
    CancelOrder(u);
    return;
  }
  if (u.rounds[slot][kind] == 0 && !SubmunitionFlag) {
    if (slot == 0 && !RoundFired) CancelOrder(u);
    return;
  }
  if (!IsWeaponRow(u.weapons[slot]) || HexOffMap(column, row)) return;
  const WeaponRec& w = WeaponTable[u.weapons[slot]];
  const int weaponRow = u.weapons[slot];
  const int warhead = w.warhead;
  // Must be made before the next line, because it saves the preference which that line sets to 0
  // for an area attack.
  RoundScope scope;
  if (u.orderWord == kOrderAreaAttack) gPref[kPrefFastArt] = 0;
  if ((u.offMap && warhead > 3 && w.range > 4) ||
      Among(w.weaponClass, {kWeaponSam, kWeaponAtgm, kWeaponAntiRadiation, kWeaponGuidedBomb, kWeaponTopAttackAtgm,
                            kWeaponMultiChargeAtgm}))
    PlayCombatSound(25);

  Round r{};
  r.unit = unit;
  r.slot = slot;
  r.kind = kind;
  r.aimColumn = column;
  r.aimRow = row;
  r.strike = IsAttackRunClass(u.unitClass);
  // A spotter in a state worse than pinned is struck from the unit for good; one that is out of
  // play is merely ignored for this round.
  if (IsUnitRow(u.spotter) && gUnit[u.spotter].inPlay && gUnit[u.spotter].status > kStatusPinned) u.spotter = -1;
  r.spotter = IsUnitRow(u.spotter) && gUnit[u.spotter].inPlay ? u.spotter : -1;
  r.spotterSight = r.spotter >= 0 && SeesHex(r.spotter, column, row) ? 0 : 999;
  SettleScatter(r, u);
  // Comes after SettleScatter because it may replace both the level and the aim set there. Range
  // and impact below are then worked out from the new hex.
  if (r.spotterSight >= 999 && slot == 0 && u.rangingCount == 0 && !r.strike) BlindFirstRound(r, u);
  if (w.weaponClass == kWeaponCluster || w.weaponClass == kWeaponMinelet) SubmunitionFlag = 1;

  r.fromColumn = gLoc[unit].column;
  r.fromRow = gLoc[unit].row;
  // An off-map unit has no hex to fire from, so the shot starts halfway between the target and the
  // home edge: for column 20 on a map with gMaxX 60, that is column 10 or 40.
  if (u.offMap) {
    const int side = u.side == 1 ? 1 : 0;
    r.fromColumn = static_cast<int16_t>(gScenario.HomeEdge[side] == 0 ? r.aimColumn / 2 : (r.aimColumn + gMaxX) / 2);
    r.fromRow = r.aimRow;
  }
  // The aircraft itself moves one hex ahead and bombs from there. Changing the order to an area
  // attack also affects the later steps that read orderWord, such as FirerView and the incendiary
  // test.
  if (IsOverflyingStrikeClass(u.unitClass) && w.range < 2 && !SubmunitionFlag && !RoundFired) {
    Present().ClearPane(PresenterPane::kMessage, 0);  // not over the announcement's lines, as above
    PresentLine(MessageSpot::kMsgUnitStatus, 10, "BOMBING AREA");
    Present().Pause(PauseName::kPauseIndirectStep);
    int16_t c = gLoc[unit].column, rw = gLoc[unit].row;
    HexStep(gLoc[unit].direction1, 1, c, rw, &c, &rw);
    SetObjectHex(unit, c, rw);
    r.fromColumn = c;
    r.fromRow = rw;
    u.orderWord = kOrderAreaAttack;
    r.s = 0;
  }
  r.range = RangeInHexes(r.fromColumn, r.fromRow, r.aimColumn, r.aimRow);
  if (!u.offMap) FirerView(r, u, warhead);

  int16_t impactColumn = r.aimColumn, impactRow = r.aimRow;
  if (AreaFireMode) {
    u.missionColumn = static_cast<uint8_t>(r.aimColumn);
    u.missionRow = static_cast<uint8_t>(r.aimRow);
    AreaFireImpact(r, u, &impactColumn, &impactRow);
  } else if (SubmunitionFlag && r.range < 2) {
    RoundFired = 0;
  } else {
    FallOfShot(r, u, w, &impactColumn, &impactRow);
  }
  // An unregistered round that would repeat the last impact is pushed one hex in a random
  // direction. The clamp follows because scatter and this step can leave the allowed area, and
  // LastImpactHex must hold the clamped hex for the next comparison to match.
  if ((u.orderWord == kOrderFire || u.orderWord == kOrderSecondKind) && !r.strike && !r.registered &&
      impactColumn == LastImpactHex.column && impactRow == LastImpactHex.row) {
    HexStep(RandomBelow(6), 1, impactColumn, impactRow, &impactColumn, &impactRow);
  }
  ClampImpact(&impactColumn, &impactRow);
  LastImpactHex = {impactColumn, impactRow};

  const bool attacking = ClassKind(u) == kKindInfantry || r.strike || r.range <= 4;
  PresentInfo(MessageSpot::kInfoFiring, 1, true, attacking ? "%.15s attacking hex\n" : "%.15s firing BOMBARDMENT\n", u.name);
  const int explosion = SubmunitionFlag ? kSubmunitionExplosion : ExplosionFor(w);
  CountShotsFired(unit, slot, 1, 1);
  if (!u.offMap && RandomFrom1(100) == 1) gLoc[unit].hidden = 0;
  // Raises rangingCount once per bombardment round: further calls leave it alone until RoundFired
  // is cleared.
  if (!RoundFired) {
    ++u.rangingCount;
    RoundFired = 1;
  }
  Present().Shot(ShotRec{r.fromColumn, r.fromRow, impactColumn, impactRow, 1, explosion, weaponRow});
  if (RandomBelow(3) < 2) AddSmoke(impactColumn, impactRow, warhead);
  // An area attack sets the hex alight only at close quarters: engineers within 3 hexes, using a
  // weapon of range below 4 and warhead above 9.
  const bool incendiary = u.orderWord == kOrderFire || u.orderWord == kOrderSecondKind ||
                          (u.orderWord == kOrderAreaAttack && w.range < 4 && warhead > 9 && IsEngineer(unit) &&
                           r.range <= 3);
  ImpactEffectOnHex(impactColumn, impactRow, weaponRow, incendiary ? 1 : 0);
  // AmmoSpentForShot lets several impacts of one shot cost a single round. Cluster and minelet
  // weapons and the second-kind order are not charged here.
  if (!AmmoSpentForShot && w.weaponClass != kWeaponCluster && w.weaponClass != kWeaponMinelet &&
      u.orderWord != kOrderSecondKind) {
    SpendAmmo(unit, slot, kind);
    AmmoSpentForShot = 1;
  }
  LastShotRange = 99;
  BlastHex(impactColumn, impactRow, -1, unit, weaponRow, kind);
  const int kill = std::max(KindKill(w, kind), 1);
  const int blind = AreaFireMode && r.blind ? 1 : 0;
  // Cluster weapons strike the six neighbours and not the impact hex, which receives only the
  // blast above; other weapons strike the impact hex alone.
  if (w.weaponClass == kWeaponCluster) {
    for (int d = 0; d < 6; ++d) {
      int16_t c = impactColumn, rw = impactRow;
      HexStep(static_cast<int16_t>(d), 1, c, rw, &c, &rw);
      ArtilleryImpact(unit, c, rw, kill, weaponRow, warhead, w.weaponClass, blind, u.unitClass, kind);
    }
  } else {
    ArtilleryImpact(unit, impactColumn, impactRow, kill, weaponRow, warhead, w.weaponClass, blind, u.unitClass, kind);
  }
  // The launcher class mines seven hexes, the impact and its neighbours; other minelet weapons
  // mine one.
  if (w.weaponClass == kWeaponMinelet) {
    LayMineletField(impactColumn, impactRow);
    if (u.unitClass == kClassOffMapMineletMrl) {
      for (int d = 0; d < 6; ++d) {
        int16_t c = impactColumn, rw = impactRow;
        HexStep(static_cast<int16_t>(d), 1, c, rw, &c, &rw);
        LayMineletField(c, rw);
      }
    }
  }
}
