// The largest battle the benchmarks play: the U.S. Army against Russia in
// June 1988 on the whole 160 x 200 map, a meeting engagement in which both
// sides buy alike, played by the computer unseen without the soak's round
// trips and damaged loads; the caller sets its length and points.
#pragma once

#include "soak/battle_player.h"

inline BattleSpecRec LargestBattleSpec() {
  BattleSpecRec spec = BattleSpecOfSeed(1);
  spec.nation[0] = 12;
  spec.nation[1] = 11;
  spec.month = 6;
  spec.year = 88;
  spec.battleType = 2;  // a meeting engagement: both sides buy alike
  spec.region = -1;
  spec.columns = 160;
  spec.rows = 200;
  return spec;
}

inline BattleOptionsRec LargestBattleOptions() {
  BattleOptionsRec options;
  options.roundTrips = options.damagedLoads = false;
  return options;
}
