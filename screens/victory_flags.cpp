#include "screens/victory_flags.h"

#include "saves/game_tables.h"
#include "saves/preferences.h"

void ShowVictoryFlags(int, int toggle) {
  if (toggle) gPref[kPrefObjectiveFlags] = gPref[kPrefObjectiveFlags] ? 0 : 1;
}
