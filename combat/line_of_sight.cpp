/*
 * Answers distance and visibility questions from the shared unit, place and scenario tables
 * without changing them. LineOfSight settles the same hex and the sight range first, then gives
 * TraceSightLine two eye heights, a budget and a smoke switch.
 */
#include "combat/line_of_sight.h"

#include <algorithm>
#include <cstdlib>

#include "core/scenario_record.h"
#include "forces/unit_rules.h"
#include "core/unit_classes.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/sight_lines.h"
#include "core/hex_map.h"

namespace {

constexpr int kNotSeen = 999;
constexpr int kRadarGrade = 100;
constexpr int kSmokeVision = 40;
constexpr int kUnlimitedBudget = 999;

bool UnitRow(int row) { return row >= 0 && row < kUnitRows; }

bool HasRadar(int unit) { return gUnit[unit].fireControl >= kRadarGrade; }

}  // namespace

int16_t RangeInHexes(int16_t column1, int16_t row1, int16_t column2, int16_t row2) {
  return HexDistance(column1, row1, column2, row2);
}

int16_t UnitDistance(int unitA, int unitB) { return UnitDistancesFrom(unitA).To(unitB); }

int16_t SightRange(int unit) {
  if (!UnitRow(unit)) return 0;
  return std::max<int16_t>(gScenario.Visibility, gUnit[unit].vision);
}

int16_t SightBudget(int unit) {
  if (!UnitRow(unit)) return 0;
  // Visibility 12 with vision 0 gives 13; vision 40 is cut to 30.
  const int budget = std::max<int>(gScenario.Visibility + 1, gUnit[unit].vision);
  return static_cast<int16_t>(std::min(budget, 30));
}

bool SeesThroughSmoke(int observer, int target) {
  if (!UnitRow(observer)) return false;
  if (gUnit[observer].vision >= kSmokeVision) return true;
  return UnitRow(target) && HasRadar(observer) && gUnit[target].airborne != 0;
}

int16_t LineOfSight(int observer, int target, int third) {
  if (!UnitRow(observer) || target >= kUnitRows) return kNotSeen;
  int budget = SightBudget(observer);
  // Uses the unit's own place, not its carrier's as UnitDistance does.
  const LocRec& from = gLoc[observer];
  const bool hexTarget = target < 0;
  const int16_t toColumn = static_cast<int16_t>(hexTarget ? std::abs(target) : gLoc[target].column);
  const int16_t toRow = static_cast<int16_t>(hexTarget ? std::abs(third) : gLoc[target].row);
  const int16_t d = RangeInHexes(from.column, from.row, toColumn, toRow);
  if (d == 0) return 0;
  if (d > SightRange(observer)) {
    if (hexTarget || !gUnit[target].inPlay || gUnit[target].airborne != 1 || !HasRadar(observer)) return kNotSeen;
    // A flying target with a sight height above 0 lifts the budget; at 0 the observer's normal
    // budget still applies to the trace.
    if (UnitSightHeight(target) > 0) budget = kUnlimitedBudget;
  }
  int targetEye = 0;
  if (!hexTarget) {
    targetEye = UnitSightHeight(target);
  } else if (const HexRec* hex = HexAt(toColumn, toRow)) {
    // A hex target is looked at 3 above its ground; one off the map keeps height 0.
    targetEye = hex->height + 3;
  }
  const int16_t r = TraceSightLine(from.column, from.row, toColumn, toRow, static_cast<int16_t>(UnitSightHeight(observer)),
                                   static_cast<int16_t>(targetEye), static_cast<int16_t>(budget),
                                   SeesThroughSmoke(observer, target) ? 1 : 0);
  // The trace only decides whether the target is seen; the distance returned was measured
  // beforehand.
  return r < 0 ? kNotSeen : d;
}
