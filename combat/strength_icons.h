// The picture of a foot unit or gun team by the men it has left.
#pragma once

// Stand-in: leaves the unit's map pictures as SetUnitIcon gave them.
void SetStrengthIcon(int unit);
