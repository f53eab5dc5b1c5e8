// The hex a breaking unit falls back to.
#pragma once

// The direction 0..5 to retreat in, or kNoRetreat.
// Stand-in: kNoRetreat (the unit stays) until the retreat choice exists.
int RetreatDirection(int unit);

constexpr int kNoRetreat = 99;
