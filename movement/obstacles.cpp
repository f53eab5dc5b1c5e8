/*
 * Resolves what mines and demolition charges do to units, and lets a side's units clear dragon's
 * teeth, wire and mines. Each obstacle lives in two places that must change together: a map layer
 * (gMine with gMineDetect, gWire, gDragon) that says whether the hex has it, and a marker row in
 * gLoc whose direction2 holds how much is left. The clearing functions walk the units, find a hex
 * through WorkingHex, look up its marker and roll effort against resistance. A failed attempt at
 * mines can lead back into EnterMinefield.
 */
#include "movement/obstacles.h"

#include <algorithm>

#include "movement/bombard_marks.h"
#include "combat/assault.h"
#include "combat/carried_charges.h"
#include "combat/class_groups.h"
#include "combat/destruction.h"
#include "combat/strength_icons.h"
#include "combat/suppression.h"
#include "core/presenter.h"
#include "forces/passengers.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/crews.h"
#include "movement/entry_cost.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

constexpr int kMineAnimation = 1548;

bool MrvClass(int c) {
  return Among(c, {kClassMrvApc, kClassLightMrvApc, kClassHeavyMrvApc, kClassMrvIfv, kClassMrvLightIfv});
}
bool FootEngineer(int unit) {
  return IsEngineer(unit) && gUnit[unit].unitClass != kClassMineclearTank &&
         gUnit[unit].unitClass != kClassEngineerTank;
}
bool Infantry(int unit) { return ClassKindTable[gUnit[unit].unitClass] == kKindInfantry; }

bool OnHex(const LocRec& place, int16_t column, int16_t row) { return place.column == column && place.row == row; }

// The minefield picture by density: the clearing code counts from density
// 0, the mine hits from density 10.
int16_t MinefieldPicture(int level) { return static_cast<int16_t>(1426 + std::clamp(level, 0, 3)); }

// Both layers go together, because ClearMines finds its hexes through gMineDetect alone. A marker
// of -1 clears just the layers.
void ClearMinefield(int16_t column, int16_t row, int marker) {
  gMine[column][row] = 0;
  gMineDetect[column][row] = 0;
  if (marker >= 0) ClearObjectHex(marker);
}

// The marker of a destroyed or immobilised vehicle on its hex.
void PutVehicleMarker(int unit, int picture1, int picture2) {
  LocRec& m = gLoc[WreckRow(unit)];
  m.picture1 = static_cast<int16_t>(picture1);
  m.picture2 = static_cast<int16_t>(picture2);
  m.direction1 = 5;
  m.direction2 = 5;
  m.hidden = 0;
  SetObjectHex(WreckRow(unit), gLoc[unit].column, gLoc[unit].row);
  m.ownerSide = 2;
}

// The loss is capped at the men left, so the unsigned count cannot wrap below 0. Even a loss of 0
// pins the unit and uses up its movement.
void MineLoss(int unit, int loss) {
  UnitRec& u = gUnit[unit];
  loss = std::min<int>(loss, u.men);
  u.men = static_cast<uint8_t>(u.men - loss);
  u.damage = static_cast<uint16_t>(u.damage + loss);
  u.casualties = static_cast<uint8_t>(u.casualties + loss);
  u.status = kStatusPinned;
  u.movementUsed = 99;
  SetStrengthIcon(unit);
}

// Settles the passengers first, then the vehicle, which ends up either destroyed or immobilised.
// The first passenger's row is kept in a local so that it can still be reached after the
// unloading.
void MineHitsVehicle(int unit, int16_t column, int16_t row) {
  UnitRec& u = gUnit[unit];
  const int first = u.nextPassenger;
  if (first >= 0 && first < kUnitRows && gUnit[first].inPlay) {
    UnloadPassengers(unit, false, 25, 10, -1);
    int loss;
    // In an MRV class 65 of 99 draws spare the passenger and the others cost it 0 to 2 men;
    // elsewhere it loses 0 to 9.
    if (MrvClass(u.unitClass))
      loss = RandomBelow(99) > 33 ? 0 : RandomBelow(3);
    else
      loss = RandomBelow(10);
    // A passenger the unloading has already killed stays out of the fight.
    if (gUnit[first].status < kStatusAbandoned) MineLoss(first, loss);
  }
  // The draw below runs from 0 to 8. Protection 7 leaves only the 8, one chance in 9, while
  // protection 3 is beaten by five of the nine draws; from 8 up the vehicle is only immobilised.
  const int protection = MrvClass(u.unitClass) ? 7 : std::max<int>(u.size, u.armour[1][0]);
  if (RandomBelow(9) > protection) {
    // The crew gets its chance before the vehicle is destroyed; experience 55 gives it one in two.
    if (RandomBelow(110) < u.experience) BailOutCrew(unit, 1, 99);
    DestroyUnit(unit, 1, -1);
    const int picture1 = kBurningWreckPicture + RandomBelow(3);
    const int picture2 = kBurningWreckPicture + RandomBelow(3);
    PutVehicleMarker(unit, picture1, picture2);
    gBlock[column][row].smokeLevel = 101;
    PresentMessage(MessageSpot::kMsgSecond, 14, "%.15s DESTROYED by MINE", u.name);
    Present().Sound(72);
    Present().Pause(PauseName::kPauseBattleSpeed);
    SpreadPanic(unit);
  } else {
    // The speeds themselves are zeroed, on land and in water, rather than the movement marked as
    // used.
    u.speed = 0;
    u.swimSpeed = 0;
    AddSuppression(unit, 10);
    u.damage = static_cast<uint16_t>(u.damage + 1);
    gLoc[unit].hidden = 0;
    PutVehicleMarker(unit, kWreckPicture, kWreckPicture);
    PresentMessage(MessageSpot::kMsgSecond, 14, "%.15s IMMOBILISED by MINE", u.name);
    Present().Pause(PauseName::kPauseBattleSpeed);
  }
}

void MineHitsFootUnit(int unit) {
  UnitRec& u = gUnit[unit];
  if (IsMotorcycleClass(u.unitClass) && u.nextPassenger >= 0) UnloadPassengers(unit, false, 0, 0, -1);
  // One or two men are lost, but no more than the unit has; suppression then rises by 3 for each.
  const int loss = std::min<int>(1 + RandomBelow(2), u.men);
  MineLoss(unit, loss);
  if (loss > 1)
    PresentMessage(MessageSpot::kMsgSecond, 14, " %d CASUALTIES in MINEFIELD", loss);
  else
    PresentMessage(MessageSpot::kMsgSecond, 14, " %d CASUALTY in MINEFIELD", loss);
  Present().Pause(PauseName::kPauseBattleSpeed);
  AddSuppression(unit, 3 * loss);
  if (u.men == 0) {
    DestroyUnit(unit, 1, -1);
    ClearObjectHex(unit);
  }
}

// The hex a clearing unit works on: its own, or for an engineer whose own hex
// holds no such obstacle the hex in front of it. false when neither has it.
bool WorkingHex(int unit, uint8_t (&layer)[kMapColumns][kMapRows], int16_t* column, int16_t* row) {
  *column = gLoc[unit].column;
  *row = gLoc[unit].row;
  // Its own hex comes first, so an engineer looks ahead only when that holds no such obstacle.
  // After a false return the column and row may already be those of the hex in front.
  if (InMapArray(*column, *row) && layer[*column][*row] == 1) return true;
  if (!IsEngineer(unit)) return false;
  const int16_t facing = WrapIndex(static_cast<int16_t>(gLoc[unit].direction1 % 6), 6);
  HexStep(facing, 1, *column, *row, column, row);
  return InMapArray(*column, *row) && layer[*column][*row] == 1;
}

// The units of the side that may work on obstacles at all.
bool MayClear(int unit, int side) {
  const UnitRec& u = gUnit[unit];
  return u.inPlay && gLoc[unit].ownerSide == side && u.status < kStatusRetreating;
}

void ClearingDone(int16_t column, int16_t row, bool wait) {
  AssignBombardToHex(column, row, 75, ActiveSide);
  Present().Show();
  if (wait) Present().Pause(PauseName::kPauseObstacle);
  Present().Pause(PauseName::kPauseBattleSpeed);
}

int TeethMarkerOn(int16_t column, int16_t row) {
  for (int r = kFirstTeethRow; r <= kLastTeethRow; ++r)
    if (OnHex(gLoc[r], column, row)) return r;
  return -1;
}

}  // namespace

// Markers of the other kind are passed over, so a hex may hold both. A direction2 of 1003 is wire
// with 3 strands, 12 is a mine density.
int ObstacleMarkerOn(int16_t column, int16_t row, bool wire) {
  for (int r = kFirstObstacleRow; r <= kLastObstacleRow; ++r) {
    if (!OnHex(gLoc[r], column, row)) continue;
    if ((gLoc[r].direction2 > kWireStrandBase) == wire) return r;
  }
  return -1;
}

// Rolls once for the unit against the density. A miss leaves the field as it was, though an
// engineer may discover it; a hit uses up one mine and then hurts the unit as a vehicle or as a
// foot unit.
void EnterMinefield(int16_t column, int16_t row, int unit) {
  if (unit < 0 || unit >= UnitRowLimit() || !gUnit[unit].inPlay) return;
  UnitRec& u = gUnit[unit];
  if (u.status > kStatusRouted || gPref[kPrefMines] == 0 || HexOffMap(column, row)) return;
  int marker = -1;
  for (int r = kFirstObstacleRow; r <= kLastObstacleRow && marker < 0; ++r)
    if (OnHex(gLoc[r], column, row)) marker = r;
  // This search takes the first marker of either kind, so on a wired hex direction2 could be a
  // strand count. Without a usable density the mine flags are dropped.
  if (marker < 0 || gWire[column][row] == 1) {
    gMine[column][row] = 0;
    gMineDetect[column][row] = 0;
    return;
  }
  int density = gLoc[marker].direction2;
  // Done before the roll, so the move can no longer be undone even if nothing goes off or the unit
  // is a hovercraft.
  UndoMoveRecord.UndoUnit = -1;
  const bool known = gMineDetect[column][row] == 1;
  // Density 20, 3 hexes moved and 10 men make 33 in an unknown field, so draws 0 to 33 of 50 hit.
  // An engineer has 33 / 5 = 6 instead. If the field is known the men do not count, and 23 - 5 =
  // 18.
  int a = density + u.hexesMoved;
  if (!known && u.hexesMoved > 1) a += u.men;
  if (u.unitClass == kClassHovercraft) return;
  if (u.movementUsed == 0 &&
      (u.unitClass == kClassMineclearTank || u.unitClass == kClassEngineerTank || Infantry(unit)) && known)
    a /= 10;
  else if (IsEngineer(unit))
    a /= 5;
  if (known) a = std::min(a - 5, 30);
  // At least 1 keeps two draws in 50 dangerous, even for a careful unit in a known field.
  a = std::max(a, 1);

  if (RandomBelow(50) > a) {
    // Other units pass without learning that the hex is mined.
    if (!IsEngineer(unit)) return;
    gLoc[marker].hidden = 0;
    if (known) return;
    // Discovering the field costs the engineer the rest of its movement.
    u.movementUsed = u.speed;
    Present().Sound(1);
    gMineDetect[column][row] = 1;
    Present().CentreOn(column, row, false, ViewSide);
    PresentMessage(MessageSpot::kMsgSecondIndent, 14, "%.15s detects MINEFIELD", u.name);
    return;
  }
  gMineDetect[column][row] = 1;
  density = std::max(density - 1, 0);
  gLoc[marker].direction2 = static_cast<int16_t>(density);
  // The fewer mines remain, the likelier the field vanishes: with 2 left, three draws in five
  // clear it, with none left it is certain, and with 5 or more it stays.
  if (RandomBelow(5) >= density) {
    ClearMinefield(column, row, marker);
  } else {
    gLoc[marker].hidden = 0;
    gLoc[marker].picture1 = MinefieldPicture(density / 10 - 1);
  }
  ShotSound = 24;
  Present().Shot(ShotRec{column, row, column, row, 1, kMineAnimation, -1});
  const int locomotion = ClassLocomotionTable[u.unitClass];
  // Motorcycles have a locomotion too but suffer like men on foot.
  if (locomotion > 0 && !IsMotorcycleClass(u.unitClass))
    MineHitsVehicle(unit, column, row);
  else
    MineHitsFootUnit(unit);
}

// Tries each enemy charge on the hex in turn, so several may go off in one call.
bool TriggerDemolitions(int16_t, int16_t, int unit) {
  if (unit < 0 || unit >= UnitRowLimit()) return false;
  const UnitRec& u = gUnit[unit];
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  if (u.status >= kStatusAbandoned || HexOffMap(column, row)) return false;
  bool result = false;
  const int count = UnitRowLimit();
  for (int c = 0; c < count; ++c) {
    const UnitRec& charge = gUnit[c];
    // An earlier charge may have finished the unit; u is a reference, so its status is current
    // here.
    if (u.status >= kStatusAbandoned) break;
    if (!charge.inPlay || charge.unitClass != kClassDemolition || charge.status >= kStatusAbandoned ||
        charge.side == u.side || charge.reinforcementTurn != 0 || charge.offMapType || !OnHex(gLoc[c], column, row))
      continue;
    // After 3 hexes a hidden charge has 70 + 18 = 88 percent, a visible one 44, and an engineer
    // meeting the hidden one 70. A ready engineer that moved less than 2 hexes drops to 2 whatever
    // came before. Five hexes would make 100, which is cut to 95.
    double chance = u.hexesMoved * 6 + 70;
    if (!gLoc[c].hidden) chance *= 0.5;
    if (IsEngineer(unit)) {
      if (u.hexesMoved < 2) {
        chance *= 0.5;
        if (u.status == kStatusReady) chance = 2;
      } else {
        chance *= 0.8;
      }
    }
    const int percent = std::clamp(static_cast<int>(chance), 2, 95);
    // The charge is detonated only after a successful roll, and a false result from it counts as
    // no explosion.
    if (RandomBelow(100) >= percent || !DetonateCarriedCharges(c)) continue;
    Present().CentreOn(column, row, false, ViewSide);
    PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s TRIGGERS A DEMOLITION!", u.name);
    Present().Pause(PauseName::kPauseBattleSpeed);
    AssignBombardToHex(column, row, 75, ActiveSide);
    result = true;
  }
  return result;
}

void ClearDragonTeeth(int side) {
  Present().ClearPane(PresenterPane::kMessage, 0);
  const int count = UnitRowLimit();
  for (int unit = 0; unit < count; ++unit) {
    if (!MayClear(unit, side) || !IsEngineer(unit)) continue;
    int16_t column = 0, row = 0;
    if (!WorkingHex(unit, gDragon, &column, &row)) continue;
    const UnitRec& u = gUnit[unit];
    Present().CentreOn(column, row, false, ViewSide);
    const int marker = TeethMarkerOn(column, row);
    if (marker < 0) continue;
    int work = u.men * u.experience / 10;
    if (u.unitClass == kClassEngineerTank) work = 300;
    if (u.unitClass == kClassMineclearTank) work = 100;
    if (u.hexesMoved > 0 || u.status == kStatusPinned) work /= 2;
    int cleared = 0;
    // Work halves after every try, whether it succeeded or not, so the loop must end: 300 allows
    // at most nine tries, each weaker than the last. Opening the hex ends it early through
    // gDragon.
    while (work > 0 && gDragon[column][row] == 1 && gLoc[marker].direction2 > 0) {
      const int effort = RandomBelow(static_cast<int16_t>(work + 1));
      const int resistance = RandomBelow(50);
      if (effort > resistance && RandomBelow(100) > u.suppression) {
        LocRec& m = gLoc[marker];
        --m.direction2;
        ++cleared;
        m.picture1 = static_cast<int16_t>((m.direction2 < 10 ? 1421 : 1423) + RandomBelow(2));
        // The hex opens before the last tooth is gone: with 4 or fewer left for certain, with 8 in
        // one case of five, with 9 or more not yet.
        if (m.direction2 < 5 + RandomBelow(5)) {
          gDragon[column][row] = 0;
          ClearObjectHex(marker);
        }
      }
      work /= 2;
    }
    if (cleared == 0) continue;
    if (cleared > 1)
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS %d DRAGON TEETH", u.name, cleared);
    else
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS 1 DRAGONS TOOTH", u.name);
    ClearingDone(column, row, false);
    Present().ClearPane(PresenterPane::kMessage, 0);
  }
}

// Each unit gets a single try here, unlike the repeated tries at teeth and mines; its success then
// decides how many strands fall.
void ClearWire(int side) {
  Present().ClearPane(PresenterPane::kMessage, 0);
  const int count = UnitRowLimit();
  for (int unit = 0; unit < count; ++unit) {
    if (!MayClear(unit, side) || !(IsEngineer(unit) || Infantry(unit))) continue;
    int16_t column = 0, row = 0;
    if (!WorkingHex(unit, gWire, &column, &row)) continue;
    const UnitRec& u = gUnit[unit];
    Present().CentreOn(column, row, false, ViewSide);
    const int marker = ObstacleMarkerOn(column, row, true);
    if (marker < 0) continue;
    int work = u.men * u.experience / 10;
    // Ten men with experience 60 start from 60: as foot engineers they reach 100, as plain
    // infantry 30.
    if (IsEngineer(unit))
      work += u.unitClass == kClassEngineerTank ? 85 : u.unitClass == kClassMineclearTank ? 60 : 40;
    else
      work /= 2;
    if (RandomBelow(80) < u.experience) work += 20;
    if (u.hexesMoved > 1 || u.status == kStatusPinned) work /= 2;
    work = std::max(work, 1);
    const int effort = RandomBelow(static_cast<int16_t>(work + 1));
    if (effort <= RandomBelow(50)) continue;
    // A success removes at least one strand. An engineer tank can take up to three, a mineclearing
    // tank or other engineers two, and infantry just the one.
    int strands = 1;
    if (u.unitClass == kClassEngineerTank) {
      if (RandomBelow(99) > 25) {
        ++strands;
        if (RandomBelow(99) < u.experience) ++strands;
      }
    } else if (u.unitClass == kClassMineclearTank) {
      if (RandomBelow(99) > 50) ++strands;
    } else if (IsEngineer(unit)) {
      if (RandomBelow(99) < u.experience / 2) ++strands;
    }
    LocRec& m = gLoc[marker];
    m.direction2 = static_cast<int16_t>(m.direction2 - strands);
    // At 1000 or below no strand is left; 1002 less 3 strands gives 999, hence a comparison rather
    // than a test for equality.
    const bool gone = m.direction2 < kWireStrandBase + 1;
    if (gone) {
      gWire[column][row] = 0;
      m.direction2 = -1;
      ClearObjectHex(marker);
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS A PATH THROUGH THE WIRE", u.name);
    } else if (strands > 1) {
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS %d STRANDS OF WIRE", u.name, strands);
    } else {
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS 1 STRAND OF WIRE", u.name);
    }
    ClearingDone(column, row, true);
  }
}

void ClearMines(int side) {
  Present().ClearPane(PresenterPane::kMessage, 0);
  const int count = UnitRowLimit();
  for (int unit = 0; unit < count; ++unit) {
    const UnitRec& u = gUnit[unit];
    if (!MayClear(unit, side) ||
        !(u.unitClass == kClassMineclearTank || u.unitClass == kClassEngineerTank || Infantry(unit)))
      continue;
    int16_t column = 0, row = 0;
    // Working from gMineDetect means that only discovered mines are cleared.
    if (!WorkingHex(unit, gMineDetect, &column, &row) || HexOffMap(column, row)) continue;
    Present().CentreOn(column, row, false, ViewSide);
    const int marker = ObstacleMarkerOn(column, row, false);
    if (marker < 0) continue;
    int work = u.men * u.experience / 10;
    if (FootEngineer(unit)) work *= 4;
    if (u.unitClass == kClassMineclearTank) work = 250;
    if (u.unitClass == kClassEngineerTank) work = 150;
    if (u.hexesMoved > 0 || u.status == kStatusPinned) work /= 2;
    int cleared = 0;
    bool gone = false;
    while (work > 0 && !gone && gLoc[marker].direction2 > 0) {
      const int effort = RandomBelow(static_cast<int16_t>(work + 1));
      const int resistance = RandomBelow(50);
      // Three tests must all pass: effort above resistance, morale (80 or more does not fail) and
      // suppression.
      if (effort > resistance && RandomBelow(80) < u.morale && RandomBelow(100) > u.suppression) {
        LocRec& m = gLoc[marker];
        --m.direction2;
        ++cleared;
        m.picture1 = MinefieldPicture(m.direction2 / 10);
        // With 4 mines left, six draws in ten open the hex; with 10 or more it cannot open yet,
        // and with none it must.
        if (RandomBelow(10) >= m.direction2) {
          gone = true;
          ClearMinefield(column, row, marker);
        }
      }
      work /= 2;
    }
    const int left = gLoc[marker].direction2;
    if (cleared == 0) {
      // Only a unit that cleared nothing risks this. With 40 mines left the first draw passes one
      // time in five, and experience 60 lets the second pass 39 times in 100; EnterMinefield then
      // makes its own roll.
      if (RandomBelow(200) < left && RandomBelow(100) > u.experience) EnterMinefield(column, row, unit);
      continue;
    }
    if (gone)
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS A PATH THROUGH THE MINES", u.name);
    else if (cleared > 1)
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS %d MINES (%d)", u.name, cleared, left);
    else
      PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s CLEARS 1 MINE (%d)", u.name, left);
    ClearingDone(column, row, true);
    Present().ClearPane(PresenterPane::kMessage, 0);
  }
}
