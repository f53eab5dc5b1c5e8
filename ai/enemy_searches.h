// The two plain enemy searches that the end of a turn and the computer's
// units share. An enemy is a unit of the other side than the owner side of
// the searching unit's place; distances are UnitDistance (carried units
// measured from their carriers).
#pragma once

#include <cstdint>

// Distance in hexes to the nearest enemy in play that is fit (Ready or
// Pinned), on the map and not a demolition charge; 999 when none. FocusUnit
// becomes -1.
int16_t NearestEnemy(int unit);
// The same over fit enemies on the map that are not hidden; outEnemy (may be
// null) gets the first nearest one in row order, -1 when none. FocusUnit
// becomes -1.
int16_t NearestVisibleEnemy(int unit, int16_t* outEnemy);

constexpr int16_t kNoEnemyNear = 999;
