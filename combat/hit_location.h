// Where a shot strikes an armoured target: the hit location and facing
// quarter drawn for a shot, the angle the hit meets the plate at, and the
// plate's thickness along that angle.
#pragma once

#include <cstdint>

// Hit locations.
constexpr int16_t kHitHull = 0;
constexpr int16_t kHitTurret = 1;
constexpr int16_t kHitTop = 2;
// Facing quarters: 0 front, 1 side at +90, 2 rear, 3 side at +270; 4 a hit on
// top.
constexpr int16_t kFacingTop = 4;

// Where a shot from the firer strikes the target unit (unit rows): draws the
// hit location (hull, turret or top; firing from well above, support fire
// with the top-attack switch on, and a hull-down target all shift it), writes
// it to outLocation (may be null), and returns the facing quarter struck or 4
// for a hit on top. A fighter-bomber may turn the hit into a top hit after the
// location has been written.
int16_t PickHitFacing(int16_t target, int16_t firer, int16_t* outLocation, int16_t topAttack);
// The angle at which a hit on a facing quarter and location of unit meets the
// line to the other unit; a hit on top (location above 1) strikes at 30
// degrees from a fighter-bomber, else at 70.
int16_t FacingAngleTo(int16_t unit, int16_t other, int16_t quarter, int16_t location);
// Effective thickness of a plate of thickness t sloped by angle degrees
// (t / cos(angle), rounded), worked in single precision. Angles below 90.
int16_t SlopedThickness(int16_t thickness, int16_t angle);
