// The map picture of a foot unit or gun team shows the men it has left.
#pragma once

// Recomputes the pictures of the unit's map row from its class, its side's
// figure set and its men. Nothing for a row outside the units in play, for
// motorcycles and bicycles, and for classes that are not guns, teams or
// infantry.
void SetStrengthIcon(int unit);
