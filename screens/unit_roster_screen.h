// The unit roster: a side's units in formation order, 25 to a page, with
// their state at a glance; with pick set the player may choose one to go to.
#pragma once

// The unit chosen (Routed or better), or -1: left with EXIT or Esc, pick
// clear, a side outside 0..1, or a chosen unit off the map or past the
// high-water row.
int UnitRosterScreen(int side, int pick);
