// Plotted artillery and air missions and indirect fire.
#pragma once

// The missions the side plotted land.
// Stand-in: no mission lands; the plotted orders stay as they are.
void LandPlottedMissions(int side);
