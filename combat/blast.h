// The blast of high-explosive rounds around their impact, and the smoke
// screen an armoured vehicle throws towards an enemy it has just seen.
#pragma once

// An armoured vehicle that has just seen a distant enemy fires smoke three
// quarters of the way towards it.
// Stand-in: does nothing; no smoke screen is ordered.
void AutoSmokeScreen(int unit, int enemy);
