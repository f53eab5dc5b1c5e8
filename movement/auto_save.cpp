/*
 * Resets the rows of a side's crews and destroyed units in place, and steps through the rows in
 * play without moving any.
 */
#include "movement/auto_save.h"

#include <cstring>

#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"

void RemoveCrewsAndLosses(int side) {
  for (int row = 0; row < kUnitRows; ++row) {
    UnitRec& u = gUnit[row];
    if (!u.inPlay || u.side != side) continue;
    if (u.unitClass != kClassCrew && u.status < kStatusDestroyed) continue;
    ClearObjectHex(row);
    u.offMap = 1;
    u.nextPassenger = u.carrier = -1;
    u.orderWord = -1;
    u.missionColumn = u.missionRow = 0;
    u.reinforcementTurn = 0;
    u.dugIn = 0;
    u.suppression = 0;
    // A status beyond routed is kept, so a destroyed unit is not revived.
    if (u.status <= kStatusRouted) u.status = kStatusReady;
  }
}

int NextUnitInUse(int row, bool wrap) {
  const int count = UnitRowLimit();
  int r = row;
  // One pass over the used rows at most, so a start outside them ends too.
  for (int step = 0; step <= count; ++step) {
    ++r;
    if (r >= count) {
      if (!wrap) return -1;
      r = 0;
    }
    // With no rows used, r and count are both 0, and this bound stops the read.
    if (r < count && gUnit[r].inPlay) return r;
    if (r == row) return -1;
  }
  return -1;
}
