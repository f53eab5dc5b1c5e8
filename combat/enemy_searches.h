// The three enemy searches of the computer's units, which the unit panel, the
// end of a turn and surrender share. An enemy is a unit of another owner side
// than that of the searching unit's place; distances are UnitDistance
// (carried units measured from their carriers).
#pragma once

#include <cstdint>

// The number of live enemy units in play that the unit sees; the nearest of
// them becomes FocusUnit, which stays as it was when none is seen.
int NearestSeenEnemy(int unit);
// Distance in hexes to the nearest enemy in play that is fit (Ready or
// Pinned), on the map and not a demolition charge; 999 when none. FocusUnit
// becomes -1.
int16_t NearestEnemy(int unit);
// The same over fit enemies on the map that are not hidden; outEnemy (may be
// null) gets the first nearest one in row order, -1 when none. FocusUnit
// becomes -1.
int16_t NearestVisibleEnemy(int unit, int16_t* outEnemy);

constexpr int16_t kNoEnemyNear = 999;
