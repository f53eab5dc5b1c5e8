// The small weapon tests the computer's fire support shares.
#pragma once

// A slot holds a minelet weapon (weapon class 15).
// Stand-in: exactly that test, until the computer's target choice exists.
bool HasMineletWeapon(int unit);
// The units around a target: mode 1 the observer's own side (Ready to
// Routed), mode 0 the other sides (Ready or Pinned); 3 within a hex, 2 at
// 2..3 hexes, 1 at 4..6.
// Stand-in: exactly that count, until the computer's target choice exists.
int NearbyUnitWeight(int observer, int target, int mode);
