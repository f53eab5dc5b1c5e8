// The map picture of a foot unit or gun team shows the men it has left.
#pragma once

// Recomputes the pictures of the unit's map row from its class, its side's
// figure set and its men.
// Stand-in: the pictures stay as they are.
void SetStrengthIcon(int unit);
