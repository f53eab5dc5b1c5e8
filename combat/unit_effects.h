// What combat asks of a unit that the forces code needs too: whether it is a
// soft target.
#pragma once

// True when the unit counts as an unarmoured target.
// Stand-in: true when the unit's class carries no armour.
bool IsSoftTarget(int unit);
