// Who sees whom after something happens on the map: after a unit moves a
// hex, after it fires, and for every unit at the end of a side turn. A unit
// is spotted when the observer's spotting value reaches the target's
// concealment and a line of sight exists.
#pragma once

#include <cstdint>

// The modes of SpottingPass.
enum SpotMode {
  kSpotAfterMove = 1,  // enemies spot the unit and may react; the unit spots enemies
  kSpotAfterFire = 2,  // enemies spot the unit and may react; the view follows it when seen
  kSpotTurnEnd = 3,    // the unit spots enemies only
};

// Recomputes the seen flags between one unit and every enemy, reveals and
// hides units and lets enemies that see a moving or firing unit answer.
// includeRouted 0 leaves routed units out as observers and targets. Nothing
// happens while the deployment screen runs, for a row outside the units, for
// a demolition charge, or inside another pass.
void SpottingPass(int unit, int mode, int includeRouted);
// The observer's spotting value against the target: 0 for an observer of
// class 134 or retreating and worse, or a target of class 134.
int32_t SpotValue(int observer, int target);
// The target's concealment from the observer: 999 when either is of class
// 134; 0 when the target is not hidden or a row is outside the units.
int32_t Concealment(int observer, int target);
