// The rally point screen: each formation's rally hex, to which its broken
// units fall back.
#pragma once

// The screen, opened with the current unit; on return the unit is the
// commanding unit of the formation shown last.
// Stand-in: returns at once; the unit stays.
void RallyPointScreen(int& unit);
