#include "movement/reinforcements.h"

void HoldBackReinforcements() {}

void SetReinforcementEntry(int) {}

void UnloadSideTransports(int) {}


void ArriveReinforcements(int) {}
