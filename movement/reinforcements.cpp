#include "movement/reinforcements.h"

void HoldBackReinforcements() {}
