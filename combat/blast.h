// The blast of high-explosive rounds around their impact, and the smoke
// screen an armoured vehicle throws towards an enemy it has just seen.
#pragma once

// Stand-in: does nothing (no smoke screen is ordered) until the fire command
// exists.
void AutoSmokeScreen(int unit, int enemy);
