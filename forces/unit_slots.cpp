/*
 * Hands out free unit rows, takes units out of play and steps through a side's units by row. The
 * scans stop at gUnitRowCount, one past the highest row in play, which RecountUnits works out; a
 * unit put into play beyond it is missed until the next recount. A row from AllocUnitSlot is not
 * yet in play, so the caller must set inPlay before asking for another, or the same row comes
 * back.
 */
#include "forces/unit_slots.h"

#include <algorithm>
#include <cstring>

#include "forces/leaders.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"

namespace {

bool InPlayOfSide(int row, int side) { return gUnit[row].inPlay && gUnit[row].side == side; }

}  // namespace

// The clamp keeps a negative or oversized count from leading a scan outside gUnit.
int UnitRowLimit() { return std::clamp<int>(gUnitRowCount, 0, kUnitRows); }

int AllocUnitSlot(int side) { return AllocUnitSlotFrom(side, RecountUnits(side), 0); }

int AllocUnitSlotFrom(int side, int count, int from) {
  if (count >= kUnitsPerSide) return -1;
  for (int row = std::max(from, 0); row < kUnitRows; ++row) {
    UnitRec& u = gUnit[row];
    if (u.inPlay) continue;
    // Zero is a real row number, so after the clearing every link has to be set to -1 for none.
    std::memset(&u, 0, sizeof u);
    u.typeRow = -1;
    for (int i = 0; i < 4; ++i) u.reservedWeaponRows[i] = -1;
    u.nextPassenger = -1;
    u.carrier = -1;
    u.orderWord = -1;
    u.crewLink = -1;
    u.leader = -1;
    u.side = static_cast<uint8_t>(side);
    return row;
  }
  return -1;
}

void RemoveUnit(int row) {
  if (row < 0 || row >= kUnitRows || !gUnit[row].inPlay) return;
  UnitRec& unit = gUnit[row];
  // Cleared before the users are counted below, so that the unit does not count as a user of its
  // own weapons and type and keep them from being released.
  unit.inPlay = 0;
  unit.dugIn = 0;
  LocRec& place = gLoc[row];
  const int16_t column = place.column, hexRow = place.row;
  place.column = place.row = -1;
  place.stackIndex = place.stackCount = 0;
  LocRec& wreck = gLoc[WreckRow(row)];
  wreck.column = wreck.row = -1;
  // The units left on its hex are numbered again without it.
  RecountHexStack(column, hexRow);

  int weaponUsers[4] = {};
  int typeUsers = 0;
  const int bound = UnitRowLimit();
  for (int u = 0; u < bound; ++u) {
    const UnitRec& other = gUnit[u];
    if (!other.inPlay) continue;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (other.weapons[j] == unit.weapons[i]) ++weaponUsers[i];
    if (other.typeRow == unit.typeRow) ++typeUsers;
  }
  for (int i = 0; i < 4; ++i)
    if (weaponUsers[i] == 0) ReleaseWeapon(unit.weapons[i]);
  if (typeUsers == 0) ReleaseUnitType(unit.typeRow);
  ReleaseLeader(row, false);
}

int RecountUnits(int side) {
  gUnitRowCount = 0;
  int count = 0;
  for (int row = 0; row < kUnitRows; ++row) {
    if (!gUnit[row].inPlay) continue;
    if (side < 0 || gUnit[row].side == side) ++count;
    // The bound covers both sides whichever side is counted: units in rows 0, 3 and 7 give 8.
    gUnitRowCount = static_cast<int16_t>(row + 1);
  }
  return count;
}

int FirstUnitOfSide(int side) {
  const int bound = UnitRowLimit();
  for (int row = 0; row < bound; ++row)
    if (InPlayOfSide(row, side)) return row;
  return -1;
}

int NextUnitOfSide(int side, int row, bool wrap) {
  const int bound = UnitRowLimit();
  if (bound == 0) return -1;
  int i = row;
  // Every row below the bound is looked at once at most: a start row of -1
  // or past the bound would otherwise never come round again.
  for (int step = 0; step < bound; ++step) {
    i = std::max(i + 1, 0);
    if (i >= bound) {
      if (!wrap) return -1;
      i = 0;
    }
    // Back at the start row the search ends, so a side's only unit gets -1 and not itself.
    if (i == row) return -1;
    if (InPlayOfSide(i, side)) return i;
  }
  return -1;
}
