/*
 * Chooses the hex a side makes for and stores it in AiObjectiveHex. PickObjectiveHex first settles
 * on a centre, either a random victory hex the side does not own or a point placed by its home
 * edge, then scans the hexes round it. HexOpenness filters out closed terrain, and ScoreHex weighs
 * the rest by their surroundings and the enemies near them.
 */
#include <algorithm>

#include "ai/tables.h"
#include "combat/class_groups.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "movement/support_classes.h"
#include "movement/support_fire.h"
#include "core/hex_geometry.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

constexpr int kVictoryHexes = 21;

// An entry holds a victory hex when its column and row are above 0 and the
// hex lies on the map: the scenario editor parks unused entries at 222, 222.
bool VictoryHexInUse(int i) {
  const int c = gScenario.VictoryHexColumn[i], r = gScenario.VictoryHexRow[i];
  return c > 0 && r > 0 && c < gMaxX && r < gMaxY;
}

bool AirDefenceClass(int c) { return Among(c, {8, 16, 22, 29, 30, 128, 181}); }

// An enemy closer than 20 hexes lowers the score by its cost plus the hexes it is short of 20:
// cost 30 at distance 5 gives 5 - 20 - 30 = -45, and an air defence class takes off 100 more.
int ScoreHex(int side, int16_t column, int16_t row) {
  int s = HexOpenness(column, row);
  if (s < 50) return s;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = column, r = row;
    HexStep(d, 1, column, row, &c, &r);
    s += HexOpenness(c, r);
  }
  for (int i = 0; i < gUnitRowCount; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side == side || u.offMap) continue;
    const int d = HexDistance(column, row, gLoc[i].column, gLoc[i].row);
    if (d >= 20) continue;
    s += d - 20 - u.cost;
    if (AirDefenceClass(u.unitClass)) s -= 100;
  }
  return s;
}

}  // namespace

int HexOpenness(int16_t column, int16_t row) {
  const uint32_t f = FlagsAt(column, row);
  int s = 0;
  if (f & kHexTrees) s -= 100;
  if (f & kHexStoneBuilding) s -= 10;
  if (f & kHexWoodenBuilding) s -= 10;
  if (f & kHexSecondaryRoad) s += 100;
  if (f & kHexPavedRoad) s += 100;
  if (f & kHexWoodenBridge) s -= 100;
  if (f & kHexStoneBridge) s -= 100;
  if (f & kHexRough) s -= 50;
  if (f & kHexField) s += 50;
  if (f & kHexStream) s -= 50;
  if (f & kHexSwamp) s -= 50;
  // The whole flag word must equal kHexWater, so water with a further flag, such as a bridge,
  // escapes this penalty.
  if (f == kHexWater) s -= 200;
  return s;
}

void PickObjectiveHex(int side) {
  const int s = side == 1 ? 1 : 0;
  // The map's middle stays the answer when no hex of the scan qualifies.
  int16_t bestColumn = static_cast<int16_t>(gMaxX / 2), bestRow = static_cast<int16_t>(gMaxY / 2);
  int best = -29999;
  bool useVictory = false;
  for (int i = 0; i < kVictoryHexes; ++i)
    if (VictoryHexInUse(i) && gScenario.VictoryHexOwner[i] != s) useVictory = true;
  // Two separate draws can drop the victory hexes: this one only when both sides have the same
  // mission, the next in any case.
  if (gScenario.Mission[0] == gScenario.Mission[1] && RandomFrom1(3) == 1) useVictory = false;
  if (RandomFrom1(3) == 1) useVictory = false;

  int centreColumn = 0, centreRow = 0;
  bool found = false;
  if (useVictory) {
    // Random tries give the usable entries equal chances; if all 120 miss, the home edge rule
    // below takes over.
    for (int tries = 0; tries < 120 && !found; ++tries) {
      const int k = RandomBelow(kVictoryHexes);
      if (!VictoryHexInUse(k) || gScenario.VictoryHexOwner[k] == s) continue;
      centreColumn = gScenario.VictoryHexColumn[k];
      centreRow = gScenario.VictoryHexRow[k];
      found = true;
    }
  }
  if (!found) {
    // With gMaxX 90 this is column 76 or 13.
    centreColumn = static_cast<int>(gMaxX * (gScenario.HomeEdge[s] == 0 ? 0.85 : 0.15));
    if (gBeach && gScenario.Mission[s] != 0) {
      for (int i = 0; i < kVictoryHexes; ++i) {
        if (!VictoryHexInUse(i)) continue;
        centreColumn = gScenario.VictoryHexColumn[i];
        break;
      }
    }
    const int up = RandomBelow(8);
    const int down = RandomBelow(8);
    centreRow = gMaxY / 2 + up - down;
  }
  // The inner max keeps the upper bound from falling below 7, since std::clamp needs ordered
  // bounds.
  centreColumn = std::clamp<int>(centreColumn, 7, std::max(7, gMaxX - 7));
  centreRow = std::clamp<int>(centreRow, 7, std::max(7, gMaxY - 7));

  for (int c = centreColumn - 6; c <= centreColumn + 5; ++c) {
    for (int r = centreRow - 6; r <= centreRow + 5; ++r) {
      if (c <= 3 || c >= gMaxX - 3 || r <= 3 || r >= gMaxY - 3) continue;
      if (HexOpenness(static_cast<int16_t>(c), static_cast<int16_t>(r)) < 50) continue;
      const int score = ScoreHex(s, static_cast<int16_t>(c), static_cast<int16_t>(r));
      // On equal scores the hex scanned first stays.
      if (score > best) {
        best = score;
        bestColumn = static_cast<int16_t>(c);
        bestRow = static_cast<int16_t>(r);
      }
    }
  }
  AiObjectiveHex[s] = {bestColumn, bestRow};
}
