#include "forces/unit_helpers.h"

#include "core/unit_classes.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

// A place column or row taken as unsigned: a negative one is beyond every
// map.
bool BelowUnsigned(int value, int limit) { return static_cast<uint16_t>(value) < static_cast<uint32_t>(limit); }

bool Selectable(int r, int side, bool includeAll) {
  const UnitRec& u = gUnit[r];
  if (!u.inPlay || u.side != side) return false;
  if (includeAll) return true;
  if (u.carrier >= 0) return false;
  if (ScenarioEditorActive == 1) return true;
  return u.status <= kStatusRouted && u.offMap != 1 && u.offMapType != 1 && u.reinforcementTurn == 0;
}

// The best candidate so far of one ordering rule; a later row replaces it
// only when strictly better, so ties keep the lowest row.
struct Candidate {
  int row = -1;
  int formation = 0, place = 0;
};

// (formation, place) comes before the candidate's in the order asked:
// ascending for the next unit, descending for the previous one.
bool Better(int formation, int place, const Candidate& c, bool ascending) {
  if (c.row < 0) return true;
  if (formation != c.formation) return ascending ? formation < c.formation : formation > c.formation;
  return ascending ? place < c.place : place > c.place;
}

void Offer(Candidate* c, int row, int formation, int place, bool ascending) {
  if (Better(formation, place, *c, ascending)) *c = {row, formation, place};
}

// One scan for both directions: the same formation beyond the place, then
// the formations beyond, then the wrap from the other end. The wrap also
// takes the places before the unit's own in its formation, so that a side
// of a single formation still comes round to its first unit.
int StepInOrder(int unit, int side, bool includeAll, bool forward) {
  const int F = ValidUnit(unit) ? gUnit[unit].formation : -1;
  const int P = ValidUnit(unit) ? gUnit[unit].place : -1;
  Candidate same, beyond, wrap;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    if (!Selectable(r, side, includeAll)) continue;
    const int f = gUnit[r].formation, p = gUnit[r].place;
    if (f == F) {
      if (forward ? p > P : p < P)
        Offer(&same, r, f, p, forward);
      else if (p != P)
        Offer(&wrap, r, f, p, forward);
    } else if (forward ? f > F : f < F) {
      Offer(&beyond, r, f, p, forward);
    } else {
      Offer(&wrap, r, f, p, forward);
    }
  }
  if (same.row >= 0) return same.row;
  if (beyond.row >= 0) return beyond.row;
  if (wrap.row >= 0) return wrap.row;
  return unit;
}

int CountAt(int column, int row, bool visibleOnly) {
  if (column < 0 || row < 0) return 0;
  int n = 0;
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gLoc[r].column == column && gLoc[r].row == row && (!visibleOnly || gLoc[r].hidden == 0))
      ++n;
  return n;
}

}  // namespace

void ClearHexMarks() {
  for (int x = 0; x < gMaxX && x < kMapColumns; ++x)
    for (int y = 0; y < gMaxY && y < kMapRows; ++y) gBlock[x][y].mark = 0;
}

int NextUnitInOrder(int unit, int side, bool includeAll) { return StepInOrder(unit, side, includeAll, true); }

int PreviousUnitInOrder(int unit) {
  if (!ValidUnit(unit)) return unit;
  return StepInOrder(unit, gLoc[unit].ownerSide, false, false);
}

int NextFormationHeadUnit(int unit) {
  if (!ValidUnit(unit)) return unit;
  const int side = gLoc[unit].ownerSide, F = gUnit[unit].formation;
  int above = -1, lowest = -1;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    const UnitRec& u = gUnit[r];
    if (!u.inPlay || u.side != side || !BelowUnsigned(gLoc[r].column, gMaxX)) continue;
    if (u.formation > F && (above < 0 || u.formation < gUnit[above].formation)) above = r;
    if (lowest < 0 || u.formation < gUnit[lowest].formation) lowest = r;
  }
  if (above >= 0) return above;
  return lowest >= 0 ? lowest : unit;
}

int CountUnitsAtHex(int column, int row) { return CountAt(column, row, false); }

int CountVisibleUnitsAtHex(int column, int row) { return CountAt(column, row, true); }

int UnitAtHex(int column, int row) {
  if (!BelowUnsigned(column, gMaxX) || !BelowUnsigned(row, gMaxY)) return -1;
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gLoc[r].column == column && gLoc[r].row == row) return r;
  return -1;
}
