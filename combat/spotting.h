// Who sees whom after something happens on the map.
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
// Stand-in: changes nothing.
void SpottingPass(int unit, int mode, int includeRouted);
