/*
 * Checks the row numbers held by a unit in play one after another and names the first that lies
 * outside its table, so the order of the tests decides which name comes back when several are bad.
 */
#include "forces/unit_links.h"

namespace {

bool RowOrNone(int v, int rows) { return v == -1 || (v >= 0 && v < rows); }

}  // namespace

const char* BadUnitLink(const UnitRec& u) {
  if (!u.inPlay) return nullptr;
  if (u.formation >= kFormationRows) return "formation";
  if (!RowOrNone(u.leader, kLeaderRows)) return "leader";
  if (!RowOrNone(u.carrier, kUnitRows)) return "carrier";
  if (!RowOrNone(u.nextPassenger, kUnitRows)) return "next passenger";
  if (!RowOrNone(u.crewLink, kUnitRows)) return "crew";
  if (!RowOrNone(u.spotter, kUnitRows)) return "spotter";
  if (!RowOrNone(u.typeRow, kUnitTypeRows)) return "type row";
  for (int slot = 0; slot < 4; ++slot)
    if (!RowOrNone(u.weapons[slot], kWeaponRows)) return "weapon row";
  return nullptr;
}
