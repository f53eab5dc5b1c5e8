#include "movement/retreat_and_rally.h"

void ReverseVehicle(int, int, int) {}

int AttemptRally(int, int) { return 0; }

void PlaceRallyMarker(int, int, int) {}
