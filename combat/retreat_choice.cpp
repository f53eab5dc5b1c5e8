#include "combat/retreat_choice.h"

#include <cstdlib>

#include "combat/tables.h"
#include "combat/line_of_sight.h"
#include "core/scenario_record.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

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

// What one unit in good order beside the unit costs every way out.
int NeighbourCostOf(const UnitRec& u, const UnitRec& o) {
  if (o.side != u.side) return u.vehicle ? 5 : 30;
  return u.vehicle ? 0 : 2;
}

// What units in good order beside the unit cost every way out.
int NeighbourCost(int unit) {
  int cost = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (!o.inPlay || o.status >= kStatusRetreating) continue;
    if (HexDistance(gLoc[unit].column, gLoc[unit].row, gLoc[i].column, gLoc[i].row) != 1) continue;
    cost += NeighbourCostOf(gUnit[unit], o);
  }
  return cost;
}

bool EnemyFirerClose(int unit) {
  if (LastFirer < 0 || LastFirer >= kUnitRows) return false;
  const UnitRec& f = gUnit[LastFirer];
  return f.inPlay && f.side != gUnit[unit].side && UnitDistance(unit, LastFirer) <= 4;
}

}  // namespace

namespace {

// The score of one direction, with what the units beside the unit cost every
// way out already worked out (it is the same for all six).
int DirectionScore(int unit, int direction, int neighbourCost) {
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
    score -= neighbourCost;
  }
  if (EnemyFirerClose(unit)) return kClosed;
  return score < 0 ? kClosed : score;
}

// The enemies on the unit's six neighbours (by direction) and on its own hex
// (index 6), and what the units beside it cost, counted in one pass over the
// unit table: the choice looks at these seven hexes again and again, and
// nothing moves while it chooses.
constexpr int kOwnHex = 6;
struct Surroundings {
  int16_t column[7] = {}, row[7] = {};
  int enemiesReady[7] = {};   // ready or pinned enemies
  int groundEnemies[7] = {};  // of those, the ones on the ground and not crews
  int neighbourCost = 0;
};

Surroundings LookAround(int unit) {
  Surroundings s;
  const UnitRec& u = gUnit[unit];
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  for (int16_t d = 0; d < 6; ++d) HexStep(d, 1, column, row, &s.column[d], &s.row[d]);
  s.column[kOwnHex] = column;
  s.row[kOwnHex] = row;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (!o.inPlay || o.status >= kStatusRetreating) continue;
    if (HexDistance(column, row, gLoc[i].column, gLoc[i].row) == 1) s.neighbourCost += NeighbourCostOf(u, o);
    if (o.side == u.side) continue;
    // A step changes the column and the row by one at most, as 16-bit
    // values (a step from column 32767 lands on -32768).
    const int16_t dc = static_cast<int16_t>(gLoc[i].column - column), dr = static_cast<int16_t>(gLoc[i].row - row);
    if (dc < -1 || dc > 1 || dr < -1 || dr > 1) continue;
    const bool ground = !o.airborne && o.unitClass != kCrew;
    for (int k = 0; k < 7; ++k) {
      if (!OnHex(i, s.column[k], s.row[k])) continue;
      ++s.enemiesReady[k];
      if (ground) ++s.groundEnemies[k];
    }
  }
  return s;
}

}  // namespace

int RetreatDirectionScore(int unit, int direction) {
  if (unit < 0 || unit >= kUnitRows || direction < 0 || direction > 5) return kClosed;
  return DirectionScore(unit, direction, NeighbourCost(unit));
}

int RetreatDirection(int unit) {
  if (unit < 0 || unit >= kUnitRows) return kNoRetreat;
  const UnitRec& u = gUnit[unit];
  const Surroundings around = LookAround(unit);
  const int16_t home = HomeDirection(unit);
  const int forward = home == 0 ? 3 : 0;
  int best = -1, bestScore = -1;
  int penalty = 0;
  int16_t lastColumn = gLoc[unit].column;
  for (int16_t d = 0; d < 6; ++d) {
    const int16_t c = around.column[d], r = around.row[d];
    lastColumn = c;
    int score;
    if (HexOffMap(c, r)) {
      score = NearEdge(c) && d == home ? kEdgeExit : -3;
    } else {
      const int enemies = around.enemiesReady[d];
      if (enemies > 0) penalty = 60 * enemies;
      if (HexEntryCost(c, r, unit, 0) >= kImpassable)
        score = u.moveClass == 0 ? 99 : kClosed;
      else
        score = DirectionScore(unit, d, around.neighbourCost);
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
    if (around.groundEnemies[d] > 0)
      ++held;
    else if (firstFree < 0)
      firstFree = d;
  }
  const int threshold = 2 + RandomBelow(3);
  if (held >= threshold || held > 5) {
    if (u.morale < RandomBelow(120) || held == 6) return kNoRetreat;
    choice = firstFree;
  }
  const int here = around.groundEnemies[kOwnHex];
  if (here > 0) {
    if (std::min(u.morale - 5 * here, 90) < RandomBelow(100)) return kNoRetreat;
    if (u.status >= kStatusRetreating && RandomBelow(99) > 33) return kNoRetreat;
  }
  // A retreat never goes into a hex the enemy holds. The scores only weigh
  // such a hex down, and the home direction taken when no score is left
  // (or forced near an edge) may be one: the unit would fall back into the
  // enemy's hex. It cannot retreat then, as when it is surrounded.
  if (choice >= 0 && choice < 6 && around.enemiesReady[choice] > 0) return kNoRetreat;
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
