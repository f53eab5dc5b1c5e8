#include "screens/victory_flags.h"

#include "saves/game_tables.h"
#include "saves/preferences.h"

void ShowVictoryFlags(int, int toggle) {
  if (toggle) gPref[PREF_OBJ_FLAGS] = gPref[PREF_OBJ_FLAGS] ? 0 : 1;
}
