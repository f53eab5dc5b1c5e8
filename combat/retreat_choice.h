// The hex a breaking unit falls back to: towards its home edge if it can,
// away from walls, mines, wire and dragon's teeth, never into enemy-held
// hexes, and not at all when it is surrounded or held by enemies in its own
// hex.
#pragma once

#include <cstdint>

// The direction 0..5 to retreat in, or kNoRetreat.
int RetreatDirection(int unit);
// The score of one direction; -2 when it is closed.
int RetreatDirectionScore(int unit, int direction);
// In-play units on the hex, of another side than `side`, ready or pinned.
int CountEnemyReadyInHex(int16_t column, int16_t row, int side);
// In-play units on the hex, of another side than `side`, not hidden.
int CountOtherSideInHex(int16_t column, int16_t row, int side);

constexpr int kNoRetreat = 99;
