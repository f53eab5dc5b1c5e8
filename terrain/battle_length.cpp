/*
 * Adds up a battle's extra turns from its turn count, map size, missions, ground and region, and
 * limits the sum to what the total may hold.
 */
#include "terrain/battle_length.h"

#include <algorithm>

#include "core/scenario_record.h"
#include "core/random.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

constexpr int kJungle = 3;
constexpr int kWinter = 2;

// The extra turns of a map dimension: a long side adds turns, a short one
// takes two or three away, 70..80 hexes add none.
int SizeTurns(int size, bool columns) {
  if (size > 80) {
    const int q = (size - 80) / 10;
    // At 100 columns q is 2 and the result 5 turns; at 100 rows it is 4.
    return columns ? q * 2 + 1 : q / 2 + q + 1;
  }
  if (size < 70) return -(RandomBelow(2) + 2);
  return 0;
}

bool EitherSide(int mission) {
  return gScenario.Mission[0] == mission || gScenario.Mission[1] == mission;
}

}  // namespace

int16_t ComputeBattleTurns(int16_t region) {
  const int turns = gScenario.TurnCount;
  int e = turns < 21 ? 21 - turns : 0;
  int s = SizeTurns(gMaxX, true);
  s += SizeTurns(gMaxY, false);

  if (EitherSide(kMissionDefend)) e += s + RandomFrom1(8) + 8;
  else if (EitherSide(kMissionDelay)) e += s + RandomFrom1(6) + 2;
  else e += s / 2;

  if (gWideRiver == 1 || gBeach == 1 || gScenario.Climate == kJungle || gScenario.Season == kWinter)
    e += RandomFrom1(8) + 6;
  e = std::min(e, kMaxBattleTurns);
  if (region >= 0 && region < kRegionCount) e += RegionTerrainTable[region][kRegionExtraTurnsByte];
  // The region's turns come after the first limit, so the total is checked again: 80 turns with e
  // at 12 leave 5.
  if (turns + e > kMaxBattleTurns) e = kMaxBattleTurns - turns;
  return static_cast<int16_t>(e);
}
