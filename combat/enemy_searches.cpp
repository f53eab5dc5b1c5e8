#include "combat/enemy_searches.h"

#include "ai/tables.h"
#include "combat/class_groups.h"
#include "combat/line_of_sight.h"
#include "combat/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "shell/tables.h"

namespace {

// A fit enemy of the searcher's owner side that stands on the map: units
// held off it (waiting, flying between runs) and the batteries and aircraft
// based off it are out of reach of anything these searches decide.
// The side is asked first: the places lie close together, the unit rows far
// apart.
bool FitEnemy(int searcher, int i) {
  if (gLoc[i].ownerSide == gLoc[searcher].ownerSide) return false;
  const UnitRec& o = gUnit[i];
  return o.inPlay && o.offMap == 0 && o.offMapType == 0 && o.status < kStatusRetreating;
}

// The nearest fit enemy passing the filter, first in row order on ties.
template <typename Filter>
int16_t Nearest(int unit, int16_t* outEnemy, Filter accept) {
  FocusUnit = -1;
  if (outEnemy) *outEnemy = -1;
  if (unit < 0 || unit >= kUnitRows) return kNoEnemyNear;
  int16_t best = kNoEnemyNear;
  const UnitDistancesFrom distance(unit);
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    if (!FitEnemy(unit, i) || !accept(i)) continue;
    const int d = distance.To(i);
    if (d < best) {
      best = static_cast<int16_t>(d);
      if (outEnemy) *outEnemy = static_cast<int16_t>(i);
    }
  }
  return best;
}

}  // namespace

int NearestSeenEnemy(int unit) {
  if (unit < 0 || unit >= kUnitRows) return 0;
  int seen = 0;
  int best = kNoEnemyNear;
  const UnitDistancesFrom distance(unit);
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (gLosList[unit][i] != 1 || !o.inPlay || o.offMap != 0 || o.status > kStatusRouted) continue;
    if (gLoc[i].ownerSide == gLoc[unit].ownerSide) continue;
    ++seen;
    const int d = distance.To(i);
    if (d < best) {
      best = d;
      FocusUnit = static_cast<int16_t>(i);
    }
  }
  return seen;
}

int16_t NearestEnemy(int unit) {
  return Nearest(unit, nullptr, [](int i) { return gUnit[i].unitClass != kClassDemolition; });
}

int16_t NearestVisibleEnemy(int unit, int16_t* outEnemy) {
  return Nearest(unit, outEnemy, [](int i) { return gLoc[i].hidden == 0; });
}
