// No units are in play yet, so there is nothing of a side to clear.
#include "location/side_forces.h"

void ClearSideUnits(int) {}

void ClearSideFormations(int) {}
