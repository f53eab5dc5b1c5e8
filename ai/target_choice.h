// The small weapon tests the computer's fire support shares.
#pragma once

// A slot holds a minelet weapon (weapon class 15).
// Stand-in: exactly that test, until the computer's target choice exists.
bool HasMineletWeapon(int unit);
