#include "screens/victory_flags.h"

#include "saves/tables.h"

void ShowVictoryFlags(int, int toggle) {
  if (toggle) gPref[kPrefObjectiveFlags] = gPref[kPrefObjectiveFlags] ? 0 : 1;
}
