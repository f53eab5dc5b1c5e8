/*
 * Both functions accept a side and return without doing anything.
 */
#include "movement/offmap_fire.h"

void AssignComputerBombard(int) {}
void AssignComputerPreplannedFire(int) {}
