// Until the victory hexes are placed by their own rules, a generated map gets
// none: every entry is put off the map as neutral, keeping the value the
// generator gave it, and both sides' priority targets are cleared.
#include "location/victory_hexes.h"

#include "flow/scenario.h"
#include "screens/tables.h"
#include "terrain/generator_state.h"

void PlaceVictoryHexes() {
  for (int i = 0; i < 21; ++i) {
    gScenario.VictoryHexColumn[i] = 222;
    gScenario.VictoryHexRow[i] = 222;
    gScenario.VictoryHexOwner[i] = 2;
  }
  for (auto& side : gPri)
    for (PriorityTargetRec& p : side) p = {0, 0, 222, 222};
}

void SetRailwayChance(int16_t percent) { RailwayChance = percent >= 0 && percent <= 100 ? percent : 0; }
