// The screens themselves are still to come. Until then the mission screen
// picks nothing and the formation screen returns at once.
#include "screens/battle_screen_links.h"

int MissionScreen(int, int mode) { return mode == 0 ? 2000 : 0; }

int FormationScreen(int formation) { return formation; }
