// The mission screen is still to come. Until then it picks nothing.
#include "screens/battle_screen_links.h"

int MissionScreen(int, int mode) { return mode == 0 ? 2000 : 0; }
