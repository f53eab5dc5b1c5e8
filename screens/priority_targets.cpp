/*
 * Searches one side's target slots for a hex, passing over unused slots; other sides match
 * nothing.
 */
#include "screens/priority_targets.h"

#include "screens/tables.h"

bool IsPriorityTarget(int side, int column, int row) {
  if (side != 0 && side != 1) return false;
  for (const PriorityTargetRec& p : gPri[side])
    if (p.used && p.column == column && p.row == row) return true;
  return false;
}
