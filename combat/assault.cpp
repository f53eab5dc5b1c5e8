/*
 * Resolves foot units closing with a target, the panic after a failed attempt, and the chained
 * blasts of exploding units. An assault runs through a series of gates, each of which can end it
 * in suppression, panic or ordinary fire; a unit that passes them reaches the charge, where one
 * roll decides between destroyed, immobilised and failed. The odds are worked out once, armour
 * before weapons, and handed along these stages. Blasts share a chain of sources and its depth, so
 * that a nested explosion knows which units are already going off.
 */
#include "combat/combat_pacing.h"
#include "combat/assault.h"

#include <algorithm>

#include "movement/bombard_marks.h"
#include "combat/blast.h"
#include "combat/carried_charges.h"
#include "combat/combat_messages.h"
#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "core/presenter.h"
#include "core/hex_geometry.h"
#include "combat/fire_command.h"
#include "combat/fire_report.h"
#include "combat/hit_effects.h"
#include "combat/rate_of_fire.h"
#include "combat/penetration.h"
#include "combat/retreat_choice.h"
#include "combat/smoke.h"
#include "combat/terrain_damage.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/tables.h"
#include "combat/weapon_rules.h"
#include "flow/tables.h"
#include "forces/passengers.h"
#include "forces/survivors.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "movement/move_unit.h"
#include "saves/recorder.h"
#include "saves/tables.h"

namespace {

// The nation whose infantry fight on in close combat whatever the odds.
constexpr int kDoggedNation = 5;
// Stands in for a distance and lies beyond the blast reach of 3, so airborne units drop out at the
// ordinary range test.
constexpr int kNotHit = 999;

bool IsAirTarget(int c) {
  return Among(c, {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassHelicopter, kClassParatroopTransport,
                   kClassTransportAircraft, kClassLevelBomber, kClassAttackHelicopter, kClassLightHelicopter,
                   kClassHeavyHelicopter, kClassSeadAircraft, kClassGunshipAircraft, kClassLtAttackHelicopter,
                   kClassCoinArmedHelo, kClassCoinFighter, kClassCoinBomber});
}
bool IsAntiTankInfantry(int c) {
  return Among(c, {kClassInfAt, kClassParaInfAt, kClassCommandoInfAt, kClassSkiInfAt, kClassMarineInfantryAt});
}
bool IsCloseCombatSpecialist(int c) {
  return IsAntiTankInfantry(c) ||
         Among(c, {kClassEngineer, kClassPioneers, kClassParaEngineers, kClassCommandoEngineers, kClassSkiPioneers,
                   kClassGuardsEngineers, kClassMarineEngineers, kClassAirmobileEngineer, kClassEngineerSupportSquad,
                   kClassRangerPioneer});
}
bool IsCrewOrObserver(int c) { return Among(c, {kClassCrew, kClassForwardObserver, kClassParaFo, kClassMarineFo}); }
bool IsCrewHqOrObserver(int c) { return IsCrewOrObserver(c) || c == kClassHq; }

// The side is checked first because it indexes the two nations of the scenario.
bool DoggedNation(const UnitRec& u) { return u.side <= 1 && gScenario.Nation[u.side] == kDoggedNation; }

// The chance is in tenths, so 4 uncovers the unit about four times in ten. It can only uncover,
// never hide again.
void Reveal(int unit, int chance) {
  if (RandomBelow(10) < chance) gLoc[unit].hidden = 0;
}

bool Hidden(int unit) { return gLoc[unit].hidden != 0; }
bool Ready(const UnitRec& u) { return u.status == kStatusReady; }

// A PlayerControl of 3 counts as computer play for either side.
bool ComputerSide(int side) { return PlayerControl == side || PlayerControl == 3; }

// The penetration a weapon brings with a kind of round; an AP value marked as
// the HEAT value reads as that.
int Penetration(const WeaponRec& w, int kind) {
  const int p = w.penetration[kind];
  return p == kHeatMark ? w.penetration[kAmmoHeat] : p;
}

// What the target offers an assault: its top armour (e) and the side armour
// a charge must beat (g), and how the assaulting unit's close-combat
// weapons (slots 1..3) stand against it.
struct AssaultOdds {
  // A top armour of 0 is read throughout as an open or soft target, which raises boldness, attack
  // value and the least kill chance. The flags armed and effective gather over the slots: one good
  // weapon is enough to set them.
  int e = 0;
  int g = 0;
  bool armed = false;
  bool effective = false;
  bool flame = false;
  int kind[4] = {-1, -1, -1, -1};  // the round kind each slot would use
};

// The side value comes from column 3 of the armour row when that is filled, else from the AP
// column. A target with a bare row 3 or 7 has one chance in five of its top counting as open. The
// last step must follow that draw, since an open top also cuts the side armour by a fifth, 10
// becoming 8.
void TargetProtection(const UnitRec& t, AssaultOdds& odds) {
  odds.e = t.armour[8][1];
  odds.g = t.armour[1][3] != 0 ? t.armour[1][3] : t.armour[1][1];
  if ((t.armour[3][1] == 0 || t.armour[7][1] == 0) && odds.e != 0 && RandomBelow(5) == 0) odds.e = 0;
  if (odds.e == 0) odds.g = Scaled(odds.g, 0.8);
}

// Needs the armour that TargetProtection fills in. Slot 0 is left out, as only slots 1 to 3 count
// as close-combat weapons.
void CloseCombatWeapons(const UnitRec& a, const UnitRec& t, AssaultOdds& odds) {
  const bool armoured = odds.e != 0;
  for (int slot = 1; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(a, slot);
    if (!w) continue;
    int kind = -1;
    if (w->penetration[kAmmoAp] > 0 && a.rounds[slot][kAmmoAp] > 0)
      kind = kAmmoAp;
    else if (w->penetration[kAmmoHeat] > 0 && a.rounds[slot][kAmmoHeat] > 0)
      kind = kAmmoHeat;
    if (kind >= 0) {
      odds.kind[slot] = kind;
      odds.armed = true;
      // Against armour the penetration must exceed the side value: with g at 8 a penetration of 8
      // is not effective, 9 is.
      if (!(armoured && odds.g >= Penetration(*w, kind))) odds.effective = true;
    } else if (w->weaponClass == kWeaponInfantryFlame) {
      odds.kind[slot] = kAmmoHe;
      odds.armed = odds.effective = odds.flame = true;
    } else if (w->weaponClass == kWeaponSecondaryInf && w->range < 2 && w->warhead > 2 && w->penetration[kAmmoHe] > 0 &&
               a.rounds[slot][kAmmoHe] > 0) {
      odds.kind[slot] = kAmmoHe;
      // The thicker the side, the rarer this counts as armed: one chance in g + 1, which is one in
      // 4 at g = 3. Being effective is judged apart from that.
      if (RandomBelow(static_cast<int16_t>(odds.g + 1)) == 0) odds.armed = true;
      if (w->penetration[kAmmoHe] >= odds.g) odds.effective = true;
    } else if (!(armoured && t.unitClass != kClassFortifications)) {
      // The rounds are not looked at here. PickWeapon later passes over a slot that has no high
      // explosive left.
      odds.kind[slot] = kAmmoHe;
      odds.armed = odds.effective = true;
    }
  }
}

// B: how much the unit fancies its chances.
int Boldness(int unit, const UnitRec& t, const AssaultOdds& odds, int d) {
  // Averages morale and experience, takes off half the suppression, then scales. Morale 60,
  // experience 70 and suppression 10 give 65 - 5 = 60; with no bonus that becomes 72, and 54 if
  // the unit is not armed for the job. The result is compared with rolls up to 100, so the 999 for
  // fortifications passes every such test.
  const UnitRec& a = gUnit[unit];
  int s = (a.morale + a.experience) / 2 - a.suppression / 2;
  if (a.dugIn && d > 0) s += 60;
  if (IsCloseCombatSpecialist(a.unitClass) || odds.e == 0 || odds.flame) s += 10;
  if (Hidden(unit)) s = Scaled(s, 1.1);
  if (odds.e == 0 || !Ready(t) || odds.flame) {
    if (t.status == kStatusRetreating)
      s = Scaled(s, 1.4);
    else if (t.status == kStatusRouted)
      s = Scaled(s, 1.6);
    else
      s = Scaled(s, 1.1);
  }
  int w = Scaled(s, 1.2);
  if (!odds.armed) w = Scaled(w, 0.75);
  if (!odds.effective) w = Scaled(w, 0.75);
  if (DoggedNation(a)) w = std::max(w, 95);
  return t.unitClass == kClassFortifications ? 999 : w;
}

// The unit fires at the target instead of closing with it.
void FireInstead(int unit, int target) {
  // The fire call is given no target, so the order word has to name it beforehand.
  gUnit[unit].orderWord = static_cast<int16_t>(target);
  FireAtTarget(unit, -1);
}

// Suppression grows with losses: at damage 3 it is 16 plus the draw. Unlike Shaken, this also
// raises InterruptFlag.
void Refuse(int unit, int target, int boldness) {
  const int amount = RandomBelow(10) + 2 * gUnit[unit].damage + 10;
  AddSuppression(unit, amount);
  Reveal(unit, 4);
  InterruptFlag = 1;
  if (boldness < RandomFrom1(100)) PanicAfterFailedAssault(unit, 1, target);
}

void Shaken(int unit, int target, int boldness) {
  AddSuppression(unit, RandomBelow(10) + 10);
  Reveal(unit, 4);
  if (boldness < RandomFrom1(100)) PanicAfterFailedAssault(unit, 1, target);
}

enum class Resolve { kGoOn, kDone };

// Second thoughts before the charge; kDone when the unit does something
// else instead.
Resolve SecondThoughts(int unit, int target, int fromFire, int boldness, const AssaultOdds& odds) {
  // A unit sent here by the fire command is never told to fire instead, which would hand it
  // straight back to the command that sent it. Anti-tank infantry sent that way therefore go on,
  // while the others drop the assault without a shot.
  UnitRec& a = gUnit[unit];
  if (IsAntiTankInfantry(a.unitClass)) {
    if (RandomBelow(100) < 51 || fromFire) return Resolve::kGoOn;
    FireInstead(unit, target);
    if (RandomBelow(static_cast<int16_t>(a.morale)) < a.suppression) {
      AddSuppression(unit, RandomBelow(4) + 4);
      Reveal(unit, 4);
    }
    return Resolve::kDone;
  }
  if (IsCrewOrObserver(a.unitClass)) {
    if (!fromFire) {
      if (boldness < RandomFrom1(100))
        PanicAfterFailedAssault(unit, 1, target);
      else
        FireInstead(unit, target);
    }
    // Ten times the suppression is set against a draw below morale, so with morale 60 a
    // suppression of 6 already shakes the unit for certain.
    if (RandomBelow(static_cast<int16_t>(a.morale)) < 10 * a.suppression) Shaken(unit, target, boldness);
    return Resolve::kDone;
  }
  if (odds.e != 0) {
    // A hidden unit is harder to shake. With morale 60 and suppression 3 the threshold is 12 when
    // hidden, about one chance in five, but 30 when seen, about one in two.
    const int k = !Ready(a) || Hidden(unit) ? 4 : 10;
    if (RandomBelow(static_cast<int16_t>(a.morale)) < a.suppression * k) {
      Shaken(unit, target, boldness);
      return Resolve::kDone;
    }
  }
  return Resolve::kGoOn;
}

void StartMessage() { Present().StartReport(MessageSpot::kMsgAssault, 14); }

void EndMessage() { Present().EndReport(); }

// Troops riding in the target jump out and fight; they may stop the assault
// before it starts. True when it was stopped.
bool CarriedDefendersStop(int unit, int target, int d) {
  // Returns false, letting the charge go on, when nobody rides in the target, when it stands in
  // water, or when no fit unit comes out. It runs before the charge opens its report, so an abort
  // opens and closes one of its own.
  UnitRec& a = gUnit[unit];
  UnitRec& t = gUnit[target];
  if (t.nextPassenger < 0) return false;
  const HexRec* hex = HexUnder(target);
  if (hex && hex->flags == kHexWater) return false;
  // A rough strength of the attackers' fire: men, cut by a quarter while they outnumber their
  // losses, times the high-explosive kill value of slot 0, and tripled for a hidden unit in the
  // same hex.
  double k = a.men;
  if (a.men > a.damage) k *= 0.75;
  if (const WeaponRec* w = SlotWeapon(a, 0)) k *= w->kill[kAmmoHe];
  if (d == 0 && Hidden(unit)) k *= 3;
  const int kill = static_cast<int>(k);
  const int l = a.damage >= a.men && !IsCrewHqOrObserver(a.unitClass) ? kill : Scaled(kill, 0.4);
  Present().Shot({gLoc[unit].column, gLoc[unit].row, gLoc[target].column, gLoc[target].row, 1, 1513, -1});
  const int m = UnloadPassengers(target, false, l + 5 * a.men + 5, a.men + 35, unit);
  if (!IsUnitRow(m)) return false;
  UnitRec& defenders = gUnit[m];
  if (Ready(defenders)) AddSuppression(m, RandomBelow(8) + 4);
  if (!defenders.inPlay || defenders.crewed) return false;
  // Nine defenders against nine unhurt attackers hold when a draw below 48 falls under 9, a little
  // under one time in five. Failing that, one chance in twelve still stops the assault.
  const bool held = RandomBelow(static_cast<int16_t>(a.men + defenders.damage + 30)) < defenders.men;
  if (!held && RandomFrom1(12) != 5) return false;
  StartMessage();
  PresentMore("INFANTRY ASSAULT ABORTED");
  EndMessage();
  AddSuppression(unit, RandomBelow(10) + 10);
  if (defenders.suppression > 8) defenders.suppression = static_cast<uint8_t>(defenders.suppression - 2);
  Reveal(unit, 5);
  InterruptFlag = 1;
  return true;
}

// The best close-combat weapon among slots 1..3 and the attack value it
// gives; -1 without one.
int PickWeapon(const UnitRec& a, const AssaultOdds& odds, int& value) {
  // The caller passes the weight of the men alone in value, and a weapon must reach it to be
  // picked; on a tie the later slot wins. HEAT penetration 30 with 9 men against side armour 12
  // scores 30 + 9 - 12 = 27. For a flame weapon the armour is added back, so it does not count.
  int best = -1;
  for (int slot = 1; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(a, slot);
    if (!w || odds.kind[slot] < 0 || a.rounds[slot][odds.kind[slot]] == 0) continue;
    const bool flame = IsFlameWeaponClass(w->weaponClass);
    const int v = (flame ? odds.g : 0) + w->penetration[kAmmoHeat] + a.men - odds.g;
    const bool close = w->range < 2 || odds.kind[slot] == kAmmoAp || odds.kind[slot] == kAmmoHeat;
    if (v >= value && close) {
      value = v;
      best = slot;
    }
  }
  return best;
}

double MovementFactor(int moved) {
  if (moved == 1) return 0.75;
  if (moved == 2) return 0.5;
  return moved > 2 ? 0.33 : 1.0;
}

// M: the weight of the assault.
int AttackValue(int unit, int target, const AssaultOdds& odds, int d, int& slot) {
  // Starts from men or weapon score times experience and multiplies in the circumstances. It also
  // writes the weapon's name into the report, so the report must already be open. A result of -1
  // in slot means no weapon was used, and Charge then spends no ammunition.
  const UnitRec& a = gUnit[unit];
  const UnitRec& t = gUnit[target];
  const bool dogged = DoggedNation(a);
  int m = dogged ? Scaled(a.men, 1.1) : a.men;
  if (a.men > a.damage) m = Scaled(m, 0.75);
  slot = PickWeapon(a, odds, m);
  if (slot < 0) {
    m = Scaled(m, 0.66);
  } else {
    PresentMore("with %.15s", SlotWeapon(a, slot)->name);
  }
  double v = static_cast<double>(m) * a.experience;
  if (slot < 0 && !dogged) v *= 0.66;
  if (d == 0 || a.hexesMoved == 0) v *= 1.5;
  if (Hidden(unit)) v *= 2;
  // Heavy losses and a tiny unit cost a quarter once, not twice, even when both hold.
  if (a.damage > a.men / 2)
    v *= 0.75;
  else if (a.men < 3)
    v *= 0.75;
  if (!Ready(t) || t.dugIn) v *= 2;
  if (odds.e == 0) v *= 2;
  // This stacks on the two lines before it: an open-topped target that is not ready multiplies the
  // value by 8.
  if (odds.e == 0 && !Ready(t)) v *= 2;
  if (RandomBelow(100) > a.experience) v /= 2;
  // InfantryAssault has already added 2 to movementUsed, so a unit that had not moved is weighed
  // at 0.5 and one that had at 0.33. A score of 27 with experience 60 gives 1620, times 1.5 for no
  // hexes moved and 0.5 here: 1215.
  v *= MovementFactor(a.movementUsed > 0 ? a.movementUsed : a.hexesMoved);
  if (t.movementUsed > 0 || t.hexesMoved > 0) v *= 0.75;
  return static_cast<int>(v);
}

// A value of 1215 against a target that has not moved gives 1215 / 70 = 17 percent. The ceiling of
// 90 - 3 * g comes before the floors, so very thick armour still leaves 5 percent, and an open top
// at least 20.
int KillChance(int m, const UnitRec& t, const AssaultOdds& odds, bool hiddenAttacker) {
  int q = m * 20 / (t.hexesMoved + 20) / 70;
  q = std::min(q, 90 - 3 * odds.g);
  q = std::max(q, 5);
  if (odds.e == 0) q = std::max(q, 20);
  if (hiddenAttacker || !Ready(t)) q = std::max(q, 17);
  return q;
}

int ExplosionPicture(int warhead) {
  if (warhead <= 4) return 1513;
  return warhead <= 7 ? 1548 : 1526;
}

// DestroyUnit comes last because the picture, the wreck, the name and the survivors are all taken
// from the target while its record and hex still stand.
void Destroyed(int unit, int target, int picture) {
  Present().Shot({gLoc[unit].column, gLoc[unit].row, gLoc[target].column, gLoc[target].row, 1, picture, -1});
  PlaceWreck(target, kBurningWreckPicture, 3);
  PresentMore(" %.15s DESTROYED *****\n", gUnit[target].name);
  EndMessage();
  CursorHex.col = gLoc[target].column;
  CursorHex.row = gLoc[target].row;
  PlayCombatSound(4);
  BattleSpeedPause();
  BailOutSurvivors(target, 50);
  DestroyUnit(target, 1, unit);
}

// The wreck picture goes into a location row of its own, placed on the target's hex, while the
// unit itself stays in play. Its speed of 0 also makes a later charge deadlier, since Charge then
// destroys on rolls that would otherwise only immobilise.
void Immobilised(int unit, int target) {
  UnitRec& t = gUnit[target];
  PresentMore("%.15s IMMOBILISED >>>>>\n", t.name);
  EndMessage();
  Reveal(unit, 3);
  const int marker = WreckRow(target);
  gLoc[marker].picture1 = kWreckPicture;
  gLoc[marker].picture2 = kWreckPicture;
  gLoc[marker].direction1 = 5;
  gLoc[marker].direction2 = 5;
  gLoc[marker].ownerSide = 2;
  SetObjectHex(marker, gLoc[target].column, gLoc[target].row);
  t.swimSpeed = 0;
  t.speed = 0;
  t.damage = static_cast<uint16_t>(t.damage + 1);
  t.status = kStatusPinned;
  AddSuppression(target, RandomBelow(10) + 5);
}

// Experience guards against the extra suppression: at 70, a draw must come out above 70 to add it.
void Failed(int unit, int target) {
  UnitRec& a = gUnit[unit];
  Present().Shot({gLoc[unit].column, gLoc[unit].row, gLoc[target].column, gLoc[target].row, 0, 1513, -1});
  Reveal(unit, 4);
  if (a.experience < RandomBelow(100)) AddSuppression(unit, RandomBelow(10) + 5);
  PresentMore("Assault Fails\n");
  EndMessage();
  BattleSpeedPause();
  CountShotsFired(unit, -1, 6, 0);
}

// The report opened here is closed by whichever of the three endings is reached, so a new way out
// after StartMessage has to close it too. The ammunition is spent only after AttackValue, which
// picks the slot by the rounds still in it.
void Charge(int unit, int target, const AssaultOdds& odds, int d) {
  UnitRec& a = gUnit[unit];
  UnitRec& t = gUnit[target];
  a.spotMark = 1;
  InterruptFlag = 1;
  CursorHex.col = gLoc[unit].column;
  CursorHex.row = gLoc[unit].row;
  Present().CentreOn(gLoc[unit].column, gLoc[unit].row, true, ViewSide);
  if (CarriedDefendersStop(unit, target, d)) return;
  StartMessage();
  PresentMore("%.15s ASSAULTING\n", a.name);
  PresentMore("%.15s ", t.name);
  int slot = -1;
  const int m = AttackValue(unit, target, odds, d, slot);
  a.movementUsed = static_cast<uint8_t>(a.movementUsed + 1);
  int warhead = 0;
  if (slot >= 0) {
    const WeaponRec* w = SlotWeapon(a, slot);
    warhead = w->warhead;
    SpendAmmo(unit, slot, odds.kind[slot]);
    ImpactEffectOnHex(gLoc[target].column, gLoc[target].row, a.weapons[slot], 0);
  }
  AddSuppression(target, RandomBelow(10) + 5);
  const int q = KillChance(m, t, odds, Hidden(unit));
  CountShotsFired(unit, -1, 1, 1);
  AddSuppression(unit, 10);
  // One roll serves all results. With q = 17, 0 to 16 destroys, 17 to 33 immobilises and the rest
  // fails. A target with speed 0 is destroyed up to 33, and an airborne one cannot be immobilised.
  const int r = RandomBelow(100);
  if (r < q || (r < 2 * q && t.speed == 0))
    Destroyed(unit, target, ExplosionPicture(warhead));
  else if (r < 2 * q && !t.airborne)
    Immobilised(unit, target);
  else
    Failed(unit, target);
  InterruptFlag = 1;
}

// Too few movement points left: the unit fires instead (unless the fire
// command sent it) and the enemy's artillery is called onto it.
void NoMovementLeft(int unit, int target, int fromFire) {
  // The message is meant for a player at the screen, so computer sides skip it. A unit that came
  // from the fire command stops here, as firing again would send it round in a circle.
  UnitRec& a = gUnit[unit];
  if (!ComputerSide(a.side)) {
    Present().CentreOn(gLoc[unit].column, gLoc[unit].row, true, ViewSide);
    PresentMessage(MessageSpot::kMsgEventShort, 14, "%.15s has insufficient MP to assault!", a.name);
    BattleSpeedPause();
  }
  if (fromFire) return;
  FireInstead(unit, target);
  AssignBombardToHex(gLoc[unit].column, gLoc[unit].row, 33, gUnit[target].side);
}

// Both rows are checked before any record is read. A column or row of 0 or less means off the map,
// and more than 5 shots by slot 0 this turn rule the assault out.
bool MayAssault(int unit, int target) {
  if (!IsUnitRow(unit) || !IsUnitRow(target)) return false;
  const UnitRec& a = gUnit[unit];
  const UnitRec& t = gUnit[target];
  if (t.men == 0 || a.shotsThisTurn[0] > 5 || IsAirTarget(t.unitClass)) return false;
  if (gLoc[unit].column <= 0 || gLoc[unit].row <= 0 || gLoc[target].column <= 0 || gLoc[target].row <= 0)
    return false;
  return ClassKind(a) == kKindInfantry || IsAntiTankInfantry(a.unitClass);
}

// Men with explosives walk onto the target and set them off.
bool DemolitionMen(int unit, int target) {
  // Here slot 0 counts as well, and a knocked-out slot does not. The men are moved first so that
  // the charges go off in the target's hex. True means the assault is over, whatever the blast
  // did.
  const UnitRec& a = gUnit[unit];
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(a, slot);
    if (!w || w->weaponClass != kWeaponExplosives || a.slotKnockedOut[slot] || a.rounds[slot][kAmmoHe] == 0) continue;
    SetObjectHex(unit, gLoc[target].column, gLoc[target].row);
    DetonateCarriedCharges(unit);
    return true;
  }
  return false;
}

}  // namespace

// Explosives are tried before the movement test, so men carrying them need no points left. After
// that 2 points are paid and bombardment is called onto the unit's hex whatever the later gates
// decide, so a refusal costs as much movement as a failed second thought.
void InfantryAssault(int unit, int target, int fromFire) {
  if (!MayAssault(unit, target)) return;
  UnitRec& a = gUnit[unit];
  const UnitRec& t = gUnit[target];
  const int d = HexDistance(gLoc[unit].column, gLoc[unit].row, gLoc[target].column, gLoc[target].row);
  if (DemolitionMen(unit, target)) return;
  if (a.speed - a.movementUsed < 2) {
    NoMovementLeft(unit, target, fromFire);
    return;
  }
  a.movementUsed = static_cast<uint8_t>(a.movementUsed + 2);
  AssignBombardToHex(gLoc[unit].column, gLoc[unit].row, 33, t.side);

  AssaultOdds odds;
  TargetProtection(t, odds);
  CloseCombatWeapons(a, t, odds);
  const int boldness = Boldness(unit, t, odds, d);

  if (IsCrewHqOrObserver(a.unitClass) && RandomBelow(100) < 95) {
    Refuse(unit, target, boldness);
    return;
  }
  // Only a unit with more losses than men left is tested: with 4 men a roll of 5 to 16 refuses,
  // three times in four.
  if (a.damage > a.men && RandomFrom1(16) > a.men) {
    Refuse(unit, target, boldness);
    return;
  }
  if ((!odds.armed || !odds.effective) && boldness < RandomBelow(100)) {
    Reveal(unit, 4);
    PanicAfterFailedAssault(unit, 1, target);
    return;
  }
  // A target without AP armour on its side is dealt with by fire, so a charge is only ever made
  // against side armour above 0.
  if (a.suppression > 9 || !Ready(a) || a.unitClass == kClassCrew || t.armour[1][1] == 0) {
    if (!fromFire) FireInstead(unit, target);
    return;
  }
  if (SecondThoughts(unit, target, fromFire, boldness, odds) == Resolve::kDone) return;
  Charge(unit, target, odds, d);
}

// Shakes the unit, may cost it a man, and drives infantry and support weapons one hex back. The
// assaulted row may be invalid, and is then left out of the message. If no direction is open or
// the step fails, the unit is dispersed instead.
void PanicAfterFailedAssault(int unit, int weight, int assaulted) {
  if (!IsUnitRow(unit)) return;
  UnitRec& u = gUnit[unit];
  CountShotsFired(unit, -1, u.damage / 2, 0);
  u.rangingCount = 0;
  AddSuppression(unit, RandomBelow(12) + 4);
  const int direction = RetreatDirection(unit);
  if (u.men > 2 && RandomBelow(100) > 70) {
    u.men = static_cast<uint8_t>(u.men - 1);
    u.damage = static_cast<uint16_t>(u.damage + 1);
    u.casualties = static_cast<uint8_t>(u.casualties + 1);
    gLoc[unit].hidden = 0;
    Present().RedrawView(false);
    PresentMessage(MessageSpot::kMsgEventShort, 14, "%.15s TAKES 1 CASUALTY FROM FAILED ASSAULT! ", u.name);
    AddSuppression(unit, RandomBelow(5) + 5 * u.damage);
    Present().Pause(PauseName::kPauseFailedAssault);
    BattleSpeedPause();
  }
  // Weight decides whether digging in helps: the calls from the assault pass 1, so there even a
  // dug-in unit falls back.
  if (u.airborne || (u.dugIn && weight > 1)) return;
  CountShotsFired(unit, -1, 1, 0);
  const int kind = ClassKind(u);
  if (kind != kKindInfantry && kind != kKindSupportWeapon) return;
  if (direction == kNoRetreat) {
    DisperseSurvivors(unit, assaulted, true);
    return;
  }
  // Kept because the location changes with the step, and the smoke below belongs in the hex the
  // unit left.
  const int16_t fromColumn = gLoc[unit].column;
  const int16_t fromRow = gLoc[unit].row;
  int16_t column = fromColumn, row = fromRow;
  HexStep(static_cast<int16_t>(direction), 1, fromColumn, fromRow, &column, &row);
  gLoc[unit].direction1 = static_cast<int16_t>(direction);
  u.hullFacing = DirectionBearing(static_cast<int16_t>(direction));
  // The forced step is not charged to points already used: the count restarts at 0, and a single
  // point is added after the move.
  u.movementUsed = 0;
  u.hexesMoved = 0;
  // Losses eat into morale: 60 with damage 2 leaves 44, and a higher draw makes the unit retreat.
  // A unit already retreating or worse keeps its status.
  if (u.status < kStatusRetreating && u.morale - 8 * u.damage < RandomBelow(100)) {
    u.status = kStatusRetreating;
    const int added = RandomBelow(6) + u.damage + 2;
    // The cap also protects the narrow field: 95 plus 8 is stored as 99.
    u.suppression = static_cast<uint8_t>(std::min(u.suppression + added, 99));
  }
  if (!MoveUnitIntoHex(column, row, unit, 1, 0, 1, 0)) {
    DisperseSurvivors(unit, assaulted, true);
    return;
  }
  if (kind == kKindInfantry && u.smokeRounds > 0 && u.status <= kStatusRetreating && !Hidden(unit) &&
      RandomBelow(150) < u.experience) {
    u.smokeRounds = static_cast<uint8_t>(u.smokeRounds - 1);
    AddSmoke(fromColumn, fromRow, 75);
  }
  InterruptFlag = 1;
  u.hexesMoved = 0;
  u.lastStepDirection = static_cast<uint8_t>(direction);
  if (u.movementUsed < u.speed) u.movementUsed = static_cast<uint8_t>(u.movementUsed + 1);
  // A unit still hidden withdraws without a message, which would give its place away.
  if (Hidden(unit)) return;
  Present().CentreOn(gLoc[unit].column, gLoc[unit].row, true, ViewSide);
  PresentMessage(MessageSpot::kMsgEventShort, 14, "%.15s retreats in panic from %.15s!", u.name,
                    IsUnitRow(assaulted) ? gUnit[assaulted].name : "");
  BattleSpeedPause();
  Present().Pause(PauseName::kPausePanic);
}

namespace {

// The sources of the explosions now going off (ExplosionChain, combat/
// tables.h). A unit already blowing up is not hit by the blasts it set off
// (two carriers side by side would otherwise set each other off without end),
// and a chain stops after kExplosionChainLimit blasts inside one another, so
// that a crowded hex cannot exhaust the stack.

bool BlowingUp(int unit) {
  for (int k = 0; k < ExplosionChainDepth; ++k)
    if (ExplosionChain[k] == unit) return true;
  return false;
}

void HitByExplosion(int16_t column, int16_t row, int source);

// The weapon of the blasts is taken from an order-of-battle file the first
// time it is asked. While no file of the battle's nations can be found, every
// blast of a chain would look for the same missing files again (a search of
// the game folder each): a chain asks once while nothing that decides it has
// changed, and the files do not come and go inside one chain
// (BlastWeaponMissing, combat/tables.h).

bool BlastWeaponKnownMissing() {
  // Every part must still match: the same chain, no order-of-battle file loaded since, and the
  // same two nations. A new chain gets a new number and so searches once more.
  const MissingBlastWeaponRec& m = BlastWeaponMissing;
  return m.chain == ExplosionChainsStarted && LoadedOobNation < 0 && m.nation[0] == gScenario.Nation[0] &&
         m.nation[1] == gScenario.Nation[1];
}

// Always returns a row, even when the files are missing, so the caller must be ready for a weapon
// row that is not in use.
int BlastWeaponRow() {
  if (BlastWeaponKnownMissing()) return kExplosionWeaponRow;
  const int row = ExplosionWeaponRow();
  // No file loaded and no weapon in the row: the files are missing.
  if (LoadedOobNation < 0 && !WeaponTable[row].inUse)
    BlastWeaponMissing = {ExplosionChainsStarted, {gScenario.Nation[0], gScenario.Nation[1]}};
  return row;
}

}  // namespace

// Works as a stack: the source is pushed before its blast and popped after it, so the depth must
// come back to its old value on every path. The limit is tested before the push. Only the
// outermost blast counts up the chain number; nested ones share it, and with it the note about
// missing files.
void ExplosionEffects(int16_t column, int16_t row, int source) {
  if (ExplosionChainDepth >= kExplosionChainLimit) return;
  if (ExplosionChainDepth == 0) ++ExplosionChainsStarted;
  ExplosionChain[ExplosionChainDepth++] = source;
  HitByExplosion(column, row, source);
  --ExplosionChainDepth;
}

namespace {

void HitByExplosion(int16_t column, int16_t row, int source) {
  const bool animations = gPref[kPrefAnimation] != 0;
  if (animations) {
    Present().HexCircle(column, row, 3, 14);
    Present().Pause(PauseName::kPauseBlastCircle);
  }
  const int weapon = BlastWeaponRow();
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (i == source || !u.inPlay || u.status >= kStatusAbandoned) continue;
    // Passengers are measured from the unit that carries them.
    const LocRec& at = gLoc[TopCarrier(i)];
    int f = u.airborne ? kNotHit : HexDistance(column, row, at.column, at.row);
    // The source's own hex counts as distance 1, which also keeps the divisions by f below from
    // dividing by zero.
    if (f == 0) f = 1;
    // The chain is asked only of the units in reach: it may be deep.
    if (f > 3 || BlowingUp(i)) continue;
    // Suppression falls off fast: 4 at distance 1, 1 at distance 2 and 0 at distance 3. Armoured
    // units get half, so 2, 0 and 0.
    const int s = f > 1 ? 3 - f : 5 - f;
    if (IsSoftTarget(i)) {
      if (RandomBelow(100) > 33) AddSuppression(i, s);
      if (f <= 1) {
        if (animations) Present().Shot({column, row, at.column, at.row, 1, 1526, -1});
        ApplyHitEffects(i, 96 / f, 48 / f, 0, source);
      }
    } else if (RandomBelow(100) > 66) {
      AddSuppression(i, s / 2);
      // A penetration can set off another explosion, which comes back into this function before
      // the loop goes on. The chain check above keeps such nested blasts from hitting a unit that
      // is still exploding.
      ResolvePenetration(i, weapon, 99, kAmmoHe, source, -1);
    }
  }
}

}  // namespace

// Wider than the close-combat specialists above: it takes in the engineer and mine-clearing tanks
// but leaves out anti-tank infantry.
bool IsEngineer(int unit) {
  if (!IsUnitRow(unit)) return false;
  return Among(gUnit[unit].unitClass,
               {kClassEngineer, kClassMineclearTank, kClassEngineerTank, kClassPioneers, kClassParaEngineers,
                kClassCommandoEngineers, kClassSkiPioneers, kClassGuardsEngineers, kClassMarineEngineers,
                kClassAirmobileEngineer, kClassEngineerSupportSquad, kClassRangerPioneer});
}
