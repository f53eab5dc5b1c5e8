#include "combat/blast.h"

void AutoSmokeScreen(int, int) {}
