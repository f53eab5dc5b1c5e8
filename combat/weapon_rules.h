// Small rules the fire code asks again and again.
#pragma once

// Whether the weapon's round of the kind beats the thinnest of the target's
// side values.
// Stand-in: true when the kind's penetration exceeds the target's thinnest hull side value.
bool FirerCanPenetrate(int weaponRow, int range, int kind, int firer, int target);
