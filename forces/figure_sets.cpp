/*
 * Looks up one figure set per side by nation, then uses set 3 to tell equal sets apart and to
 * replace set 1 in season 0.
 */
#include "forces/figure_sets.h"

#include "core/scenario_record.h"


const uint8_t NationFigureSets[93] = {
    0, 2, 1, 2, 1, 3, 1, 1, 4, 2, 2, 2, 1, 1, 2, 1, 0, 4, 1, 4, 1, 1, 2, 4, 1, 4, 2, 1, 1, 1, 1,
    4, 1, 0, 0, 0, 1, 2, 1, 1, 3, 1, 1, 2, 0, 0, 1, 2, 1, 2, 0, 1, 1, 0, 2, 0, 4, 2, 1, 4, 0, 0,
    0, 1, 3, 0, 1, 2, 1, 2, 0, 1, 0, 1, 4, 0, 1, 2, 3, 0, 3, 4, 2, 0, 1, 0, 0, 4, 1, 4, 0, 0, 0,
};

void SetSideFigureSets() {
  // Nations past the table take the most common set rather than reading
  // beyond it.
  auto setOf = [](int nation) -> uint8_t { return nation >= 0 && nation < 93 ? NationFigureSets[nation] : 1; };
  SideFigureSet[0] = setOf(gScenario.Nation[0]);
  SideFigureSet[1] = setOf(gScenario.Nation[1]);
  if (SideFigureSet[0] == SideFigureSet[1]) SideFigureSet[1] = 3;
  // Set 1 gives way only if the other side does not hold 3: 1 and 2 become 3 and 2.
  if (gScenario.Season == 0) {
    if (SideFigureSet[0] == 1 && SideFigureSet[1] != 3) SideFigureSet[0] = 3;
    if (SideFigureSet[1] == 1 && SideFigureSet[0] != 3) SideFigureSet[1] = 3;
  }
}
