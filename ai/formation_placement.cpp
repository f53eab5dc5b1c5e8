/*
 * Puts the units of one formation on hexes around the cursor hex and turns them the way the
 * formation's head faces. DeployFormationAtHex first offers the job to DeployFormationInLines,
 * which takes most infantry-led formations of a side with mission 2 or more; when that returns
 * false, the ten-slot layout is used, with random scatter and a search for suitable ground. The
 * lines layout makes no terrain check. Both read CursorHex, which must be set beforehand, and both
 * draw random numbers unit by unit in row order, so moving a draw changes later placements.
 */
#include "ai/formation_placement.h"

#include <algorithm>

#include "combat/class_groups.h"
#include "flow/tables.h"
#include "core/unit_classes.h"
#include "forces/unit_slots.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "core/hex_map.h"

namespace {

struct Offset {
  int16_t column, row;
};
constexpr int kLayoutSlots = 10;
// By home edge (0 left, 1 right) and slot (place in formation modulo 10);
// the same values as the orders map's formation moves.
constexpr Offset kDeployLayout[2][kLayoutSlots] = {
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {0, 2}, {-1, 2}},
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {1, 0}, {1, -1}, {1, 1}, {1, -2}, {0, 2}, {1, 2}},
};
constexpr Offset kDefenceLineLayout[kLayoutSlots] = {{0, 0}, {0, -1}, {0, 1},  {0, -2}, {0, 2},
                                                     {0, -3}, {0, 3}, {0, -4}, {0, 4},  {0, 5}};
constexpr Offset kDefenceDepthLayout[kLayoutSlots] = {{0, 0}, {1, -2},  {0, 2}, {1, -4},  {0, 4},
                                                      {-1, -6}, {0, 6}, {-1, -8}, {0, 8}, {0, 9}};
constexpr int kScatterTries = 50;
constexpr int kFixedAuxiliary = 2;

bool IsUnitInPlay(int unit) { return unit >= 0 && unit < kUnitRows && gUnit[unit].inPlay; }

bool Deployable(const UnitRec& u, int formation) {
  return u.formation == formation && u.inPlay && u.reinforcementTurn == 0 && u.men > 0 &&
         u.campaignStatus != kFixedAuxiliary && u.carrier < 0 && !u.offMapType && !u.offMap;
}

// What the placements take from the formation's head.
struct Head {
  int unit = -1;
  int homeEdge = 0;  // 0 left, 1 right
  int mission = 0;
};

bool FindHead(int formation, Head* h) {
  if (formation < 0 || formation >= kFormationRows) return false;
  const int head = gForm[formation].head;
  if (!IsUnitInPlay(head)) return false;
  h->unit = head;
  const int side = gUnit[head].side == 1 ? 1 : 0;
  h->homeEdge = gScenario.HomeEdge[side] ? 1 : 0;
  h->mission = gScenario.Mission[side];
  return true;
}

// The upper bound is held at 2 or more because std::clamp is undefined when its bounds cross, as
// they would on a very small map. With gMaxX 50 the columns run from 2 to 47.
void Clamp(int* column, int* row) {
  *column = std::clamp(*column, 2, std::max(2, gMaxX - 3));
  *row = std::clamp(*row, 2, std::max(2, gMaxY - 3));
}

// The cursor hex clamped: the middle of every layout.
void Centre(int* column, int* row) {
  *column = CursorHex.col;
  *row = CursorHex.row;
  Clamp(column, row);
}

// A formation faces the way its head faces; infantry keeps its turret
// direction.
void PlaceFacingHead(int unit, int column, int row, const Head& head) {
  // DeployFormationInLines adds its offsets without a bounds check, so this clamp is what keeps
  // its units on the map.
  Clamp(&column, &row);
  SetObjectHex(unit, column, row);
  const LocRec& from = gLoc[head.unit];
  gLoc[unit].direction1 = from.direction1;
  if (ClassKindTable[gUnit[unit].unitClass] != kKindInfantry) gLoc[unit].direction2 = from.direction1;
  gUnit[unit].hullFacing = gUnit[unit].turretFacing = gUnit[head.unit].hullFacing;
}

// Toward the home edge for a positive step, toward the enemy for a negative
// one.
int Back(const Head& head, int columns) { return head.homeEdge == 0 ? -columns : columns; }

bool IsSupportWeaponClass(int c) {
  return Among(c, {kClassMachinegun, kClassInfantrySam, kClassHeavyMg, kClassHeavyMgSection, kClassInfAtgm,
                   kClassParaAtgm, kClassRecoillessRifle, kClassParaRcl, kClassHeavyInfAtgm, kClassParaHyInfAtgm});
}
bool IsForwardClass(int c) {
  return Among(c,
               {kClassInfAt, kClassSniper, kClassParaInfAt, kClassParaSniper, kClassCommandoInfAt, kClassCommandoSniper,
                kClassGuerrillaSniper, kClassMarineSniper, kClassMarineInfantryAt, kClassRangerSniper});
}

// The first rule a unit breaks on the hex, or none.
bool Unsuitable(const UnitRec& u, int column, int row, int mission) {
  const HexRec& h = gBlock[column][row];
  const int locomotion = ClassLocomotionTable[u.unitClass];
  if ((h.flags & (kHexStoneBuilding | kHexWoodenBuilding)) && locomotion != 0) return true;
  if ((h.flags & kHexWater) && h.height < -1 && locomotion <= 3) {
    // A swimmer on a side with mission below 2 is accepted at once, so the swamp, mud and mine
    // tests below do not run for it.
    if (u.swimSpeed > 0 && mission < 2) return false;
    return true;
  }
  if ((h.flags & kHexSwamp) && locomotion != 0) return true;
  if (u.status > kStatusRouted) return true;
  if ((h.flags & kHexMud) && locomotion != 0) return true;
  if ((h.flags & kHexImpassable) && locomotion != 0) return true;
  return gMine[column][row] == 1;
}

}  // namespace

bool DeployFormationInLines(int formation) {
  Head head;
  if (!FindHead(formation, &head)) return false;
  if (head.mission < 2) return false;
  if (RandomBelow(99) > 90) return false;
  if (ClassKindTable[gUnit[head.unit].unitClass] != kKindInfantry) return false;
  int cx, cy;
  Centre(&cx, &cy);
  bool placed = false;
  int k = 0;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    const UnitRec& u = gUnit[r];
    if (!Deployable(u, formation)) continue;
    int column, row;
    if (u.vehicle || u.supportFire) {
      // Vehicles and support-fire units take depth slots by their own count, not by place, so they
      // fill the slots from 0 in row order. With a left home edge, back 4 and slot 1, the column
      // is cx - 4 + 1 = cx - 3 and the row cy - 2.
      const Offset& o = kDefenceDepthLayout[k % kLayoutSlots];
      ++k;
      int back = 4;
      if (RandomBelow(99) > 50) back = 3;
      if (RandomBelow(99) > 50) back = 5;
      column = cx + Back(head, back) + o.column;
      row = cy + o.row;
    } else {
      const Offset& o = kDefenceLineLayout[u.place % kLayoutSlots];
      column = cx + o.column;
      row = cy + o.row;
    }
    // This shift comes on top of either layout. Place 0 goes back 2 columns whatever the draw
    // says; a support weapon with another place goes back 2 or 3.
    if (u.place == 0 || IsSupportWeaponClass(u.unitClass)) {
      const bool further = RandomBelow(99) > 50;
      column += Back(head, further && u.place != 0 ? 3 : 2);
    }
    if (IsForwardClass(u.unitClass)) {
      RandomBelow(99);  // drawn and not used: later draws keep their place in the sequence
      column += Back(head, -3);
    }
    // The draw stands before the place test, so place 0 uses up a number too.
    if (RandomBelow(99) > 50 && u.place != 0) column += Back(head, 1);
    if (RandomBelow(99) > 40) {
      if (RandomBelow(99) > 50)
        row -= 1;
      else
        row += 1;
    }
    PlaceFacingHead(r, column, row, head);
    placed = true;
  }
  return placed;
}

void DeployFormationAtHex(int formation) {
  Head head;
  if (!FindHead(formation, &head)) return;
  if (DeployFormationInLines(formation)) return;
  int cx, cy;
  Centre(&cx, &cy);
  for (int r = 0; r < UnitRowLimit(); ++r) {
    const UnitRec& u = gUnit[r];
    if (!Deployable(u, formation)) continue;
    const Offset& o = kDeployLayout[head.homeEdge][u.place % kLayoutSlots];
    int column = cx + o.column, row = cy + o.row;
    // On this draw the unit leaves its slot for a random hex at most 3 columns and 5 rows from the
    // centre; subtracting a second draw allows both directions.
    if (RandomBelow(3) == 1) {
      column = cx + RandomBelow(4);
      column -= RandomBelow(4);
      row = cy + RandomBelow(6);
      row -= RandomBelow(6);
    }
    // Each retry steps from the hex just refused, not from the slot, so a unit can drift away from
    // the layout. After 50 steps the last hex is taken even when unsuitable, which ends the loop.
    for (int tries = 0;; ++tries) {
      Clamp(&column, &row);
      if (!Unsuitable(u, column, row, head.mission) || tries == kScatterTries) break;
      row += RandomBelow(2);
      row -= RandomBelow(2);
      column += RandomBelow(3);
      column -= RandomBelow(3);
    }
    PlaceFacingHead(r, column, row, head);
  }
}
