/*
 * Goes over the unit rows once for each formation in use, counting its members in play.
 */
#include "flow/formation_hqs.h"

#include <algorithm>

#include "forces/formation_table.h"
#include "forces/unit_tables.h"

void RelinkFormationHqs() {
  const int bound = std::clamp<int>(gUnitRowCount, 0, kUnitRows);
  for (int f = 0; f < kFormationRows; ++f) {
    FormationRec& form = gForm[f];
    if (!form.inUse) continue;
    const int head = form.head;
    const bool headIsMember = head >= 0 && head < kUnitRows && gUnit[head].inPlay && gUnit[head].formation == f;
    int place = 0;
    for (int u = 0; u < bound; ++u) {
      UnitRec& unit = gUnit[u];
      if (!unit.inPlay || unit.formation != f) continue;
      // The first member found, in the lowest row, replaces a lost head; a head that is still a
      // member stays, whatever its place.
      if (!headIsMember && place == 0) form.head = static_cast<int16_t>(u);
      unit.place = static_cast<uint8_t>(place++);
    }
  }
}
