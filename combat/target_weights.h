// The weights of the units around a target and the anti-radiation test that
// the computer's fire support, its bombardment and the air strikes share.
#pragma once

// The weights of soft units (kinds 3 and up) near the target, both in one
// pass over the units: own, the observer's side (Ready to Routed); others,
// the other sides (Ready or Pinned); 3 within a hex, 2 at 2..3 hexes, 1 at
// 4..6.
struct NearbyWeights {
  int own = 0, others = 0;
};
NearbyWeights NearbyUnitWeights(int observer, int target);
// A slot holds an anti-radiation missile (weapon class 16) with rounds left.
bool HasLoadedArm(int unit);
