#include "combat/reaction_fire.h"

int ReactionFire(int, int) { return 0; }
