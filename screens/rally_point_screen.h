// The rally point screen: each formation's rally hex, to which its broken
// units fall back, set by a map click and copied to the company or the
// whole force.
#pragma once

// The screen, opened with the current unit; on return the unit is the
// commanding unit of the formation shown last.
void RallyPointScreen(int& unit);
// The unit to show for the side's formation before the unit's own: the
// formation's head when it stands on the map, else its first member there;
// wrapping to the highest formation, and the side's first unit when no
// formation qualifies.
int PreviousFormationHeadUnit(int unit);
