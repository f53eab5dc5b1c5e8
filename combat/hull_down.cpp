/*
 * Judges the target's own state before the ground: digging in settles the answer, movement or
 * flight rules it out, and only then do terrain and height count.
 */
#include "combat/hull_down.h"

#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

bool ValidUnit(int u) { return u >= 0 && u < kUnitRows; }

// The hex record under a unit; units off the map stand on nothing.
const HexRec* UnitHex(int u) { return HexAt(gLoc[u].column, gLoc[u].row); }

}  // namespace

bool IsHullDown(int16_t target, int16_t firer) {
  if (!ValidUnit(target) || !ValidUnit(firer)) return false;
  const UnitRec& t = gUnit[target];
  if (t.dugIn != 0) return true;
  if (t.hexesMoved != 0 || t.airborne != 0) return false;
  const HexRec* th = UnitHex(target);
  const HexRec* fh = UnitHex(firer);
  const int targetHeight = th ? th->height : 0;
  const int firerHeight = fh ? fh->height : 0;
  if (th && (th->flags & (kHexStoneBuilding | kHexRough)) != 0) return true;
  // A unit off the map counts as height 0. Heights 5 against 3 pass, 4 against 3 do not.
  return targetHeight - firerHeight > 1;
}
