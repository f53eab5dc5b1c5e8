#include "movement/reinforcements.h"

void ArriveReinforcements(int) {}
