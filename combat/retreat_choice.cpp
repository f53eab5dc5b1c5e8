#include "combat/retreat_choice.h"

#include <cstdlib>

#include "combat/tables.h"
#include "combat/line_of_sight.h"
#include "flow/scenario.h"
#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "movement/entry_cost.h"
#include "shell/hex_geometry.h"
#include "shell/map_objects.h"
#include "terrain/hex_map.h"

namespace {

constexpr int kClosed = -2;
constexpr int kEdgeExit = 999;
constexpr int kCrew = 54;

int Side(int unit) { return gUnit[unit].side == 1 ? 1 : 0; }

// The first direction from the unit's hex towards its home column on its own
// row.
int16_t HomeDirection(int unit) {
  const int16_t homeColumn = gScenario.HomeEdge[Side(unit)] == 0 ? 0 : 160;
  return HexDirections(nullptr, gLoc[unit].column, gLoc[unit].row, homeColumn, gLoc[unit].row);
}

bool NearEdge(int16_t column) { return column <= 5 || column >= gMaxX - 5; }

bool OnHex(int unit, int16_t column, int16_t row) { return gLoc[unit].column == column && gLoc[unit].row == row; }

// Ready or pinned enemies on the ground (not crews) on a hex.
int GroundEnemiesOn(int unit, int16_t column, int16_t row) {
  int n = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (o.inPlay && o.side != gUnit[unit].side && o.status < kStatusRetreating && !o.airborne &&
        o.unitClass != kCrew && OnHex(i, column, row))
      ++n;
  }
  return n;
}

// What units in good order beside the unit cost every way out.
int NeighbourCost(int unit) {
  const UnitRec& u = gUnit[unit];
  int cost = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (!o.inPlay || o.status >= kStatusRetreating) continue;
    if (HexDistance(gLoc[unit].column, gLoc[unit].row, gLoc[i].column, gLoc[i].row) != 1) continue;
    if (o.side != u.side)
      cost += u.vehicle ? 5 : 30;
    else if (!u.vehicle)
      cost += 2;
  }
  return cost;
}

bool EnemyFirerClose(int unit) {
  if (LastFirer < 0 || LastFirer >= kUnitRows) return false;
  const UnitRec& f = gUnit[LastFirer];
  return f.inPlay && f.side != gUnit[unit].side && UnitDistance(unit, LastFirer) <= 4;
}

}  // namespace

int RetreatDirectionScore(int unit, int direction) {
  if (unit < 0 || unit >= kUnitRows || direction < 0 || direction > 5) return kClosed;
  const UnitRec& u = gUnit[unit];
  const int16_t home = HomeDirection(unit);
  int score = 21 - 3 * std::abs(RingDiff(home, static_cast<int16_t>(direction), 6));
  int16_t c = 0, r = 0;
  HexStep(static_cast<int16_t>(direction), 1, gLoc[unit].column, gLoc[unit].row, &c, &r);
  if (HexOffMap(c, r)) return kClosed;
  if (!u.airborne) {
    if (gMineDetect[c][r] && RandomBelow(99) > 66) return kClosed;
    if (gDragon[c][r] && u.vehicle) return kClosed;
    if (gWire[c][r] && RandomBelow(99) > 66) return kClosed;
    score -= NeighbourCost(unit);
  }
  if (EnemyFirerClose(unit)) return kClosed;
  return score < 0 ? kClosed : score;
}

int RetreatDirection(int unit) {
  if (unit < 0 || unit >= kUnitRows) return kNoRetreat;
  const UnitRec& u = gUnit[unit];
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  const int16_t home = HomeDirection(unit);
  const int forward = home == 0 ? 3 : 0;
  int best = -1, bestScore = -1;
  int penalty = 0;
  int16_t lastColumn = column;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = 0, r = 0;
    HexStep(d, 1, column, row, &c, &r);
    lastColumn = c;
    int score;
    if (HexOffMap(c, r)) {
      score = NearEdge(c) && d == home ? kEdgeExit : -3;
    } else {
      const int enemies = CountEnemyReadyInHex(c, r, u.side);
      if (enemies > 0) penalty = 60 * enemies;
      if (HexEntryCost(c, r, unit, 0) >= kImpassable)
        score = u.moveClass == 0 ? 99 : kClosed;
      else
        score = RetreatDirectionScore(unit, d);
      score -= penalty;
      if (d == home && NearEdge(c)) score = kEdgeExit;
    }
    if (score > -1 && score > bestScore) {
      best = d;
      bestScore = score;
    }
  }
  int choice = best >= 0 ? best : home;
  if (choice == forward) choice = home;
  if (NearEdge(lastColumn) && choice != home) choice = home;

  int held = 0, firstFree = -1;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = 0, r = 0;
    HexStep(d, 1, column, row, &c, &r);
    if (GroundEnemiesOn(unit, c, r) > 0)
      ++held;
    else if (firstFree < 0)
      firstFree = d;
  }
  const int threshold = 2 + RandomBelow(3);
  if (held >= threshold || held > 5) {
    if (u.morale < RandomBelow(120) || held == 6) return kNoRetreat;
    choice = firstFree;
  }
  const int here = GroundEnemiesOn(unit, column, row);
  if (here > 0) {
    if (std::min(u.morale - 5 * here, 90) < RandomBelow(100)) return kNoRetreat;
    if (u.status >= kStatusRetreating && RandomBelow(99) > 33) return kNoRetreat;
  }
  return choice;
}

namespace {

// In-play units on the hex of another side than `side` that pass the test.
template <typename Test>
int CountOthersOnHex(int16_t column, int16_t row, int side, Test test) {
  int n = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i)
    if (gUnit[i].inPlay && gUnit[i].side != side && OnHex(i, column, row) && test(i)) ++n;
  return n;
}

}  // namespace

int CountEnemyReadyInHex(int16_t column, int16_t row, int side) {
  return CountOthersOnHex(column, row, side, [](int i) { return gUnit[i].status < kStatusRetreating; });
}

int CountOtherSideInHex(int16_t column, int16_t row, int side) {
  return CountOthersOnHex(column, row, side, [](int i) { return gLoc[i].hidden == 0; });
}
