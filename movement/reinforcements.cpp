#include "movement/reinforcements.h"

void HoldBackReinforcements() {}

void ArriveReinforcements(int) {}
