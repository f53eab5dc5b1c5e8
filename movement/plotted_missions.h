// The landing pass of a side's plotted artillery and air missions at the end
// of the other side's turn.
#pragma once

// Every due mission of the side lands: strike aircraft fly their runs,
// batteries fire their bombardments (a late one loses the sixths it is
// late by), missions without rounds, out of range or repeated too often are
// cancelled. With fast artillery a barrage resolves unseen and its
// explosions are replayed together at its end.
void LandPlottedMissions(int side);
