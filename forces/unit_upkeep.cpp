/*
 * Resets units in play and formations in use in place, then every op-fire filter row, whether or
 * not its unit is in play.
 */
#include "forces/unit_upkeep.h"

#include <cstring>

#include "forces/tables.h"
#include "screens/tables.h"

void ResetUnitsForNextBattle() {
  for (UnitRec& u : gUnit) {
    if (!u.inPlay) continue;
    const int weapon = u.weapons[0];
    // The range check keeps an empty slot (-1) from indexing the weapon table.
    u.fireRange = weapon >= 0 && weapon < kWeaponRows ? WeaponTable[weapon].range : 1;
  }
  for (FormationRec& f : gForm) {
    if (!f.inUse) continue;
    f.rallyColumn = f.rallyRow = 0;
  }
  ResetAllOpFireFilters();
}

void ResetOpFireFilter(int unit) {
  if (unit < 0 || unit >= kOpFireFilterRows) return;
  OpFireFilterRec& f = OpFireFilters[unit];
  // Assigning a fresh record overwrites Spare too, so its bytes are kept here and copied back.
  uint8_t spare[sizeof f.Spare];
  std::memcpy(spare, f.Spare, sizeof spare);
  f = OpFireFilterRec{};
  std::memcpy(f.Spare, spare, sizeof spare);
}

void ResetAllOpFireFilters() {
  for (int unit = 0; unit < kOpFireFilterRows; ++unit) ResetOpFireFilter(unit);
}
